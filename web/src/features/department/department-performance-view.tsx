// `DepartmentPerformanceView`: the department's period in four key figures,
// its teams compared, the split between the states, the breakdown of the
// period summed over the teams, the time per state and one card per team.
import { memo, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Employee, Team } from "../../api/records/people";
import { ComparisonCharts } from "../../domains/people/team-figures/comparison-charts";
import { FigureCard } from "../../domains/people/team-figures/figure-card";
import { axisInterval, breakdownBars, breakdownBuckets, breakdownTitleKey, floorHours, hasTrackedBucket } from "../../domains/people/team-figures/hour-buckets";
import { HoursBarChart, type HoursBar } from "../../domains/people/team-figures/hours-bar-chart";
import { KeyFigureCards } from "../../domains/people/team-figures/key-figure-cards";
import type { TeamPerformanceMap } from "../../domains/people/team-figures/member-activity";
import { departmentKeyFigures, stateHours, teamBarLabel, teamSums } from "../../domains/people/team-figures/performance-figures";
import { formatHoursFloor } from "../../domains/people/team-figures/state-colours";
import { summaryDate, type TeamPeriod } from "../../domains/people/team-figures/team-period";
import { TimeCategories } from "../../domains/people/team-figures/time-categories";
import { useTeamPerformanceSummaries } from "../../domains/people/team-figures/use-team-summaries";
import { useStateLabels } from "../../domains/people/team-figures/use-state-labels";
import { formatHours } from "../../lib/format-duration";
import { LoadingState } from "../../ui/blocks/loading-state";
import { PartialLoadAlert } from "../../ui/blocks/partial-load-alert";
import { TeamPerformanceCards } from "./team-performance-cards";

export type DepartmentPerformanceViewProps = {
  teams: readonly Team[];
  members: readonly Employee[];
  teamPerformanceMap: TeamPerformanceMap;
  isLoading: boolean;
  failedTeams?: number;
  onRetry?: () => void;
  period: TeamPeriod;
  selectedDate: Date;
};

export function DepartmentPerformanceView({ teams, members, teamPerformanceMap, isLoading, failedTeams = 0, onRetry, period, selectedDate }: DepartmentPerformanceViewProps) {
  const { t } = useTranslation(["department", "common"]);
  const labels = useStateLabels("department");
  const figures = useMemo(() => departmentKeyFigures(teamPerformanceMap, members), [teamPerformanceMap, members]);
  const compared = useMemo<HoursBar[]>(
    () =>
      teams.map((team, i) => {
        const name = team.name ?? "";
        return { ...floorHours(teamSums(teamPerformanceMap.get(entityId(team)))), key: `${entityId(team)}-${i}`, label: teamBarLabel(name), heading: name };
      }),
    [teams, teamPerformanceMap],
  );

  const totals = useMemo(() => floorHours(stateHours(figures.totals)), [figures]);
  if (isLoading) return <LoadingState message={t("loadingPerformanceData")} />;

  const total = figures.totals.total;
  return (
    <div className="flex flex-col gap-4">
      {failedTeams > 0 ? (
        <PartialLoadAlert message={t("activityLoadFailed")} retryLabel={t("common:tryAgain")} onRetry={() => onRetry?.()} />
      ) : null}
      <KeyFigureCards
        figures={figures}
        namespace="department"
        productivityKey="deptProductivity"
        productivitySubtitleKey="averageAcrossTeams"
        totalSubtitleKey="combinedDeptHours"
        data-tour="dept-stats"
      />
      <ComparisonCharts
        comparisonTitle={t("teamComparison")}
        bars={compared}
        distributionTitle={t("deptTimeDistribution")}
        hours={totals}
        centreText={total > 0 ? formatHoursFloor(total) : formatHours(0)}
        totalLabel={t("total")}
        emptyText={t("noPerformanceData")}
        stateLabels={labels}
        data-tour="dept-charts"
      />
      <DepartmentBreakdown teams={teams} period={period} selectedDate={selectedDate} />
      <FigureCard title={t("timeCategories")} data-tour="dept-categories">
        <TimeCategories hours={totals} totalHours={total} totalLabel={t("total")} emptyText={t("noTimeDataForPeriod")} stateLabels={labels} withIcons />
      </FigureCard>
      <TeamPerformanceCards teams={teams} map={teamPerformanceMap} />
    </div>
  );
}

// The breakdown reads its own summary per team, so their replies redraw this
// card alone; it shows only when some bucket holds time.
const DepartmentBreakdown = memo(function DepartmentBreakdown({ teams, period, selectedDate }: { teams: readonly Team[]; period: TeamPeriod; selectedDate: Date }) {
  const { t } = useTranslation(["department", "common"]);
  const labels = useStateLabels("department");
  const teamIds = useMemo(() => teams.map(entityId), [teams]);
  const breakdown = useTeamPerformanceSummaries(teamIds, summaryDate(selectedDate), period);
  const buckets = useMemo(() => breakdownBuckets(breakdown.replies, period, selectedDate), [breakdown.replies, period, selectedDate]);
  const bars = useMemo(() => breakdownBars(buckets, period, t), [buckets, period, t]);
  if (!hasTrackedBucket(buckets)) return null;
  return (
    <FigureCard title={t(breakdownTitleKey(period))}>
      <HoursBarChart bars={bars} stateLabels={labels} ariaLabel={t(breakdownTitleKey(period))} interval={axisInterval(period)} barCategoryGap="20%" />
    </FigureCard>
  );
});
