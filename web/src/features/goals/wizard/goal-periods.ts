// The period a new goal covers inside its time frame: the next one by
// default, the one chosen in a calendar panel, and its text. Dates are local
// calendar days as "yyyy-MM-dd". Pure.
import { addDays, addMonths, addWeeks, addYears, endOfMonth, endOfQuarter, endOfWeek, endOfYear, format, isValid, parse, startOfMonth, startOfQuarter, startOfWeek, startOfYear } from "date-fns";

export type GoalPeriod = { start: string; end: string };

const DAY = "yyyy-MM-dd";
const day = (date: Date) => format(date, DAY);
const WEEK = { weekStartsOn: 1 } as const;

// The period of the time frame that holds the date.
export function periodOf(timeFrame: string, date: Date): GoalPeriod {
  switch (timeFrame) {
    case "daily":
      return { start: day(date), end: day(date) };
    case "weekly":
      return { start: day(startOfWeek(date, WEEK)), end: day(endOfWeek(date, WEEK)) };
    case "monthly":
      return { start: day(startOfMonth(date)), end: day(endOfMonth(date)) };
    case "quarterly":
      return { start: day(startOfQuarter(date)), end: day(endOfQuarter(date)) };
    default:
      return { start: day(startOfYear(date)), end: day(endOfYear(date)) };
  }
}

// The next period after today's: tomorrow, next week, next month, the
// quarter three months on, next year.
export function defaultGoalPeriod(timeFrame: string, today: Date): GoalPeriod {
  switch (timeFrame) {
    case "daily":
      return periodOf("daily", addDays(today, 1));
    case "weekly":
      return periodOf("weekly", addWeeks(today, 1));
    case "monthly":
      return periodOf("monthly", addMonths(today, 1));
    case "quarterly":
      return periodOf("quarterly", addMonths(today, 3));
    default:
      return periodOf("yearly", addYears(today, 1));
  }
}

export function parseDay(text: string): Date | null {
  if (!text) return null;
  const date = parse(text, DAY, new Date(2000, 0, 1));
  return isValid(date) ? date : null;
}

// English month names whatever the interface language: date-fns formats in
// English unless given a locale.
export function formatGoalPeriod(timeFrame: string, start: string, end: string): string {
  const from = parseDay(start);
  if (!from) return "";
  const to = parseDay(end) ?? from;
  switch (timeFrame) {
    case "daily":
      return format(from, "MMM d, yyyy");
    case "weekly": {
      const sameYear = from.getFullYear() === to.getFullYear();
      if (sameYear && from.getMonth() === to.getMonth()) return `${format(from, "MMM d")} – ${format(to, "d, yyyy")}`;
      if (sameYear) return `${format(from, "MMM d")} – ${format(to, "MMM d, yyyy")}`;
      return `${format(from, "MMM d, yyyy")} – ${format(to, "MMM d, yyyy")}`;
    }
    case "monthly":
      return format(from, "MMMM yyyy");
    case "quarterly":
      return `Q${Math.floor(from.getMonth() / 3) + 1} ${from.getFullYear()}`;
    case "yearly":
      return format(from, "yyyy");
    default:
      return `${format(from, "MMM d, yyyy")} – ${format(to, "MMM d, yyyy")}`;
  }
}
