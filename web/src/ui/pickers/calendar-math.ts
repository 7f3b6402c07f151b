// The arithmetic of the calendar panels: month grids with Monday first, the
// periods a picker mode disables, year pages and quarters. Dates are local
// calendar days; times of day are ignored. Pure.
import { endOfWeek, startOfDay, startOfWeek } from "date-fns";

import { localDayText } from "../../lib/local-day";

export type PickerMode = "past" | "future" | "any";

export type MonthCell = { kind: "blank" } | { kind: "day"; date: Date };

// The shown month as seven-column rows, blanks before the 1st.
export function monthRows(year: number, month: number): MonthCell[][] {
  const first = new Date(year, month, 1);
  const lead = (first.getDay() + 6) % 7;
  const days = new Date(year, month + 1, 0).getDate();
  const cells: MonthCell[] = [
    ...Array.from({ length: lead }, (): MonthCell => ({ kind: "blank" })),
    ...Array.from({ length: days }, (_, i): MonthCell => ({ kind: "day", date: new Date(year, month, i + 1) })),
  ];
  const rows: MonthCell[][] = [];
  for (let i = 0; i < cells.length; i += 7) rows.push(cells.slice(i, i + 7));
  return rows;
}

export function shiftMonth(year: number, month: number, by: number): { year: number; month: number } {
  const index = year * 12 + month + by;
  return { year: Math.floor(index / 12), month: ((index % 12) + 12) % 12 };
}

export function sameDay(a: Date | null | undefined, b: Date | null | undefined): boolean {
  return !!a && !!b && a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
}

function dayNumber(d: Date): number {
  return startOfDay(d).getTime();
}

// Negative when a is before b, by whole days.
function compareDays(a: Date, b: Date): number {
  return Math.sign(dayNumber(a) - dayNumber(b));
}

export function isDayDisabled(day: Date, mode: PickerMode, today: Date): boolean {
  if (mode === "past") return compareDays(day, today) > 0;
  if (mode === "future") return compareDays(day, today) < 0;
  return false;
}

export function mondayOf(day: Date): Date {
  return startOfWeek(day, { weekStartsOn: 1 });
}

export function isWeekDisabled(monday: Date, mode: PickerMode, today: Date): boolean {
  if (mode === "past") return compareDays(monday, today) > 0;
  if (mode === "future") return compareDays(endOfWeek(monday, { weekStartsOn: 1 }), today) < 0;
  return false;
}

// The Monday that a grid row stands for: the week of its first day.
export function rowMonday(row: MonthCell[]): Date | null {
  const first = row.find((c): c is Extract<MonthCell, { kind: "day" }> => c.kind === "day");
  return first ? mondayOf(first.date) : null;
}

function comparePeriods(a: [number, number], b: [number, number]): number {
  return a[0] !== b[0] ? Math.sign(a[0] - b[0]) : Math.sign(a[1] - b[1]);
}

function disabledBy(order: number, mode: PickerMode): boolean {
  if (mode === "past") return order > 0;
  if (mode === "future") return order < 0;
  return false;
}

export function isMonthDisabled(year: number, month: number, mode: PickerMode, today: Date): boolean {
  return disabledBy(comparePeriods([year, month], [today.getFullYear(), today.getMonth()]), mode);
}

export function isYearDisabled(year: number, mode: PickerMode, today: Date): boolean {
  return disabledBy(Math.sign(year - today.getFullYear()), mode);
}

export function quarterOf(date: Date): number {
  return Math.floor(date.getMonth() / 3) + 1;
}

export function isQuarterDisabled(year: number, quarter: number, mode: PickerMode, today: Date): boolean {
  return disabledBy(comparePeriods([year, quarter], [today.getFullYear(), quarterOf(today)]), mode);
}

export const YEARS_PER_PAGE = 12;

export function yearPageStart(year: number): number {
  return Math.floor(year / YEARS_PER_PAGE) * YEARS_PER_PAGE;
}

// "yyyy-MM-dd" as a local day, or null when the text is not such a day.
export function parseIsoDay(text: string | null | undefined): Date | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text ?? "");
  if (!match) return null;
  const [y, m, d] = [Number(match[1]), Number(match[2]) - 1, Number(match[3])];
  const date = new Date(y, m, d);
  return date.getFullYear() === y && date.getMonth() === m && date.getDate() === d ? date : null;
}

export const isoDay = localDayText;

export function isOutsideRange(day: Date, min: Date | null, max: Date | null): boolean {
  return (min !== null && compareDays(day, min) < 0) || (max !== null && compareDays(day, max) > 0);
}

