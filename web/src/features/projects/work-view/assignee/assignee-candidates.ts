// Whom the assignee picker offers for one task or subtask. How the project's
// budget is built decides the mode: a phase budgeted by resource roles shows
// that phase's team by role, a resource-based project its assignments by
// role, anything else the project team first and then everyone else by
// department and team. Rows of a role group carry the person's load against
// the role's seat budget. Pure.
import { entityId } from "../../../../api/records/identity";
import type { BudgetPhase, ResourceLine } from "../../../../domains/projects/work-item/work-item-figures";
import { isSystemDepartment, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "../../../../domains/people/selects/org-records";
import { assignedHoursForRole, type RoleWorkItem } from "../assigned-hours";

export type PickerEmployee = OrgEmployee & { job_title?: string; position?: string };
export type PickerAssignment = { employee_id?: string | null; role_name?: string; phase_name?: string };
export type PickerTarget = { kind: "task" | "subtask"; id: string; title: string };

export type PickerBudget = {
  resourceBased: boolean;
  phased: boolean;
  byResource: readonly ResourceLine[];
  byPhase: readonly BudgetPhase[];
};

export type PickerMode = { kind: "phase"; phase: BudgetPhase; phaseName: string } | { kind: "resource" } | { kind: "general" };

export type PickerPeople = {
  employees: readonly PickerEmployee[];
  departments: readonly OrgDepartment[];
  teams: readonly OrgTeam[];
  roles: readonly OrgRole[];
};

export type SeatLoad = { used: number; seat: number; over: boolean };

export type PersonRow = {
  key: string;
  employeeId: string;
  name: string;
  email: string;
  roleName: string;
  department: string;
  team: string;
  // The resource role the person takes the item in (role groups only).
  role?: string;
  load?: SeatLoad;
};

export type RoleGroup = { role: string; label: string; budgetHours: number; rows: PersonRow[] };

export type TeamGroup = { name: string; rows: PersonRow[] };
export type DepartmentGroup = { id: string; name: string; count: number; teams: TeamGroup[] };
export type GeneralSections = { team: PersonRow[]; departments: DepartmentGroup[]; noDepartment: PersonRow[] };

export type FallbackTexts = { unassignedRole: string; unknownDepartment: string };

export type WorkLoad = { tasks: readonly RoleWorkItem[]; subtasks: readonly RoleWorkItem[]; excludedId: string };

const num = (value: unknown) => {
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
};

const byLabel = (a: string, b: string) => a.localeCompare(b);

export function pickerModeOf(budget: PickerBudget, phaseName: string | undefined): PickerMode {
  if (budget.phased && phaseName) {
    const phase = budget.byPhase.find((p) => p.phase_name === phaseName);
    const byRoles = phase && (phase.budget_type === "resource" || (!phase.budget_type && (phase.resources ?? []).length > 0));
    if (phase && byRoles) return { kind: "phase", phase, phaseName };
  }
  return budget.resourceBased ? { kind: "resource" } : { kind: "general" };
}

// A task's phase is its milestone's; a subtask's is its task's milestone's.
export function phaseOfItem(
  target: Pick<PickerTarget, "kind" | "id">,
  tasks: readonly { id?: string; _id?: string; milestone_id?: string | null }[],
  subtasks: readonly { id?: string; _id?: string; task_id?: string | null }[],
  phaseOfMilestone: ReadonlyMap<string, string>,
): string | undefined {
  let taskId = target.id;
  if (target.kind === "subtask") taskId = String(subtasks.find((s) => entityId(s) === target.id)?.task_id ?? "");
  const milestoneId = tasks.find((t) => entityId(t) === taskId)?.milestone_id;
  return milestoneId ? phaseOfMilestone.get(String(milestoneId)) : undefined;
}

export function seatBudget(mode: PickerMode, role: string, byResource: readonly ResourceLine[]): number {
  if (mode.kind === "phase") return num((mode.phase.resources ?? []).find((r) => r.role === role)?.hours);
  const line = byResource.find((r) => r.role === role);
  if (!line || line.estimated_hours === undefined || line.estimated_hours === null) return 0;
  return num(line.estimated_hours) / Math.max(1, num(line.quantity ?? 1));
}

export function seatLoad(employeeId: string, role: string, seat: number, work: WorkLoad): SeatLoad | undefined {
  if (!(seat > 0)) return undefined;
  const used = assignedHoursForRole(employeeId, role, work.tasks, work.subtasks, work.excludedId);
  return { used, seat, over: used > seat };
}

// The values of the load chip's tooltip.
export function seatLoadTexts(load: SeatLoad): { used: string; over: string; seat: string } {
  return { used: load.used.toFixed(1), over: (load.used - load.seat).toFixed(1), seat: load.seat.toFixed(0) };
}

function lookup(people: PickerPeople) {
  const employees = new Map(people.employees.map((e) => [entityId(e), e]));
  const departments = new Map(people.departments.map((d) => [entityId(d), d]));
  const teams = new Map(people.teams.map((t) => [entityId(t), t]));
  const roles = new Map(people.roles.map((r) => [entityId(r), r]));
  const offered = (e: PickerEmployee | undefined): e is PickerEmployee => {
    if (!e) return false;
    const department = e.department_id ? departments.get(String(e.department_id)) : undefined;
    return !(department && isSystemDepartment(department));
  };
  const row = (e: PickerEmployee, key: string, extra: Partial<PersonRow> = {}): PersonRow => ({
    key,
    employeeId: entityId(e),
    name: e.name ?? "",
    email: e.email ?? "",
    roleName: e.role_id ? (roles.get(String(e.role_id))?.name ?? "") : "",
    department: e.department_id ? (departments.get(String(e.department_id))?.name ?? "") : "",
    team: e.team_id ? (teams.get(String(e.team_id))?.name ?? "") : "",
    ...extra,
  });
  return { employees, departments, teams, offered, row };
}

const contains = (query: string, ...texts: (string | undefined)[]) =>
  query === "" || texts.some((text) => (text ?? "").toLowerCase().includes(query));

const queryOf = (search: string) => search.trim().toLowerCase();

const jobTitleOf = (e: PickerEmployee) => e.job_title || e.position || "";

function roleGroups(
  entries: { role: string; employee: PickerEmployee; key: string }[],
  mode: PickerMode,
  byResource: readonly ResourceLine[],
  work: WorkLoad,
  people: Known,
  texts: FallbackTexts,
): RoleGroup[] {
  const groups = new Map<string, RoleGroup>();
  for (const { role, employee, key } of entries) {
    let group = groups.get(role);
    if (!group) {
      const resource = mode.kind === "phase" ? (mode.phase.resources ?? []).find((r) => r.role === role) : undefined;
      const budgetHours = resource ? Math.round(num(resource.hours) * num(resource.quantity ?? 1) * 100) / 100 : 0;
      group = { role, label: role || texts.unassignedRole, budgetHours, rows: [] };
      groups.set(role, group);
    }
    const seat = seatBudget(mode, role, byResource);
    const load = role ? seatLoad(entityId(employee), role, seat, work) : undefined;
    group.rows.push(people.row(employee, key, { role: role || undefined, load }));
  }
  return [...groups.values()].filter((g) => g.rows.length > 0).sort((a, b) => byLabel(a.label, b.label));
}

type Known = ReturnType<typeof lookup>;

// One entry per assignment whose employee is offered and matches the search
// in the given fields or the role's name.
function assignmentEntries(
  assignments: readonly PickerAssignment[],
  known: Known,
  search: string,
  texts: FallbackTexts,
  fields: (e: PickerEmployee) => (string | undefined)[],
) {
  const query = queryOf(search);
  return assignments.flatMap((a, index) => {
    const employee = known.employees.get(String(a.employee_id ?? ""));
    if (!known.offered(employee)) return [];
    const role = a.role_name ?? "";
    if (!contains(query, ...fields(employee), role || texts.unassignedRole)) return [];
    return [{ role, employee, key: `${index}` }];
  });
}

// Phase mode: one row per assignment of the phase, grouped by role.
export function phaseCandidates(
  mode: Extract<PickerMode, { kind: "phase" }>,
  assignments: readonly PickerAssignment[],
  people: PickerPeople,
  work: WorkLoad,
  search: string,
  texts: FallbackTexts,
): RoleGroup[] {
  const known = lookup(people);
  const inPhase = assignments.filter((a) => (a.phase_name ?? "") === mode.phaseName);
  const entries = assignmentEntries(inPhase, known, search, texts, (e) => [e.name, e.email]);
  return roleGroups(entries, mode, [], work, known, texts);
}

// Resource mode: the project's assignments grouped by role.
export function resourceCandidates(
  assignments: readonly PickerAssignment[],
  byResource: readonly ResourceLine[],
  people: PickerPeople,
  work: WorkLoad,
  search: string,
  texts: FallbackTexts,
): RoleGroup[] {
  const known = lookup(people);
  const entries = assignmentEntries(assignments, known, search, texts, (e) => [e.name, e.email, jobTitleOf(e)]);
  return roleGroups(entries, { kind: "resource" }, byResource, work, known, texts);
}

// General mode: the project team, then every other person by department and
// team. A member of the project team is never listed again below, even when
// the search hides them from the team.
export function generalCandidates(
  assignments: readonly PickerAssignment[],
  people: PickerPeople,
  search: string,
  texts: FallbackTexts,
): GeneralSections {
  const known = lookup(people);
  const query = queryOf(search);
  const matches = (e: PickerEmployee) => contains(query, e.name, e.email, jobTitleOf(e));

  const teamIds: string[] = [];
  for (const a of assignments) {
    const id = String(a.employee_id ?? "");
    if (id && !teamIds.includes(id)) teamIds.push(id);
  }
  const team = teamIds.flatMap((id) => {
    const employee = known.employees.get(id);
    return known.offered(employee) && matches(employee) ? [known.row(employee, id)] : [];
  });

  const members = new Set(teamIds);
  const departments = new Map<string, { name: string; teams: Map<string, PersonRow[]> }>();
  const noDepartment: PersonRow[] = [];
  for (const employee of people.employees) {
    const id = entityId(employee);
    if (members.has(id) || !known.offered(employee) || !matches(employee)) continue;
    const row = known.row(employee, id);
    if (!employee.department_id) {
      noDepartment.push(row);
      continue;
    }
    const departmentId = String(employee.department_id);
    let department = departments.get(departmentId);
    if (!department) {
      department = { name: known.departments.get(departmentId)?.name ?? texts.unknownDepartment, teams: new Map() };
      departments.set(departmentId, department);
    }
    const teamName = row.team;
    department.teams.set(teamName, [...(department.teams.get(teamName) ?? []), row]);
  }

  const departmentGroups = [...departments.entries()]
    .map(([id, d]) => {
      const teams = [...d.teams.entries()].map(([name, rows]) => ({ name, rows })).sort((a, b) => byLabel(a.name, b.name));
      return { id, name: d.name, count: teams.reduce((sum, t) => sum + t.rows.length, 0), teams };
    })
    .sort((a, b) => byLabel(a.name, b.name));
  return { team, departments: departmentGroups, noDepartment };
}
