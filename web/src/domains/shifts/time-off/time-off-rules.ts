// Time off as the request dialog, the pending panel and the day dialog work
// it out: the leave types offered, the body of a new request, the shifts the
// leave covers, taking one day back out of a request and the text of a
// pending row. Pure.
import { idText } from "../../../api/records/identity";
import { leaveTypeLabel } from "../../../api/records/system-labels";
import { daysBetween, parseDay } from "../shift-time";
import type { ShiftView } from "../shift-views";

type Raw = Record<string, unknown>;

const text = (value: unknown) => (typeof value === "string" ? value : "");

export const LEAVE_REQUEST_TYPE_BY_CATEGORY: Readonly<Record<string, string>> = {
  annual: "vacation",
  vacation: "vacation",
  sick: "sick",
  personal: "personal",
  unpaid: "personal",
  maternity: "parental",
  paternity: "parental",
  parental: "parental",
  bereavement: "bereavement",
  compassionate: "bereavement",
  jury_duty: "other",
  military: "other",
  study: "other",
  marriage: "other",
};

export function requestTypeOf(category: unknown): string {
  return LEAVE_REQUEST_TYPE_BY_CATEGORY[text(category).toLowerCase()] ?? "other";
}

export type OfferedLeaveType = { code: string; name: string; category: string; color: string; isPaid: boolean; daysPerYear: number };

// Each type once, in the service's order, active ones only. A type without
// a code is not offered: its request would carry the category where the
// service expects the type's code, and count against no balance.
export function offeredLeaveTypes(types: ReadonlyMap<string, Raw>): OfferedLeaveType[] {
  const seen = new Set<Raw>();
  const out: OfferedLeaveType[] = [];
  for (const type of types.values()) {
    if (seen.has(type)) continue;
    seen.add(type);
    const code = text(type.code);
    if (type.is_active === false || !code) continue;
    out.push({
      code,
      name: text(type.name),
      category: text(type.category),
      color: text(type.color_hex),
      isPaid: type.is_paid === true,
      daysPerYear: Number(type.default_days_per_year) || 0,
    });
  }
  return out;
}

export const leaveLabelOf = (type: Pick<OfferedLeaveType, "code" | "name">) => leaveTypeLabel(type.code, type.name) || type.name || type.code;

export type TimeOffDraft = {
  employeeId: string;
  days: readonly string[];
  reason: string;
  type: OfferedLeaveType;
  autoApprove: boolean;
  userId: string;
  now: Date;
};

export function timeOffBody({ employeeId, days, reason, type, autoApprove, userId, now }: TimeOffDraft): Record<string, unknown> {
  return {
    employee_id: employeeId,
    requested_dates: [...days].sort(),
    ...(reason.trim() ? { reason } : {}),
    request_type: requestTypeOf(type.category),
    leave_type_code: type.code,
    leave_type_name: type.name || type.code,
    status: autoApprove ? "approved" : "pending",
    ...(autoApprove ? { approved_by: userId, approval_date: now.toISOString() } : {}),
  };
}

// The shifts leave takes off the plan: the employee's own shifts on those
// days, not a night shift of the day before running into one of them.
export function shiftsToRemove(shifts: readonly ShiftView[], employeeId: string, days: readonly string[]): ShiftView[] {
  const chosen = new Set(days);
  return shifts.filter((s) => s.employee_id === employeeId && chosen.has(s.date) && s.status !== "cancelled" && !s._isContinuation);
}

// The same, over assigned-shift records as the service returns them.
export function coveredShiftIds(records: readonly Raw[], employeeId: string, days: readonly string[]): string[] {
  const chosen = new Set(days);
  return records
    .filter((r) => idText(r.employeeId) === employeeId && chosen.has(text(r.date).slice(0, 10)) && r.status !== "cancelled")
    .map((r) => idText(r.id) || idText(r._id))
    .filter(Boolean);
}

export const requestIdOf = (request: Raw) => idText(request._id) || idText(request.id);
const listedDates = (request: Raw): string[] =>
  Array.isArray(request.requested_dates) ? (request.requested_dates as unknown[]).map((d) => text(d).slice(0, 10)).filter(Boolean) : [];

// Older requests carry a start and an end date instead of a day list.
export function requestDates(request: Raw): string[] {
  const listed = listedDates(request);
  if (listed.length > 0) return listed;
  const start = parseDay(text(request.start_date));
  const end = parseDay(text(request.end_date));
  return start && end && start <= end ? daysBetween(start, end) : [];
}

export type DayRemoval = { kind: "delete"; id: string } | { kind: "update"; id: string; requested_dates: string[] };

export function dayRemoval(approved: readonly Raw[], employeeId: string, day: string): DayRemoval | null {
  const request = approved.find((r) => idText(r.employee_id) === employeeId && listedDates(r).includes(day));
  const id = request ? requestIdOf(request) : "";
  if (!request || !id) return null;
  const kept = listedDates(request).filter((d) => d !== day);
  return kept.length === 0 ? { kind: "delete", id } : { kind: "update", id, requested_dates: kept };
}

export type PendingRow = { id: string; employeeId: string; name: string; type: string; days: string; count: number; reason: string; dates: string[] };

// Rows the user may decide: manageable employees only (`null` is everyone),
// and never the user's own request.
export function pendingRows(pending: readonly Raw[], manageable: ReadonlySet<string> | null, userId: string, nameOf: (id: string) => string): PendingRow[] {
  return pending
    .filter((r) => {
      const employeeId = idText(r.employee_id);
      return employeeId && employeeId !== userId && (manageable === null || manageable.has(employeeId));
    })
    .map((r) => {
      const employeeId = idText(r.employee_id);
      const dates = requestDates(r).sort();
      const code = text(r.leave_type_code);
      const name = text(r.leave_type_name);
      return {
        id: requestIdOf(r),
        employeeId,
        name: nameOf(employeeId) || employeeId,
        type: (code ? leaveTypeLabel(code, name) : "") || name || code,
        days: dates.length > 1 ? `${dates[0]} – ${dates[dates.length - 1]}` : (dates[0] ?? ""),
        count: dates.length,
        reason: text(r.reason),
        dates,
      };
    });
}
