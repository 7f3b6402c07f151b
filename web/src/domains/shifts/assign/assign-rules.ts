// What the bulk assignment works out before anything is sent: which teams
// and templates are offered, the existing shifts and approved leave on the
// chosen days, the rest periods that fall short of the policy, and the plan
// of leave changes that follows a successful assignment. Pure.
import { format, type Locale } from "date-fns";

import { idText } from "../../../api/records/identity";
import { formatDuration } from "../../../lib/format-duration";
import type { AccessTier, LeaveByEmployee, RosterDepartment, RosterTeam } from "../page-records";
import { formatTimeRange, nextDay, parseDay } from "../shift-time";
import type { ShiftTemplateView, ShiftView } from "../shift-views";

type Raw = Record<string, unknown>;

export function offeredTeams(tier: AccessTier, teamId: string, teams: readonly RosterTeam[], departments: readonly RosterDepartment[]): RosterTeam[] {
  if (tier === "owner" || tier === "cLevel") return [...teams];
  if (tier === "mLevel") {
    const department = departments.find((d) => d.teams.some((team) => team.id === teamId));
    const own = department ? teams.filter((team) => department.teams.some((d) => d.id === team.id)) : [];
    return own.length > 0 ? own : [...teams];
  }
  if (tier === "teamLeader") return teams.filter((team) => team.id === teamId);
  return [];
}

// Start times are compared as texts, as the editor writes them ("07:00").
export function offeredTemplates(templates: readonly ShiftTemplateView[]): ShiftTemplateView[] {
  return templates
    .filter((tpl) => tpl.is_active)
    .sort((a, b) => (a.start_time < b.start_time ? -1 : a.start_time > b.start_time ? 1 : a.name.localeCompare(b.name)));
}

export function initialTemplateId(templates: readonly ShiftTemplateView[]): string {
  return offeredTemplates(templates)[0]?.id ?? templates[0]?.id ?? "";
}

export function existingShiftOn(shifts: readonly ShiftView[], employeeId: string, day: string): ShiftView | undefined {
  return shifts.find((s) => s.employee_id === employeeId && s.date === day && s.status !== "cancelled");
}

export function existingShiftCount(shifts: readonly ShiftView[], employeeIds: readonly string[], days: readonly string[]): number {
  let count = 0;
  for (const id of employeeIds) for (const day of days) if (existingShiftOn(shifts, id, day)) count += 1;
  return count;
}

export type DaysOfEmployee = { employeeId: string; name: string; dates: string[] };

export function existingShiftNotes(shifts: readonly ShiftView[], employeeIds: readonly string[], days: readonly string[], nameOf: (id: string) => string): DaysOfEmployee[] {
  return employeeIds
    .map((id) => ({ employeeId: id, name: nameOf(id), dates: days.filter((day) => existingShiftOn(shifts, id, day)) }))
    .filter((note) => note.dates.length > 0);
}

// Pending leave is no conflict: only approved leave is removed.
export function leaveConflicts(leave: LeaveByEmployee, employeeIds: readonly string[], days: readonly string[], nameOf: (id: string) => string): DaysOfEmployee[] {
  return employeeIds
    .map((id) => {
      const own = leave.get(id);
      return { employeeId: id, name: nameOf(id), dates: days.filter((day) => own?.get(day)?.pending === false) };
    })
    .filter((note) => note.dates.length > 0);
}

export type RestFinding = { name: string; day: string; side: "after" | "before"; rest: number; neighbour: ShiftView };

export type RestCheckInput = {
  template: Pick<ShiftTemplateView, "start_time" | "end_time">;
  employeeIds: readonly string[];
  days: readonly string[];
  shifts: readonly ShiftView[];
  minRest: number;
  nameOf: (id: string) => string;
  // Replaced shifts are gone once the assignment is made: a neighbour on a
  // chosen day is then no neighbour.
  replace: boolean;
};

const decimal = (time: string) => {
  const [h, m] = time.split(":");
  return (Number(h) || 0) + (Number(m) || 0) / 60;
};

function previousDay(day: string): string {
  const date = parseDay(day);
  if (!date) return day;
  date.setDate(date.getDate() - 1);
  return format(date, "yyyy-MM-dd");
}

// Only stored shifts are compared: chosen days are not compared with each
// other, and an overlap (a negative rest) is left to the shift checks.
export function restFindings({ template, employeeIds, days, shifts, minRest, nameOf, replace }: RestCheckInput): RestFinding[] {
  const start = decimal(template.start_time);
  const end = decimal(template.end_time);
  const overnight = end <= start;
  const chosen = new Set(days);
  const neighbourOn = (id: string, day: string) => (replace && chosen.has(day) ? undefined : existingShiftOn(shifts, id, day));
  const out: RestFinding[] = [];
  for (const id of employeeIds) {
    for (const day of days) {
      const before = neighbourOn(id, previousDay(day));
      if (before) {
        const bStart = decimal(before.start_time);
        const bEnd = decimal(before.end_time);
        const rest = bEnd <= bStart ? start - bEnd : 24 - bEnd + start;
        if (rest >= 0 && rest < minRest) out.push({ name: nameOf(id), day, side: "after", rest, neighbour: before });
      }
      const after = neighbourOn(id, nextDay(day));
      if (after) {
        const aStart = decimal(after.start_time);
        const rest = overnight ? aStart - end : 24 - end + aStart;
        if (rest >= 0 && rest < minRest) out.push({ name: nameOf(id), day, side: "before", rest, neighbour: after });
      }
    }
  }
  return out;
}

type Translate = (key: string, values?: Record<string, unknown>) => string;

export function restFindingText(finding: RestFinding, t: Translate, locale?: Locale): string {
  const short = (day: string) => {
    const date = parseDay(day);
    return date ? format(date, "MMM d", locale ? { locale } : undefined) : day;
  };
  return t(finding.side === "after" ? "restFindingAfter" : "restFindingBefore", {
    name: finding.name,
    day: short(finding.day),
    rest: formatDuration(finding.rest),
    range: formatTimeRange(finding.neighbour.start_time, finding.neighbour.end_time),
    other: short(finding.neighbour.date),
  });
}

export type LeaveChange = { kind: "delete"; id: string; removed: number } | { kind: "update"; id: string; requested_dates: string[]; removed: number };

// Leave given only by a start and an end date carries no day list to trim,
// and is left as it stands.
export function leaveTrimPlan(approved: readonly Raw[], employeeIds: readonly string[], days: readonly string[]): LeaveChange[] {
  const chosen = new Set(days);
  const plan: LeaveChange[] = [];
  for (const employeeId of employeeIds) {
    for (const request of approved) {
      if (idText(request.employee_id) !== employeeId || !Array.isArray(request.requested_dates)) continue;
      const id = idText(request._id) || idText(request.id);
      if (!id) continue;
      const dates = (request.requested_dates as unknown[]).map((d) => String(d).slice(0, 10));
      const kept = dates.filter((d) => !chosen.has(d));
      const removed = dates.length - kept.length;
      if (removed === 0) continue;
      plan.push(kept.length === 0 ? { kind: "delete", id, removed } : { kind: "update", id, requested_dates: kept, removed });
    }
  }
  return plan;
}

export type BulkAssignment = { templateId: string; employeeIds: string[]; dates: string[]; notes: string; replace: boolean };

export function bulkBody({ templateId, employeeIds, dates, notes, replace }: BulkAssignment): Record<string, unknown> {
  return { employeeIds, templateId, dates, ...(notes.trim() ? { notes } : {}), replaceExisting: replace };
}

export function approvalPayload({ templateId, employeeIds, dates, notes, replace }: BulkAssignment): Record<string, unknown> {
  return { template_id: templateId, employee_ids: employeeIds, employee_count: employeeIds.length, dates, date_count: dates.length, notes, replace_existing: replace };
}
