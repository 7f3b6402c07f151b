// A goal's current and target values in the short form of cards and
// timeline rows: "12/40 hours", or two amounts of money.
import { displayGoalNumber, formatGoalValue } from "../goal-helpers/goal-values";
import type { GoalView } from "../goal-view";

type ValueGoal = Pick<GoalView, "unit" | "measurement_type" | "current_value" | "target_value">;

export function compactGoalValues(goal: ValueGoal): string {
  const current = goal.measurement_type === "currency" ? formatGoalValue(goal, goal.current_value) : String(displayGoalNumber(goal, goal.current_value));
  return `${current}/${formatGoalValue(goal, goal.target_value)}`;
}
