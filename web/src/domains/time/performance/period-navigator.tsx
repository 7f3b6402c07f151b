// Previous and next by one unit of the period around a button that shows the
// period and opens the picker of that unit. No later period than today's can
// be chosen.
import { dateLocale } from "../../../lib/date-locale";
import { PastPeriodNavigator } from "../../../ui/pickers/past-period-navigator";
import { shiftPeriod } from "../../../lib/period-steps";
import { canStepForward, periodText, type PerformancePeriod } from "./performance-period";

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
  return (
    <PastPeriodNavigator
      unit={period}
      date={date}
      onChange={onChange}
      previousLabel={previousLabel}
      nextLabel={nextLabel}
      onPrevious={() => onChange(shiftPeriod(date, period, -1))}
      onNext={() => onChange(shiftPeriod(date, period, 1))}
      nextDisabled={!canStepForward(date, period)}
      label={periodText(date, period, dateLocale())}
      minWidthClass="min-w-[150px]"
      className={className}
      data-tour={dataTour}
    />
  );
}
