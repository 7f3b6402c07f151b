// One list of calendar items out of the service's events, the breaks of the
// assigned shifts and the days of time off, plus the bands of the shifts
// themselves, the holidays by day, and who may see and manage whose items.
// Ids are compared as text: the service sends some as {$oid} objects.
import { addDays, format, isValid, parseISO } from "date-fns";

import { entityId, idText } from "../../api/records/identity";
import type { Department, Employee, Team } from "../../api/records/people";
import type { AssignedShift, CalendarEvent, CompanyHoliday, LeaveType, ShiftTemplate, TimeOffRequest } from "../../api/records/time";
import type { PermissionScope } from "../../domains/people/permissions/permission-scope";

export type EntryKind = "shift" | "meeting" | "time-off" | "deadline" | "training" | "company_event" | "reminder" | "break" | "task" | "other";

export type ScheduleEntry = {
  id: string;
  seriesId?: string;
  occurrenceStart?: string;
  recurring?: boolean;
  rrule?: string;
  meetingFormat?: string;
  title: string;
  description: string;
  date: string;
  startHour: number;
  startMinute: number;
  endHour: number;
  endMinute: number;
  type: EntryKind;
  location?: string;
  participants?: string[];
  employeeId: string;
  employeeName: string;
  isAllDay?: boolean;
  pending?: boolean;
  sourceShiftId?: string;
  // Which of the shift's breaks this is, for two breaks that share a start.
  sourceBreakIndex?: number;
};

export type BandBreak = { startHour: number; startMinute: number; endHour: number; endMinute: number; label: string };

export type ShiftBand = {
  id: string;
  date: string;
  startHour: number;
  startMinute: number;
  endHour: number;
  endMinute: number;
  name: string;
  color: string;
  employeeId: string;
  breaks: BandBreak[];
};

type Loose = Record<string, unknown>;
const field = (record: object, ...names: string[]): unknown => {
  for (const name of names) {
    const value = (record as Loose)[name];
    if (value !== undefined) return value;
  }
  return undefined;
};

function clock(value: unknown, fallback: string): [number, number] {
  const text = typeof value === "string" && value.includes(":") ? value : fallback;
  const [h, m] = text.split(":");
  return [Number.parseInt(h ?? "", 10) || 0, Number.parseInt(m ?? "", 10) || 0];
}

function bandBreaks(shift: AssignedShift, template: ShiftTemplate | undefined): BandBreak[] {
  let list: unknown;
  if (field(shift, "break_duration_minutes") !== undefined) {
    list = field(shift, "breaks") ?? [];
  } else {
    list = template?.breaks ?? [];
    if ((!Array.isArray(list) || list.length === 0) && template?.break_start_time && Number(template.break_duration_minutes)) {
      list = [{ start_time: template.break_start_time, duration_minutes: template.break_duration_minutes, label: "Break" }];
    }
  }
  if (!Array.isArray(list)) return [];
  const breaks: BandBreak[] = [];
  for (const raw of list as Loose[]) {
    const duration = Number(raw?.duration_minutes);
    if (!raw?.start_time || !duration) continue;
    const [startHour, startMinute] = clock(raw.start_time, "12:00");
    const total = startMinute + duration;
    breaks.push({
      startHour,
      startMinute,
      endHour: startHour + Math.floor(total / 60),
      endMinute: total % 60,
      label: typeof raw.label === "string" && raw.label ? raw.label : "Break",
    });
  }
  return breaks;
}

export function buildShiftBands(shifts: readonly AssignedShift[], templates: readonly ShiftTemplate[]): ShiftBand[] {
  const byId = new Map(templates.map((t) => [entityId(t), t]));
  return shifts.map((shift) => {
    const template = byId.get(idText(field(shift, "templateId", "template_id")));
    const [startHour, startMinute] = clock(field(shift, "startTime", "start_time") ?? template?.startTime, "09:00");
    const [endHour, endMinute] = clock(field(shift, "endTime", "end_time") ?? template?.endTime, "17:00");
    const color = field(template ?? {}, "color");
    return {
      id: entityId(shift),
      date: String(shift.date ?? ""),
      startHour,
      startMinute,
      endHour,
      endMinute,
      name: template?.name || "Shift",
      color: typeof color === "string" && color ? color : "blue",
      employeeId: idText(field(shift, "employeeId", "employee_id")),
      breaks: bandBreaks(shift, template),
    };
  });
}

const nameOf = (employees: readonly Employee[], id: string) => employees.find((e) => entityId(e) === id)?.name ?? "";

export function breakEntries(bands: readonly ShiftBand[], employees: readonly Employee[]): ScheduleEntry[] {
  return bands.flatMap((band) =>
    band.breaks.map((b, index) => ({
      id: `break-${band.id}-${b.startHour}${b.startMinute}`,
      title: b.label,
      description: "",
      date: band.date,
      startHour: b.startHour,
      startMinute: b.startMinute,
      endHour: b.endHour,
      endMinute: b.endMinute,
      type: "break" as const,
      employeeId: band.employeeId,
      employeeName: nameOf(employees, band.employeeId),
      sourceShiftId: band.id,
      sourceBreakIndex: index,
    })),
  );
}

const KINDS: ReadonlySet<string> = new Set(["shift", "meeting", "time-off", "deadline", "training", "company_event", "reminder", "break", "task", "other"]);

export function entryKind(type: unknown): EntryKind {
  const kind = typeof type === "string" && type ? type : "meeting";
  if (kind === "time_off") return "time-off";
  return (KINDS.has(kind) ? kind : "meeting") as EntryKind;
}

function ruleText(recurrence: unknown): string | undefined {
  if (recurrence && typeof recurrence === "object") {
    const rrule = (recurrence as Loose).rrule;
    return typeof rrule === "string" && rrule ? rrule : undefined;
  }
  return undefined;
}

function moment(value: unknown, fallback: Date): Date {
  if (typeof value !== "string" || !value) return fallback;
  const parsed = parseISO(value);
  return isValid(parsed) ? parsed : fallback;
}

export type UserRef = { id: string; name: string };

export function eventEntries(events: readonly CalendarEvent[], employees: readonly Employee[], user: UserRef, now: Date = new Date()): ScheduleEntry[] {
  return events.map((event) => {
    const start = moment(event.start_date, now);
    const end = moment(event.end_date, new Date(start.getTime() + 3_600_000));
    const id = entityId(event);
    const rrule = ruleText(event.recurrence);
    const recurring = Boolean(field(event, "recurring")) || rrule !== undefined;
    const occurrenceStart = String(event.occurrence_start ?? event.start_date ?? "");
    const named = idText(event.user_id) || idText(event.organizer_id);
    const employeeId = named || user.id;
    const location = field(event, "location");
    return {
      id: recurring ? `${id}@${occurrenceStart}` : id,
      seriesId: id,
      occurrenceStart,
      recurring,
      rrule,
      meetingFormat: event.meeting_format,
      title: event.title ?? "",
      description: typeof field(event, "description") === "string" ? (field(event, "description") as string) : "",
      date: format(start, "yyyy-MM-dd"),
      startHour: start.getHours(),
      startMinute: start.getMinutes(),
      endHour: end.getHours(),
      endMinute: end.getMinutes(),
      type: entryKind(event.type),
      location: typeof location === "string" ? location : undefined,
      participants: (event.attendee_ids ?? []).map(idText),
      employeeId,
      employeeName: named ? nameOf(employees, named) : user.name,
    };
  });
}

function leaveTitle(request: TimeOffRequest, types: readonly LeaveType[]): string {
  if (request.leave_type_name) return request.leave_type_name;
  const byCode = (code: string | undefined) => (code ? types.find((t) => t.code === code) : undefined);
  const byId = (id: unknown) => (idText(id) ? types.find((t) => entityId(t) === idText(id)) : undefined);
  const requestType = request.request_type || "vacation";
  const found = byCode(request.leave_type_code) ?? byId(request.leave_type_id) ?? byCode(requestType.toUpperCase());
  return found?.name || requestType.charAt(0).toUpperCase() + requestType.slice(1);
}

function localDay(text: string | undefined): Date | undefined {
  if (!text) return undefined;
  const day = parseISO(text.slice(0, 10));
  return isValid(day) ? day : undefined;
}

export function leaveDays(request: TimeOffRequest): string[] {
  if (request.requested_dates?.length) return [...request.requested_dates];
  const from = localDay(request.start_date);
  const to = localDay(request.end_date);
  if (!from || !to) return [];
  const days: string[] = [];
  for (let d = from; d <= to; d = addDays(d, 1)) days.push(format(d, "yyyy-MM-dd"));
  return days;
}

export function timeOffEntries(
  approved: readonly TimeOffRequest[],
  pending: readonly TimeOffRequest[],
  types: readonly LeaveType[],
  employees: readonly Employee[],
): ScheduleEntry[] {
  const rows = [...approved.map((r) => [r, false] as const), ...pending.map((r) => [r, true] as const)];
  return rows.flatMap(([request, isPending]) => {
    const employeeId = idText(request.employee_id);
    if (!employeeId) return [];
    const title = leaveTitle(request, types);
    const reason = field(request, "reason");
    return leaveDays(request).map((date) => ({
      id: `leave-${entityId(request)}-${date}`,
      title,
      description: typeof reason === "string" ? reason : "",
      date,
      startHour: 0,
      startMinute: 0,
      endHour: 23,
      endMinute: 59,
      type: "time-off" as const,
      employeeId,
      employeeName: nameOf(employees, employeeId),
      isAllDay: true,
      pending: isPending,
    }));
  });
}

export function holidaysByDay(holidays: readonly CompanyHoliday[]): Map<string, CompanyHoliday> {
  const map = new Map<string, CompanyHoliday>();
  for (const holiday of holidays) {
    if (holiday.is_active === false || !holiday.date) continue;
    const day = parseISO(holiday.date);
    if (!isValid(day)) continue;
    map.set(format(day, "yyyy-MM-dd"), holiday);
  }
  return map;
}

export type TeamWithMembers = { id: string; name: string; members: Employee[] };
export type DepartmentGroup = { id: string; name: string; teams: TeamWithMembers[] };

export function teamsWithMembers(teams: readonly Team[], employees: readonly Employee[]): TeamWithMembers[] {
  return teams.map((team) => {
    const id = entityId(team);
    return { id, name: team.name ?? "", members: employees.filter((e) => idText(e.team_id) === id) };
  });
}

export function departmentGroups(
  departments: readonly Department[],
  teams: readonly (TeamWithMembers & { departmentId?: string })[],
  allTeamsLabel: string,
): DepartmentGroup[] {
  if (departments.length) {
    return departments
      .filter((d) => d.system_type !== "unassigned" && d.system_type !== "dismissed")
      .map((d) => ({ id: entityId(d), name: d.name ?? "", teams: teams.filter((t) => t.departmentId === entityId(d)) }))
      .filter((group) => group.teams.length > 0);
  }
  return teams.length ? [{ id: "all", name: allTeamsLabel, teams: [...teams] }] : [];
}

export function accessLevelOf(employee: Pick<Employee, "access_level"> | null | undefined): number {
  const level = Number(employee?.access_level);
  return Number.isInteger(level) && level >= 1 && level <= 5 ? level : 5;
}

export function canManageEmployee(user: Employee, target: string, employees: readonly Employee[], teams: readonly Team[]): boolean {
  const userId = entityId(user);
  if (target === userId) return true;
  const level = accessLevelOf(user);
  if (level <= 2) return true;
  const employee = employees.find((e) => entityId(e) === target);
  if (!employee) return false;
  if (level === 4) return Boolean(idText(user.team_id)) && idText(employee.team_id) === idText(user.team_id);
  if (level === 3) {
    const ownTeam = teams.find((t) => entityId(t) === idText(user.team_id));
    const department = idText(ownTeam?.department_id) || idText(user.department_id);
    if (!department) return false;
    const theirTeam = teams.find((t) => entityId(t) === idText(employee.team_id));
    return Boolean(theirTeam) && idText(theirTeam?.department_id) === department;
  }
  return false;
}

export type ScheduleTab = "my" | "team" | "all";

export function scheduleTabs(scope: PermissionScope): ScheduleTab[] {
  const tabs: ScheduleTab[] = ["my"];
  if (scope !== "none") tabs.push("team");
  if (scope === "all" || scope === "own_dept") tabs.push("all");
  return tabs;
}

export type Visibility = { tab: ScheduleTab; userId: string; userTeamId: string; teamFilter: string; teams: readonly TeamWithMembers[] };

export function employeePasses(employeeId: string, v: Visibility, employees: readonly Employee[]): boolean {
  if (v.tab === "my") return employeeId === v.userId;
  const memberOf = (teamId: string) => Boolean(teamId) && employees.some((e) => entityId(e) === employeeId && idText(e.team_id) === teamId);
  if (v.tab === "team") return memberOf(v.userTeamId);
  if (v.teamFilter === "all") return true;
  return memberOf(v.teamFilter);
}

export function entryShown(entry: ScheduleEntry, v: Visibility, employees: readonly Employee[]): boolean {
  return employeePasses(entry.employeeId, v, employees) || (entry.participants ?? []).some((p) => employeePasses(p, v, employees));
}
