// The goal list grouped by pace. Until the grouped list lands this shows the
// goals in their order, each opening its detail.
import { Target } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import type { GoalView } from "../goal-view";

export type GoalPaceListProps = { goals: readonly GoalView[]; onGoalClick: (goal: GoalView) => void };

export function GoalPaceList({ goals, onGoalClick }: GoalPaceListProps) {
  const { t } = useTranslation("goals");
  if (goals.length === 0) return <EmptyState icon={Target} title={t("goalsPage.noGoalsYet")} description={t("goalsPage.noGoalsDescription")} />;
  return (
    <ul className="flex flex-col gap-2">
      {goals.map((goal) => (
        <li key={goal.id}>
          <button type="button" onClick={() => onGoalClick(goal)} className="flex w-full items-center justify-between rounded-md border border-border bg-card px-4 py-3 text-left hover:bg-muted">
            <span className="font-medium">{goal.title}</span>
            <span className="font-mono text-sm text-muted-foreground">{goal.progress_percentage}%</span>
          </button>
        </li>
      ))}
    </ul>
  );
}
