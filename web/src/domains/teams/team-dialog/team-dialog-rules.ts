// The create and edit team dialogs apart from their screens: the forms, the
// people offered as manager and as their supervisor, the notice about a
// manager who already leads a team, and each way of creating a team written
// as a plan of requests (or as the one approval request that stands for it).
// Pure.
import { z } from "zod";

import type { PlanRequest, RequestPlan } from "../../../lib/request-plan";
import { isTeamManagerCandidate } from "../../ai-employees/placement/ai-candidates";
import {
  departmentHeadOf,
  idOf,
  isActive,
  isAi,
  managedTeam,
  newPersonBody,
  newPersonShape,
  replyId,
  supervisorChoices,
  unassignedDepartment,
  type NewPersonValues,
  type StructureDepartment,
  type StructurePerson,
  type StructureTeam,
} from "../structure/structure-records";

export type ManagerMode = "existing" | "create" | "ai";

const teamName = z.string().trim().min(1, "teamNameRequired");

export const teamFormSchema = z.object({ name: teamName, description: z.string(), manager_id: z.string(), reports_to: z.string() });
export type TeamFormValues = z.infer<typeof teamFormSchema>;

export const newManagerSchema = z.object({
  name: teamName,
  description: z.string(),
  mgr_first_name: newPersonShape.first_name,
  mgr_last_name: newPersonShape.last_name,
  mgr_email: newPersonShape.email,
  mgr_role_id: newPersonShape.role_id,
  reports_to: z.string(),
});
export type NewManagerValues = z.infer<typeof newManagerSchema>;

export const editTeamSchema = z.object({ name: teamName, description: z.string() });
export type EditTeamValues = z.infer<typeof editTeamSchema>;

export const EMPTY_TEAM_FORM: TeamFormValues = { name: "", description: "", manager_id: "", reports_to: "" };
export const EMPTY_NEW_MANAGER: NewManagerValues = { name: "", description: "", mgr_first_name: "", mgr_last_name: "", mgr_email: "", mgr_role_id: "", reports_to: "" };

/**
 * Who may be made the new team's manager: the department's people, then the
 * active people waiting in the unassigned department, of whom only people
 * and AI employees hired as team leads stay; `dropped` says some were left out.
 */
export function managerCandidates<P extends StructurePerson>(
  departmentMembers: readonly P[],
  employees: readonly P[],
  departments: readonly StructureDepartment[],
): { candidates: P[]; dropped: boolean } {
  const pool = departmentMembers.filter(isActive);
  const unassigned = unassignedDepartment(departments);
  if (unassigned) {
    const known = new Set(pool.map(idOf));
    for (const e of employees) if (isActive(e) && e.department_id === idOf(unassigned) && !known.has(idOf(e))) pool.push(e);
  }
  const candidates = pool.filter((e) => isTeamManagerCandidate(e));
  return { candidates, dropped: candidates.length < pool.length };
}

export type ManagerNotice = { kind: "aiLeadsOther"; name: string; team: string } | { kind: "willMove"; team: string } | null;

/** What the dialog says about the chosen manager's present team. */
export function managerNotice(manager: StructurePerson | undefined, existingTeams: readonly StructureTeam[]): ManagerNotice {
  if (!manager) return null;
  const team = managedTeam(idOf(manager), existingTeams);
  if (!team) return null;
  if (isAi(manager)) return { kind: "aiLeadsOther", name: manager.name ?? "", team: team.name ?? "" };
  return { kind: "willMove", team: team.name ?? "" };
}

/** The supervisors offered to the team's manager, and the department head to put first. */
export function managerSupervisors<P extends StructurePerson>(employees: readonly P[], departmentId: string, managerId = ""): { choices: P[]; headId: string | null } {
  const choices = supervisorChoices(employees, managerId);
  const head = departmentHeadOf(departmentId, employees);
  const headId = head && idOf(head) !== managerId && choices.some((c) => idOf(c) === idOf(head)) ? idOf(head) : null;
  return { choices, headId };
}

/** Nothing is sent without a supervisor for a manager the dialog places. */
export function missingSupervisor(mode: ManagerMode, values: { manager_id?: string; reports_to: string }): boolean {
  if (mode === "create") return values.reports_to === "";
  if (mode === "existing") return Boolean(values.manager_id) && values.reports_to === "";
  return false;
}

const teamBody = (values: { name: string; description: string }, departmentId: string) => ({ name: values.name.trim(), description: values.description, department_id: departmentId });

/** The creation in mode "existing" (and "ai", without manager): the team, then the manager's line. */
export function existingManagerPlan(values: TeamFormValues, departmentId: string, withManager = true): RequestPlan {
  const managerId = withManager ? values.manager_id : "";
  return [
    {
      name: "team",
      request: () => ({ method: "POST", path: "/teams", body: { ...teamBody(values, departmentId), ...(managerId ? { manager_id: managerId } : {}) } }),
      produces: { id: "team", from: replyId },
    },
    {
      name: "managerLine",
      when: () => Boolean(managerId && values.reports_to),
      request: () => ({ method: "PATCH", path: `/employees/${managerId}`, body: { reports_to: values.reports_to } }),
    },
  ];
}

export const newManagerPerson = (values: NewManagerValues): NewPersonValues => ({
  first_name: values.mgr_first_name,
  last_name: values.mgr_last_name,
  email: values.mgr_email,
  role_id: values.mgr_role_id,
  reports_to: values.reports_to,
});

/** The creation in mode "create": the team, the new person in it, then the person as its manager. */
export function newManagerPlan(values: NewManagerValues, departmentId: string, now: Date = new Date()): RequestPlan {
  const person = newPersonBody(newManagerPerson(values), now);
  return [
    { name: "team", request: () => ({ method: "POST", path: "/teams", body: teamBody(values, departmentId) }), produces: { id: "team", from: replyId } },
    {
      name: "person",
      request: (ids) => ({ method: "POST", path: `/teams/${ids.team}/members`, body: person }),
      produces: { id: "person", from: replyId, optional: true },
    },
    { name: "manager", when: (ids) => Boolean(ids.person), request: (ids) => ({ method: "PATCH", path: `/teams/${ids.team}`, body: { manager_id: ids.person } }) },
  ];
}

export type ApprovalFiling = { entityId: string; payload: Record<string, unknown>; target: string };

/**
 * The approval request standing for a creation in mode "existing": the team
 * and its manager, and the manager's new line, which the approved creation
 * alone would not set.
 */
export function createTeamApproval(values: TeamFormValues, departmentId: string): ApprovalFiling {
  return {
    entityId: departmentId,
    payload: {
      ...teamBody(values, departmentId),
      ...(values.manager_id ? { manager_id: values.manager_id } : {}),
      ...(values.manager_id && values.reports_to ? { manager_reports_to: values.reports_to } : {}),
    },
    target: "POST /teams",
  };
}

export function editTeamRequest(teamId: string, values: EditTeamValues): PlanRequest {
  // An emptied description is sent as "" so that it is cleared.
  return { method: "PATCH", path: `/teams/${teamId}`, body: { name: values.name.trim(), description: values.description } };
}

