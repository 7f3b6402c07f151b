// Previous and next by one unit of the period around a button that shows the
// period and opens the picker of that unit. No later period than today's can
// be chosen.
import { dateLocale } from "../../lib/date-locale";
import { cn } from "../../lib/cn";
import { focusRing } from "../../ui/design/recipes";
import { DayPicker } from "../../ui/pickers/day-picker";
import { MonthPicker } from "../../ui/pickers/month-picker";
import type { PeriodPickerProps } from "../../ui/pickers/period-picker";
import { StepNavigator } from "../../ui/pickers/step-navigator";
import { WeekPicker } from "../../ui/pickers/week-picker";
import { YearPicker } from "../../ui/pickers/year-picker";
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
  "data-tour"?: string;
};

export function PeriodNavigator({ period, date, onChange, previousLabel, nextLabel, className, "data-tour": dataTour }: PeriodNavigatorProps) {
  const Picker = PICKERS[period];
  return (
    <StepNavigator
      previousLabel={previousLabel}
      nextLabel={nextLabel}
      onPrevious={() => onChange(shiftPeriod(date, period, -1))}
      onNext={() => onChange(shiftPeriod(date, period, 1))}
      nextDisabled={!canStepForward(date, period)}
      className={cn("flex items-center gap-1.5", className)}
      data-tour={dataTour}
      triggerClassName={cn(
        focusRing,
        "inline-flex h-9 min-w-[150px] items-center justify-center gap-2 rounded-md border border-border bg-card px-3 text-sm font-medium text-foreground hover:bg-muted",
      )}
      picker={(close) => <Picker value={date} onChange={onChange} onClose={close} mode="past" />}
    >
      <span className="tabular-nums">{periodText(date, period, dateLocale())}</span>
    </StepNavigator>
  );
}
