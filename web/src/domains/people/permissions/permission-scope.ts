// How far the signed-in employee's right on one action reaches, as one of
// four widths, and the filter that applies such a width to rows of other
// people's records. The hook recomputes only when the action or the employee
// record (which carries the permissions) changes.
import { useMemo } from "react";

import { idText } from "../../../api/records/identity";
import { useAuthStore } from "../../../stores/auth-store";
import { permissionChecks, type PermissionChecks, type PermissionSubject } from "./permission-checks";

// Widest first. Not to be confused with the catalogue's grant scopes
// (own_team, other_team, own_dept, other_dept), from which it is derived.
export type PermissionScope = "all" | "own_dept" | "own_team" | "none";

export function permissionScopeOf(checks: Pick<PermissionChecks, "hasView">, action: string): PermissionScope {
  if (checks.hasView(action, "other_dept")) return "all";
  if (checks.hasView(action, "own_dept") || checks.hasView(action, "other_team")) return "own_dept";
  if (checks.hasView(action, "own_team")) return "own_team";
  return "none";
}

export type PermissionScopeAnswer = {
  scope: PermissionScope;
  currentUserId: string;
  currentTeamId: string;
  currentDeptId: string;
};

type ScopeSubject = (PermissionSubject & { id?: unknown }) | null | undefined;

export function permissionScopeAnswer(employee: ScopeSubject, action: string): PermissionScopeAnswer {
  if (!employee) return { scope: "none", currentUserId: "", currentTeamId: "", currentDeptId: "" };
  return {
    scope: permissionScopeOf(permissionChecks(employee), action),
    currentUserId: idText(employee.id),
    currentTeamId: idText(employee.team_id),
    currentDeptId: idText(employee.department_id),
  };
}

export function usePermissionScope(action: string): PermissionScopeAnswer {
  const employee = useAuthStore((s) => s.employee);
  return useMemo(() => permissionScopeAnswer(employee, action), [employee, action]);
}

export type ScopedRow = {
  employeeId?: string | null;
  teamId?: string | null;
  departmentId?: string | null;
  isPersonallyAssigned?: boolean;
};

// An empty id matches nothing: a signed-out user, or one without a team or
// department, does not reach every row that lacks one too.
const sameId = (a: string | null | undefined, b: string) => b !== "" && (a ?? "") === b;

export function filterByPermissionScope<T>(
  rows: readonly T[],
  scope: PermissionScope | "assigned",
  userId: string,
  teamId: string,
  deptId: string,
  describe: (row: T) => ScopedRow,
): T[] {
  if (scope === "all") return [...rows];
  return rows.filter((row) => {
    const d = describe(row);
    const own = Boolean(d.isPersonallyAssigned) || sameId(d.employeeId, userId);
    if (own) return true;
    if (scope === "own_team") return sameId(d.teamId, teamId);
    if (scope === "own_dept") return sameId(d.teamId, teamId) || sameId(d.departmentId, deptId);
    return false;
  });
}
