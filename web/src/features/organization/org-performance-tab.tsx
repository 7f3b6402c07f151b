// `OrgPerformanceTab`: the tracked time of the whole organization in the
// page's period, summed over every team: four key figures, the split between
// the states, the time per state and the breakdown of the period. Each team
// is read through the same cached queries as the team and department pages,
// so switching tabs or pages asks for nothing twice. A team whose summary
// failed adds nothing and is told in a notice with a retry; when none
// answered, the tab shows an error state instead.
import { memo, useEffect, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Employee, Team } from "../../api/records/people";
import { postDebugFlow } from "../../api/resources/debug-flow";
import type { OrgExportConfig } from "../../domains/organization/page/org-export";
import type { OrgPeriod } from "../../domains/organization/page/org-period";
import { orgFigures, orgFlowFields, orgPerformanceExport, shownHours } from "../../domains/organization/performance/org-performance";
import { FigureCard } from "../../domains/people/team-figures/figure-card";
import { axisInterval, breakdownBars, breakdownBuckets, breakdownTitleKey, hasTrackedBucket } from "../../domains/people/team-figures/hour-buckets";
import { HoursBarChart } from "../../domains/people/team-figures/hours-bar-chart";
import { KeyFigureCards } from "../../domains/people/team-figures/key-figure-cards";
import { formatHoursFloor } from "../../domains/people/team-figures/state-colours";
import { useDiagnosticsOn } from "../../domains/people/team-figures/team-flow-trace";
import { summaryDate } from "../../domains/people/team-figures/team-period";
import { TimeCategories } from "../../domains/people/team-figures/time-categories";
import { TimeDistribution } from "../../domains/people/team-figures/time-distribution";
import { useTeamActivitySummaries, useTeamPerformanceSummaries } from "../../domains/people/team-figures/use-team-summaries";
import { useStateLabels } from "../../domains/people/team-figures/use-state-labels";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { PartialLoadAlert } from "../../ui/blocks/partial-load-alert";

export type OrgPerformanceTabProps = {
  teams: readonly Team[];
  employees: readonly Employee[];
  period: OrgPeriod;
  selectedDate: Date;
  // Called with the export whenever the figures change, with null while
  // there are none to export.
  onExportConfigReady: (config: OrgExportConfig | null) => void;
};

const FLOW_SURFACE = "company(org-performance)";

export function OrgPerformanceTab({ teams, employees, period, selectedDate, onExportConfigReady }: OrgPerformanceTabProps) {
  const { t } = useTranslation(["organization", "common"]);
  const labels = useStateLabels("organization");
  // Teams without an id are left out; a team listed twice is asked once.
  const ids = useMemo(() => [...new Set(teams.map(entityId).filter((id) => id !== ""))], [teams]);
  const activity = useTeamActivitySummaries(ids, summaryDate(selectedDate), period);
  const replies = activity.replies;
  const figures = useMemo(() => orgFigures(ids, replies, employees), [ids, replies, employees]);
  const hours = useMemo(() => shownHours(figures), [figures]);
  const total = figures.totals.total;

  // A failed or unfinished read has no figures to export, not zeros.
  const failed = activity.failedCount - activity.refusedCount;
  const allFailed = failed > 0 && failed === ids.length - activity.refusedCount;
  const exportable = !activity.isLoading && !allFailed;
  useEffect(() => {
    onExportConfigReady(exportable ? orgPerformanceExport(figures, t) : null);
  }, [exportable, figures, t, onExportConfigReady]);

  // The trace carries every team's raw hours, so it leaves only while the
  // user records diagnostics.
  const diagnostics = useDiagnosticsOn();
  useEffect(() => {
    if (diagnostics && !activity.isLoading) postDebugFlow(FLOW_SURFACE, orgFlowFields(ids, replies, figures));
  }, [diagnostics, activity.isLoading, ids, replies, figures]);

  // A team outside the viewer's reach is left out rather than told as a failure.
  if (activity.isLoading) return <LoadingState message={t("loadingPerformanceData")} />;
  if (allFailed) {
    return <LoadFailedState message={t("performanceLoadFailed")} onRetry={activity.retry} />;
  }

  return (
    <div className="flex flex-col gap-4">
      {failed > 0 ? (
        <PartialLoadAlert message={t("activityLoadFailed")} retryLabel={t("common:tryAgain")} onRetry={activity.retry} />
      ) : null}
      <KeyFigureCards
        figures={figures}
        namespace="organization"
        productivityKey="orgProductivity"
        productivitySubtitleKey="acrossAllTeams"
        totalSubtitleKey="combinedOrgHours"
      />
      <div className="grid gap-4 lg:grid-cols-2">
        <FigureCard title={t("timeDistribution")}>
          <TimeDistribution
            hours={hours}
            centreText={formatHoursFloor(total)}
            totalLabel={t("total")}
            emptyText={t("noPerformanceData")}
            stateLabels={labels}
            ariaLabel={t("timeDistribution")}
          />
        </FigureCard>
        <FigureCard title={t("timeCategories")}>
          <TimeCategories hours={hours} totalHours={total} totalLabel={t("total")} emptyText={t("noTimeDataAvailable")} stateLabels={labels} withIcons />
        </FigureCard>
      </div>
      <OrgBreakdown teamIds={ids} period={period} selectedDate={selectedDate} />
    </div>
  );
}

// The breakdown reads its own summary per team, so its replies redraw this
// card alone; it shows only when some bucket holds time.
const OrgBreakdown = memo(function OrgBreakdown({ teamIds, period, selectedDate }: { teamIds: readonly string[]; period: OrgPeriod; selectedDate: Date }) {
  const { t } = useTranslation(["organization", "common"]);
  const labels = useStateLabels("organization");
  const breakdown = useTeamPerformanceSummaries(teamIds, summaryDate(selectedDate), period);
  const buckets = useMemo(() => breakdownBuckets(breakdown.replies, period, selectedDate), [breakdown.replies, period, selectedDate]);
  const bars = useMemo(() => breakdownBars(buckets, period, t), [buckets, period, t]);
  if (!hasTrackedBucket(buckets)) return null;
  const title = t(breakdownTitleKey(period));
  return (
    <FigureCard title={title}>
      <HoursBarChart bars={bars} stateLabels={labels} ariaLabel={title} interval={axisInterval(period)} barCategoryGap="20%" height={280} />
    </FigureCard>
  );
});
