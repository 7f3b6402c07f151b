// The list of a shift's breaks as the user places them: a row per break with
// its kind, start, end and length, a remove button, and "Add Break".
import { ArrowRight, Plus, Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import { formatClockTime, type ShiftBreak } from "../breaks";
import { ShiftTimePicker } from "../shift-time-picker";
import { parseTimeToHours } from "../shift-time";

const DURATIONS = [10, 15, 20, 30, 45, 60] as const;

export type BreaksEditorProps = {
  breaks: readonly ShiftBreak[];
  onChange: (breaks: ShiftBreak[]) => void;
  onAdd: () => void;
};

export function BreaksEditor({ breaks, onChange, onAdd }: BreaksEditorProps) {
  const { t } = useTranslation(["shifts", "schedule"]);
  const labels = [
    { value: "Lunch", label: t("breakLunch") },
    { value: "Rest", label: t("breakRest") },
    { value: "Break", label: t("schedule:eventBreak") },
  ];
  const durations = DURATIONS.map((m) => ({ value: String(m), label: `${m} min` }));
  const change = (i: number, patch: Partial<ShiftBreak>) => onChange(breaks.map((b, at) => (at === i ? { ...b, ...patch } : b)));

  return (
    <section className="flex flex-col gap-2" data-testid="breaks-editor">
      <div className="flex items-center justify-between">
        <h3 className="text-sm font-medium text-foreground">{t("breaksCount", { count: breaks.length })}</h3>
        <button type="button" className={cn(buttonSecondary, "h-8 px-2.5 text-xs")} onClick={onAdd}>
          <Plus aria-hidden="true" className="h-3.5 w-3.5" />
          {t("addBreak")}
        </button>
      </div>
      {breaks.length === 0 ? <p className="text-xs text-muted-foreground">{t("noBreaksScheduled")}</p> : null}
      {breaks.map((b, i) => (
        <div key={i} data-break={i} className="flex flex-wrap items-center gap-2 rounded-md border border-border bg-muted/30 p-2">
          <Select className="w-28" aria-label={t("breakLabelField")} value={b.label} options={labels.some((l) => l.value === b.label) ? labels : [...labels, { value: b.label, label: b.label }]} onChange={(label) => change(i, { label })} />
          <ShiftTimePicker className="w-28" aria-label={t("breakStartField")} value={b.start_time} onChange={(start_time) => change(i, { start_time })} />
          <span className="inline-flex items-center gap-1 text-xs text-muted-foreground tabular-nums">
            <ArrowRight aria-hidden="true" className="h-3 w-3" />
            {formatClockTime(parseTimeToHours(b.start_time) + (Number(b.duration_minutes) || 0) / 60)}
          </span>
          <Select className="w-24" aria-label={t("breakDurationField")} value={String(b.duration_minutes)} options={durations.some((d) => d.value === String(b.duration_minutes)) ? durations : [...durations, { value: String(b.duration_minutes), label: `${b.duration_minutes} min` }]} onChange={(m) => change(i, { duration_minutes: Number(m) })} />
          <button type="button" className={cn(iconButton, "ml-auto")} aria-label={t("removeBreak")} title={t("removeBreak")} onClick={() => onChange(breaks.filter((_, at) => at !== i))}>
            <Trash2 aria-hidden="true" className="h-4 w-4" />
          </button>
        </div>
      ))}
    </section>
  );
}
