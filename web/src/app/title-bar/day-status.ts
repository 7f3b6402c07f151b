// What kind of day today is for the signed-in employee, as the title bar
// shows it: a company holiday beats approved leave, leave beats an assigned
// shift, and a day with none of them is an off day. Pure: the records and the
// translated texts come in, one `DayStatus` goes out.
import { entityId } from "../../api/records/identity";
import type { AssignedShift, CompanyHoliday, LeaveType, ShiftBreak, ShiftTemplate, TimeOffRequest } from "../../api/records/time";
import { dayOf } from "./local-day";

export type TimelineBreak = { start_time: string; duration_minutes: number; label: string };

export type DayStatus =
  | { type: "holiday"; label: string }
  | { type: "leave"; label: string; pill?: string; pillTone?: "sage" | "muted" }
  | { type: "shift"; label: string; detail?: string; shiftStart?: string; shiftEnd?: string; shiftBreaks: TimelineBreak[] }
  | { type: "off_day"; label: string };

export type DayStatusTexts = {
  offDay: string;
  shiftAssigned: string;
  paid: string;
  unpaid: string;
  leaveTypeLabel: (code: string | null | undefined, name: string) => string;
};

export type DayRecords = {
  holidays: readonly CompanyHoliday[];
  timeOff: readonly TimeOffRequest[];
  leaveTypes: readonly LeaveType[];
  shifts: readonly AssignedShift[];
  templates: readonly ShiftTemplate[];
};

const BREAK_LABEL = "Break";

function text(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

function isHolidayToday(h: CompanyHoliday, today: string): boolean {
  return h.is_active !== false && dayOf(h.date) === today;
}

function isLeaveToday(r: TimeOffRequest, today: string): boolean {
  if (r.status !== undefined && r.status !== "approved") return false;
  if (Array.isArray(r.requested_dates) && r.requested_dates.some((d) => dayOf(d) === today)) return true;
  const from = dayOf(r.start_date);
  const to = dayOf(r.end_date);
  return from !== null && to !== null && from <= today && today <= to;
}

function leaveTypeOf(r: TimeOffRequest, types: readonly LeaveType[]): LeaveType | undefined {
  const byCode = (code: string | undefined) => (code ? types.find((t) => t.code === code) : undefined);
  const requestType = (text(r.request_type) ?? "vacation").toUpperCase();
  return (
    byCode(text(r.leave_type_code)) ??
    (r.leave_type_id ? types.find((t) => entityId(t) === String(r.leave_type_id)) : undefined) ??
    byCode(requestType)
  );
}

function capitalised(value: string): string {
  return value.charAt(0).toUpperCase() + value.slice(1);
}

function leaveStatus(r: TimeOffRequest, types: readonly LeaveType[], texts: DayStatusTexts): DayStatus {
  const type = leaveTypeOf(r, types);
  const requestType = text(r.request_type) ?? "vacation";
  const name = text(r.leave_type_name) ?? text(type?.name) ?? capitalised(requestType);
  const code = text(type?.code) ?? text(r.leave_type_code) ?? requestType.toUpperCase();
  const label = texts.leaveTypeLabel(code, name) || name;
  const lower = label.toLowerCase();
  if (lower.includes("paid") || lower.includes("платен")) return { type: "leave", label };
  return type?.is_paid === false
    ? { type: "leave", label, pill: texts.unpaid, pillTone: "muted" }
    : { type: "leave", label, pill: texts.paid, pillTone: "sage" };
}

function templateBreaks(t: ShiftTemplate | undefined): TimelineBreak[] {
  if (!t) return [];
  const listed = (t.breaks ?? []).filter(
    (b): b is ShiftBreak & { start_time: string; duration_minutes: number } =>
      typeof b?.start_time === "string" && b.start_time !== "" && typeof b.duration_minutes === "number",
  );
  if (listed.length > 0) {
    return listed.map((b) => ({ start_time: b.start_time, duration_minutes: b.duration_minutes, label: text(b.label) ?? BREAK_LABEL }));
  }
  if (text(t.break_start_time) && typeof t.break_duration_minutes === "number") {
    return [{ start_time: t.break_start_time as string, duration_minutes: t.break_duration_minutes, label: BREAK_LABEL }];
  }
  return [];
}

function shiftStatus(shift: AssignedShift, templates: readonly ShiftTemplate[], texts: DayStatusTexts): DayStatus {
  const template = shift.templateId ? templates.find((t) => entityId(t) === String(shift.templateId)) : undefined;
  const shiftStart = text(shift.startTime) ?? text(template?.startTime) ?? text(template?.start_time);
  const shiftEnd = text(shift.endTime) ?? text(template?.endTime) ?? text(template?.end_time);
  return {
    type: "shift",
    label: text(template?.name) ?? texts.shiftAssigned,
    detail: shiftStart && shiftEnd ? `${shiftStart} - ${shiftEnd}` : undefined,
    shiftStart,
    shiftEnd,
    shiftBreaks: templateBreaks(template),
  };
}

export function decideDayStatus(today: string, records: DayRecords, texts: DayStatusTexts): DayStatus {
  const holiday = records.holidays.find((h) => isHolidayToday(h, today));
  if (holiday) return { type: "holiday", label: text(holiday.name) ?? "" };

  const leave = records.timeOff.find((r) => isLeaveToday(r, today));
  if (leave) return leaveStatus(leave, records.leaveTypes, texts);

  // The shifts come from a query for today alone.
  const shift = records.shifts[0];
  if (shift) return shiftStatus(shift, records.templates, texts);

  return { type: "off_day", label: texts.offDay };
}
