// Moving a day, week, month or year by whole units, and how many parts a
// period falls into (the hours of a day, the days of a week or a month, the
// months of a year), as the service's period summaries count them. Local
// calendar dates. Pure.
import { addDays, addMonths, addWeeks, addYears, getDaysInMonth } from "date-fns";

import type { Period } from "./period-range";

// date-fns keeps a month or year step inside the target month: Jan 31 plus
// a month is the last day of February.
export function shiftPeriod(date: Date, period: Period, by: number): Date {
  if (period === "day") return addDays(date, by);
  if (period === "week") return addWeeks(date, by);
  if (period === "month") return addMonths(date, by);
  return addYears(date, by);
}

export function periodPartCount(period: Period, date: Date): number {
  if (period === "day") return 24;
  if (period === "week") return 7;
  if (period === "month") return getDaysInMonth(date);
  return 12;
}
