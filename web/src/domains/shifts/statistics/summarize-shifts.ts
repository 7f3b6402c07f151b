// The figures of one person's or the team's period: shifts counted, their
// net hours against the period's standard hours, overtime, attendance,
// weekend shifts and compliance alerts; the period ranges the statistics
// step through; and the tracked hours of the performance summary.
import { addDays, addMonths, addWeeks, endOfDay, endOfMonth, endOfQuarter, endOfYear, format, startOfMonth, startOfQuarter, startOfYear, type Locale } from "date-fns";

import type { Period } from "../page-records";
import type { ShiftPolicy } from "../policy";
import { countedShifts, shiftNetHours } from "../shift-hours";
import { dayKey, daysBetween, isWeekendDay, mondayOf, parseDay } from "../shift-time";
import type { ShiftView } from "../shift-views";

export type PeriodKind = "week" | "month" | "quarter" | "year";
export const PERIOD_KINDS: readonly PeriodKind[] = ["week", "month", "quarter", "year"];

export type ShiftSummary = {
  total_shifts: number;
  scheduled_hours: number;
  overtime_hours: number;
  standard_hours: number;
  compliance_alerts: number;
  attendance_rate: number;
  weekend_shifts: number;
};

const toMinute = (hours: number) => Math.round(hours * 60) / 60;

export function standardHours(period: Period, policy: ShiftPolicy): number {
  const workdays = daysBetween(period.start, period.end).filter((d) => !isWeekendDay(parseDay(d) as Date, policy.weekend_days)).length;
  return workdays * policy.standard_hours_per_day;
}

export function summarizeShifts(shifts: readonly ShiftView[], period: Period, policy: ShiftPolicy): ShiftSummary {
  const counted = countedShifts(shifts, period);
  const scheduled = counted.reduce((sum, s) => sum + shiftNetHours(s), 0);
  const attended = counted.filter((s) => s.status === "completed" || s.status === "in-progress").length;
  const absent = counted.filter((s) => s.status === "no-show").length;
  const standard = standardHours(period, policy);
  return {
    total_shifts: counted.length,
    scheduled_hours: toMinute(scheduled),
    overtime_hours: toMinute(Math.max(0, scheduled - standard)),
    standard_hours: standard,
    compliance_alerts: counted.reduce((sum, s) => sum + s.violations.length, 0),
    attendance_rate: counted.length === 0 ? 100 : Math.round((attended / (attended + absent || 1)) * 100),
    weekend_shifts: counted.filter((s) => isWeekendDay(parseDay(s.date) as Date, policy.weekend_days)).length,
  };
}

export function statisticsPeriod(kind: PeriodKind, anchor: Date): Period {
  if (kind === "week") {
    const start = mondayOf(anchor);
    return { start, end: endOfDay(addDays(start, 6)) };
  }
  if (kind === "month") return { start: startOfMonth(anchor), end: endOfMonth(anchor) };
  if (kind === "quarter") return { start: startOfQuarter(anchor), end: endOfQuarter(anchor) };
  return { start: startOfYear(anchor), end: endOfYear(anchor) };
}

const STEP_MONTHS: Readonly<Record<Exclude<PeriodKind, "week">, number>> = { month: 1, quarter: 3, year: 12 };

export function stepAnchor(kind: PeriodKind, anchor: Date, direction: 1 | -1): Date {
  return kind === "week" ? addWeeks(anchor, direction) : addMonths(anchor, STEP_MONTHS[kind] * direction);
}

export function statisticsPeriodLabel(kind: PeriodKind, period: Period, locale?: Locale): string {
  const opts = locale ? { locale } : {};
  if (kind === "week") return `${format(period.start, "MMM d", opts)} - ${format(period.end, "MMM d, yyyy", opts)}`;
  if (kind === "month") return format(period.start, "MMMM yyyy", opts);
  if (kind === "quarter") return `Q${Math.floor(period.start.getMonth() / 3) + 1} ${format(period.start, "yyyy")}`;
  return format(period.start, "yyyy");
}

// The performance summary knows no quarter: a quarter asks for each of its
// three months and adds them up.
export function trackedRequests(kind: PeriodKind, anchor: Date): { date: string; period: "week" | "month" | "year" }[] {
  if (kind !== "quarter") return [{ date: dayKey(anchor), period: kind }];
  const first = startOfQuarter(anchor);
  return [0, 1, 2].map((i) => ({ date: dayKey(addMonths(first, i)), period: "month" as const }));
}

const STATES = ["productive", "idle", "break", "overtime"] as const;

// Minutes of every row of every reply; a reply that is no list counts 0.
export function trackedHours(replies: readonly unknown[]): number {
  let minutes = 0;
  for (const reply of replies) {
    if (!Array.isArray(reply)) continue;
    for (const row of reply as Record<string, unknown>[]) for (const state of STATES) minutes += Number(row?.[state]) || 0;
  }
  return Math.round(minutes) / 60;
}
