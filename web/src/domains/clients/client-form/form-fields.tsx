// The new-client form's field pieces: a labelled field with its required
// mark and message, a section that folds away, and the two selects (plain
// choices, and choices marked by a colour dot).
import { ChevronRight, type LucideIcon } from "lucide-react";
import { useId, useState, type ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";
import { RequiredMark } from "../../../ui/selects/labelled-field";
import { Select, type SelectOption } from "../../../ui/selects/select";
import type { DotOption } from "./client-form-options";

export const fieldLabel = "mb-1 block text-[11px] font-semibold uppercase tracking-wide text-muted-foreground";

export function FieldError({ text }: { text?: string }) {
  return text ? <p className="mt-1 text-xs text-destructive">{text}</p> : null;
}

export type LabeledFieldProps = { id: string; label: string; required?: boolean; error?: string; hint?: string; badge?: ReactNode; children: ReactNode };

export function LabeledField({ id, label, required, error, hint, badge, children }: LabeledFieldProps) {
  return (
    <div className="min-w-0">
      <div className="flex items-center gap-2">
        <label htmlFor={id} className={fieldLabel}>
          {label}
          <RequiredMark required={required} />
        </label>
        {badge}
      </div>
      {children}
      {hint ? <p className="mt-1 text-xs text-muted-foreground">{hint}</p> : null}
      <FieldError text={error} />
    </div>
  );
}

export type CollapsibleSectionProps = { icon: LucideIcon; title: string; defaultOpen?: boolean; children: ReactNode };

export function CollapsibleSection({ icon: Icon, title, defaultOpen = false, children }: CollapsibleSectionProps) {
  const [open, setOpen] = useState(defaultOpen);
  const bodyId = useId();
  return (
    <section className="rounded-md border border-border">
      <button
        type="button"
        aria-expanded={open}
        aria-controls={bodyId}
        onClick={() => setOpen((was) => !was)}
        className={cn(focusRing, "flex w-full items-center gap-2 rounded-md px-3 py-2 text-left text-sm font-semibold text-foreground hover:bg-muted")}
      >
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        <span className="flex-1">{title}</span>
        <ChevronRight aria-hidden="true" className={cn("h-4 w-4 text-muted-foreground transition-transform", open && "rotate-90")} />
      </button>
      {open ? (
        <div id={bodyId} className="space-y-3 border-t border-border px-3 py-3">
          {children}
        </div>
      ) : null}
    </section>
  );
}

export type LabeledSelectProps = { id: string; label: string; options: readonly SelectOption[]; value: string; onChange: (value: string) => void; error?: string };

export function LabeledSelect({ id, label, options, value, onChange, error }: LabeledSelectProps) {
  return (
    <LabeledField id={id} label={label} error={error}>
      <Select id={id} aria-label={label} value={value} onChange={onChange} options={options} />
    </LabeledField>
  );
}

export type ColorDotSelectProps = { id: string; label: string; value: string; onChange: (value: string) => void; options: readonly DotOption[]; error?: string };

// A value that no option names is shown as it stands, so a stale id is seen
// rather than silently replaced.
export function ColorDotSelect({ id, label, value, onChange, options, error }: ColorDotSelectProps) {
  const choices = options.map((o) => ({ value: o.value, label: o.label, dotColor: o.color }));
  return (
    <LabeledField id={id} label={label} error={error}>
      <Select id={id} aria-label={label} value={value} onChange={onChange} options={choices} placeholder={value || undefined} />
    </LabeledField>
  );
}
