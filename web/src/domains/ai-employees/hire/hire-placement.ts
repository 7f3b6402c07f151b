// The placement of an AI employee hired into a team: the leadership option
// in force, whom it may report to, the manager a team's AI lead brings with
// it (and gives back when the team changes again), and the access-role text
// of a team lead or AI Executive. Pure.
import type { AiLeadAccess, AiLeadProposal, AssignableAiRole } from "../../../api/records/ai-employees";
import { isAiManagerCandidate } from "../placement/ai-candidates";
import { aiMembersLeadOf, isAiLedTeam } from "../placement/ai-units";
import { findById, idOf, isPerson, type PlacementDepartment, type PlacementEmployee, type PlacementTeam } from "../placement/placement-records";
import type { LeadOption } from "./hire-body";

export const AI_LEAD_REASON_KEYS: Readonly<Record<string, string>> = {
  AI_TEAM_HAS_AI_LEAD: "team:aiLeadReasonHasLead",
  AI_TEAM_LED_BY_AI: "team:aiLeadReasonAiLed",
  TEAM_MANAGER_UNQUALIFIED: "team:aiLeadReasonManagerUnqualified",
  NO_QUALIFIED_PERSON: "team:aiLeadReasonNoQualified",
};

// The proposal's option when the user's choice is that option, else none.
export function leadOptionInForce(choice: LeadOption, proposal: AiLeadProposal | null | undefined): LeadOption {
  const offered = proposal?.option;
  return offered && choice === offered ? offered : "none";
}

export type ManagerChoices<E> = { candidates: E[]; locked: boolean };

export function teamManagerCandidates<E extends PlacementEmployee>(args: {
  activeEmployees: readonly E[];
  teamId: string;
  teams: readonly PlacementTeam[];
  departments: readonly PlacementDepartment[];
  currentManagerId: string;
  inForce: LeadOption;
  proposal: AiLeadProposal | null | undefined;
}): ManagerChoices<E> {
  const { activeEmployees, teamId, teams, departments, currentManagerId, inForce, proposal } = args;
  if (inForce === "ai_members" && proposal?.source === "team_manager") {
    return { candidates: activeEmployees.filter((e) => idOf(e) === proposal.reports_to), locked: true };
  }
  if (inForce === "ai_members") return { candidates: activeEmployees.filter(isPerson), locked: false };
  const options = inForce === "team" ? { subjectLeads: true, departments } : {};
  return {
    candidates: activeEmployees.filter((e) => isAiManagerCandidate(e, teamId, teams, activeEmployees, currentManagerId, options)),
    locked: false,
  };
}

// The AI that leads a team's AI employees: the manager of an AI-led team,
// else the AI lead of its AI members.
export function aiLeadOfTeam(team: PlacementTeam | undefined, employees: readonly PlacementEmployee[]): string | undefined {
  if (!team) return undefined;
  if (isAiLedTeam(team, employees)) return team.manager_id ?? undefined;
  return aiMembersLeadOf(team, employees);
}

export type LeadMemory = { teamId: string; leadId: string; previous: string } | null;

// The manager and the memory once the chosen team became `teamId`.
export function managerForTeam(
  state: { reportsTo: string; memory: LeadMemory },
  teamId: string,
  teams: readonly PlacementTeam[],
  employees: readonly PlacementEmployee[],
): { reportsTo: string; memory: LeadMemory } {
  let reportsTo = state.reportsTo;
  if (state.memory && state.memory.teamId !== teamId && reportsTo === state.memory.leadId) reportsTo = state.memory.previous;
  if (state.memory?.teamId === teamId) return { reportsTo, memory: state.memory };
  const lead = aiLeadOfTeam(findById(teams, teamId), employees);
  if (!lead) return { reportsTo, memory: null };
  return { reportsTo: lead, memory: { teamId, leadId: lead, previous: reportsTo } };
}

export type AccessText = { key: string; values: { role: string; lead: string } };

export function accessRoleText(
  access: AiLeadAccess | null | undefined,
  executive: boolean,
  inForce: LeadOption,
  created: string,
): AccessText | null {
  if (!access?.role) return null;
  const role = `${access.role.name ?? ""}${access.role.created ? ` ${created}` : ""}`;
  const lead = access.lead_role?.name ?? "";
  if (!access.lead_role) return { key: "team:aiRoleAccessKeeps", values: { role, lead } };
  return { key: executive || inForce !== "none" ? "team:aiRoleAccessNow" : "team:aiRoleAccessLater", values: { role, lead } };
}

export const preferredRoleId = (roles: readonly AssignableAiRole[] | null | undefined): string =>
  (roles ?? []).find((r) => r.preferred)?._id ?? "";
