// The search and the status and type filters of a goal list.
import type { GoalView } from "./goal-view";

export type GoalStatusFilter = "all" | "active" | "at_risk" | "overdue" | "completed" | "failed";
export type GoalTypeFilter = "all" | GoalView["type"];

const KEPT_BY_STATUS: Record<string, readonly string[]> = {
  active: ["in_progress", "not_started"],
  completed: ["completed"],
  at_risk: ["at_risk"],
  overdue: ["overdue"],
  failed: ["failed"],
};

export function filterGoals(goals: readonly GoalView[], search: string, status: string, type: string): GoalView[] {
  const needle = search.trim() === "" ? null : search.toLowerCase();
  const kept = KEPT_BY_STATUS[status];
  return goals.filter((g) => {
    if (needle !== null && ![g.title, g.description, g.owner_name].some((field) => field.toLowerCase().includes(needle))) return false;
    if (kept && !kept.includes(g.status)) return false;
    return type === "all" || g.type === type;
  });
}
