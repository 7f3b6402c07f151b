// Goal values as text: hours to two decimals, money in the display currency,
// other numbers with their unit's label.
import { translateSystemLabel } from "../../../api/records/system-labels";
import { formatMoney } from "../../../lib/money-format";
import type { GoalView } from "../goal-view";
import type { GoalTranslate } from "./goal-due";

type ValueGoal = Pick<GoalView, "unit" | "measurement_type" | "current_value" | "target_value">;

export function displayGoalNumber(goal: Pick<GoalView, "unit">, value: number): number {
  return goal.unit === "hours" ? Math.round(value * 100) / 100 : value;
}

function unitText(goal: Pick<GoalView, "unit">): string {
  return goal.unit ? ` ${translateSystemLabel(goal.unit, "unit") || goal.unit}` : "";
}

export function formatGoalValue(goal: ValueGoal, value: number): string {
  if (goal.measurement_type === "currency") return formatMoney(value);
  return `${displayGoalNumber(goal, value)}${unitText(goal)}`;
}

export function formatMeasurement(goal: ValueGoal, t?: GoalTranslate): string {
  if (goal.measurement_type === "currency") return `${formatMoney(goal.current_value)} / ${formatMoney(goal.target_value)}`;
  if (goal.measurement_type === "boolean") {
    const reached = goal.current_value >= goal.target_value;
    if (t) return t(reached ? "goalStatus.achieved" : "goalStatus.notYet");
    return reached ? "Achieved" : "Not yet";
  }
  return `${formatGoalValue(goal, goal.current_value)} / ${formatGoalValue(goal, goal.target_value)}`;
}
