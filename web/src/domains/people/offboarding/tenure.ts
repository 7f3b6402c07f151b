// How long a dismissed person was employed, from the start and end days.
// Counted in calendar days on UTC day numbers, so a daylight-saving change
// between the two loses no day. Pure apart from the unit letters.
import { dayNumberOf } from "../../../lib/calendar-days";
import { formatDays, formatMinutes, formatYearsMonths } from "../../../lib/format-duration";

export type TenureSource = { hire_date?: unknown; status?: unknown };

const statusOf = (e: TenureSource): Record<string, unknown> =>
  typeof e.status === "object" && e.status !== null ? (e.status as Record<string, unknown>) : {};

export function startDateOf(e: TenureSource): unknown {
  return statusOf(e).start_date || e.hire_date || null;
}

export function endDateOf(e: TenureSource): unknown {
  return statusOf(e).end_date || null;
}

export function tenureDays(start: unknown, end: unknown): number | null {
  const from = dayNumberOf(start);
  const to = dayNumberOf(end);
  return from === null || to === null ? null : to - from;
}

export function tenureText(e: TenureSource): string {
  const days = tenureDays(startDateOf(e), endDateOf(e));
  if (days === null) return "--";
  if (days >= 365) return formatYearsMonths(Math.floor(days / 365), Math.floor((days % 365) / 30));
  if (days >= 30) return formatMinutes(Math.floor(days / 30));
  return formatDays(days);
}
