// The request's payload as a table of field and value, without the keys
// that start with "_" or that a details panel already shows.
import { useTranslation } from "react-i18next";

import type { ApprovalRecord } from "./approval-record";
import { payloadEntries } from "./dialog-rules";
import { MainSection } from "./detail-frame";

export function PayloadTable({ request, computerText }: { request: ApprovalRecord; computerText: string }) {
  const { t } = useTranslation("approvals");
  const entries = payloadEntries(request, computerText);
  if (entries.length === 0) return null;
  return (
    <MainSection title={t("sectionRequestPayload")}>
      <div className="overflow-hidden rounded-md border border-border text-sm">
        <div className="grid grid-cols-[minmax(100px,180px)_1fr] gap-3 border-b border-border bg-muted/40 px-3 py-1.5 text-xs font-semibold text-muted-foreground">
          <span>{t("payloadFieldHeader")}</span>
          <span>{t("payloadValueHeader")}</span>
        </div>
        {entries.map((entry) => (
          <div key={entry.key} className="grid grid-cols-[minmax(100px,180px)_1fr] gap-3 border-b border-border px-3 py-1.5 last:border-b-0">
            <span className={entry.label ? "text-foreground" : "font-mono text-xs break-all text-muted-foreground"}>
              {entry.label ? t(entry.label) : entry.key}
            </span>
            <span className="break-words whitespace-pre-wrap text-foreground">{entry.value}</span>
          </div>
        ))}
      </div>
    </MainSection>
  );
}
