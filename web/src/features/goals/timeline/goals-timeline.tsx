// The zoomable timeline of goals; a placeholder until the timeline lands.
import { CalendarRange } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { GoalView } from "../../../domains/goals/goal-view";
import { EmptyState } from "../../../ui/blocks/empty-state";

export type GoalsTimelineProps = { goals: readonly GoalView[]; onGoalClick: (goal: GoalView) => void };

export function GoalsTimeline({ goals }: GoalsTimelineProps) {
  const { t } = useTranslation("goals");
  return <EmptyState icon={CalendarRange} title={t("goalsPage.timelineComing", { count: goals.length })} />;
}
