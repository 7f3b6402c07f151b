// The building blocks of the tier editor: a folding section, a number
// field that right-aligns its figures, a checkbox with a hint, and one
// priority's response and resolution line.
import { ChevronDown, ChevronRight, type LucideIcon } from "lucide-react";
import { useId, type ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import { InfoTip } from "../../../ui/blocks/info-tip";
import type { TimingDraft } from "./tier-draft";

export const numberField = cn(field, "text-right tabular-nums");

export type TierEditorSectionProps = { label: string; icon: LucideIcon; open: boolean; onToggle: () => void; children: ReactNode };

export function TierEditorSection({ label, icon: Icon, open, onToggle, children }: TierEditorSectionProps) {
  const id = useId();
  const Chevron = open ? ChevronDown : ChevronRight;
  return (
    <section className="rounded-md border border-border">
      <button type="button" aria-expanded={open} aria-controls={id} onClick={onToggle} className="flex w-full items-center gap-2 px-3 py-2 text-left text-sm font-medium text-foreground hover:bg-muted/40">
        <Chevron className="h-4 w-4 text-muted-foreground" aria-hidden="true" />
        <Icon className="h-4 w-4 text-muted-foreground" aria-hidden="true" />
        {label}
      </button>
      {open ? (
        <div id={id} className="flex flex-col gap-3 border-t border-border p-3">
          {children}
        </div>
      ) : null}
    </section>
  );
}

export type NumberFieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  hint?: string;
  min?: number;
  max?: number;
  step?: number;
  prefix?: string;
  suffix?: string;
};

export function NumberField({ label, value, onChange, hint, min, max, step, prefix, suffix }: NumberFieldProps) {
  const id = useId();
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="flex items-center gap-1 text-xs font-medium text-muted-foreground">
        {label}
        {hint ? <InfoTip title={label} text={hint} /> : null}
      </label>
      <div className="relative">
        {prefix ? <span className="pointer-events-none absolute left-2.5 top-1/2 -translate-y-1/2 text-sm text-muted-foreground">{prefix}</span> : null}
        <input id={id} type="number" inputMode="decimal" value={value} min={min} max={max} step={step} className={cn(numberField, suffix && "pr-7")} onChange={(e) => onChange(e.target.value)} />
        {suffix ? <span className="pointer-events-none absolute right-2.5 top-1/2 -translate-y-1/2 text-sm text-muted-foreground">{suffix}</span> : null}
      </div>
    </div>
  );
}

export type CheckFieldProps = { label: string; checked: boolean; onChange: (checked: boolean) => void; hint?: string };

export function CheckField({ label, checked, onChange, hint }: CheckFieldProps) {
  return (
    <div className="flex items-center gap-2 text-sm text-foreground">
      <label className="flex items-center gap-2">
        <input type="checkbox" checked={checked} onChange={(e) => onChange(e.target.checked)} className="h-4 w-4 accent-primary" />
        {label}
      </label>
      {hint ? <InfoTip title={label} text={hint} /> : null}
    </div>
  );
}

export type PriorityTimingRowProps = { label: string; timing: TimingDraft; onChange: (timing: TimingDraft) => void; responseLabel: string; resolutionLabel: string };

export function PriorityTimingRow({ label, timing, onChange, responseLabel, resolutionLabel }: PriorityTimingRowProps) {
  return (
    <div className="grid grid-cols-[1fr_7rem_7rem] items-center gap-2">
      <span className="text-sm text-foreground">{label}</span>
      <input
        type="number"
        min={1}
        aria-label={`${label}: ${responseLabel}`}
        value={timing.response_minutes}
        className={numberField}
        onChange={(e) => onChange({ ...timing, response_minutes: e.target.value })}
      />
      <input
        type="number"
        min={1}
        aria-label={`${label}: ${resolutionLabel}`}
        value={timing.resolution_hours}
        className={numberField}
        onChange={(e) => onChange({ ...timing, resolution_hours: e.target.value })}
      />
    </div>
  );
}
