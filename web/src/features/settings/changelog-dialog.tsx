// `ChangelogDialog`: the release notes of the change-log feed, newest as the
// feed lists them; the installed version is tagged, and the notes (markdown
// from the release host, single line breaks kept) pass the sanitising view.
import { format, isValid, parseISO } from "date-fns";
import { useTranslation } from "react-i18next";

import { useChangelog } from "../../api/resources/communication/changelog";
import { LoadingState } from "../../ui/blocks/loading-state";
import { Modal } from "../../ui/dialogs/modal";
import { SafeMarkdown } from "../../ui/markdown/safe-markdown";
import { dateLocale } from "../../lib/date-locale";

export type ChangelogDialogProps = { open: boolean; onClose: () => void; installedVersion: string | null };

// Release notes are written with single line breaks meant as breaks; in
// markdown those join into one line unless they end in two spaces.
export function keepLineBreaks(notes: string): string {
  return notes.replace(/\r\n?/g, "\n").replace(/([^\n])\n(?=[^\n])/g, "$1  \n");
}

function releaseDate(date: unknown): string {
  if (typeof date !== "string") return "";
  const parsed = parseISO(date);
  return isValid(parsed) ? format(parsed, "MMM d, yyyy", { locale: dateLocale() }) : date;
}

function Entries({ installedVersion }: { installedVersion: string | null }) {
  const { t } = useTranslation("settings");
  const changelog = useChangelog();
  if (changelog.isPending) return <LoadingState message={t("changelog.loading")} />;
  if (changelog.isError) return <p className="py-6 text-center text-sm text-destructive">{t("changelog.error")}</p>;
  const entries = changelog.data.filter((e) => e && typeof e.version === "string");
  if (entries.length === 0) return <p className="py-6 text-center text-sm text-muted-foreground">{t("changelog.empty")}</p>;
  return (
    <ol className="space-y-5">
      {entries.map((entry) => (
        <li key={entry.version} className="space-y-2 border-b border-border pb-5 last:border-b-0 last:pb-0">
          <div className="flex flex-wrap items-center gap-2">
            <h3 className="font-mono text-sm font-semibold text-foreground">v{entry.version}</h3>
            {entry.version === installedVersion ? (
              <span className="rounded-md border border-primary/40 bg-primary/10 px-1.5 py-0.5 text-[10px] font-semibold text-primary uppercase">
                {t("changelog.installed")}
              </span>
            ) : null}
            <span className="text-xs text-muted-foreground">{releaseDate(entry.date)}</span>
          </div>
          <SafeMarkdown markdown={keepLineBreaks(typeof entry.notes === "string" ? entry.notes : "")} />
        </li>
      ))}
    </ol>
  );
}

export function ChangelogDialog({ open, onClose, installedVersion }: ChangelogDialogProps) {
  const { t } = useTranslation("settings");
  return (
    <Modal open={open} onClose={onClose} size="lg" title={t("changelog.title")}>
      <Entries installedVersion={installedVersion} />
    </Modal>
  );
}
