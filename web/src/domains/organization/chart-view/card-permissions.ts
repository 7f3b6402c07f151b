// Which card buttons the signed-in user may use, and whether a clicked
// action may run. The cards hide what is refused, and the click is checked
// again, so a button that slipped through still sends nothing. Pure.
import type { PermissionChecks } from "../../people/permissions/permission-checks";

export const ORG_ACTION_PERMISSIONS: Readonly<Record<string, string>> = {
  "emp-personal-details": "employees.edit",
  "emp-edit-details": "employees.edit",
  "emp-permissions": "roles.permissions",
  "emp-performance": "employees.performance",
  "emp-change-role": "employees.role",
  "emp-change-seniority": "employees.seniority",
  "emp-change-comp": "employees.salary",
  "emp-change-reporting": "employees.reporting",
  "emp-transfer": "employees.transfer",
  "emp-remove": "employees.remove",
  "edit-dept": "dept_teams.details",
  "delete-dept": "dept_teams.management",
  "add-team": "dept_teams.add_rights",
  "edit-team": "dept_teams.details",
  "change-team-manager": "dept_teams.management",
  "change-dept-head": "dept_teams.management",
  "add-member": "employees.add",
  "delete-team": "dept_teams.remove_rights",
};

// The actions that read a person rather than change them: they need the
// right, not a rank above the person.
const WITHOUT_RANK = new Set(["emp-personal-details", "emp-performance"]);

export type Checks = Pick<PermissionChecks, "hasEditScoped" | "hasViewAny" | "canManageEmployee">;

export type CardPerson = { id: string; teamId: string | null; departmentId: string | null; accessLevel: number | string | undefined };

export function personCardPermissions(checks: Checks, person: CardPerson, userId: string | null): Record<string, boolean> {
  const mayManage = checks.canManageEmployee({ team_id: person.teamId, department_id: person.departmentId, access_level: person.accessLevel });
  const out: Record<string, boolean> = {};
  for (const [action, permission] of Object.entries(ORG_ACTION_PERMISSIONS)) {
    if (!action.startsWith("emp-")) continue;
    out[action] = checks.hasEditScoped(permission, person.teamId, person.departmentId) && (WITHOUT_RANK.has(action) || mayManage);
  }
  out["emp-performance"] = checks.hasViewAny("employees.performance");
  if (userId && person.id === userId) out["emp-remove"] = false;
  return out;
}

export type ActionScope = { teamId: string | null; departmentId: string | null };

// True when the action has no permission of its own or the user holds it in
// the clicked card's scope.
export function mayRunAction(checks: Checks, action: string, scope: ActionScope): boolean {
  if (action === "emp-performance") return checks.hasViewAny("employees.performance");
  const permission = ORG_ACTION_PERMISSIONS[action];
  if (!permission) return true;
  return checks.hasEditScoped(permission, scope.teamId, scope.departmentId);
}
