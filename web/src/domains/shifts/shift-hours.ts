// The hours every shift figure is built from: a shift's net hours by the
// minutes of its times, and the shifts a period counts.
import type { Period } from "./page-records";
import type { ShiftView } from "./shift-views";
import { dayKey, grossHours, parseTimeToHours } from "./shift-time";

// Net hours by the times' minutes: 08:30-17:00 less 30 minutes is 8 hours.
export function shiftNetHours(shift: Pick<ShiftView, "start_time" | "end_time" | "break_duration">): number {
  return grossHours(parseTimeToHours(shift.start_time), parseTimeToHours(shift.end_time)) - (shift.break_duration || 0) / 60;
}

// Not continuation entries, not cancelled, dated within the period and, when
// a group is given, of one of its people.
export function countedShifts(shifts: readonly ShiftView[], period: Period, group?: ReadonlySet<string>): ShiftView[] {
  const from = dayKey(period.start);
  const to = dayKey(period.end);
  return shifts.filter((s) => !s._isContinuation && s.status !== "cancelled" && s.date >= from && s.date <= to && (!group || group.has(s.employee_id)));
}
