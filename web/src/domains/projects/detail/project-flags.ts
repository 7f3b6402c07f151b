// Who may do what in the project detail dialog: one flag per tab or
// control, from the permission checks and whether the signed-in employee
// manages the project. Pure.
import { idText } from "../../../api/records/identity";
import { isTeamMemberLevel } from "../../people/permissions/access-levels";
import type { PermissionChecks } from "../../people/permissions/permission-checks";

export type ProjectDetailFlags = {
  details: boolean;
  budgetEdit: boolean;
  assignments: boolean;
  tasks: boolean;
  milestones: boolean;
  notes: boolean;
  files: boolean;
  whiteboard: boolean;
  manage: boolean;
  showBudget: boolean;
  financials: boolean;
};

export function projectDetailFlags(
  checks: Pick<PermissionChecks, "hasEditAny" | "hasViewAny" | "isAtLeast" | "accessLevel">,
  employeeId: string | null | undefined,
  managerId: unknown,
): ProjectDetailFlags {
  const manager = Boolean(employeeId) && idText(managerId) === employeeId;
  const editOrManager = (permission: string) => checks.hasEditAny(permission) || manager;
  const budgetEdit = editOrManager("projects.budget");
  return {
    details: checks.hasEditAny("projects.details"),
    budgetEdit,
    assignments: editOrManager("projects.assignments"),
    tasks: editOrManager("projects.tasks"),
    milestones: editOrManager("projects.milestones"),
    notes: editOrManager("projects.notes"),
    files: editOrManager("projects.files"),
    whiteboard: editOrManager("projects.whiteboard"),
    manage: editOrManager("projects.manage"),
    showBudget: !isTeamMemberLevel(checks.accessLevel) && (budgetEdit || checks.hasViewAny("projects.budget") || manager),
    financials: checks.isAtLeast("mLevelExecutive"),
  };
}
