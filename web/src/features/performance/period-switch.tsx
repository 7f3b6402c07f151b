// The choice of a day, a week, a month or a year.
import { cn } from "../../lib/cn";
import { segmentedActive, segmentedOption, segmentedTrack } from "../../ui/design/recipes";
import { PERFORMANCE_PERIODS, type PerformancePeriod } from "./performance-period";

export type PeriodSwitchProps = {
  value: PerformancePeriod;
  onChange: (period: PerformancePeriod) => void;
  labels: Record<PerformancePeriod, string>;
  ariaLabel: string;
  className?: string;
  "data-tour"?: string;
};

export function PeriodSwitch({ value, onChange, labels, ariaLabel, className, "data-tour": dataTour }: PeriodSwitchProps) {
  return (
    <div role="radiogroup" aria-label={ariaLabel} className={cn(segmentedTrack, className)} data-tour={dataTour}>
      {PERFORMANCE_PERIODS.map((period) => (
        <button
          key={period}
          type="button"
          role="radio"
          aria-checked={value === period}
          className={cn(segmentedOption, value === period && segmentedActive)}
          onClick={() => onChange(period)}
        >
          {labels[period]}
        </button>
      ))}
    </div>
  );
}
