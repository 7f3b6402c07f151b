// The tasks timeline on paper: its date range, its rows and its bars, on the
// shared timeline geometry. Dates are the calendar days of their texts, so
// the chart is the same in every time zone. Pure.
import {
  MIN_BAR_WIDTH,
  OPEN_BAR_WIDTH,
  dateX,
  dayNumber,
  rangeOfDays,
  type TimelineRange,
} from "../../../lib/timeline/timeline-geometry";
import type { SubtaskItem, TaskRow } from "../task-rows";
import { calendarDay } from "../task-dates";

export const LABEL_COLUMN = 240;
export const TASK_BAR_HEIGHT = 18;
export const SUBTASK_BAR_HEIGHT = 14;

const PRIORITY_COLORS: Record<string, string> = {
  critical: "#B56B5B",
  urgent: "#B56B5B",
  high: "#C9A765",
  medium: "#6F8FB0",
  low: "#8A8A82",
};
export const priorityColor = (priority: string) => PRIORITY_COLORS[priority] ?? "#888888";

type Dated = { start_date?: string; due_date?: string };

// From the first day of the month before the earliest date to the end of the
// month after the latest; null without any readable date.
export function timelineRange(rows: readonly TaskRow[]): TimelineRange | null {
  const days: number[] = [];
  const add = (item: Dated) => {
    for (const value of [item.start_date, item.due_date]) {
      const day = calendarDay(value);
      if (day) days.push(dayNumber(day));
    }
  };
  for (const row of rows) {
    add(row);
    row.subtasks.forEach(add);
  }
  return rangeOfDays(days);
}

export type TimelineRow =
  | { kind: "task"; key: string; row: TaskRow; expandable: boolean }
  | { kind: "subtask"; key: string; row: TaskRow; subtask: SubtaskItem };

const hasDate = (item: Dated) => Boolean(item.start_date || item.due_date);

export function datedSubtasks(row: TaskRow): SubtaskItem[] {
  return row.subtasks
    .filter(hasDate)
    .sort((a, b) => ((a.start_date ?? "") < (b.start_date ?? "") ? -1 : (a.start_date ?? "") > (b.start_date ?? "") ? 1 : 0));
}

export function timelineRows(rows: readonly TaskRow[], expanded: ReadonlySet<string>): { rows: TimelineRow[]; unscheduled: number } {
  const out: TimelineRow[] = [];
  let unscheduled = 0;
  for (const row of rows) {
    if (!hasDate(row)) {
      unscheduled += 1;
      continue;
    }
    const subtasks = datedSubtasks(row);
    out.push({ kind: "task", key: row.id, row, expandable: subtasks.length > 0 });
    if (!expanded.has(row.id)) continue;
    for (const subtask of subtasks) out.push({ kind: "subtask", key: `${row.id}/${subtask.id}`, row, subtask });
  }
  return { rows: out, unscheduled };
}

export type Bar =
  | { shape: "bar"; left: number; width: number }
  | { shape: "diamond"; left: number }
  | { shape: "open"; left: number; width: number };

export function barOf(item: Dated, range: TimelineRange, dayWidth: number): Bar | null {
  const start = calendarDay(item.start_date);
  const due = calendarDay(item.due_date);
  if (item.start_date && item.due_date) {
    if (!start || !due) {
      const known = start ?? due;
      return known ? { shape: "bar", left: dateX(known, range, dayWidth), width: OPEN_BAR_WIDTH } : null;
    }
    const width = Math.max((dayNumber(due) - dayNumber(start)) * dayWidth, MIN_BAR_WIDTH);
    return { shape: "bar", left: dateX(start, range, dayWidth), width };
  }
  if (due) return { shape: "diamond", left: dateX(due, range, dayWidth) };
  if (start) return { shape: "open", left: dateX(start, range, dayWidth), width: OPEN_BAR_WIDTH };
  return null;
}

// Actual against estimated hours as a share of the bar, 0 to 1.
export function doneShare(actualHours: number, estimatedHours: number): number {
  if (!(estimatedHours > 0)) return 0;
  return Math.min(1, Math.max(0, actualHours / estimatedHours));
}
