// The live addresses of a project, each with its health and a link that
// opens in the system's browser, and the row that adds one.
import { ExternalLink, X } from "lucide-react";
import { useRef, useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import type { Monitor } from "../../../api/records/clients";
import type { useUpdateProject } from "../../../api/resources/work/projects";
import { cn } from "../../../lib/cn";
import { openExternal } from "../../../native/open-external";
import { buttonPrimary, field, iconButton } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { MonitorDot } from "../widgets/small-widgets";
import { liveUrlsWith, MAX_LIVE_URL_LABEL, type LiveUrl } from "./repositories-model";

export type LiveUrlsSectionProps = {
  projectId: string;
  liveUrls: readonly LiveUrl[];
  // The card's own update, so a save here holds its repository buttons too.
  update: ReturnType<typeof useUpdateProject>;
  readOnly: boolean;
  monitorOf: (url: string) => Monitor | undefined;
};

export function LiveUrlsSection({ projectId, liveUrls, update, readOnly, monitorOf }: LiveUrlsSectionProps) {
  const { t } = useTranslation("team");
  const [label, setLabel] = useState("");
  const [address, setAddress] = useState("");
  const [error, setError] = useState<string | null>(null);
  // Enter may come again before the update answers; only one add runs.
  const adding = useRef(false);
  const saving = update.isPending;

  const saveLiveUrls = async (list: LiveUrl[]) => {
    try {
      await update.mutateAsync({ id: projectId, data: { live_urls: list } });
      toast.success(t("liveUrlsSaved"));
      return true;
    } catch (e) {
      toast.error(errorMessage(e, t("liveUrlsSaveFailed")));
      return false;
    }
  };

  const addLiveUrl = async () => {
    if (adding.current || saving) return;
    const attempt = liveUrlsWith(liveUrls, label, address);
    if (!attempt.ok) {
      setError(attempt.error === "max" ? t("liveUrlsMax") : t("liveUrlInvalid"));
      return;
    }
    adding.current = true;
    try {
      if (await saveLiveUrls(attempt.list)) {
        setLabel("");
        setAddress("");
      }
    } finally {
      adding.current = false;
    }
  };

  const onAddressKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key !== "Enter") return;
    e.preventDefault();
    void addLiveUrl();
  };

  return (
    <div className="flex flex-col gap-2 border-t border-border pt-3">
      <p className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{t("liveUrlsTitle")}</p>
      {liveUrls.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("liveUrlsNone")}</p>
      ) : (
        <ul className="flex flex-col gap-1">
          {liveUrls.map((u, i) => (
            <li key={`${u.url}-${i}`} className="flex items-center gap-2 text-sm">
              <MonitorDot check={monitorOf(u.url)} />
              <span className="font-medium text-foreground">{u.label}</span>
              <a
                href={u.url}
                target="_blank"
                rel="noopener noreferrer"
                // The web view opens no windows of its own: the address goes to the system's browser.
                onClick={(e) => {
                  e.preventDefault();
                  openExternal(u.url);
                }}
                className="inline-flex min-w-0 items-center gap-1 truncate text-primary hover:underline"
              >
                <span className="truncate">{u.url}</span>
                <ExternalLink className="h-3 w-3 shrink-0" aria-hidden />
              </a>
              <span className="flex-1" />
              {!readOnly ? (
                <button
                  type="button"
                  className={iconButton}
                  aria-label={t("liveUrlRemove", { label: u.label })}
                  disabled={saving}
                  onClick={() => void saveLiveUrls(liveUrls.filter((_, j) => j !== i))}
                >
                  <X className="h-4 w-4" aria-hidden />
                </button>
              ) : null}
            </li>
          ))}
        </ul>
      )}
      {!readOnly ? (
        <div className="flex flex-col gap-1">
          <div className="flex flex-wrap gap-2">
            <input
              className={cn(field, "w-48")}
              value={label}
              maxLength={MAX_LIVE_URL_LABEL}
              onChange={(e) => {
                setLabel(e.target.value);
                setError(null);
              }}
              placeholder={t("liveUrlLabelPlaceholder")}
              aria-label={t("liveUrlLabelPlaceholder")}
            />
            <input
              className={cn(field, "min-w-0 flex-1")}
              value={address}
              onChange={(e) => {
                setAddress(e.target.value);
                setError(null);
              }}
              onKeyDown={onAddressKey}
              placeholder={t("liveUrlPlaceholder")}
              aria-label={t("liveUrlPlaceholder")}
            />
            <button type="button" className={buttonPrimary} disabled={saving || label.trim() === "" || address.trim() === ""} onClick={() => void addLiveUrl()}>
              {t("liveUrlAdd")}
            </button>
          </div>
          {error ? (
            <p role="alert" className="text-xs text-destructive">
              {error}
            </p>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
