// Whom the event dialog offers as participants, laid out as the organisation
// is built: the active people other than the event's own employee, outside
// system departments, grouped by department and team, with the company's
// executive team completed by the AI employees who hold seats in it. Pure.
import { employeeGroups, type EmployeeGroup } from "../../domains/people/selects/people-groups";
import { buildOrgHierarchy } from "../../domains/people/selects/org-hierarchy";
import { idOf, isActive, isSystemDepartment, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "../../domains/people/selects/org-records";

export type ParticipantTeam = OrgTeam & { executive_scope?: string | null };

export function isCompanyExecutive(team: { executive_scope?: string | null }): boolean {
  return team.executive_scope === "company";
}

// The team's own people and, for the company's executive team, the seat
// holders from other teams after them.
export function executiveRosterMembers<E extends OrgEmployee>(team: ParticipantTeam, employees: readonly E[], seatHolderIds?: ReadonlySet<string>): E[] {
  const teamId = idOf(team);
  const own = employees.filter((e) => e.team_id === teamId);
  if (!isCompanyExecutive(team) || !seatHolderIds || seatHolderIds.size === 0) return own;
  return [...own, ...employees.filter((e) => e.team_id !== teamId && seatHolderIds.has(idOf(e)))];
}

export type ParticipantInput<E extends OrgEmployee> = {
  employees: readonly E[];
  departments: readonly OrgDepartment[];
  teams: readonly ParticipantTeam[];
  roles: readonly OrgRole[];
  query: string;
  excludeId?: string;
  seatHolderIds?: ReadonlySet<string> | null;
};

export function participantCandidates<E extends OrgEmployee>(employees: readonly E[], excludeId: string | undefined): E[] {
  return employees.filter((e) => isActive(e) && (!excludeId || idOf(e) !== excludeId));
}

export function participantGroups<E extends OrgEmployee>(input: ParticipantInput<E>): { groups: EmployeeGroup<E>[]; count: number } {
  const { employees, departments, teams, roles, query, excludeId, seatHolderIds } = input;
  const candidates = participantCandidates(employees, excludeId);
  const grouping = employeeGroups({ employees: candidates, departments, teams, roles, query });
  const executive = teams.find(isCompanyExecutive);
  const depts = new Map(departments.map((d) => [idOf(d), d]));
  const executiveDept = executive?.department_id ? depts.get(executive.department_id) : undefined;
  if (!executive || !executiveDept || isSystemDepartment(executiveDept) || !seatHolderIds || seatHolderIds.size === 0) return grouping;

  // The roster is drawn from the matches, so a search narrows it too.
  const matches = grouping.groups.flatMap((g) => (g.kind === "department" ? g.sections.flatMap((s) => s.employees) : g.employees));
  const roster = executiveRosterMembers(executive, matches, seatHolderIds);
  if (roster.length === 0) return grouping;
  const deptId = idOf(executiveDept);
  const groups = [...grouping.groups];
  const at = groups.findIndex((g) => g.kind === "department" && g.department && idOf(g.department) === deptId);
  if (at >= 0) {
    const group = groups[at] as Extract<EmployeeGroup<E>, { kind: "department" }>;
    const others = group.sections.filter((s) => !s.team || idOf(s.team) !== idOf(executive));
    groups[at] = { ...group, sections: [{ team: executive, employees: roster }, ...others] };
    return { groups, count: grouping.count };
  }
  // No match of that department otherwise: its group is added in its place.
  const depth = buildOrgHierarchy(employees, teams, departments);
  const rank = (d: OrgDepartment | null) => [d ? (depth.get(idOf(d)) ?? 0) : Number.MAX_SAFE_INTEGER, d?.name ?? ""] as const;
  const [ownDepth, ownName] = rank(executiveDept);
  let place = groups.findIndex((g) => {
    if (g.kind === "unassigned") return true;
    if (g.kind !== "department") return false;
    const [d, n] = rank(g.department);
    return d > ownDepth || (d === ownDepth && n.localeCompare(ownName) > 0);
  });
  if (place < 0) place = groups.length;
  groups.splice(place, 0, { kind: "department", department: executiveDept, sections: [{ team: executive, employees: roster }] });
  return { groups, count: grouping.count };
}
