// Previous and next by one unit around a button that shows the span and
// opens the picker of that unit, with past spans only.
import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { DayPicker } from "./day-picker";
import { MonthPicker } from "./month-picker";
import type { PeriodPickerProps } from "./period-picker";
import { StepNavigator } from "./step-navigator";
import { WeekPicker } from "./week-picker";
import { YearPicker } from "./year-picker";

export type PeriodUnit = "day" | "week" | "month" | "year";

const PICKERS: Record<PeriodUnit, (props: PeriodPickerProps) => React.JSX.Element> = {
  day: DayPicker,
  week: WeekPicker,
  month: MonthPicker,
  year: YearPicker,
};

export type PastPeriodNavigatorProps = {
  unit: PeriodUnit;
  date: Date;
  onChange: (date: Date) => void;
  onPrevious: () => void;
  onNext: () => void;
  nextDisabled: boolean;
  previousLabel: string;
  nextLabel: string;
  label: string;
  // The trigger's least width, so the arrows keep their place as the label changes.
  minWidthClass: string;
  className?: string;
  "data-tour"?: string;
};

export function PastPeriodNavigator({ unit, date, onChange, label, minWidthClass, className, ...step }: PastPeriodNavigatorProps) {
  const Picker = PICKERS[unit];
  return (
    <StepNavigator
      {...step}
      className={cn("flex items-center gap-1.5", className)}
      triggerClassName={cn(
        focusRing,
        "inline-flex h-9 items-center justify-center gap-2 rounded-md border border-border bg-card px-3 text-sm font-medium text-foreground hover:bg-muted",
        minWidthClass,
      )}
      picker={(close) => <Picker value={date} onChange={onChange} onClose={close} mode="past" />}
    >
      <span className="tabular-nums">{label}</span>
    </StepNavigator>
  );
}
