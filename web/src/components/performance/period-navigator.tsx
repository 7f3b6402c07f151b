// Previous and next by one unit of the period around a button that shows the
// period and opens the picker of that unit. No later period than today's can
// be chosen.
import { CalendarDays, ChevronLeft, ChevronRight } from "lucide-react";
import { useRef, useState } from "react";

import { dateLocale } from "../../lib/date-locale";
import { cn } from "../../lib/cn";
import { focusRing, iconButtonLarge } from "../design/recipes";
import { DayPicker } from "../pickers/day-picker";
import { MonthPicker } from "../pickers/month-picker";
import type { PeriodPickerProps } from "../pickers/period-picker";
import { Popover } from "../pickers/popover";
import { WeekPicker } from "../pickers/week-picker";
import { YearPicker } from "../pickers/year-picker";
import { canStepForward, periodText, shiftPeriod, type PerformancePeriod } from "./performance-period";

const PICKERS: Record<PerformancePeriod, (props: PeriodPickerProps) => React.JSX.Element> = {
  day: DayPicker,
  week: WeekPicker,
  month: MonthPicker,
  year: YearPicker,
};

export type PeriodNavigatorProps = {
  period: PerformancePeriod;
  date: Date;
  onChange: (date: Date) => void;
  previousLabel: string;
  nextLabel: string;
  className?: string;
};

export function PeriodNavigator({ period, date, onChange, previousLabel, nextLabel, className }: PeriodNavigatorProps) {
  const [open, setOpen] = useState(false);
  const anchorRef = useRef<HTMLButtonElement | null>(null);
  const Picker = PICKERS[period];
  return (
    <div className={cn("flex items-center gap-1.5", className)}>
      <button type="button" className={iconButtonLarge} aria-label={previousLabel} onClick={() => onChange(shiftPeriod(date, period, -1))}>
        <ChevronLeft aria-hidden="true" className="h-4 w-4" />
      </button>
      <button
        ref={anchorRef}
        type="button"
        aria-haspopup="dialog"
        aria-expanded={open}
        className={cn(
          focusRing,
          "inline-flex h-9 min-w-[150px] items-center justify-center gap-2 rounded-md border border-border bg-card px-3 text-sm font-medium text-foreground hover:bg-muted",
        )}
        onClick={() => setOpen((v) => !v)}
      >
        <CalendarDays aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        <span className="tabular-nums">{periodText(date, period, dateLocale())}</span>
      </button>
      <button
        type="button"
        className={iconButtonLarge}
        aria-label={nextLabel}
        disabled={!canStepForward(date, period)}
        onClick={() => onChange(shiftPeriod(date, period, 1))}
      >
        <ChevronRight aria-hidden="true" className="h-4 w-4" />
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchorRef}>
        <Picker value={date} onChange={onChange} onClose={() => setOpen(false)} mode="past" />
      </Popover>
    </div>
  );
}
