// The tasks timeline on paper: its date range, its rows, where a date lies
// and how wide a day is. Dates are the calendar days of their texts, so the
// chart is the same in every time zone. Pure.
import type { SubtaskItem, TaskRow } from "../task-rows";
import { calendarDay } from "../task-dates";

export const DEFAULT_DAY_WIDTH = 12;
export const MIN_DAY_WIDTH = 1.6;
export const MAX_DAY_WIDTH = 30;
export const ZOOM_STEP = 1;
export const ROW_HEIGHT = 44;
export const HEADER_HEIGHT = 36;
export const HEADER_HEIGHT_WITH_DAYS = 52;
export const LABEL_COLUMN = 240;
export const VISIBLE_HEIGHT = 500;
export const TASK_BAR_HEIGHT = 18;
export const SUBTASK_BAR_HEIGHT = 14;
export const MIN_BAR_WIDTH = 8;
export const OPEN_BAR_WIDTH = 40;
export const WEEKEND_MIN_DAY_WIDTH = 5;
export const DAY_NUMBERS_MIN_DAY_WIDTH = 10;
export const LONG_MONTH_LABEL_MIN_PX = 90;
export const UNMEASURED_WIDTH = 800;

const PRIORITY_COLORS: Record<string, string> = {
  critical: "#B56B5B",
  urgent: "#B56B5B",
  high: "#C9A765",
  medium: "#6F8FB0",
  low: "#8A8A82",
};
export const priorityColor = (priority: string) => PRIORITY_COLORS[priority] ?? "#888888";

const DAY_MS = 86_400_000;

// Days since the Unix epoch of a `yyyy-MM-dd` text.
export function dayNumber(day: string): number {
  const [y, m, d] = day.split("-").map(Number) as [number, number, number];
  return Math.round(Date.UTC(y, m - 1, d) / DAY_MS);
}

export function dayText(dayNo: number): string {
  return new Date(dayNo * DAY_MS).toISOString().slice(0, 10);
}

export type TimelineMonth = { year: number; month: number; startDay: number; days: number };
export type TimelineRange = { start: number; totalDays: number; months: TimelineMonth[] };

type Dated = { start_date?: string; due_date?: string };

// From the first day of the month before the earliest date to the end of the
// month after the latest; null without any readable date.
export function timelineRange(rows: readonly TaskRow[]): TimelineRange | null {
  const days: string[] = [];
  const add = (item: Dated) => {
    for (const value of [item.start_date, item.due_date]) {
      const day = calendarDay(value);
      if (day) days.push(day);
    }
  };
  for (const row of rows) {
    add(row);
    row.subtasks.forEach(add);
  }
  if (days.length === 0) return null;
  days.sort();
  const [firstY, firstM] = (days[0] as string).split("-").map(Number) as [number, number];
  const [lastY, lastM] = (days[days.length - 1] as string).split("-").map(Number) as [number, number];
  const startMs = Date.UTC(firstY, firstM - 2, 1);
  // The last moment of the month after the latest date.
  const endMs = Date.UTC(lastY, lastM + 1, 1) - 1;
  const months: TimelineMonth[] = [];
  for (let at = new Date(startMs); at.getTime() < endMs; at = new Date(Date.UTC(at.getUTCFullYear(), at.getUTCMonth() + 1, 1))) {
    const next = Date.UTC(at.getUTCFullYear(), at.getUTCMonth() + 1, 1);
    months.push({
      year: at.getUTCFullYear(),
      month: at.getUTCMonth(),
      startDay: Math.round((at.getTime() - startMs) / DAY_MS),
      days: Math.round((next - at.getTime()) / DAY_MS),
    });
  }
  return { start: Math.round(startMs / DAY_MS), totalDays: Math.floor((endMs - startMs) / DAY_MS), months };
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

export function dateX(day: string, range: TimelineRange, dayWidth: number): number {
  return (dayNumber(day) - range.start) * dayWidth;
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

export function fittingDayWidth(visibleWidth: number, totalDays: number): number {
  return Math.max(MIN_DAY_WIDTH, totalDays > 0 ? visibleWidth / totalDays : MIN_DAY_WIDTH);
}

export function zoomed(dayWidth: number, steps: number, fitting: number): number {
  return Math.min(MAX_DAY_WIDTH, Math.max(fitting, dayWidth + steps * ZOOM_STEP));
}

export const zoomPercent = (dayWidth: number) => Math.round((dayWidth / DEFAULT_DAY_WIDTH) * 100);

// The scroll offset that keeps the date under the pointer in place when the
// day width changes.
export function anchoredScroll(scrollLeft: number, pointerX: number, from: number, to: number): number {
  return Math.max(0, ((scrollLeft + pointerX) / from) * to - pointerX);
}

// The scroll offset that puts today's line at a third of the visible width.
export function todayScroll(todayX: number, visibleWidth: number): number {
  return Math.max(0, todayX - visibleWidth / 3);
}

export function isWeekend(dayNo: number): boolean {
  const weekday = new Date(dayNo * DAY_MS).getUTCDay();
  return weekday === 0 || weekday === 6;
}

// Actual against estimated hours as a share of the bar, 0 to 1.
export function doneShare(actualHours: number, estimatedHours: number): number {
  if (!(estimatedHours > 0)) return 0;
  return Math.min(1, Math.max(0, actualHours / estimatedHours));
}
