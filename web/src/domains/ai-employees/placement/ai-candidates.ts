// Who may stand where next to an AI employee: its manager, a team's manager,
// the seat holders of the company Executive team, the roles it may take and
// the assignees of a support record. Pure.
import type { SelectOption } from "../../../ui/selects/select";
import {
  aiAssigneeErrorKey,
  filterAssignableEmployees,
  isAiEligibleSupportRecord,
  isSupportEngineer,
} from "../support-assignees";
import { TEAM_COORDINATOR_ROLE } from "../templates";
import { aiExecutiveMode, aiHeadIdOf, aiMembersLeadOf, executiveOwnTeam, isAiLedTeam, isCompanyExecutive } from "./ai-units";
import {
  findById,
  idOf,
  isActive,
  isPerson,
  type PlacementDepartment,
  type PlacementEmployee,
  type PlacementTeam,
} from "./placement-records";

// For an AI Executive that heads a department: a person, or the AI head of
// the department above it.
export function isExecutiveManagerCandidate(
  employee: PlacementEmployee,
  departmentAbove: PlacementDepartment | null | undefined,
  employees: readonly PlacementEmployee[],
): boolean {
  if (isPerson(employee)) return true;
  if (!departmentAbove) return false;
  return aiHeadIdOf(departmentAbove, employees) === idOf(employee);
}

export type AiManagerOptions = {
  subjectLeads?: boolean;
  departments?: readonly PlacementDepartment[];
};

// A team an AI Executive working inside a department may lead the team lead
// of: another team of its department that no person manages, holds or has an
// AI lead in.
function isSubjectTeam(team: PlacementTeam, ownTeam: PlacementTeam, employees: readonly PlacementEmployee[]): boolean {
  if (team.department_id !== ownTeam.department_id || idOf(team) === idOf(ownTeam)) return false;
  if (team.is_executive_team || team.is_office || team.ai_lead_id) return false;
  if (team.manager_id && findById(employees, team.manager_id)?.kind !== "ai") return false;
  return !employees.some((e) => isPerson(e) && isActive(e) && e.team_id === idOf(team));
}

export function isAiManagerCandidate(
  candidate: PlacementEmployee,
  teamId: string | null | undefined,
  teams: readonly PlacementTeam[],
  employees: readonly PlacementEmployee[],
  currentManagerId?: string | null,
  options: AiManagerOptions = {},
): boolean {
  const id = idOf(candidate);
  if (isPerson(candidate)) return true;
  if (currentManagerId && currentManagerId === id) return true;
  const team = findById(teams, teamId);
  if (!team) return false;
  if (team.manager_id === id && isAiLedTeam(team, employees)) return true;
  if (aiMembersLeadOf(team, employees) === id) return true;
  if (!options.subjectLeads || !options.departments) return false;
  if (aiExecutiveMode(candidate, teams, options.departments, employees) !== "inside") return false;
  const ownTeam = executiveOwnTeam(candidate, teams, employees);
  return Boolean(ownTeam) && isSubjectTeam(team, ownTeam!, employees);
}

export function isTeamManagerCandidate(employee: PlacementEmployee, currentManagerId?: string | null): boolean {
  if (isPerson(employee)) return true;
  if (employee.ai?.template_key === TEAM_COORDINATOR_ROLE) return true;
  return Boolean(currentManagerId) && idOf(employee) === currentManagerId;
}

export function teamMembersWithSeats<E extends PlacementEmployee>(
  team: PlacementTeam,
  employees: readonly E[],
  seatHolderIds?: readonly string[] | null,
): E[] {
  const teamId = idOf(team);
  const members = employees.filter((e) => e.team_id === teamId);
  if (!isCompanyExecutive(team) || !seatHolderIds || seatHolderIds.length === 0) return members;
  const memberIds = new Set(members.map(idOf));
  const seats = seatHolderIds.filter((id) => !memberIds.has(id)).flatMap((id) => findById(employees, id) ?? []);
  return [...members, ...seats];
}

export type AiRoleChoice = { _id: string; name: string; stock_ai?: boolean };

export function aiRoleOptions(roles: readonly AiRoleChoice[], groupLabels: { ai: string; other: string }): SelectOption[] {
  const option = (role: AiRoleChoice) => ({ value: role._id, label: role.name });
  if (!roles.some((role) => role.stock_ai)) return roles.map(option);
  const stock = roles.filter((role) => role.stock_ai).map((role) => ({ ...option(role), group: groupLabels.ai }));
  const others = roles.filter((role) => !role.stock_ai).map((role) => ({ ...option(role), group: groupLabels.other }));
  return [...stock, ...others];
}

// The support rules were written for the support records first; these are
// the same functions under the names the placement screens use.
export const isAiSupportEngineer = isSupportEngineer;
export const aiMayOpenSupportRecord = isAiEligibleSupportRecord;
export const supportAssigneeCandidates = filterAssignableEmployees;
export const supportAssigneeErrorKey = aiAssigneeErrorKey;
