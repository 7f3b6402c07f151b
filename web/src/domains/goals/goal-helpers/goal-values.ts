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

// A unit the system names ("hours", "tasks") is written with its number in
// the language's own plural ("3 часа"); any other stands after the number.
export function formatGoalValue(goal: ValueGoal, value: number): string {
  if (goal.measurement_type === "currency") return formatMoney(value);
  const shown = displayGoalNumber(goal, value);
  if (!goal.unit) return String(shown);
  const named = translateSystemLabel(goal.unit, "unit", shown);
  return named && named !== goal.unit ? named : `${shown} ${goal.unit}`;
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
