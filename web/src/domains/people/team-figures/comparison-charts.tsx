// The pair of charts under the key figures of the team and department
// views: the hours of each member or team side by side, and the split of the
// period's time between the states.
import { ChartPlaceholder } from "../../../ui/blocks/chart-placeholder";
import type { StateHours } from "./performance-figures";
import { FigureCard } from "./figure-card";
import { HoursBarChart, type HoursBar } from "./hours-bar-chart";
import { TimeDistribution, type TimeDistributionProps } from "./time-distribution";

export type ComparisonChartsProps = {
  comparisonTitle: string;
  bars: readonly HoursBar[];
  distributionTitle: string;
  hours: StateHours;
  centreText: string;
  totalLabel: string;
  emptyText: string;
  stateLabels: TimeDistributionProps["stateLabels"];
  "data-tour"?: string;
};

export function ComparisonCharts({ comparisonTitle, bars, distributionTitle, hours, centreText, totalLabel, emptyText, stateLabels, "data-tour": dataTour }: ComparisonChartsProps) {
  return (
    <div className="grid gap-4 lg:grid-cols-2" data-tour={dataTour}>
      <FigureCard title={comparisonTitle}>
        {bars.length === 0 ? (
          <ChartPlaceholder title={emptyText} heightClass="h-[300px]" />
        ) : (
          <HoursBarChart bars={bars} stateLabels={stateLabels} ariaLabel={comparisonTitle} height={300} />
        )}
      </FigureCard>
      <FigureCard title={distributionTitle}>
        <TimeDistribution hours={hours} centreText={centreText} totalLabel={totalLabel} emptyText={emptyText} stateLabels={stateLabels} ariaLabel={distributionTitle} />
      </FigureCard>
    </div>
  );
}
