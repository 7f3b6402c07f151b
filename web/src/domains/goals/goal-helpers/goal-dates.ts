// Goal dates: a date text without a time is local midnight of that day, and
// whole days are counted in local time (a day across a clock change is still
// one day), truncated toward zero.
import { differenceInDays, isValid, parseISO } from "date-fns";

export function parseGoalDate(value: string | null | undefined): Date | null {
  if (typeof value !== "string" || value.trim() === "") return null;
  const date = parseISO(value.trim());
  return isValid(date) ? date : null;
}

// Complete days from `from` to `to`; negative when `to` lies before `from`.
export function wholeDays(from: Date, to: Date): number {
  return differenceInDays(to, from);
}
