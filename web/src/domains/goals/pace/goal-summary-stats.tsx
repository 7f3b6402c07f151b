// The four summary cards over a goal list; a placeholder until the cards land.
import type { GoalView } from "../goal-view";

export type GoalSummaryStatsProps = { goals: readonly GoalView[] };

export function GoalSummaryStats(_props: GoalSummaryStatsProps) {
  return <div data-tour="goals-stats" />;
}
