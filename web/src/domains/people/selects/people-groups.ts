// How the employee and team pickers group their lists: priority people
// first, then departments (system ones first, then by depth in the
// organisation, then by name) split into their teams (executive teams
// first), then the people or teams without a department. Pure.
import { buildOrgHierarchy } from "./org-hierarchy";
import { idOf, isSystemDepartment, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "./org-records";

const contains = (text: string | undefined, query: string) => (text ?? "").toLowerCase().includes(query);
const byName = (a: { name?: string }, b: { name?: string }) => (a.name ?? "").localeCompare(b.name ?? "");

export type EmployeeSection<E> = { team: OrgTeam | null; employees: E[] };

export type EmployeeGroup<E> =
  | { kind: "priority"; employees: E[] }
  | { kind: "department"; department: OrgDepartment | null; sections: EmployeeSection<E>[] }
  | { kind: "unassigned"; titled: boolean; employees: E[] }
  | { kind: "flat"; employees: E[] };

export type EmployeeGrouping<E> = { groups: EmployeeGroup<E>[]; count: number };

export function employeeGroups<E extends OrgEmployee>(input: {
  employees: readonly E[];
  departments: readonly OrgDepartment[];
  teams: readonly OrgTeam[];
  roles: readonly OrgRole[];
  query: string;
  priorityIds?: ReadonlySet<string>;
  allowSystemDepts?: boolean;
}): EmployeeGrouping<E> {
  const { employees, departments, teams, roles, priorityIds, allowSystemDepts = false } = input;
  const query = input.query.trim().toLowerCase();
  const depts = new Map(departments.map((d) => [idOf(d), d]));
  const teamById = new Map(teams.map((t) => [idOf(t), t]));
  const roleById = new Map(roles.map((r) => [idOf(r), r]));

  const candidates = allowSystemDepts
    ? [...employees]
    : employees.filter((e) => {
        const dept = e.department_id ? depts.get(e.department_id) : undefined;
        return !dept || !isSystemDepartment(dept);
      });
  const matches = candidates.filter(
    (e) =>
      query === "" ||
      contains(e.name, query) ||
      contains(e.email, query) ||
      contains(e.department_id ? depts.get(e.department_id)?.name : undefined, query) ||
      contains(e.team_id ? teamById.get(e.team_id)?.name : undefined, query) ||
      contains(e.role_id ? roleById.get(e.role_id)?.name : undefined, query),
  );
  const count = matches.length;
  if (departments.length === 0 && teams.length === 0) return { groups: [{ kind: "flat", employees: matches }], count };

  const groups: EmployeeGroup<E>[] = [];
  const priority = matches.filter((e) => priorityIds?.has(idOf(e)));
  if (priority.length > 0) groups.push({ kind: "priority", employees: priority });
  const rest = matches.filter((e) => !priorityIds?.has(idOf(e)));

  const depth = buildOrgHierarchy(employees, teams, departments);
  const byDept = new Map<string, E[]>();
  const noDept: E[] = [];
  for (const e of rest) {
    if (!e.department_id) noDept.push(e);
    else byDept.set(e.department_id, [...(byDept.get(e.department_id) ?? []), e]);
  }
  const deptOrder = [...byDept.keys()].sort((a, b) => {
    const da = depts.get(a);
    const db = depts.get(b);
    const sys = Number(db ? isSystemDepartment(db) : false) - Number(da ? isSystemDepartment(da) : false);
    if (sys !== 0) return sys;
    const dep = (depth.get(a) ?? 0) - (depth.get(b) ?? 0);
    if (dep !== 0) return dep;
    // A department missing from the list goes after the known ones.
    if (!da || !db) return Number(!da) - Number(!db);
    return (da.name ?? "").localeCompare(db.name ?? "");
  });
  for (const deptId of deptOrder) {
    const members = byDept.get(deptId)!;
    const byTeam = new Map<string, E[]>();
    const noTeam: E[] = [];
    for (const e of members) {
      const team = e.team_id ? teamById.get(e.team_id) : undefined;
      if (!team) noTeam.push(e);
      else byTeam.set(idOf(team), [...(byTeam.get(idOf(team)) ?? []), e]);
    }
    const sections: EmployeeSection<E>[] = [...byTeam.keys()]
      .map((id) => teamById.get(id)!)
      .sort((a, b) => Number(!!b.is_executive_team) - Number(!!a.is_executive_team) || byName(a, b))
      .map((team) => ({ team, employees: byTeam.get(idOf(team))! }));
    if (noTeam.length > 0) sections.push({ team: null, employees: noTeam });
    groups.push({ kind: "department", department: depts.get(deptId) ?? null, sections });
  }
  if (noDept.length > 0) {
    groups.push({ kind: "unassigned", titled: groups.some((g) => g.kind === "department"), employees: noDept });
  }
  return { groups, count };
}

export type TeamGroup = { department: OrgDepartment | null; unassigned: boolean; titled: boolean; teams: OrgTeam[] };

export function teamGroups(
  teams: readonly OrgTeam[],
  departments: readonly OrgDepartment[],
  rawQuery: string,
): { groups: TeamGroup[]; count: number } {
  const query = rawQuery.trim().toLowerCase();
  const depts = new Map(departments.map((d) => [idOf(d), d]));
  const shown = teams
    .filter((t) => !t.is_office)
    .filter(
      (t) =>
        query === "" ||
        contains(t.name, query) ||
        contains(t.description, query) ||
        contains(t.department_id ? depts.get(t.department_id)?.name : undefined, query),
    );
  const order = (a: OrgTeam, b: OrgTeam) => Number(!!b.is_executive_team) - Number(!!a.is_executive_team) || byName(a, b);
  const byDept = new Map<string, OrgTeam[]>();
  const noDept: OrgTeam[] = [];
  for (const t of shown) {
    if (!t.department_id) noDept.push(t);
    else byDept.set(t.department_id, [...(byDept.get(t.department_id) ?? []), t]);
  }
  const groups: TeamGroup[] = [...byDept.entries()]
    .map(([id, list]) => ({ department: depts.get(id) ?? null, unassigned: false, titled: true, teams: list.sort(order) }))
    .sort((a, b) => (a.department?.name ?? "").localeCompare(b.department?.name ?? ""));
  if (noDept.length > 0) groups.push({ department: null, unassigned: true, titled: groups.length > 0, teams: noDept.sort(order) });
  return { groups, count: shown.length };
}
