// Which actions a department's team offers one viewer, as a pure function of
// the viewer's rank, rights and the approval gates' bands: the department
// teams dialog and the department page's teams view ask here, each with its
// own order. A team member (rank 5) sees no structure action, and an action
// whose gate is in band `hidden` is never offered, so nothing can be sent
// for it.
import type { ApprovalBand } from "../../people/approval-gate/approval-band";
import { storedLevel } from "../../people/approval-gate/approval-band";

export type TeamAction = "performance" | "members" | "transfer" | "edit" | "manager" | "delete" | "requestManager" | "requestDelete";

export type TeamKind = "executive" | "office" | "plain";

export type TeamShape = { is_executive_team?: boolean | null; is_office?: boolean | null; manager_id?: unknown };

export type GateFacts = { band: ApprovalBand; hasPermission: boolean; canRequest: boolean };

export type TeamGates = { delete: GateFacts; changeManager: GateFacts };

// The office team (the AI head's own team) may also be flagged as the
// Executive team; its rules are the office's.
export function teamKindOf(team: TeamShape): TeamKind {
  if (team.is_office) return "office";
  return team.is_executive_team ? "executive" : "plain";
}

const hasManager = (team: TeamShape) => team.manager_id !== null && team.manager_id !== undefined && team.manager_id !== "";

// A viewer without a readable rank counts as a team member.
export function seesStructure(viewerLevel: unknown): boolean {
  const level = storedLevel(viewerLevel);
  return level !== null && level < 5;
}

const offered = (gate: GateFacts) => gate.band !== "hidden";
const requestable = (gate: GateFacts) => !gate.hasPermission && gate.canRequest && gate.band === "request";

// The department's rights in any scope, as the department teams dialog
// reads them.
export type DepartmentRights = {
  addTeams: boolean;
  editDetails: boolean;
  manage: boolean;
  removeTeams: boolean;
  manageMembers: boolean;
};

export type DialogFacts = { viewerLevel: unknown; rights: DepartmentRights; gates: TeamGates };

export function dialogTeamActions(team: TeamShape, f: DialogFacts): TeamAction[] {
  const kind = teamKindOf(team);
  const out: TeamAction[] = [];
  if (f.rights.manageMembers) out.push("members");
  if (!seesStructure(f.viewerLevel)) return out;
  if (f.rights.manage && kind !== "office") out.push("transfer");
  if (f.rights.editDetails) out.push("edit");
  if (f.rights.manage && kind === "plain" && offered(f.gates.changeManager)) out.push("manager");
  if (f.rights.removeTeams && kind === "plain" && offered(f.gates.delete)) out.push("delete");
  return out;
}

// The members dialog opened from the department teams dialog is read-only
// for an office team and for a team member.
export function dialogMembersReadOnly(team: TeamShape, viewerLevel: unknown): boolean {
  return teamKindOf(team) === "office" || !seesStructure(viewerLevel);
}

export type ViewFacts = { viewerLevel: unknown; mayManageTeam: boolean; inScope: boolean; gates: TeamGates };

export function viewTeamActions(team: TeamShape, f: ViewFacts): TeamAction[] {
  const kind = teamKindOf(team);
  const manages = f.mayManageTeam && seesStructure(f.viewerLevel);
  const out: TeamAction[] = ["performance"];
  if (kind === "office") return manages ? [...out, "edit"] : out;
  out.push("members");
  if (manages) {
    out.push("transfer", "edit");
    if (kind === "plain" && offered(f.gates.changeManager)) out.push("manager");
    if (kind === "plain" && offered(f.gates.delete)) out.push("delete");
    return out;
  }
  if (kind === "executive" || !f.inScope || !seesStructure(f.viewerLevel)) return out;
  if (requestable(f.gates.changeManager)) out.push("requestManager");
  if (requestable(f.gates.delete)) out.push("requestDelete");
  return out;
}

// The members action's label key (department texts).
export function membersLabelKey(team: TeamShape, mayManage: boolean): string {
  const kind = teamKindOf(team);
  if (kind === "office" || !mayManage) return "actionViewMembers";
  return kind === "executive" ? "actionManageExecutives" : "actionManageMembers";
}

export function transferLabelKey(team: TeamShape): string {
  return teamKindOf(team) === "executive" ? "actionTransferExecutive" : "actionTransferMember";
}

export function managerLabelKey(team: TeamShape): string {
  return hasManager(team) ? "actionChangeManager" : "actionChooseManager";
}

// The department-head button: offered to a viewer who may manage the
// structure when the department has an Executive team; its label says
// whether a head is there to change.
export function headButton(executiveTeam: TeamShape | undefined, mayManage: boolean, viewerLevel: unknown, changeManager: GateFacts): "change" | "choose" | null {
  if (!executiveTeam || !mayManage || !seesStructure(viewerLevel) || !offered(changeManager)) return null;
  return hasManager(executiveTeam) ? "change" : "choose";
}

export function mayAddTeam(right: boolean, viewerLevel: unknown): boolean {
  return right && seesStructure(viewerLevel);
}

// The first Executive team of a department's teams.
export function executiveTeamOf<T extends TeamShape>(teams: readonly T[]): T | undefined {
  return teams.find((t) => t.is_executive_team === true);
}
