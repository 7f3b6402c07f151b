// Where each goal stands on the goals timeline: which goals get a row and in
// what order, the month range they span, and the bar, the ideal-pace marker
// and the milestones of a row at a given day width. Dates are counted as
// calendar days of the local zone, so a due date late in the evening stays
// on its own day and a daylight-saving change shifts no bar. Pure.
import { rangeOfDays, type TimelineRange } from "../../../lib/timeline/timeline-geometry";
import { GOAL_PACE_ORDER, type GoalPace, type GoalPaceInfo } from "../../../domains/goals/goal-helpers/goal-pace";
import type { GoalView } from "../../../domains/goals/goal-view";
import { parseGoalDate } from "../../../domains/goals/goal-helpers/goal-dates";

const DAY_MS = 86_400_000;
// The marker never sits flush with the bar's right end.
const MARKER_END_GAP = 2;

export type TimelineGoalRow = {
  goal: GoalView;
  info: GoalPaceInfo;
  // Calendar days since the Unix epoch.
  startDay: number;
  dueDay: number;
};

export type MilestoneMark = { key: string; title: string; completed: boolean; x: number };

export function localDayNumber(date: Date): number {
  return Math.round(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / DAY_MS);
}

const paceRank = (pace: GoalPace) => GOAL_PACE_ORDER.indexOf(pace);

// Goals lacking a start (or creation) date or a due date get no row. The
// order is by pace, then due date, ties keeping their input order.
export function timelineRows(goals: readonly GoalView[], infoOf: (goal: GoalView) => GoalPaceInfo): TimelineGoalRow[] {
  const rows: TimelineGoalRow[] = [];
  for (const goal of goals) {
    const info = infoOf(goal);
    if (!info.startDate || !info.dueDate) continue;
    rows.push({ goal, info, startDay: localDayNumber(info.startDate), dueDay: localDayNumber(info.dueDate) });
  }
  // Array.prototype.sort is stable, so ties keep their input order.
  return rows.sort((a, b) => paceRank(a.info.pace) - paceRank(b.info.pace) || a.dueDay - b.dueDay);
}

// From the first of the month before the earliest date to the end of the
// month after the latest; null without rows.
export function goalTimelineRange(rows: readonly TimelineGoalRow[]): TimelineRange | null {
  return rangeOfDays(rows.flatMap((r) => [r.startDay, r.dueDay]));
}

export function dayX(day: number, range: TimelineRange, dayWidth: number): number {
  return (day - range.start) * dayWidth;
}

// A goal that starts and ends on the same day is one day wide; a due date
// before the start still leaves a bar one day wide.
export function goalBar(row: TimelineGoalRow, range: TimelineRange, dayWidth: number): { left: number; width: number } {
  return {
    left: dayX(row.startDay, range, dayWidth),
    width: Math.max(dayWidth, (row.dueDay - row.startDay + 1) * dayWidth),
  };
}

// The marker's x within the bar, or null when there is none to show.
export function idealPaceX(info: GoalPaceInfo, barWidth: number): number | null {
  if (info.pace === "done" || info.elapsedPct <= 0 || info.elapsedPct >= 100) return null;
  return Math.min(barWidth - MARKER_END_GAP, (info.elapsedPct / 100) * barWidth);
}

// Milestones whose target day lies within the bar, at their x within it.
export function milestoneMarks(row: TimelineGoalRow, dayWidth: number): MilestoneMark[] {
  const marks: MilestoneMark[] = [];
  for (const m of row.goal.milestones) {
    const at = parseGoalDate(m.target_date);
    if (!at) continue;
    const day = localDayNumber(at);
    if (day < row.startDay || day > row.dueDay) continue;
    marks.push({ key: m.id, title: m.title, completed: m.is_completed, x: (day - row.startDay) * dayWidth });
  }
  return marks;
}

export const progressFillPct = (progress: number) => Math.min(100, Math.max(0, progress));
