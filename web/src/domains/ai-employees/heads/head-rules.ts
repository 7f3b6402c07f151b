// When a department's AI head may be replaced or an AI Executive appointed,
// and which AI Executives may take a seat on an Executive team. Pure.
import { aiExecutiveMode, aiHeadIdOf, freeAiExecutives } from "../placement/ai-units";
import {
  idOf,
  isPerson,
  isSystemDepartment,
  type PlacementDepartment,
  type PlacementEmployee,
  type PlacementTeam,
} from "../placement/placement-records";

export type HeadRights = { managesDepartments: boolean; mayHireExecutive: boolean };

export type OrgLists = {
  employees: readonly PlacementEmployee[];
  teams: readonly PlacementTeam[];
  departments: readonly PlacementDepartment[];
};

export function mayReplaceAiHead(department: PlacementDepartment, lists: OrgLists, rights: HeadRights): boolean {
  return rights.managesDepartments && Boolean(aiHeadIdOf(department, lists.employees));
}

// A department an AI Executive may head holds no person at all (a former
// one counts too) and has no leader yet.
export function mayAppointAiHead(department: PlacementDepartment, lists: OrgLists, rights: HeadRights): boolean {
  if (!rights.managesDepartments || isSystemDepartment(department) || department.head_id) return false;
  const id = idOf(department);
  const hasFree = freeAiExecutives(lists.employees, lists.departments, lists.teams).length > 0;
  if (!hasFree && !rights.mayHireExecutive) return false;
  if (lists.teams.some((team) => team.department_id === id && team.is_executive_team && team.manager_id)) return false;
  return !lists.employees.some((e) => isPerson(e) && e.department_id === id);
}

export type AiSeatHolder = { id?: unknown; _id?: unknown; name?: string; job_title?: string; department_id?: string | null };

export function seatCandidates<E extends PlacementEmployee>(
  employees: readonly E[],
  seats: readonly AiSeatHolder[],
  teams: readonly PlacementTeam[],
  departments: readonly PlacementDepartment[],
): E[] {
  const seated = new Set(seats.map(idOf));
  return employees.filter((e) => !seated.has(idOf(e)) && aiExecutiveMode(e, teams, departments, employees) === "heads");
}
