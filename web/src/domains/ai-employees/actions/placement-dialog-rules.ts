// What the placement dialogs of an AI employee offer and which text a
// refusal shows. Pure.
import { isApiError } from "../../../api/api-error";
import { aiErrorMessageKey } from "../ai-errors";
import { aiPlaceableTeams, isAiExecutive, isAiLedTeam } from "../placement/ai-units";
import { isAiManagerCandidate } from "../placement/ai-candidates";
import {
  findById,
  idOf,
  isActive,
  isSystemDepartment,
  type PlacementDepartment,
  type PlacementEmployee,
  type PlacementTeam,
} from "../placement/placement-records";

export type MovedAi = { id: string; team_id?: string | null };

// An AI Executive moves only to the Executive team of another department
// that a person may head; any other AI to a team it may be placed in.
export function moveTeamOptions<T extends PlacementTeam>(
  ai: MovedAi,
  teams: readonly T[],
  departments: readonly PlacementDepartment[],
  executive: boolean,
): T[] {
  if (!executive) return aiPlaceableTeams(teams, departments).filter((team) => idOf(team) !== ai.team_id);
  const currentDepartment = findById(teams, ai.team_id)?.department_id ?? null;
  return teams.filter((team) => {
    if (!team.is_executive_team || !team.department_id || team.department_id === currentDepartment) return false;
    const department = findById(departments, team.department_id);
    return Boolean(department) && !isSystemDepartment(department!) && !department!.ai_headed;
  });
}

export type ManagedAi = { id: string; reports_to?: string | null; team_id?: string | null };

export type ManagerChoice<E> = { candidates: E[]; narrowed: boolean };

// The active employees the AI may report to; `narrowed` says the rules left
// some of them out, which the dialog explains.
export function managerCandidates<E extends PlacementEmployee>(
  ai: ManagedAi,
  employees: readonly E[],
  teams: readonly PlacementTeam[],
  departments: readonly PlacementDepartment[],
): ManagerChoice<E> {
  const record = findById(employees, ai.id);
  const team = findById(teams, ai.team_id);
  const subjectLeads = Boolean(team) && team!.manager_id === ai.id && isAiLedTeam(team, employees) && !isAiExecutive(record);
  const others = employees.filter((e) => isActive(e) && idOf(e) !== ai.id);
  const candidates = others.filter((e) =>
    isAiManagerCandidate(e, ai.team_id, teams, employees, ai.reports_to, { subjectLeads, departments }),
  );
  return { candidates, narrowed: candidates.length < others.length };
}

function errorCode(error: unknown): string | undefined {
  if (!isApiError(error) || !error.data || typeof error.data !== "object") return undefined;
  const code = (error.data as { code?: unknown }).code;
  return typeof code === "string" ? code : undefined;
}

export function moveTeamErrorKey(error: unknown): string | undefined {
  if (errorCode(error) === "AI_MANAGES_TEAM") return "team:aiErrorLeadMove";
  return aiErrorMessageKey(error);
}

export const AI_MANAGER_ERROR_KEYS: Readonly<Record<string, string>> = {
  AI_MANAGER_UNQUALIFIED: "team:aiHireErrorManager",
  FORBIDDEN_AI_OVER_HUMANS: "team:aiHireErrorOverHumans",
  AI_MANAGER_NOT_LEAD: "team:aiErrorManagerNotLead",
};

export function changeManagerErrorKey(error: unknown): string | undefined {
  const code = errorCode(error);
  return code && Object.hasOwn(AI_MANAGER_ERROR_KEYS, code) ? AI_MANAGER_ERROR_KEYS[code] : undefined;
}

// The text of a failure: its code's text, else the service's message, else
// the dialog's own.
export function failureText(error: unknown, key: string | undefined, t: (key: string) => string, fallback: string): string {
  if (key) return t(key);
  if (error instanceof Error && error.message) return error.message;
  return t(fallback);
}
