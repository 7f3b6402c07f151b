// The employee's next shifts for the dashboard: dated today or later, by
// date, the first five; and how a shift's day and times are written. Pure.
import type { AssignedShift } from "../../api/records/time";
import { addDays, dayOf, localDateKey } from "./local-dates";

export const UPCOMING_SHIFT_DAYS = 60;
const SHOWN = 5;

export function upcomingShifts(shifts: readonly AssignedShift[], now: Date): AssignedShift[] {
  const today = localDateKey(now);
  return shifts
    .filter((s) => dayOf(s.date) >= today)
    .sort((a, b) => (dayOf(a.date) < dayOf(b.date) ? -1 : dayOf(a.date) > dayOf(b.date) ? 1 : 0))
    .slice(0, SHOWN);
}

export type ShiftDay = { kind: "today" } | { kind: "tomorrow" } | { kind: "date"; date: Date };

export function shiftDay(date: unknown, now: Date): ShiftDay {
  const day = dayOf(date);
  if (day === localDateKey(now)) return { kind: "today" };
  if (day === localDateKey(addDays(now, 1))) return { kind: "tomorrow" };
  const [y, m, d] = day.split("-").map(Number);
  return { kind: "date", date: new Date(y ?? 1970, (m ?? 1) - 1, d ?? 1) };
}

// "start - end", or null when either time is missing.
export function shiftTimes(shift: AssignedShift): string | null {
  const start = shift.startTime?.trim();
  const end = shift.endTime?.trim();
  return start && end ? `${start} - ${end}` : null;
}
