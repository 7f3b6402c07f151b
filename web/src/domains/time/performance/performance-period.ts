// The periods a performance view shows (a day, a week from Monday, a month, a
// year): stepping by one unit, the text of a period, whether it holds today,
// whether a later one may be chosen, and the date the service is asked for.
// Local calendar dates. Pure apart from the locale passed in.
import { endOfWeek, format, isSameDay, isSameMonth, isSameWeek, isSameYear, startOfDay, startOfWeek, type Locale } from "date-fns";

import { shiftPeriod } from "../../../lib/period-steps";

export const PERFORMANCE_PERIODS = ["day", "week", "month", "year"] as const;
export type PerformancePeriod = (typeof PERFORMANCE_PERIODS)[number];

const WEEK = { weekStartsOn: 1 } as const;

export function isPerformancePeriod(value: unknown): value is PerformancePeriod {
  return typeof value === "string" && (PERFORMANCE_PERIODS as readonly string[]).includes(value);
}

export function periodStart(date: Date, period: PerformancePeriod): Date {
  if (period === "day") return startOfDay(date);
  if (period === "week") return startOfWeek(date, WEEK);
  if (period === "month") return new Date(date.getFullYear(), date.getMonth(), 1);
  return new Date(date.getFullYear(), 0, 1);
}

// Next is offered only while the next period has begun: never on today, and
// never into a week, month or year still to come.
export function canStepForward(date: Date, period: PerformancePeriod, today: Date = new Date()): boolean {
  if (startOfDay(date).getTime() >= startOfDay(today).getTime()) return false;
  return periodStart(shiftPeriod(date, period, 1), period).getTime() <= startOfDay(today).getTime();
}

export function periodHoldsToday(date: Date, period: PerformancePeriod, today: Date = new Date()): boolean {
  if (period === "day") return isSameDay(date, today);
  if (period === "week") return isSameWeek(date, today, WEEK);
  if (period === "month") return isSameMonth(date, today);
  return isSameYear(date, today);
}

export function periodText(date: Date, period: PerformancePeriod, locale: Locale): string {
  if (period === "day") return format(date, "MMM d, yyyy", { locale });
  if (period === "month") return format(date, "LLLL yyyy", { locale });
  if (period === "year") return format(date, "yyyy", { locale });
  const monday = startOfWeek(date, WEEK);
  const sunday = endOfWeek(date, WEEK);
  const second = monday.getMonth() === sunday.getMonth() ? format(sunday, "d", { locale }) : format(sunday, "MMM d", { locale });
  return `${format(monday, "MMM d", { locale })} - ${second}`;
}

export function isoDate(date: Date): string {
  return format(date, "yyyy-MM-dd");
}

// The part of an export's file name that names the period.
export function periodFileKey(period: PerformancePeriod, date: Date): string {
  if (period === "day") return format(date, "yyyy-MM-dd");
  if (period === "week") return `${format(startOfWeek(date, WEEK), "yyyy-MM-dd")}-week`;
  if (period === "month") return format(date, "yyyy-MM");
  return format(date, "yyyy");
}
