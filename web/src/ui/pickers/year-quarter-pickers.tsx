// The period controls of a page that reports by year: the year stepper and,
// beside it, the quarter control (with its month menu where the page cuts
// to months too).
import { QuarterSelector, type Quarter } from "./quarter-selector";
import { YearNavigator } from "./year-navigator";

export type YearQuarterPickersProps<Q extends Quarter> = {
  year: number;
  onYearChange: (year: number) => void;
  quarter: Q;
  onQuarterChange: (quarter: Q) => void;
  month?: { value: number | null; onChange: (month: number | null) => void };
  yearTour: string;
  periodTour: string;
};

export function YearQuarterPickers<Q extends Quarter>({ year, onYearChange, quarter, onQuarterChange, month, yearTour, periodTour }: YearQuarterPickersProps<Q>) {
  return (
    <>
      <YearNavigator data-tour={yearTour} year={year} onYearChange={onYearChange} />
      <QuarterSelector
        data-tour={periodTour}
        {...(month ? { showMonth: true, month: month.value, onMonthChange: month.onChange } : {})}
        quarter={quarter}
        onQuarterChange={(q) => onQuarterChange(q as Q)}
      />
    </>
  );
}
