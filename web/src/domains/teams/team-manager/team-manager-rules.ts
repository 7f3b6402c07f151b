// The team manager dialog apart from its screen: whom it offers as the
// team's manager, and the change written as a plan of requests. On an
// Executive team the manager is the department's head, so the plan also
// sets the department's head and the head flags, one request after the
// other (team, department, new head, then clearing the others), so that the
// department never has two heads or none while it runs. Pure.
import { z } from "zod";

import type { RequestPlan } from "../../../lib/request-plan";
import { isTeamManagerCandidate } from "../../ai-employees/placement/ai-candidates";
import { isAiLedTeam } from "../../ai-employees/placement/ai-units";
import type { ApprovalFiling } from "../team-dialog/team-dialog-rules";
import { idOf, isActive, isAi, newPersonBody, newPersonShape, replyId, type NewPersonValues, type StructurePerson, type StructureTeam } from "../structure/structure-records";

export const managerChoiceSchema = z.object({ manager_id: z.string().min(1, "pleaseSelectAnEmployee"), reports_to: z.string() });
export type ManagerChoiceValues = z.infer<typeof managerChoiceSchema>;

export const newPersonSchema = z.object(newPersonShape);
export const EMPTY_NEW_PERSON: NewPersonValues = { first_name: "", last_name: "", email: "", role_id: "", reports_to: "" };

export type ManagedTeam = StructureTeam & { id: string };

export type ManagerCandidates<P> = { candidates: P[]; dropped: boolean; aiHasPeople: boolean; aiLed: boolean };

/**
 * Whom the dialog offers: an AI-led team (or one of AI members only) may be
 * handed to a person of the department who leads nothing yet; any other
 * team is led by one of its own people.
 */
export function teamManagerCandidates<P extends StructurePerson>(
  team: ManagedTeam,
  departmentMembers: readonly P[],
  employees: readonly P[],
  existingTeams: readonly StructureTeam[],
): ManagerCandidates<P> {
  const active = employees.filter(isActive);
  const aiLed = isAiLedTeam(team, active);
  const members = departmentMembers.filter((e) => e.team_id === team.id);
  const aiOnly = members.length > 0 && members.every(isAi);
  const executiveTeams = new Set(existingTeams.filter((t) => t.is_executive_team).map(idOf));
  const pool =
    aiLed || aiOnly
      ? [
          ...members,
          ...departmentMembers.filter((e) => !isAi(e) && e.team_id !== team.id && e.is_department_head !== true && !executiveTeams.has(e.team_id ?? "")),
        ]
      : members.filter((e) => !isAi(e));
  const candidates = pool.filter((e) => isTeamManagerCandidate(e, team.manager_id));
  return { candidates, dropped: candidates.length < pool.length, aiHasPeople: !(aiLed || aiOnly) && members.some(isAi), aiLed };
}

export type ManagerChange = {
  team: ManagedTeam;
  headMode: boolean;
  managerId: string;
  /** The chosen head's supervisor, "" for top level; sent only when the head changes. */
  reportsTo: string;
  employees: readonly StructurePerson[];
};

const headChanges = (change: ManagerChange) => change.managerId !== (change.team.manager_id ?? "");

/** The change in mode "existing": the team's manager, and in head mode the department's head and flags, in order. */
export function managerChangePlan(change: ManagerChange): RequestPlan {
  const { team, managerId } = change;
  const plan: RequestPlan = [{ name: "setManager", request: () => ({ method: "PATCH", path: `/teams/${team.id}`, body: { manager_id: managerId } }) }];
  const departmentId = team.department_id;
  if (!change.headMode || !departmentId) return plan;
  const others = change.employees.filter((e) => isActive(e) && e.department_id === departmentId && e.is_department_head === true && idOf(e) !== managerId);
  return [
    ...plan,
    { name: "department", request: () => ({ method: "PATCH", path: `/departments/${departmentId}`, body: { head_id: managerId } }) },
    {
      name: "head",
      request: () => ({
        method: "PATCH",
        path: `/employees/${managerId}`,
        body: { is_department_head: true, ...(headChanges(change) ? { reports_to: change.reportsTo || null } : {}) },
      }),
    },
    ...others.map((other) => ({
      name: `unflag:${idOf(other)}`,
      request: () => ({ method: "PATCH" as const, path: `/employees/${idOf(other)}`, body: { is_department_head: false } }),
    })),
  ];
}

/** The approval request standing for the whole change of mode "existing". */
export function managerChangeApproval(change: ManagerChange): ApprovalFiling {
  const departmentId = change.team.department_id;
  const head = change.headMode && departmentId ? { department_id: departmentId, head_id: change.managerId, ...(headChanges(change) ? { reports_to: change.reportsTo || null } : {}) } : {};
  return { entityId: change.team.id, payload: { manager_id: change.managerId, ...head }, target: `PATCH /teams/${change.team.id}` };
}

/** The change in mode "create": the person made in the team, then the person as its manager. */
export function newManagerForTeamPlan(teamId: string, values: NewPersonValues, now: Date = new Date()): RequestPlan {
  const body = newPersonBody(values, now);
  return [
    { name: "person", request: () => ({ method: "POST", path: `/teams/${teamId}/members`, body }), produces: { id: "person", from: replyId, optional: true } },
    { name: "manager", when: (ids) => Boolean(ids.person), request: (ids) => ({ method: "PATCH", path: `/teams/${teamId}`, body: { manager_id: ids.person } }) },
  ];
}

export type ManagerTexts = { title: string; description: string };

export function managerTexts(headMode: boolean, hasManager: boolean): ManagerTexts {
  if (headMode) return hasManager ? { title: "changeDeptHeadTitle", description: "changeDeptHeadDesc" } : { title: "chooseDeptHeadTitle", description: "chooseDeptHeadDesc" };
  return hasManager ? { title: "changeManagerTitle", description: "changeManagerDesc" } : { title: "chooseManagerTitle", description: "chooseManagerDesc" };
}
