// How far a goal runs ahead of or behind an even pace through its period.
import type { GoalView } from "../goal-view";
import { parseGoalDate, wholeDays } from "./goal-dates";

export const GOAL_PACE_ORDER = ["at-risk", "behind", "on-track", "ahead", "done", "failed", "cancelled"] as const;
export type GoalPace = (typeof GOAL_PACE_ORDER)[number];

export const GOAL_PACE_STYLES: Record<GoalPace, { color: string; hex: string }> = {
  "at-risk": { color: "var(--color-terracotta)", hex: "#B56B5B" },
  behind: { color: "var(--color-amber)", hex: "#C9A765" },
  "on-track": { color: "var(--color-sage)", hex: "#6B9A6E" },
  ahead: { color: "var(--color-teal)", hex: "#5AA29A" },
  done: { color: "var(--color-sage)", hex: "#6B9A6E" },
  failed: { color: "var(--color-terracotta)", hex: "#B56B5B" },
  cancelled: { color: "color-mix(in srgb, var(--color-muted-foreground) 60%, transparent)", hex: "#5B5A55" },
};

// The elapsed share of the period, 0 to 1; a period of one day or less
// counts as one day.
export function elapsedFraction(start: Date, due: Date, moment: Date = new Date()): number {
  const span = Math.max(1, wholeDays(start, due));
  const elapsed = Math.min(span, Math.max(0, wholeDays(start, moment)));
  return elapsed / span;
}

export function paceFromProgress(progress: number, start: Date | null, due: Date | null, moment: Date = new Date()): GoalPace {
  if (progress >= 100) return "done";
  if (!start || !due) return "on-track";
  const delta = progress - elapsedFraction(start, due, moment) * 100;
  const daysLeft = wholeDays(moment, due);
  if (delta >= 6) return "ahead";
  if (delta <= -20) return "at-risk";
  if (delta < -6 && daysLeft <= 14) return "at-risk";
  if (delta < -6) return "behind";
  return "on-track";
}

export type GoalPaceInfo = {
  pace: GoalPace;
  elapsedPct: number;
  paceDelta: number;
  daysLeft: number;
  startDate: Date | null;
  dueDate: Date | null;
};

const PACE_BY_STATUS: Partial<Record<GoalView["status"], GoalPace>> = {
  completed: "done",
  failed: "failed",
  cancelled: "cancelled",
  at_risk: "at-risk",
  overdue: "at-risk",
};

export function goalPaceInfo(goal: GoalView, moment: Date = new Date()): GoalPaceInfo {
  const startDate = parseGoalDate(goal.start_date) ?? parseGoalDate(goal.created_at);
  const dueDate = parseGoalDate(goal.due_date);
  const progress = goal.progress_percentage || 0;
  const elapsedPct = startDate && dueDate ? Math.round(elapsedFraction(startDate, dueDate, moment) * 100) : 0;
  const pace = PACE_BY_STATUS[goal.status] ?? paceFromProgress(progress, startDate, dueDate, moment);
  return {
    pace,
    elapsedPct,
    paceDelta: progress - elapsedPct,
    daysLeft: dueDate ? wholeDays(moment, dueDate) : 0,
    startDate,
    dueDate,
  };
}
