// Times of day and calendar days as the shift views read them. Times of day
// are wall-clock texts ("09:00") never converted between zones; calendar
// days are "yyyy-MM-dd" texts read as local days, weeks run Monday to Sunday.
import { addDays, isValid, startOfWeek } from "date-fns";

import { localDayText } from "../../lib/local-day";

export type CalendarHolidayCategory = "publicHoliday" | "religiousHoliday" | "companyHoliday" | "observance";
export type CalendarHoliday = { id: string; name: string; date: string; category: CalendarHolidayCategory | string };

export function parseTimeToHours(time: string | null | undefined): number {
  if (!time || !time.includes(":")) return 0;
  const [h, m] = time.split(":");
  const hours = Number(h) || 0;
  const minutes = Number(m) || 0;
  return hours + minutes / 60;
}

// An end not later than the start runs past midnight; equal ends give 24.
export function grossHours(start: number, end: number): number {
  return end > start ? end - start : 24 - start + end;
}

export function netShiftHours(startHour: number, endHour: number, breakMinutes: number): number {
  return grossHours(startHour, endHour) - (Number(breakMinutes) || 0) / 60;
}

export function formatHourLabel(hour: number): string {
  if (hour === 0 || hour === 24) return "12 AM";
  if (hour === 12) return "12 PM";
  return hour < 12 ? `${hour} AM` : `${hour - 12} PM`;
}

export function formatTime12h(time: string | null | undefined): string {
  if (!time) return "";
  if (!time.includes(":")) return time;
  const [hText, mText] = time.split(":");
  const hour = Number(hText) || 0;
  const minute = Number(mText) || 0;
  const suffix = hour >= 12 ? "PM" : "AM";
  const shown = hour === 0 ? 12 : hour > 12 ? hour - 12 : hour;
  return minute === 0 ? `${shown} ${suffix}` : `${shown}:${String(minute).padStart(2, "0")} ${suffix}`;
}

export function formatTimeRange(start: string, end: string): string {
  return `${formatTime12h(start)} - ${formatTime12h(end)}`;
}

export function findHolidayOnDate(day: string, holidays: readonly CalendarHoliday[]): CalendarHoliday | undefined {
  return holidays.find((h) => h.date === day);
}

export function isWeekendDay(date: Date, weekendDays: readonly number[] = [0, 6]): boolean {
  return weekendDays.includes(date.getDay());
}

// Local calendar days. The grids call this for every cell: the shared
// reading is built by hand, as the general formatter is far slower.
export const dayKey = localDayText;

export function parseDay(day: string | null | undefined): Date | null {
  if (!day) return null;
  const match = /^(\d{4})-(\d{2})-(\d{2})/.exec(String(day));
  if (!match) return null;
  const date = new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
  return isValid(date) && dayKey(date) === match[0] ? date : null;
}

export const nextDay = (day: string): string => {
  const date = parseDay(day);
  return date ? dayKey(addDays(date, 1)) : day;
};

export const mondayOf = (date: Date): Date => startOfWeek(date, { weekStartsOn: 1 });

// Every calendar day from start to end inclusive, stepped by the calendar so
// a daylight-saving change neither skips nor repeats a day.
export function daysBetween(start: Date, end: Date): string[] {
  const out: string[] = [];
  const last = dayKey(end);
  for (let d = new Date(start.getFullYear(), start.getMonth(), start.getDate()); dayKey(d) <= last; d = addDays(d, 1)) out.push(dayKey(d));
  return out;
}
