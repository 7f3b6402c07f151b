// What the goal detail derives from a goal besides the shared goal helpers:
// the share of its time gone, its progress history as rows, and the marks of
// its milestones. Pure; `now` is passed in so a pinned clock decides.
import { numericOr } from "../../../lib/finite-number";
import { parseGoalDate, wholeDays } from "../goal-helpers/goal-dates";
import type { GoalMilestone, GoalView } from "../goal-view";

export function isAutoTracked(goal: Pick<GoalView, "tracking_type">): boolean {
  return (goal.tracking_type || "manual") === "auto";
}

// Whole per cent of the days from start to due that have passed, 0..100;
// 0 without a start, or without a span to measure against.
export function timeElapsedPercent(goal: Pick<GoalView, "start_date" | "due_date">, now: Date): number {
  const start = parseGoalDate(goal.start_date);
  const due = parseGoalDate(goal.due_date);
  const span = start && due ? wholeDays(start, due) : 0;
  if (span <= 0 || !start) return 0;
  const share = (wholeDays(start, now) / span) * 100;
  return Math.round(Math.min(100, Math.max(0, share)));
}

export type HistoryRow = {
  date: string;
  value: number;
  percent: number;
  note: string;
  updatedBy: string;
};

const text = (value: unknown) => (typeof value === "string" ? value : "");

// An entry's moment for ordering: by the instant, not the text, so entries
// written with different offsets still fall in the order they happened; an
// entry whose date does not read goes last.
function momentOf(date: string): number {
  return parseGoalDate(date)?.getTime() ?? Number.NEGATIVE_INFINITY;
}

// Newest first. The history comes from the service as it was stored, and a
// hand-edited or older entry may be anything: non-objects are skipped.
export function progressHistoryRows(goal: Pick<GoalView, "progress_history" | "target_value">): HistoryRow[] {
  const rows: HistoryRow[] = [];
  for (const entry of goal.progress_history) {
    if (entry === null || typeof entry !== "object") continue;
    const raw = entry as Record<string, unknown>;
    const value = numericOr(raw.value);
    const percent = goal.target_value > 0 ? Math.min(100, Math.round((value / goal.target_value) * 100)) : 0;
    rows.push({
      date: text(raw.date),
      value,
      percent,
      note: text(raw.note),
      updatedBy: text(raw.updated_by) || text(raw.updatedBy),
    });
  }
  return rows
    .map((row, index) => ({ row, index, at: momentOf(row.date) }))
    .sort((a, b) => (a.at === b.at ? a.index - b.index : b.at - a.at))
    .map(({ row }) => row);
}

export type MilestoneMark = "done" | "current" | "upcoming";

// The current step is the first milestone, or one right after a completed
// one, that is itself still open.
export function milestoneMarks(milestones: readonly Pick<GoalMilestone, "is_completed">[]): MilestoneMark[] {
  return milestones.map((milestone, index) => {
    if (milestone.is_completed) return "done";
    if (index === 0 || milestones[index - 1]?.is_completed) return "current";
    return "upcoming";
  });
}
