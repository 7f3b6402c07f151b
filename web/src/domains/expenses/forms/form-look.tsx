// The look the three expense dialogs share: collapsible sections (one open
// at a time, held by the dialog), small upper-case labels with a red star
// on required fields, 38 px fields, and each field's error right under it.
import { ChevronRight, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../../lib/cn";

export type ExpenseFormSectionProps = { icon: LucideIcon; title: ReactNode; isOpen: boolean; onToggle: () => void; children: ReactNode };

export function ExpenseFormSection({ icon: Icon, title, isOpen, onToggle, children }: ExpenseFormSectionProps) {
  return (
    <section className="rounded-lg border border-border bg-card">
      <button type="button" aria-expanded={isOpen} onClick={onToggle} className="flex w-full items-center gap-2 px-3 py-2.5 text-left text-sm font-semibold text-foreground">
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        <span className="flex-1">{title}</span>
        <ChevronRight aria-hidden="true" className={cn("h-4 w-4 text-muted-foreground transition-transform duration-200", isOpen && "rotate-90")} />
      </button>
      {isOpen ? <div className="border-t border-border px-3 pt-3 pb-3">{children}</div> : null}
    </section>
  );
}

export const fieldInput =
  "h-[38px] w-full rounded-md border border-border bg-background px-3 text-sm text-foreground outline-none focus:border-primary focus:ring-1 focus:ring-primary";
export const fieldArea =
  "min-h-[80px] w-full resize-none rounded-md border border-border bg-background px-3 py-2 text-sm text-foreground outline-none focus:border-primary focus:ring-1 focus:ring-primary";
export const fieldSelect = "h-[38px]";

export type FieldProps = { label: ReactNode; htmlFor?: string; required?: boolean; error?: string | undefined; className?: string; children: ReactNode };

export function Field({ label, htmlFor, required = false, error, className, children }: FieldProps) {
  return (
    <div className={cn("flex min-w-0 flex-col gap-1", className)}>
      <label htmlFor={htmlFor} className="text-[11px] font-semibold tracking-wider text-muted-foreground uppercase">
        {label}
        {required ? <span className="text-destructive"> *</span> : null}
      </label>
      {children}
      {error ? <p className="text-[10px] text-destructive">{error}</p> : null}
    </div>
  );
}

export function FieldRow({ cols = 2, children }: { cols?: 2 | 3 | 4; children: ReactNode }) {
  const wide = { 2: "sm:grid-cols-2", 3: "sm:grid-cols-3", 4: "sm:grid-cols-4" }[cols];
  return <div className={cn("mb-3 grid grid-cols-1 gap-3", wide)}>{children}</div>;
}

// Which section a dialog holds open: toggling the open one closes it.
export const toggleSection = <S extends string>(open: S | null, id: S): S | null => (open === id ? null : id);
