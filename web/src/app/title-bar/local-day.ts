// Calendar days as the title bar compares them: the machine's local date as
// "YYYY-MM-DD" text, and the day a service date falls on. A date-only text is
// a calendar day as it stands; a full timestamp falls on its local date.
import { localDayText } from "../../lib/local-day";

export const localDateText = localDayText;

const DATE_ONLY = /^\d{4}-\d{2}-\d{2}$/;

// The local day of a service date, or null when it is not a valid date.
export function dayOf(value: unknown): string | null {
  if (typeof value !== "string" || value === "") return null;
  if (DATE_ONLY.test(value)) return Number.isNaN(Date.parse(value)) ? null : value;
  const at = new Date(value);
  return Number.isNaN(at.getTime()) ? null : localDateText(at);
}

export function addDays(day: string, days: number): string {
  const [y, m, d] = day.split("-").map(Number) as [number, number, number];
  return localDateText(new Date(y, m - 1, d + days));
}

// Milliseconds from `now` to one second after the next local midnight.
export function msUntilNextDay(now: Date): number {
  const next = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 0, 0, 1);
  return next.getTime() - now.getTime();
}
