// The geometry of a calendar timeline, shared by every chart of bars over
// days (the tasks timeline, the projects timeline, a project's Gantt): its
// month range, where a day lies, how wide a day is and how zooming keeps the
// date under the pointer. Days are counted from the Unix epoch on the
// calendar day of a `yyyy-MM-dd` text, so a chart is the same in every time
// zone. Pure.
import { dayNumberOf } from "../calendar-days";

export const DEFAULT_DAY_WIDTH = 12;
export const MIN_DAY_WIDTH = 1.6;
export const MAX_DAY_WIDTH = 30;
export const ZOOM_STEP = 1;
export const ROW_HEIGHT = 44;
export const HEADER_HEIGHT = 36;
export const HEADER_HEIGHT_WITH_DAYS = 52;
export const VISIBLE_HEIGHT = 500;
export const MIN_BAR_WIDTH = 8;
export const OPEN_BAR_WIDTH = 40;
export const WEEKEND_MIN_DAY_WIDTH = 5;
export const DAY_NUMBERS_MIN_DAY_WIDTH = 10;
export const LONG_MONTH_LABEL_MIN_PX = 90;
export const UNMEASURED_WIDTH = 800;

const DAY_MS = 86_400_000;

// Days since the Unix epoch of a `yyyy-MM-dd` text (a longer text counts by
// its first ten characters); null when it names no calendar day.
export function dayNumber(day: string): number {
  const n = dayNumberOf(day);
  if (n === null) throw new RangeError(`not a calendar day: ${day}`);
  return n;
}

export function readDay(value: unknown): number | null {
  return typeof value === "string" ? dayNumberOf(value.slice(0, 10)) : null;
}

export function dayText(dayNo: number): string {
  return new Date(dayNo * DAY_MS).toISOString().slice(0, 10);
}

// A two-digit day number needs about this much room to stand apart from
// the next one.
export const DAY_NUMBER_MIN_PX = 16;

// Whether the header writes this day's number: every day when days are
// wide enough, else every step-th day of each month from its first, without
// a month's last days where the next month's first would follow too closely.
export function dayNumberShown(dayNo: number, dayWidth: number): boolean {
  const step = Math.max(1, Math.ceil(DAY_NUMBER_MIN_PX / dayWidth));
  if (step === 1) return true;
  const date = new Date(dayNo * DAY_MS);
  const dayOfMonth = date.getUTCDate();
  const daysInMonth = new Date(Date.UTC(date.getUTCFullYear(), date.getUTCMonth() + 1, 0)).getUTCDate();
  return (dayOfMonth - 1) % step === 0 && daysInMonth - dayOfMonth + 1 >= step;
}

export type TimelineMonth = { year: number; month: number; startDay: number; days: number };
// `start` is the first day as a day number; `totalDays` the whole days to the
// range's last moment, so the last day itself is not counted.
export type TimelineRange = { start: number; totalDays: number; months: TimelineMonth[] };

const monthStart = (dayNo: number, monthsAfter: number) => {
  const at = new Date(dayNo * DAY_MS);
  return Math.round(Date.UTC(at.getUTCFullYear(), at.getUTCMonth() + monthsAfter, 1) / DAY_MS);
};

// From the first day of the month `before` months before `first` to the last
// moment of the month `after` months after `last`.
export function monthRange(first: number, last: number, before: number, after: number): TimelineRange {
  const start = monthStart(first, -before);
  const end = monthStart(last, after + 1);
  const months: TimelineMonth[] = [];
  for (let at = start; at < end; ) {
    const next = monthStart(at, 1);
    const date = new Date(at * DAY_MS);
    months.push({ year: date.getUTCFullYear(), month: date.getUTCMonth(), startDay: at - start, days: next - at });
    at = next;
  }
  return { start, totalDays: end - start - 1, months };
}

// A month on either side of the dates; null without any.
export function rangeOfDays(days: readonly number[]): TimelineRange | null {
  if (days.length === 0) return null;
  return monthRange(Math.min(...days), Math.max(...days), 1, 1);
}

export function dateX(day: string, range: TimelineRange, dayWidth: number): number {
  return (dayNumber(day) - range.start) * dayWidth;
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

// Today's day offset from the range's start, or null when it lies outside.
export function todayOffset(range: TimelineRange, today: number): number | null {
  const offset = today - range.start;
  return offset >= 0 && offset <= range.totalDays ? offset : null;
}

// The scroll offset that puts today's line at a third of the visible width.
export function todayScroll(todayX: number, visibleWidth: number): number {
  return Math.max(0, todayX - visibleWidth / 3);
}

export function isWeekend(dayNo: number): boolean {
  const weekday = new Date(dayNo * DAY_MS).getUTCDay();
  return weekday === 0 || weekday === 6;
}
