// The hours of one employee's pay period: worked hours from the assigned
// shifts (regular, overtime, weekend and night), and leave hours from the
// approved time off. Every "yyyy-MM-dd" is a calendar date, never an instant,
// so weekdays do not shift with the time zone. Pure.
import { roundCents, STANDARD_DAILY_HOURS, type PeriodHours } from "./pay-calc";
import { isWeekendDate, eachDateText } from "./dates";

export type ShiftInput = { date?: string; templateId?: unknown; startTime?: string; endTime?: string; start_time?: string; end_time?: string };
export type TemplateInput = {
  id?: unknown;
  startTime?: string;
  endTime?: string;
  start_time?: string;
  end_time?: string;
  is_overnight?: boolean;
  break_duration_minutes?: number;
};
export type TimeOffInput = { leave_type_id?: unknown; start_date?: string; end_date?: string };
export type LeaveTypeInput = { id?: unknown; code?: string; name?: string; is_paid?: boolean };

export type ShiftHours = Omit<PeriodHours, "paidLeaveHours" | "unpaidLeaveHours">;
export type LeaveHours = { paidLeaveHours: number; unpaidLeaveHours: number; days: Record<string, number> };

function minutesOf(time: string): number {
  const [h, m] = time.split(":");
  return (Number(h) || 0) * 60 + (Number(m) || 0);
}

function overlap(a0: number, a1: number, b0: number, b1: number): number {
  return Math.max(0, Math.min(a1, b1) - Math.max(a0, b0));
}

const NIGHT_SPANS: readonly [number, number][] = [
  [22 * 60, 24 * 60],
  [0, 6 * 60],
  [24 * 60, 30 * 60],
];

function idKey(value: unknown): string {
  return value === undefined || value === null ? "" : String(value);
}

// A period without a shift hour in any bucket, to add shifts to.
export function noShiftHours(): ShiftHours {
  return {
    regularHours: 0,
    overtimeRegularHours: 0,
    overtimeWeekendHours: 0,
    holidayHours: 0,
    holidayOvertimeHours: 0,
    nightHours: 0,
    weekendRegularHours: 0,
  };
}

export function shiftHoursOf(shifts: readonly ShiftInput[], templates: readonly TemplateInput[]): ShiftHours {
  const byId = new Map(templates.map((t) => [idKey(t.id), t]));
  const dayHours = new Map<string, number>();
  let nightMinutes = 0;
  for (const shift of shifts) {
    const template = shift.templateId !== undefined && shift.templateId !== null ? byId.get(idKey(shift.templateId)) : undefined;
    const start = shift.startTime || shift.start_time || template?.startTime || template?.start_time;
    const end = shift.endTime || shift.end_time || template?.endTime || template?.end_time;
    if (!start || !end || !shift.date) continue;
    const from = minutesOf(start);
    let to = minutesOf(end);
    // An overnight template only says the shift may cross midnight; the times
    // decide whether this one does.
    if (to <= from) to += 24 * 60;
    const breakMinutes = template ? Number(template.break_duration_minutes) || 0 : 0;
    const hours = Math.max(0, (to - from - breakMinutes) / 60);
    for (const [n0, n1] of NIGHT_SPANS) nightMinutes += overlap(from, to, n0, n1);
    dayHours.set(shift.date, (dayHours.get(shift.date) ?? 0) + hours);
  }
  const out = noShiftHours();
  for (const [date, hours] of dayHours) {
    const regular = Math.min(hours, STANDARD_DAILY_HOURS);
    const over = hours - regular;
    if (isWeekendDate(date)) {
      out.weekendRegularHours += regular;
      out.overtimeWeekendHours += over;
    } else {
      out.regularHours += regular;
      out.overtimeRegularHours += over;
    }
  }
  out.nightHours = nightMinutes / 60;
  for (const key of Object.keys(out) as (keyof ShiftHours)[]) out[key] = roundCents(out[key]);
  return out;
}

export function leaveKeyOf(text: string): string {
  return "leave_" + text.toLowerCase().replace(/\s+/g, "_");
}

export function leaveHoursOf(
  requests: readonly TimeOffInput[],
  leaveTypes: readonly LeaveTypeInput[],
  periodStart: string,
  periodEnd: string,
): LeaveHours {
  const byId = new Map<string, LeaveTypeInput>();
  for (const type of leaveTypes) {
    if (type.code) byId.set(`code:${type.code}`, type);
    byId.set(idKey(type.id), type);
  }
  let paid = 0;
  let unpaid = 0;
  const days: Record<string, number> = {};
  for (const request of requests) {
    if (!request.start_date || !request.end_date) continue;
    const first = request.start_date.slice(0, 10) > periodStart ? request.start_date.slice(0, 10) : periodStart;
    const last = request.end_date.slice(0, 10) < periodEnd ? request.end_date.slice(0, 10) : periodEnd;
    const count = eachDateText(first, last).filter((d) => !isWeekendDate(d)).length;
    if (count === 0) continue;
    const typeId = idKey(request.leave_type_id);
    const type = byId.get(typeId) ?? byId.get(`code:${typeId}`);
    const hours = count * STANDARD_DAILY_HOURS;
    if (type?.is_paid === false) unpaid += hours;
    else paid += hours;
    const key = leaveKeyOf(type?.code || type?.name || typeId);
    days[key] = (days[key] ?? 0) + count;
  }
  return { paidLeaveHours: roundCents(paid), unpaidLeaveHours: roundCents(unpaid), days };
}
