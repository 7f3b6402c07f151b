// Names and colours of goal statuses, types and priorities, and the colour
// bands of a progress percentage. Label keys are full paths in `goals`.
import { Building2, Layers, User, Users, type LucideIcon } from "lucide-react";

import type { GoalStatus, GoalType, GoalView } from "../goal-view";

export const GOAL_STATUS_STYLES: Record<GoalStatus, { labelKey: string; label: string; color: string }> = {
  not_started: { labelKey: "goalStatus.statusNotStarted", label: "Not Started", color: "#8A8A82" },
  in_progress: { labelKey: "goalStatus.statusInProgress", label: "In Progress", color: "#6F8FB0" },
  at_risk: { labelKey: "goalStatus.statusAtRisk", label: "At Risk", color: "#B56B5B" },
  overdue: { labelKey: "goalStatus.statusOverdue", label: "Overdue", color: "#B56B5B" },
  completed: { labelKey: "goalStatus.statusCompleted", label: "Completed", color: "#6B9A6E" },
  failed: { labelKey: "goalStatus.statusFailed", label: "Failed", color: "#B56B5B" },
  cancelled: { labelKey: "goalStatus.statusCancelled", label: "Cancelled", color: "#8A8A82" },
};

export const GOAL_TYPE_STYLES: Record<GoalType, { labelKey: string; label: string; icon: LucideIcon }> = {
  company: { labelKey: "goalStatus.typeCompany", label: "Company", icon: Building2 },
  department: { labelKey: "goalStatus.typeDepartment", label: "Department", icon: Layers },
  team: { labelKey: "goalStatus.typeTeam", label: "Team", icon: Users },
  individual: { labelKey: "goalStatus.typeIndividual", label: "Individual", icon: User },
};

export const PRIORITY_COLORS: Record<string, string> = {
  low: "#60a5fa",
  medium: "#fbbf24",
  high: "#fb923c",
  critical: "#f87171",
};

const statusRow = (status: string) => GOAL_STATUS_STYLES[status as GoalStatus] ?? GOAL_STATUS_STYLES.not_started;
const unsuccessful = (goal: Pick<GoalView, "status" | "completion_status">) => goal.status === "failed" && goal.completion_status === "partial";

export function goalTypeStyle(type: string) {
  return GOAL_TYPE_STYLES[type as GoalType] ?? GOAL_TYPE_STYLES.individual;
}

export function goalStatusLabelKey(goal: Pick<GoalView, "status" | "completion_status">): string {
  return unsuccessful(goal) ? "goalStatus.completedUnsuccessfully" : statusRow(goal.status).labelKey;
}

// The English text of the label key, for a screen without its translation.
export function goalStatusLabel(goal: Pick<GoalView, "status" | "completion_status">): string {
  return unsuccessful(goal) ? "Completed unsuccessfully" : statusRow(goal.status).label;
}

export function goalStatusColor(goal: Pick<GoalView, "status" | "completion_status">): string {
  return unsuccessful(goal) ? "#C9A765" : statusRow(goal.status).color;
}

export type ProgressColors = { bar: string; tint: string; text: string };

export function progressColorClasses(progress: number): ProgressColors {
  if (progress >= 75) return { bar: "bg-sage", tint: "bg-sage/15", text: "text-sage" };
  if (progress >= 25) return { bar: "bg-amber", tint: "bg-amber/15", text: "text-amber" };
  return { bar: "bg-terracotta", tint: "bg-terracotta/15", text: "text-terracotta" };
}
