// The body of the goals page's active tab: a member's goals when one is
// chosen on the organization tab, else the summary, the filters of the own
// goals and the tab's list, timeline or overview; with the loading and
// error states of the goal list.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { filterGoals } from "../../domains/goals/goal-filters";
import type { GoalView } from "../../domains/goals/goal-view";
import { EmployeeGoalsView } from "../../domains/goals/pace/employee-goals-view";
import { GoalPaceList } from "../../domains/goals/pace/goal-pace-list";
import { GoalSummaryStats } from "../../domains/goals/pace/goal-summary-stats";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { GoalsFilterBar, type GoalFilters } from "./goals-filter-bar";
import type { GoalsTab } from "./goals-tabs";
import type { GoalsViewMode } from "./goals-view-mode";
import { OrgGoalsOverview } from "./overview/org-goals-overview";
import { GoalTemplatesTab } from "./templates/goal-templates-tab";
import { GoalsTimeline } from "./timeline/goals-timeline";
import type { GoalsPageData } from "./use-goals-page-data";

export type ChosenEmployee = { id: string; name: string };

export type GoalsTabBodyProps = {
  tab: GoalsTab;
  data: GoalsPageData;
  tabGoals: readonly GoalView[];
  filters: GoalFilters;
  onFiltersChange: (filters: GoalFilters) => void;
  view: GoalsViewMode;
  chosen: ChosenEmployee | null;
  onChoose: (chosen: ChosenEmployee | null) => void;
  onGoalClick: (goal: GoalView) => void;
};

export function GoalsTabBody({ tab, data, tabGoals, filters, onFiltersChange, view, chosen, onChoose, onGoalClick }: GoalsTabBodyProps) {
  const { t } = useTranslation("goals");
  // The same goals for the same filters, so the timeline keeps its rows
  // over a redraw of the page.
  const myShown = useMemo(() => filterGoals(tabGoals, filters.search, filters.status, filters.type), [tabGoals, filters.search, filters.status, filters.type]);
  // The templates do not wait for the goals, nor fail with them.
  if (tab === "templates") return <GoalTemplatesTab />;
  if (data.isLoading) return <LoadingState message={t("goalsPage.loadingGoals")} />;
  if (data.isError) return <LoadFailedState message={t("goalsPage.loadFailed")} onRetry={data.retry} />;

  if (tab === "organization" && chosen) {
    const theirs = filterGoals(
      data.scoped.filter((g) => g.owner_id === chosen.id),
      filters.search,
      filters.status,
      filters.type,
    );
    return (
      <EmployeeGoalsView
        employeeName={chosen.name}
        goals={theirs}
        view={view}
        onBack={() => onChoose(null)}
        onGoalClick={onGoalClick}
        timeline={<GoalsTimeline goals={theirs} onGoalClick={onGoalClick} />}
      />
    );
  }
  const shown = tab === "my_goals" ? myShown : tabGoals;
  return (
    <div className="flex flex-col gap-4">
      <GoalSummaryStats goals={tabGoals} />
      {tab === "my_goals" ? <GoalsFilterBar filters={filters} onChange={onFiltersChange} /> : null}
      <div data-tour="goals-list">
        {tab === "my_goals" ? (
          <div data-tour="goals-my-list">
            {view === "timeline" ? <GoalsTimeline goals={shown} onGoalClick={onGoalClick} /> : <GoalPaceList goals={shown} onGoalClick={onGoalClick} />}
          </div>
        ) : (
          <div data-tour="goals-org-list">
            <OrgGoalsOverview goals={shown} onEmployeeClick={(id, name) => onChoose({ id, name })} />
          </div>
        )}
      </div>
    </div>
  );
}
