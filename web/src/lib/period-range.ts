// The first and last local date of a day, week (Monday to Sunday), month or
// year, the last n days up to today, and how a range of dates is written.
// Dates are local calendar dates as yyyy-MM-dd texts.
import { endOfMonth, endOfWeek, endOfYear, format, isValid, parseISO, startOfMonth, startOfWeek, startOfYear, subDays, type Locale } from "date-fns";

export type Period = "day" | "week" | "month" | "year";
export type DateRange = { from: string; to: string };

export const DEFAULT_RANGE_DAYS = 30;

const ISO_DAY = "yyyy-MM-dd";

export function isPeriod(value: unknown): value is Period {
  return value === "day" || value === "week" || value === "month" || value === "year";
}

// A yyyy-MM-dd text (a longer timestamp is read by its first ten characters)
// as local midnight of that date.
export function localDate(value: string | Date): Date {
  if (value instanceof Date) return new Date(value.getFullYear(), value.getMonth(), value.getDate());
  return parseISO(value.slice(0, 10));
}

export function isoDay(date: Date): string {
  return format(date, ISO_DAY);
}

export function periodRange(date: string | Date, period: Period): DateRange {
  const day = localDate(date);
  if (!isValid(day)) throw new RangeError(`not a date: ${String(date)}`);
  switch (period) {
    case "week":
      return { from: isoDay(startOfWeek(day, { weekStartsOn: 1 })), to: isoDay(endOfWeek(day, { weekStartsOn: 1 })) };
    case "month":
      return { from: isoDay(startOfMonth(day)), to: isoDay(endOfMonth(day)) };
    case "year":
      return { from: isoDay(startOfYear(day)), to: isoDay(endOfYear(day)) };
    default:
      return { from: isoDay(day), to: isoDay(day) };
  }
}

export function lastDaysRange(n: number = DEFAULT_RANGE_DAYS, today: Date = new Date()): DateRange {
  const days = Number.isFinite(n) && n >= 1 ? Math.floor(n) : 1;
  const end = localDate(today);
  return { from: isoDay(subDays(end, days - 1)), to: isoDay(end) };
}

// One date as "Tue, Jun 9"; two as "Jun 1 – Jun 7", the second with its year
// when the years differ ("Dec 29 – Jan 4, 2027").
export function dateRangeText(from: string, to: string, locale?: Locale): string {
  const first = localDate(from);
  const last = localDate(to);
  if (from.slice(0, 10) === to.slice(0, 10)) return format(first, "EEE, MMM d", { locale });
  const lastPattern = first.getFullYear() === last.getFullYear() ? "MMM d" : "MMM d, yyyy";
  return `${format(first, "MMM d", { locale })} – ${format(last, lastPattern, { locale })}`;
}
