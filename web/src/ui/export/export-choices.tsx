// The rest of an export dialog's body under the format switch: the ticks
// for what goes into the file, and the muted box that says what will be
// written.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";

export type ExportCheck = { key: string; label: string; checked: boolean };

export type ExportCheckListProps = { label: string; checks: readonly ExportCheck[]; onChange: (key: string, checked: boolean) => void };

export function ExportCheckList({ label, checks, onChange }: ExportCheckListProps) {
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{label}</h3>
      {checks.map((check) => (
        <label key={check.key} className="flex items-center gap-2 text-sm text-foreground">
          <input
            type="checkbox"
            className="h-4 w-4 accent-[var(--color-primary)]"
            checked={check.checked}
            onChange={(e) => onChange(check.key, e.target.checked)}
          />
          {check.label}
        </label>
      ))}
    </section>
  );
}

export type ExportFact = { label: string; value: ReactNode; numeric?: boolean };

export function ExportFacts({ facts }: { facts: readonly ExportFact[] }) {
  return (
    <div className="rounded-md border border-border bg-muted/50 px-3 py-2 text-xs text-muted-foreground">
      {facts.map((fact) => (
        <p key={fact.label}>
          {fact.label}: <span className={cn(fact.numeric && "tabular-nums", "text-foreground")}>{fact.value}</span>
        </p>
      ))}
    </div>
  );
}
