// Calendar dates of the machine's local calendar as the service writes them
// (year-month-day), and the week from Monday to Sunday. Pure.
import { localDayText } from "../../lib/local-day";

export const localDateKey = localDayText;

export function addDays(date: Date, days: number): Date {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days);
}

// Monday of the week that holds `date`.
export function weekStart(date: Date): Date {
  const sinceMonday = (date.getDay() + 6) % 7;
  return addDays(date, -sinceMonday);
}

// The first ten characters of a service date, or "" when there is none.
export function dayOf(value: unknown): string {
  return typeof value === "string" ? value.slice(0, 10) : "";
}
