// The page's shared records built from the service's replies: holidays,
// people grouped by team and department, leave by employee and day, leave
// balances, and whose shifts and leave the user may handle.
import { addDays, eachDayOfInterval } from "date-fns";

import { idText } from "../../api/records/identity";
import type { CalendarHoliday } from "./shift-time";
import { dayKey, parseDay } from "./shift-time";

type Raw = Record<string, unknown>;

export type RosterMember = { id: string; name: string; team_id: string };
export type RosterTeam = { id: string; name: string; members: RosterMember[] };
export type RosterDepartment = { id: string; name: string; teams: RosterTeam[] };

export type LeaveDay = { requestType: string; leaveTypeName: string; leaveTypeCode: string; color: string; pending: boolean };
export type LeaveByEmployee = Map<string, Map<string, LeaveDay>>;
export type LeaveTotals = { total: number; used: number; remaining: number };
export type LeaveBalanceEntry = {
  leave_type_code: string;
  leave_type_name: string;
  total_days: number;
  used_days: number;
  pending_days: number;
  carried_over_days: number;
};
export type EmployeeLeaveBalances = { docId: string; balances: LeaveBalanceEntry[] };

export const DEFAULT_LEAVE_COLOR = "#10b981";

const text = (value: unknown) => (typeof value === "string" ? value : "");
const num = (value: unknown) => (Number.isFinite(Number(value)) ? Number(value) : 0);
export const listOf = (reply: unknown): Raw[] =>
  Array.isArray(reply) ? (reply as Raw[]) : reply && typeof reply === "object" && Array.isArray((reply as { data?: unknown }).data) ? ((reply as { data: Raw[] }).data) : [];
const idOf = (record: Raw) => idText(record.id) || idText(record._id);

export function buildHolidays(reply: unknown): CalendarHoliday[] {
  const out: CalendarHoliday[] = [];
  for (const record of listOf(reply)) {
    if (!record || record.is_active === false || !record.date) continue;
    const date = parseDay(text(record.date));
    if (!date) continue;
    const day = dayKey(date);
    out.push({ id: idOf(record) || day, name: text(record.name), date: day, category: text(record.category) || "publicHoliday" });
  }
  return out;
}

const nameOf = (record: Raw) =>
  text(record.name) || [text(record.first_name), text(record.last_name)].filter(Boolean).join(" ");

export function buildRoster(employees: unknown, teamsReply: unknown, departmentsReply: unknown) {
  const allEmployees: RosterMember[] = listOf(employees).map((e) => ({ id: idOf(e), name: nameOf(e), team_id: idText(e.team_id) }));
  const teamRecords = listOf(teamsReply);
  const teams: RosterTeam[] = teamRecords.map((team) => {
    const id = idOf(team);
    return { id, name: text(team.name), members: allEmployees.filter((m) => m.team_id && m.team_id === id) };
  });
  const departmentOfTeam = new Map(teamRecords.map((team, i) => [teams[i]?.id ?? "", idText(team.department_id)]));
  const departmentRecords = listOf(departmentsReply);
  let departments: RosterDepartment[];
  if (departmentRecords.length > 0) {
    departments = departmentRecords
      .filter((d) => d.system_type !== "unassigned" && d.system_type !== "dismissed")
      .map((d) => ({ id: idOf(d), name: text(d.name), teams: teams.filter((team) => departmentOfTeam.get(team.id) === idOf(d)) }));
  } else {
    const byId = new Map<string, RosterDepartment>();
    for (const team of teams) {
      const id = departmentOfTeam.get(team.id) || "default";
      if (!byId.has(id)) byId.set(id, { id, name: "Department", teams: [] });
      byId.get(id)?.teams.push(team);
    }
    departments = [...byId.values()];
  }
  return { allEmployees, teams, departments };
}

export function buildLeaveTypeMap(reply: unknown): Map<string, Raw> {
  const map = new Map<string, Raw>();
  for (const type of listOf(reply)) {
    const id = idText(type._id) || idText(type.id);
    if (id) map.set(id, type);
    if (text(type.code)) map.set(text(type.code), type);
  }
  return map;
}

function requestDays(request: Raw): string[] {
  const listed = Array.isArray(request.requested_dates) ? (request.requested_dates as unknown[]).map((d) => text(d).slice(0, 10)).filter(Boolean) : [];
  if (listed.length > 0) return listed;
  const start = parseDay(text(request.start_date));
  const end = parseDay(text(request.end_date));
  if (!start || !end || end < start) return [];
  return eachDayOfInterval({ start, end }).map(dayKey);
}

function leaveDayOf(request: Raw, types: ReadonlyMap<string, Raw>, pending: boolean): LeaveDay {
  const type = types.get(text(request.leave_type_code)) ?? types.get(idText(request.leave_type_id)) ?? types.get(text(request.request_type).toUpperCase());
  const requestType = text(request.request_type) || "vacation";
  return {
    requestType,
    leaveTypeName: text(request.leave_type_name) || text(type?.name) || requestType.charAt(0).toUpperCase() + requestType.slice(1),
    leaveTypeCode: text(request.leave_type_code) || text(type?.code),
    color: text(type?.color_hex) || DEFAULT_LEAVE_COLOR,
    pending,
  };
}

// Approved requests first; a pending day never replaces an approved one.
export function buildLeaveByEmployee(approved: unknown, pending: unknown, types: ReadonlyMap<string, Raw>): LeaveByEmployee {
  const map: LeaveByEmployee = new Map();
  const add = (requests: unknown, isPending: boolean) => {
    for (const request of listOf(requests)) {
      const employeeId = idText(request.employee_id);
      if (!employeeId) continue;
      const leave = leaveDayOf(request, types, isPending);
      const days = map.get(employeeId) ?? new Map<string, LeaveDay>();
      map.set(employeeId, days);
      for (const day of requestDays(request)) {
        if (isPending && days.get(day)?.pending === false) continue;
        days.set(day, leave);
      }
    }
  };
  add(approved, false);
  add(pending, true);
  return map;
}

export function buildLeaveBalances(reply: unknown) {
  const raw = new Map<string, EmployeeLeaveBalances>();
  const totals = new Map<string, LeaveTotals>();
  for (const record of listOf(reply)) {
    const employeeId = idText(record.employee_id);
    if (!employeeId) continue;
    const balances = (Array.isArray(record.balances) ? (record.balances as Raw[]) : []).map((b) => ({
      leave_type_code: text(b.leave_type_code),
      leave_type_name: text(b.leave_type_name),
      total_days: num(b.total_days),
      used_days: num(b.used_days),
      pending_days: num(b.pending_days),
      carried_over_days: num(b.carried_over_days),
    }));
    raw.set(employeeId, { docId: idText(record._id) || idText(record.id), balances });
    const total = balances.reduce((sum, b) => sum + b.total_days, 0);
    const used = balances.reduce((sum, b) => sum + b.used_days, 0);
    totals.set(employeeId, { total, used, remaining: Math.max(0, total - used) });
  }
  return { leaveBalanceRawByEmployee: raw, leaveBalancesByEmployee: totals };
}

// The first annual balance, for the badge beside a name.
export function annualLeaveBadge(balances: EmployeeLeaveBalances | undefined) {
  const entry = balances?.balances.find((b) => ["ANNUAL", "VACATION"].includes(b.leave_type_code.toUpperCase()));
  if (!entry || !entry.total_days) return null;
  const remaining = Math.max(0, entry.total_days - entry.used_days);
  return {
    remaining,
    tooltip: `${entry.leave_type_name}: ${remaining}d remaining of ${entry.total_days}d (${entry.used_days}d used)`,
  };
}

export type AccessTier = "owner" | "cLevel" | "mLevel" | "teamLeader" | "member";

// `null` means everyone. An M-level user whose team lies in no department
// manages only themselves: a missing department must not widen the reach.
export function manageableSet(tier: AccessTier, userId: string, teamId: string, departments: readonly RosterDepartment[], employees: readonly RosterMember[]): Set<string> | null {
  if (tier === "owner" || tier === "cLevel") return null;
  const set = new Set<string>(userId ? [userId] : []);
  if (tier === "mLevel") {
    const department = teamId ? departments.find((d) => d.teams.some((team) => team.id === teamId)) : undefined;
    for (const team of department?.teams ?? []) for (const m of team.members) set.add(m.id);
  } else if (tier === "teamLeader" && teamId) {
    for (const e of employees) if (e.team_id === teamId) set.add(e.id);
  }
  return set;
}

export const isManageable = (set: Set<string> | null, userId: string, employeeId: string) =>
  employeeId === userId || set === null || set.has(employeeId);

export type Period = { start: Date; end: Date };

// One window of assigned shifts holding every period the page shows, with a
// week's margin either side for the rest and run checks at its edges.
export function shiftQueryWindow(periods: readonly Period[]): { date_from: string; date_to: string } {
  const starts = periods.map((p) => p.start.getTime());
  const ends = periods.map((p) => p.end.getTime());
  return {
    date_from: dayKey(addDays(new Date(Math.min(...starts)), -7)),
    date_to: dayKey(addDays(new Date(Math.max(...ends)), 7)),
  };
}

export type ShiftsTab = "my-shifts" | "team-shifts" | "all-departments" | "templates";
export type ShiftsRights = {
  canAssign: boolean;
  canEditTemplates: boolean;
  canViewTeam: boolean;
  canViewOtherDepartments: boolean;
  canViewTemplates: boolean;
  canViewLeaveBalances: boolean;
  canViewStatistics: boolean;
};

export function visibleTabs(rights: ShiftsRights): ShiftsTab[] {
  const tabs: ShiftsTab[] = ["my-shifts"];
  if (rights.canViewTeam) tabs.push("team-shifts");
  if (rights.canAssign || rights.canViewOtherDepartments) tabs.push("all-departments");
  if (rights.canEditTemplates || rights.canViewTemplates) tabs.push("templates");
  return tabs;
}
