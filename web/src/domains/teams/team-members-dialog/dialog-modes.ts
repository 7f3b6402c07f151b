// What the team members dialog derives from its team and the lists: the
// executive, company-executive and office modes, the people who may stand
// in "Reports To" without being members, the order of the rows, the title
// and which header buttons show. Pure.
import { entityId, idText } from "../../../api/records/identity";
import { isCompanyExecutive } from "../../ai-employees/placement/ai-units";
import { seniorityWord } from "../../people/seniority-words";

export type DialogTeam = { id: string; name?: string; department_id?: string | null; manager_id?: string | null };
export type ListedTeam = {
  id?: string;
  _id?: string;
  department_id?: string | null;
  is_executive_team?: boolean;
  is_office?: boolean;
  executive_scope?: unknown;
};
export type DialogPerson = { id?: string; _id?: string; name?: string; email?: string; team_id?: string | null; reports_to?: string | null; kind?: string };

export type DialogModes = { executive: boolean; companyExecutive: boolean; office: boolean; executiveTeamId: string };

export function dialogModes(team: DialogTeam, departmentTeams: readonly ListedTeam[]): DialogModes {
  const listed = departmentTeams.find((t) => entityId(t) === team.id);
  const executiveTeam = departmentTeams.find((t) => t.is_executive_team && (!team.department_id || idText(t.department_id) === team.department_id));
  return {
    executive: listed?.is_executive_team === true,
    companyExecutive: listed !== undefined && isCompanyExecutive(listed),
    office: listed?.is_office === true,
    executiveTeamId: executiveTeam ? entityId(executiveTeam) : "",
  };
}

// In the executive mode the executives of other departments; otherwise the
// members of the department's executive team.
export function outsideManagers(
  modes: DialogModes,
  members: readonly DialogPerson[],
  executiveMembers: readonly DialogPerson[],
  activeEmployees: readonly DialogPerson[],
  allTeams: readonly ListedTeam[],
): DialogPerson[] {
  if (!modes.executive) return [...executiveMembers];
  const memberIds = new Set(members.map(entityId));
  const executiveTeams = new Set(allTeams.filter((t) => t.is_executive_team).map(entityId));
  return activeEmployees.filter((e) => executiveTeams.has(idText(e.team_id)) && !memberIds.has(entityId(e)));
}

export function orderedMembers<T extends DialogPerson>(members: readonly T[], managerId: string | null | undefined): T[] {
  const manager = managerId ? members.find((m) => entityId(m) === managerId) : undefined;
  return manager ? [manager, ...members.filter((m) => m !== manager)] : [...members];
}

export function reportsToName(member: DialogPerson, members: readonly DialogPerson[], outside: readonly DialogPerson[]): string {
  const id = idText(member.reports_to);
  if (!id) return "--";
  const found = members.find((m) => entityId(m) === id) ?? outside.find((m) => entityId(m) === id);
  return found?.name || found?.email || "--";
}

export function seniorityLabel(level: unknown, t: (key: string) => string): string {
  if (typeof level !== "string" || !level.trim()) return "--";
  return seniorityWord(level, t, { namespace: "department", anyCase: true });
}

export function dialogTitleKey(readOnly: boolean, executive: boolean): string {
  if (readOnly) return "department:teamMembersTitle";
  return executive ? "team:manageExecutivesTitle" : "team:manageMembersTitle";
}

export type HeaderFacts = { readOnly: boolean; aiHeaded: boolean; canHire: boolean; mayAddSomewhere: boolean; aiLed: boolean };

// Hire shows for a plain team or the company's executive team, read-only or
// not; add only for a team the viewer may change that no AI leads.
export function headerButtons(modes: DialogModes, f: HeaderFacts): { hire: "plain" | "executive" | null; add: "member" | "executive" | null } {
  const hire = !f.canHire ? null : modes.companyExecutive ? "executive" : !modes.executive && !modes.office ? "plain" : null;
  const add = !f.readOnly && !f.aiHeaded && f.mayAddSomewhere && !f.aiLed ? (modes.executive ? "executive" : "member") : null;
  return { hire, add };
}
