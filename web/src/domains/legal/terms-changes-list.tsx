// What changed in the legal documents since the user last accepted them:
// each document's new version, when it takes effect (in the interface
// language's date form) and a summary.
import { formatLongDate } from "../../lib/date-locale";
import type { TermsChange } from "./terms-changes";

export type TermsChangesListProps = { changes: readonly TermsChange[]; effective: (date: string) => string };

export function TermsChangesList({ changes, effective }: TermsChangesListProps) {
  return (
    <ul className="flex flex-col gap-2">
      {changes.map((c) => (
        <li key={`${c.doc}-${c.version}`} className="rounded-md border border-border bg-muted/40 px-3 py-2">
          <span className="font-semibold text-foreground">{c.doc.toUpperCase()}</span> {c.version}{" "}
          <span className="text-muted-foreground">{effective(formatLongDate(c.effective_date))}</span>
          <p className="mt-1 text-muted-foreground">{c.summary}</p>
        </li>
      ))}
    </ul>
  );
}
