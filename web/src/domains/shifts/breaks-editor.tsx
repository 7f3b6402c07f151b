// A list of breaks as the user places them, for a template and for one shift
// alike: each a kind, a start, its end and a length, in the order they were made.
import { Coffee, Plus, Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { buttonSecondary, field, iconButton } from "../../ui/design/recipes";
import { formatClockTime, type ShiftBreak } from "./breaks";
import { ShiftTimePicker } from "./shift-time-picker";
import { parseTimeToHours } from "./shift-time";

export const BREAK_LENGTHS = [10, 15, 20, 30, 45, 60] as const;
export const BREAK_LABELS = ["Lunch", "Rest", "Break"] as const;

const LABEL_KEY: Record<(typeof BREAK_LABELS)[number], string> = { Lunch: "breakLunch", Rest: "breakRest", Break: "segmentBreak" };

export function breakEnd(b: ShiftBreak): string {
  return formatClockTime(parseTimeToHours(b.start_time) + (Number(b.duration_minutes) || 0) / 60);
}

export type BreaksEditorProps = {
  breaks: readonly ShiftBreak[];
  onAdd: () => void;
  onChangeBreak: (index: number, change: Partial<ShiftBreak>) => void;
  onRemove: (index: number) => void;
};

export function BreaksEditor({ breaks, onAdd, onChangeBreak, onRemove }: BreaksEditorProps) {
  const { t } = useTranslation("shifts");
  return (
    <section className="space-y-2" data-testid="breaks-editor">
      <div className="flex items-center justify-between">
        <h3 className="text-sm font-semibold">{t("breaksCount", { count: breaks.length })}</h3>
        <button type="button" className={cn(buttonSecondary, "h-8 px-2.5 text-xs")} onClick={onAdd}>
          <Plus aria-hidden="true" className="h-3.5 w-3.5" />
          {t("addBreak")}
        </button>
      </div>
      {breaks.length === 0 ? (
        <p className="rounded-md border border-dashed border-border px-3 py-2 text-center text-xs text-muted-foreground">{t("noBreaksScheduled")}</p>
      ) : (
        <ul className="space-y-1.5">
          {breaks.map((b, index) => {
            const change = (c: Partial<ShiftBreak>) => onChangeBreak(index, c);
            const lengths: number[] = BREAK_LENGTHS.includes(b.duration_minutes as (typeof BREAK_LENGTHS)[number]) ? [...BREAK_LENGTHS] : [...BREAK_LENGTHS, b.duration_minutes];
            return (
              <li key={index} data-break={index} className="flex flex-wrap items-center gap-2 rounded-md border border-border px-2 py-1.5">
                <Coffee aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
                <select aria-label={t("breakKindLabel")} className={cn(field, "h-8 w-auto py-0 text-sm")} value={b.label} onChange={(e) => change({ label: e.target.value })}>
                  {BREAK_LABELS.map((label) => (
                    <option key={label} value={label}>
                      {t(LABEL_KEY[label])}
                    </option>
                  ))}
                  {BREAK_LABELS.includes(b.label as (typeof BREAK_LABELS)[number]) ? null : <option value={b.label}>{b.label}</option>}
                </select>
                <ShiftTimePicker aria-label={t("breakStartLabel")} className="h-8 w-28 py-0" value={b.start_time} onChange={(value) => change({ start_time: value })} />
                <span className="text-sm tabular-nums text-muted-foreground">{`→ ${breakEnd(b)}`}</span>
                <select aria-label={t("breakLengthLabel")} className={cn(field, "h-8 w-auto py-0 text-sm")} value={b.duration_minutes} onChange={(e) => change({ duration_minutes: Number(e.target.value) })}>
                  {lengths.map((n) => (
                    <option key={n} value={n}>{t("minutesSuffix", { minutes: n })}</option>
                  ))}
                </select>
                <button type="button" className={cn(iconButton, "ml-auto h-7 w-7 border-transparent")} title={t("removeBreak")} aria-label={t("removeBreak")} onClick={() => onRemove(index)}>
                  <Trash2 aria-hidden="true" className="h-3.5 w-3.5" />
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
