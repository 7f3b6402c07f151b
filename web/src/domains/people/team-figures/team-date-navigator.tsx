// The period's date: back and forth by one unit around a button that shows
// the period and opens the picker of its unit (past periods only). Forward
// is dimmed once the chosen day is today.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";
import { DayPicker } from "../../../ui/pickers/day-picker";
import { MonthPicker } from "../../../ui/pickers/month-picker";
import type { PeriodPickerProps } from "../../../ui/pickers/period-picker";
import { StepNavigator } from "../../../ui/pickers/step-navigator";
import { WeekPicker } from "../../../ui/pickers/week-picker";
import { YearPicker } from "../../../ui/pickers/year-picker";
import { canStepForward, periodLabel, stepBack, stepForward, type TeamPeriod } from "./team-period";

const PICKERS: Record<TeamPeriod, (props: PeriodPickerProps) => React.JSX.Element> = {
  day: DayPicker,
  week: WeekPicker,
  month: MonthPicker,
  year: YearPicker,
};

export type TeamDateNavigatorProps = {
  period: TeamPeriod;
  date: Date;
  onDateChange: (date: Date) => void;
  "data-tour"?: string;
};

export function TeamDateNavigator({ period, date, onDateChange, "data-tour": dataTour }: TeamDateNavigatorProps) {
  const { t } = useTranslation("team");
  const Picker = PICKERS[period];
  return (
    <StepNavigator
      previousLabel={t("previousPeriod")}
      nextLabel={t("nextPeriod")}
      onPrevious={() => onDateChange(stepBack(date, period))}
      onNext={() => onDateChange(stepForward(date, period, new Date()))}
      nextDisabled={!canStepForward(date, new Date())}
      className="flex items-center gap-1.5"
      data-tour={dataTour}
      triggerClassName={cn(
        focusRing,
        "inline-flex h-9 min-w-[170px] items-center justify-center gap-2 rounded-md border border-border bg-card px-3 text-sm font-medium text-foreground hover:bg-muted",
      )}
      picker={(close) => <Picker value={date} onChange={onDateChange} onClose={close} mode="past" />}
    >
      <span className="tabular-nums">{periodLabel(date, period)}</span>
    </StepNavigator>
  );
}
