// Which actions a viewer gets on one team of the department's teams table,
// in menu order. Pure: the facts come from the permissions, the access scope
// and the approval gates of team deletion and manager change.
import type { ApprovalBand } from "../../../domains/people/approval-gate/approval-band";

export type TeamRowAction =
  | "viewMembers"
  | "manageMembers"
  | "manageExecutives"
  | "transferMember"
  | "transferExecutive"
  | "editDetails"
  | "changeManager"
  | "chooseManager"
  | "deleteTeam"
  | "requestManagerChange"
  | "requestDeletion";

export type TeamRowFacts = {
  isExecutive: boolean;
  isOffice: boolean;
  hasManager: boolean;
  mayManageTeam: boolean;
  inScope: boolean;
  deleteBand: ApprovalBand;
  // The gate lacks the permission but lets the viewer ask.
  asksDeletion: boolean;
  asksManagerChange: boolean;
};

export function teamRowActions(f: TeamRowFacts): TeamRowAction[] {
  if (f.isOffice) return f.mayManageTeam ? ["editDetails"] : [];
  const actions: TeamRowAction[] = [];
  if (!f.mayManageTeam) {
    actions.push("viewMembers");
    if (f.isExecutive || !f.inScope) return actions;
    if (f.asksManagerChange) actions.push("requestManagerChange");
    if (f.asksDeletion) actions.push("requestDeletion");
    return actions;
  }
  actions.push(f.isExecutive ? "manageExecutives" : "manageMembers");
  actions.push(f.isExecutive ? "transferExecutive" : "transferMember", "editDetails");
  if (f.isExecutive) return actions;
  actions.push(f.hasManager ? "changeManager" : "chooseManager");
  // Nothing is deleted, nor asked to be, by a viewer the gate leaves out.
  if (f.deleteBand !== "hidden") actions.push("deleteTeam");
  return actions;
}
