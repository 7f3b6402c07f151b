// One employee's goals, opened from the organization tab: back to the tab,
// who they are and how many goals they hold, the summary cards and their
// goals as a list by pace or on the timeline.
import { ChevronLeft, Target } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { InitialsAvatar } from "../goal-helpers/initials-avatar";
import type { GoalView } from "../goal-view";
import { GoalPaceList } from "./goal-pace-list";
import { GoalSummaryStats } from "./goal-summary-stats";

export type EmployeeGoalsViewProps = {
  employeeName: string;
  goals: readonly GoalView[];
  view: "list" | "timeline";
  onBack: () => void;
  onGoalClick: (goal: GoalView) => void;
  // The timeline is a page part, so the page hands it in drawn over the
  // same goals with the same click handler.
  timeline?: ReactNode;
};

// The first goal's department and team, empty names left out.
export function employeePlace(goals: readonly GoalView[]): string {
  const first = goals[0];
  if (!first) return "";
  return [first.department_name, first.team_name].filter((name) => name !== "").join(" / ");
}

export function EmployeeGoalsView({ employeeName, goals, view, onBack, onGoalClick, timeline }: EmployeeGoalsViewProps) {
  const { t } = useTranslation("goals");
  const place = employeePlace(goals);
  return (
    <div className="flex flex-col gap-4" data-employee-goals="">
      <button
        type="button"
        onClick={onBack}
        className="inline-flex w-fit items-center gap-1 rounded-md border border-border bg-card px-2.5 py-1 text-xs font-medium text-foreground hover:bg-muted"
      >
        <ChevronLeft aria-hidden="true" className="h-3.5 w-3.5" />
        {t("paceList.backToOrganization", { defaultValue: "Back to organization" })}
      </button>
      <div className="flex items-center gap-3 rounded-md border border-border bg-card p-4">
        <InitialsAvatar name={employeeName} size="lg" />
        <div className="min-w-0 flex-1">
          <h2 className="truncate text-base font-semibold text-foreground">{employeeName}</h2>
          {place ? <p className="truncate text-xs text-muted-foreground">{place}</p> : null}
        </div>
        <div className="text-right">
          <p className="font-mono text-xl font-semibold text-foreground">{goals.length}</p>
          <p className="text-[11px] text-muted-foreground">{t("paceList.goalsCountLabel", { defaultValue: "Goals" })}</p>
        </div>
      </div>
      <GoalSummaryStats goals={goals} />
      {goals.length === 0 ? (
        <EmptyState
          icon={Target}
          title={t("paceList.noGoalsYet", { defaultValue: "No goals yet" })}
          description={t("paceList.createGoalForEmployee", { defaultValue: "Create a goal for this employee to start tracking" })}
        />
      ) : view === "timeline" && timeline ? (
        timeline
      ) : (
        <GoalPaceList goals={goals} onGoalClick={onGoalClick} />
      )}
    </div>
  );
}
