// The permission decisions for one signed-in employee, as plain functions of
// the employee record. `usePermissions` wraps them for components; other code
// (route tables, tests) can call `permissionChecks` directly. The owner passes
// every check. Pure, safe anywhere.
import {
  accessLevelName,
  accessLevelNumber,
  ACCESS_LEVEL_NAMES,
  type AccessLevelName,
} from "./access-levels";
import { PERMISSION_SCOPES, permissionKey, type PermissionMap, type PermissionScope } from "./catalog";
import { PERMISSION_PRESETS, PRESET_BY_ACCESS_LEVEL } from "./presets";

export type PermissionSubject = {
  access_level?: unknown;
  effective_permissions?: unknown;
  custom_permissions?: unknown;
  team_id?: string | null;
  department_id?: string | null;
};

export type ManagedEmployee = { team_id?: string | null; department_id?: string | null; access_level?: unknown };
export type ManagedTeam = { id?: string | null; department_id?: string | null; is_executive_team?: boolean };

// Keeps only the grants the checks understand; anything else counts as none.
function asPermissionMap(value: unknown): PermissionMap | null {
  if (value == null || typeof value !== "object" || Array.isArray(value)) return null;
  const map: PermissionMap = {};
  for (const [k, v] of Object.entries(value)) if (v === "view" || v === "edit") map[k] = v;
  return map;
}

export function permissionsInForce(employee: PermissionSubject | null | undefined): PermissionMap {
  if (!employee) return {};
  const taken =
    employee.effective_permissions != null
      ? asPermissionMap(employee.effective_permissions)
      : asPermissionMap(employee.custom_permissions);
  if (taken && Object.keys(taken).length > 0) return taken;
  const level = accessLevelNumber(employee.access_level);
  const preset = level == null ? undefined : PRESET_BY_ACCESS_LEVEL[level];
  return preset ? PERMISSION_PRESETS[preset].permissions : {};
}

export type PermissionChecks = ReturnType<typeof permissionChecks>;

export function permissionChecks(employee: PermissionSubject | null | undefined) {
  const map = permissionsInForce(employee);
  const level = accessLevelName(employee?.access_level);
  const ownLevel = accessLevelNumber(employee?.access_level);
  const isCeo = level === "ceo";
  const ownTeam = employee?.team_id ?? "";
  const ownDept = employee?.department_id ?? "";

  const hasView = (action: string, scope: PermissionScope) => {
    if (isCeo) return true;
    const v = map[permissionKey(action, scope)];
    return v === "view" || v === "edit";
  };
  const hasEdit = (action: string, scope: PermissionScope) => isCeo || map[permissionKey(action, scope)] === "edit";
  const hasViewAny = (action: string) => isCeo || PERMISSION_SCOPES.some((s) => hasView(action, s));
  const hasEditAny = (action: string) => isCeo || PERMISSION_SCOPES.some((s) => hasEdit(action, s));
  const viewAnyOf = (...actions: string[]) => actions.some(hasViewAny);
  const editAnyOf = (...actions: string[]) => actions.some(hasEditAny);

  const hasEditScoped = (action: string, teamId?: string | null, departmentId?: string | null) => {
    if (isCeo) return true;
    if (teamId && teamId === ownTeam) return hasEdit(action, "own_team");
    if (departmentId && departmentId === ownDept) return hasEdit(action, "other_team") || hasEdit(action, "own_dept");
    return hasEdit(action, "other_dept");
  };

  const canManageEmployee = (target: ManagedEmployee | null | undefined, action?: string) => {
    if (isCeo) return true;
    if (!target) return false;
    if (action && !hasEditScoped(action, target.team_id, target.department_id)) return false;
    const targetLevel = accessLevelNumber(target.access_level);
    if (targetLevel == null || ownLevel == null) return false;
    return targetLevel >= ownLevel;
  };

  const canManageTeam = (team: ManagedTeam | null | undefined) => {
    if (isCeo) return true;
    if (!team) return false;
    if (!hasEditScoped("dept_teams.management", team.id, team.department_id)) return false;
    return !team.is_executive_team || ownLevel === 1 || ownLevel === 2;
  };

  const isAtLeast = (required: AccessLevelName) => {
    if (!level) return false;
    const have = ACCESS_LEVEL_NAMES.indexOf(level);
    const need = ACCESS_LEVEL_NAMES.indexOf(required);
    return have >= 0 && need >= 0 && have >= need;
  };

  const SUPPORT = ["support.incidents", "support.change_requests", "support.tickets"];
  return {
    hasView,
    hasEdit,
    hasViewAny,
    hasEditAny,
    hasEditScoped,
    canManageEmployee,
    canManageTeam,
    canViewTeams: () => isCeo || hasView("dept_teams.management", "own_team") || hasView("dept_teams.management", "other_team"),
    canViewDepartments: () =>
      isCeo || hasView("dept_teams.management", "own_dept") || hasView("dept_teams.management", "other_dept"),
    canViewOrganization: () => hasView("dept_teams.management", "other_dept"),
    canManageRoles: () => viewAnyOf("roles.manage"),
    canViewProjects: () => viewAnyOf("projects.details"),
    canManageTasks: () => editAnyOf("projects.tasks"),
    canViewShifts: () => viewAnyOf("shifts.employee_shifts"),
    canViewSchedule: () => viewAnyOf("shifts.events"),
    canViewClients: () => viewAnyOf("clients.manage"),
    canViewBilling: () => viewAnyOf("billing.invoices", "billing.transactions"),
    canViewPayroll: () => viewAnyOf("payroll.company"),
    canViewExpenses: () => viewAnyOf("expenses.vendor_bills", "expenses.operating", "expenses.assets"),
    canViewProfit: () => viewAnyOf("profit.view"),
    canViewGoals: () => viewAnyOf("goals.manage"),
    canManageSupport: () => editAnyOf(...SUPPORT),
    canViewSupport: () => viewAnyOf(...SUPPORT),
    canEditWorkspaceSettings: () => editAnyOf("workspace_settings.general"),
    canManageHolidays: () => editAnyOf("workspace_settings.holidays"),
    canManageLeaveTypes: () => editAnyOf("workspace_settings.leave_types"),
    canManageTermination: () => editAnyOf("workspace_settings.termination"),
    canManageApprovals: () => editAnyOf("approvals.manage"),
    canViewOrgAwards: () => viewAnyOf("awards.org_view"),
    canEditClassificationRules: () => editAnyOf("classification_rules.edit"),
    accessLevel: level,
    isAtLeast,
    effectivePermissions: map,
    isCeo,
  };
}
