// The working-time rules every assigned shift is checked against: weekly
// hours, overtime, runs of working days, rest between shifts and breaks.
// Messages are finished texts in the user's language at the time of the
// check. Comparisons are strict: a value equal to its limit passes.
import { addDays, endOfDay } from "date-fns";

import type { ShiftPolicy } from "./policy";
import { dayKey, mondayOf, netShiftHours, parseDay } from "./shift-time";

export type ShiftViolation = { type: "max_hours" | "overtime_weekly" | "consecutive_days" | "rest_period" | "missing_break"; message: string; severity: "error" | "warning" };

export type CheckedShift = {
  employee_id: string;
  date: string;
  start_hour: number;
  end_hour: number;
  break_duration: number;
  status: string;
  _isContinuation?: boolean;
};

export type Translate = (key: string, values?: Record<string, unknown>) => string;

export function weeklyScheduledHours(employeeId: string, weekStart: Date, shifts: readonly CheckedShift[]): number {
  const from = dayKey(weekStart);
  const to = dayKey(endOfDay(addDays(mondayOf(weekStart), 6)));
  let total = 0;
  for (const s of shifts) {
    if (s.employee_id !== employeeId || s._isContinuation || s.status === "cancelled") continue;
    if (s.date >= from && s.date <= to) total += netShiftHours(s.start_hour, s.end_hour, s.break_duration);
  }
  return total;
}

const oneDecimal = (n: number) => n.toFixed(1);

export function shiftViolations(shift: CheckedShift, allShifts: readonly CheckedShift[], policy: ShiftPolicy, t: Translate): ShiftViolation[] {
  const out: ShiftViolation[] = [];
  const date = parseDay(shift.date);
  if (!date) return out;
  const own = allShifts.filter((s) => s.employee_id === shift.employee_id && s.status !== "cancelled");

  const hours = weeklyScheduledHours(shift.employee_id, mondayOf(date), allShifts);
  if (hours > policy.max_hours_per_week) {
    out.push({ type: "max_hours", severity: "error", message: t("violationWeeklyHoursExceedMax", { hours: oneDecimal(hours), max: policy.max_hours_per_week }) });
  } else if (hours > policy.standard_hours_per_week + policy.max_overtime_hours_per_week) {
    out.push({ type: "overtime_weekly", severity: "warning", message: t("overtimeHoursExceedWeeklyLimit") });
  }

  const worked = new Set(own.map((s) => s.date));
  let run = 1;
  for (let d = addDays(date, -1); worked.has(dayKey(d)); d = addDays(d, -1)) run += 1;
  for (let d = addDays(date, 1); worked.has(dayKey(d)); d = addDays(d, 1)) run += 1;
  if (run > policy.max_consecutive_work_days) {
    out.push({ type: "consecutive_days", severity: "warning", message: t("violationConsecutiveDays", { days: run, max: policy.max_consecutive_work_days }) });
  }

  const dayBefore = dayKey(addDays(date, -1));
  for (const earlier of own) {
    if (earlier.date !== dayBefore) continue;
    const end = earlier.end_hour <= earlier.start_hour ? earlier.end_hour + 24 : earlier.end_hour;
    const rest = 24 - end + shift.start_hour;
    if (rest < policy.min_rest_between_shifts_hours) {
      out.push({ type: "rest_period", severity: "error", message: t("violationRestPeriod", { gap: oneDecimal(rest), min: policy.min_rest_between_shifts_hours }) });
    }
  }

  const gross = netShiftHours(shift.start_hour, shift.end_hour, 0);
  if (gross > policy.break_required_after_hours && !shift.break_duration) {
    out.push({ type: "missing_break", severity: "warning", message: t("violationMissingBreak", { duration: oneDecimal(gross), threshold: policy.break_required_after_hours }) });
  }
  return out;
}
