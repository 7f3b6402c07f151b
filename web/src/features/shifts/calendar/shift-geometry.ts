// Where shifts, holidays and the current time stand in the calendar grids.
// Pure; fractions are of a day (0 to 1), percentages of a cell's width.
import { addDays, endOfMonth, endOfWeek, startOfDay, startOfMonth } from "date-fns";

import type { CalendarHoliday } from "../../../domains/shifts/shift-time";
import { dayKey, mondayOf, parseDay } from "../../../domains/shifts/shift-time";
import type { ShiftView } from "../../../domains/shifts/shift-views";

type Span = Pick<ShiftView, "start_hour" | "end_hour" | "_isContinuation">;

// An overnight shift runs to the end of its own day here; its continuation
// stands on the next day from midnight.
const endOf = (s: Span) => (!s._isContinuation && s.end_hour <= s.start_hour ? 24 : s.end_hour);

export function blockSpan(s: Span): { top: number; height: number } {
  const top = s.start_hour / 24;
  const bottom = Math.min(1, endOf(s) / 24);
  return { top, height: Math.max(0, bottom - top) };
}

export function barSpan(s: Span, minPercent: number): { left: number; width: number } {
  const left = (s.start_hour / 24) * 100;
  return { left, width: Math.max(minPercent, ((endOf(s) - s.start_hour) / 24) * 100) };
}

export function nowFraction(now: Date, gridHourStart = 0, gridHourEnd = 23): number | null {
  const hours = now.getHours() + now.getMinutes() / 60;
  if (hours < gridHourStart || hours > gridHourEnd + 1) return null;
  return (hours - gridHourStart) / (gridHourEnd - gridHourStart + 1);
}

export function weekDates(monday: Date): Date[] {
  return Array.from({ length: 7 }, (_, i) => addDays(monday, i));
}

export function monthGridWeeks(monthStart: Date): Date[][] {
  const first = mondayOf(startOfMonth(monthStart));
  const last = endOfWeek(endOfMonth(monthStart), { weekStartsOn: 1 });
  const weeks: Date[][] = [];
  for (let monday = first; monday <= last; monday = addDays(monday, 7)) weeks.push(weekDates(monday));
  return weeks;
}

export type HolidayTense = "past" | "upcoming" | "current";
export type HolidayBuckets = { tense: HolidayTense; public: CalendarHoliday[]; religious: CalendarHoliday[]; company: CalendarHoliday[] };

export function holidayBucket(category: string): "public" | "religious" | "company" {
  if (category === "religiousHoliday") return "religious";
  if (category === "companyHoliday") return "company";
  return "public";
}

export function holidayBuckets(holidays: readonly CalendarHoliday[], rangeStart: Date, rangeEnd: Date, now: Date): HolidayBuckets {
  const from = dayKey(rangeStart);
  const to = dayKey(rangeEnd);
  const inside = holidays.filter((h) => parseDay(h.date) && h.date >= from && h.date <= to).sort((a, b) => a.date.localeCompare(b.date));
  const today = startOfDay(now);
  const tense: HolidayTense = rangeEnd < today ? "past" : rangeStart > today ? "upcoming" : "current";
  const out: HolidayBuckets = { tense, public: [], religious: [], company: [] };
  for (const h of inside) out[holidayBucket(h.category)].push(h);
  return out;
}
