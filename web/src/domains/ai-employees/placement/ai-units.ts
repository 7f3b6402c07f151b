// Where AI employees stand in the organization: AI Executives, AI heads of
// departments, AI-led teams and the AI lead of a team's AI members. The rules
// keep an AI from ever managing or heading a unit that holds a person; the
// service enforces them too, these only decide what a screen offers. Pure.
import { AI_EXECUTIVE_FOCUSES, EXECUTIVE_TYPE } from "../templates";
import {
  findById,
  idOf,
  isActive,
  isPerson,
  isSystemDepartment,
  type PlacementDepartment,
  type PlacementEmployee,
  type PlacementTeam,
} from "./placement-records";

export type AiExecutiveMode = "heads" | "inside";

export function isAiExecutive(employee: PlacementEmployee | null | undefined): boolean {
  return employee?.kind === "ai" && employee.ai?.template_key === EXECUTIVE_TYPE;
}

const isKnownFocus = (focus: string): boolean => (AI_EXECUTIVE_FOCUSES as readonly string[]).includes(focus);

// An unknown focus falls back to the job title rather than showing a key
// that has no text.
export function aiExecutiveTitle(employee: PlacementEmployee, t: (key: string) => string): string | undefined {
  if (!isAiExecutive(employee)) return undefined;
  const focus = employee.ai?.executive_focus;
  if (focus && isKnownFocus(focus)) return t(`team:aiExecutiveFocusName_${focus}`);
  const title = employee.job_title?.trim();
  return title ? title : t("team:aiTemplateName_executive");
}

export const isCompanyExecutive = (team: PlacementTeam | null | undefined): boolean => team?.executive_scope === "company";

export function aiPlaceableTeams<T extends PlacementTeam>(teams: readonly T[], departments: readonly PlacementDepartment[]): T[] {
  return teams.filter((team) => {
    if (team.is_executive_team || team.is_office) return false;
    const department = findById(departments, team.department_id);
    return !department || !isSystemDepartment(department);
  });
}

export function aiHeadIdOf(
  department: PlacementDepartment | null | undefined,
  employees: readonly PlacementEmployee[],
): string | undefined {
  const headId = department?.head_id;
  if (!headId) return undefined;
  if (department.ai_headed) return headId;
  return findById(employees, headId)?.kind === "ai" ? headId : undefined;
}

export function firstParentDepartmentId(department: PlacementDepartment | null | undefined): string | undefined {
  return department?.parent_department_ids?.[0] || department?.parent_department_id || undefined;
}

function parentIdsOf(department: PlacementDepartment): readonly string[] {
  if (department.parent_department_ids && department.parent_department_ids.length > 0) return department.parent_department_ids;
  return department.parent_department_id ? [department.parent_department_id] : [];
}

// Breadth-first upward, the department itself first; a loop in the parent
// links ends at the first department seen twice.
export function aiHeadAbove(
  department: PlacementDepartment | null | undefined,
  departments: readonly PlacementDepartment[],
  employees: readonly PlacementEmployee[],
): string | undefined {
  const queue: (PlacementDepartment | undefined)[] = [department ?? undefined];
  const visited = new Set<string>();
  while (queue.length > 0) {
    const next = queue.shift();
    if (!next || visited.has(idOf(next))) continue;
    visited.add(idOf(next));
    const head = aiHeadIdOf(next, employees);
    if (head) return head;
    for (const parentId of parentIdsOf(next)) {
      const parent = findById(departments, parentId);
      if (parent) queue.push(parent);
    }
  }
  return undefined;
}

const holdsActivePerson = (teamId: string, employees: readonly PlacementEmployee[]): boolean =>
  employees.some((e) => isPerson(e) && isActive(e) && e.team_id === teamId);

export function isAiLedTeam(team: PlacementTeam | null | undefined, employees: readonly PlacementEmployee[]): boolean {
  if (!team?.manager_id || team.is_executive_team) return false;
  const manager = findById(employees, team.manager_id);
  if (manager?.kind !== "ai" || !isActive(manager)) return false;
  return !holdsActivePerson(idOf(team), employees);
}

export function aiLedTeamIds(teams: readonly PlacementTeam[], employees: readonly PlacementEmployee[]): Set<string> {
  return new Set(teams.filter((team) => isAiLedTeam(team, employees)).map(idOf));
}

export function aiMembersLeadOf(team: PlacementTeam | null | undefined, employees: readonly PlacementEmployee[]): string | undefined {
  if (!team?.ai_lead_id || team.is_executive_team) return undefined;
  const lead = findById(employees, team.ai_lead_id);
  if (!lead || lead.kind !== "ai" || !isActive(lead) || lead.team_id !== idOf(team)) return undefined;
  if (findById(employees, team.manager_id)?.kind === "ai") return undefined;
  return idOf(lead);
}

export function executiveOwnTeam<T extends PlacementTeam>(
  employee: PlacementEmployee,
  teams: readonly T[],
  employees: readonly PlacementEmployee[],
): T | undefined {
  const ownTeam = findById(teams, employee.team_id);
  if (ownTeam?.is_executive_team) return ownTeam;
  const id = idOf(employee);
  const managed = teams.filter((team) => team.manager_id === id && !team.is_executive_team && !team.is_office);
  return managed.length === 1 && isAiLedTeam(managed[0], employees) ? managed[0] : undefined;
}

export function aiExecutiveMode(
  employee: PlacementEmployee,
  teams: readonly PlacementTeam[],
  departments: readonly PlacementDepartment[],
  employees: readonly PlacementEmployee[],
): AiExecutiveMode | undefined {
  if (!isActive(employee) || !isAiExecutive(employee)) return undefined;
  const id = idOf(employee);
  if (departments.some((department) => aiHeadIdOf(department, employees) === id)) return "heads";
  const ownTeam = executiveOwnTeam(employee, teams, employees);
  const department = findById(departments, ownTeam?.department_id);
  if (!ownTeam || !department || isSystemDepartment(department)) return undefined;
  if (department.head_id === id || aiHeadAbove(department, departments, employees)) return undefined;
  return "inside";
}

export function freeAiExecutives<E extends PlacementEmployee>(
  employees: readonly E[],
  departments: readonly PlacementDepartment[],
  teams: readonly PlacementTeam[],
): E[] {
  const leaders = new Set<string>();
  for (const department of departments) if (department.head_id) leaders.add(department.head_id);
  for (const team of teams) if (team.manager_id) leaders.add(team.manager_id);
  const executiveTeams = new Set(teams.filter((team) => team.is_executive_team).map(idOf));
  return employees.filter(
    (e) =>
      e.kind === "ai" &&
      isActive(e) &&
      isAiExecutive(e) &&
      !leaders.has(idOf(e)) &&
      !(e.team_id && executiveTeams.has(e.team_id)),
  );
}
