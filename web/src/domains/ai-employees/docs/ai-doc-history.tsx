// `AiDocHistory`: a document's versions, newest as the service sends them,
// each opening to its text; a manager may load one back into the editor.
// A long history is drawn only where it shows.
import { ChevronDown, ChevronRight } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiDocVersion } from "../../../api/records/ai-employees";
import { useAiDocVersions } from "../../../api/resources/people/ai-employees";
import { formatDateTime } from "../../../lib/date-locale";
import { ROW_KEY_ATTRIBUTE, useRowWindow } from "../../../ui/blocks/use-row-window";
import { buttonSecondary, focusRing } from "../../../ui/design/recipes";
import { versionList } from "./doc-rules";

export type AiDocHistoryProps = {
  employeeId: string;
  kind: string;
  name: string;
  draft: string;
  canManage: boolean;
  onUse: (text: string) => void;
};

export function AiDocHistory({ employeeId, kind, name, draft, canManage, onUse }: AiDocHistoryProps) {
  const { t } = useTranslation("team");
  const versions = useAiDocVersions(employeeId, kind, name);
  if (versions.isLoading) return <p className="text-sm text-muted-foreground">{t("aiDetailLoading")}</p>;
  if (versions.isError) return <p className="text-sm text-destructive">{t("aiDetailVersionsFailed")}</p>;
  const list = versionList(versions.data);
  if (list.length === 0) return <p className="text-sm text-muted-foreground">{t("aiDetailNoVersions")}</p>;
  return (
    <div className="space-y-2">
      {canManage ? <p className="text-xs text-muted-foreground">{t("aiDetailVersionsHelp")}</p> : null}
      <VersionList versions={list} draft={draft} canManage={canManage} onUse={onUse} />
    </div>
  );
}

type VersionListProps = { versions: AiDocVersion[]; draft: string; canManage: boolean; onUse: (text: string) => void };

export function VersionList({ versions, draft, canManage, onUse }: VersionListProps) {
  const { t } = useTranslation("team");
  const [open, setOpen] = useState<number | null>(null);
  const keys = useMemo(() => versions.map((v, i) => `${v.version}:${i}`), [versions]);
  const rows = useRowWindow<HTMLUListElement>({ keys, guessPx: 36, marginPx: 300 });

  return (
    <div className="max-h-72 overflow-y-auto rounded-md border border-border" data-testid="ai-doc-versions">
      <ul ref={rows.body} aria-label={t("aiDetailShowHistory")}>
        {rows.before > 0 ? <li aria-hidden="true" style={{ height: rows.before }} /> : null}
        {rows.rows.map(({ index, gap }) => {
          const version = versions[index];
          if (!version) return null;
          const key = keys[index] ?? "";
          const isOpen = open === index;
          const body = version.body ?? "";
          return (
            <li key={key} ref={rows.row} {...{ [ROW_KEY_ATTRIBUTE]: key }} className="border-b border-border last:border-b-0" style={gap ? { marginTop: gap } : undefined}>
              <button
                type="button"
                aria-expanded={isOpen}
                className={`${focusRing} flex w-full items-center gap-2 px-3 py-2 text-left text-sm hover:bg-muted`}
                onClick={() => setOpen(isOpen ? null : index)}
              >
                {isOpen ? <ChevronDown aria-hidden="true" className="h-4 w-4" /> : <ChevronRight aria-hidden="true" className="h-4 w-4" />}
                <span className="font-medium">{t("aiDetailVersionN", { version: version.version })}</span>
                <span className="ml-auto text-xs text-muted-foreground">{formatDateTime(version.updated_at)}</span>
              </button>
              {isOpen ? (
                <div className="space-y-2 px-3 pb-3">
                  <pre className="max-h-60 overflow-auto rounded bg-muted p-2 font-mono text-xs break-words whitespace-pre-wrap">
                    {body === "" ? t("aiDetailVersionEmpty") : body}
                  </pre>
                  {canManage ? (
                    <button type="button" className={buttonSecondary} disabled={body === draft} onClick={() => onUse(body)}>
                      {t("aiDetailUseVersion")}
                    </button>
                  ) : null}
                </div>
              ) : null}
            </li>
          );
        })}
        {rows.after > 0 ? <li aria-hidden="true" style={{ height: rows.after }} /> : null}
      </ul>
    </div>
  );
}
