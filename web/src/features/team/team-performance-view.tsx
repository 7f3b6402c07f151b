// `TeamPerformanceView`: the team's period in four key figures, the members
// compared, the split between the states, the breakdown of the period and
// the time per state.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { EmployeeProfile } from "../../api/records/people";
import { useTeamPerformanceSummary } from "../../api/resources/time/time-entries";
import { breakdownBars, breakdownBuckets, breakdownTitleKey, axisInterval, floorHours } from "../../domains/people/team-figures/hour-buckets";
import { ComparisonCharts } from "../../domains/people/team-figures/comparison-charts";
import { HoursBarChart, type HoursBar } from "../../domains/people/team-figures/hours-bar-chart";
import { FigureCard } from "../../domains/people/team-figures/figure-card";
import { KeyFigureCards } from "../../domains/people/team-figures/key-figure-cards";
import type { TeamMemberActivity } from "../../domains/people/team-figures/member-activity";
import { activityHours, COMPARED_MEMBERS, firstNameLabel, stateHours, teamKeyFigures } from "../../domains/people/team-figures/performance-figures";
import { formatHoursFloor } from "../../domains/people/team-figures/state-colours";
import { summaryDate, type TeamPeriod } from "../../domains/people/team-figures/team-period";
import { TimeCategories } from "../../domains/people/team-figures/time-categories";
import { useStateLabels } from "../../domains/people/team-figures/use-state-labels";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";

export type TeamPerformanceViewProps = {
  members: readonly EmployeeProfile[];
  teamPerformance: readonly TeamMemberActivity[];
  isLoading: boolean;
  isError?: boolean;
  onRetry?: () => void;
  teamId: string;
  period: TeamPeriod;
  selectedDate: Date;
};

export function TeamPerformanceView({ members, teamPerformance, isLoading, isError = false, onRetry, teamId, period, selectedDate }: TeamPerformanceViewProps) {
  const { t } = useTranslation(["team", "common"]);
  const labels = useStateLabels("team");
  const breakdown = useTeamPerformanceSummary(teamId, summaryDate(selectedDate), period);
  const figures = useMemo(() => teamKeyFigures(teamPerformance, members), [teamPerformance, members]);
  const buckets = useMemo(() => breakdownBuckets([breakdown.data], period, selectedDate), [breakdown.data, period, selectedDate]);

  if (isLoading) return <LoadingState message={t("loadingPerformanceData")} />;
  if (isError) return <LoadFailedState message={t("activityLoadFailed")} onRetry={() => onRetry?.()} />;

  const compared: HoursBar[] = teamPerformance.slice(0, COMPARED_MEMBERS).map((row, i) => {
    const label = firstNameLabel(row.employee_name) ?? t("unnamed");
    return { ...floorHours(activityHours(row)), key: `${row.employee_id}-${i}`, label, heading: row.employee_name || label };
  });
  const totals = floorHours(stateHours(figures.totals));

  return (
    <div className="flex flex-col gap-4">
      <KeyFigureCards
        figures={figures}
        namespace="team"
        productivityKey="teamProductivity"
        productivitySubtitleKey="averageAcrossMembers"
        totalSubtitleKey="combinedTeamHours"
        data-tour="team-stats"
      />
      <ComparisonCharts
        comparisonTitle={t("memberProductivityComparison")}
        bars={compared}
        distributionTitle={t("timeDistribution")}
        hours={totals}
        centreText={formatHoursFloor(figures.totals.total)}
        totalLabel={t("total")}
        emptyText={t("noPerformanceData")}
        stateLabels={labels}
        data-tour="team-charts"
      />
      <FigureCard title={t(breakdownTitleKey(period))}>
        {breakdown.isError ? (
          <p className="mb-2 flex items-center gap-2 text-sm text-destructive">
            {t("breakdownLoadFailed")}
            <button type="button" className="font-medium underline" onClick={() => void breakdown.refetch()}>
              {t("common:tryAgain")}
            </button>
          </p>
        ) : null}
        <HoursBarChart bars={breakdownBars(buckets, period, t)} stateLabels={labels} ariaLabel={t(breakdownTitleKey(period))} interval={axisInterval(period)} />
      </FigureCard>
      <FigureCard title={t("timeCategories")} data-tour="team-categories">
        <TimeCategories hours={totals} totalHours={figures.totals.total} totalLabel={t("total")} emptyText={t("noTimeDataForPeriod")} stateLabels={labels} />
      </FigureCard>
    </div>
  );
}
