// The choice of a day, a week, a month or a year.
import { RadioSegments } from "../../../ui/widgets/radio-segments";
import { PERFORMANCE_PERIODS, type PerformancePeriod } from "./performance-period";

export type PeriodSwitchProps = {
  value: PerformancePeriod;
  onChange: (period: PerformancePeriod) => void;
  labels: Record<PerformancePeriod, string>;
  ariaLabel: string;
  className?: string;
  "data-tour"?: string;
};

export function PeriodSwitch({ labels, ...choice }: PeriodSwitchProps) {
  return <RadioSegments {...choice} options={PERFORMANCE_PERIODS.map((period) => ({ value: period, label: labels[period] }))} />;
}
