// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";

import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { filterByPermissionScope, permissionScopeAnswer, usePermissionScope, type ScopedRow } from "./permission-scope";

const ACTION = "goals.manage";
const withGrants = (grants: Record<string, "view" | "edit">) => ({
  id: "e1",
  access_level: 4,
  team_id: "t1",
  department_id: "d1",
  effective_permissions: { "other.action.other_dept": "edit", ...grants },
});

describe("permission scope", () => {
  it.each<[string, Record<string, "view" | "edit">, string]>([
    ["view in other_dept", { "goals.manage.other_dept": "view" }, "all"],
    ["edit in other_dept and own_team", { "goals.manage.other_dept": "edit", "goals.manage.own_team": "edit" }, "all"],
    ["only other_team", { "goals.manage.other_team": "edit" }, "own_dept"],
    ["only own_dept", { "goals.manage.own_dept": "view" }, "own_dept"],
    ["only own_team", { "goals.manage.own_team": "view" }, "own_team"],
    ["nothing on this action", {}, "none"],
  ])("%s gives %s", (_name, grants, scope) => {
    expect(permissionScopeAnswer(withGrants(grants), ACTION).scope).toBe(scope);
  });

  it("gives the owner every action in full and the ids of the record", () => {
    expect(permissionScopeAnswer({ id: "o1", access_level: 1, team_id: "t9", department_id: "d9" }, "shifts.events")).toEqual({
      scope: "all",
      currentUserId: "o1",
      currentTeamId: "t9",
      currentDeptId: "d9",
    });
  });

  it("gives a signed-out user nothing and empty ids", () => {
    expect(permissionScopeAnswer(null, ACTION)).toEqual({ scope: "none", currentUserId: "", currentTeamId: "", currentDeptId: "" });
  });

  afterEach(() => useAuthStore.setState(SIGNED_OUT));

  it("follows the signed-in employee as the record is refreshed", () => {
    useAuthStore.setState({
      isAuthenticated: true,
      employee: buildEmployeeCopy({ ...withGrants({ "goals.manage.own_team": "view" }) }),
    });
    const { result } = renderHook(() => usePermissionScope(ACTION));
    expect(result.current).toEqual({ scope: "own_team", currentUserId: "e1", currentTeamId: "t1", currentDeptId: "d1" });
    act(() => useAuthStore.setState({ employee: buildEmployeeCopy(withGrants({ "goals.manage.other_dept": "view" })) }));
    expect(result.current.scope).toBe("all");
  });
});

describe("filterByPermissionScope", () => {
  type Row = ScopedRow & { key: string };
  const ROWS: Row[] = [
    { key: "mine", employeeId: "e1", teamId: "t1", departmentId: "d1" },
    { key: "teammate", employeeId: "e2", teamId: "t1", departmentId: "d1" },
    { key: "same-dept", employeeId: "e3", teamId: "t2", departmentId: "d1" },
    { key: "other-dept", employeeId: "e4", teamId: "t3", departmentId: "d2" },
    { key: "assigned-elsewhere", employeeId: "e5", teamId: "t3", departmentId: "d2", isPersonallyAssigned: true },
  ];
  const keys = (scope: Parameters<typeof filterByPermissionScope>[1], user = ["e1", "t1", "d1"] as const) =>
    filterByPermissionScope(ROWS, scope, user[0], user[1], user[2], (r) => r).map((r) => r.key);

  it.each<[Parameters<typeof filterByPermissionScope>[1], string[]]>([
    ["all", ["mine", "teammate", "same-dept", "other-dept", "assigned-elsewhere"]],
    ["own_dept", ["mine", "teammate", "same-dept", "assigned-elsewhere"]],
    ["own_team", ["mine", "teammate", "assigned-elsewhere"]],
    ["none", ["mine", "assigned-elsewhere"]],
    ["assigned", ["mine", "assigned-elsewhere"]],
    ["something else" as "none", ["mine", "assigned-elsewhere"]],
  ])("scope %s keeps its rows in order", (scope, expected) => {
    expect(keys(scope)).toEqual(expected);
  });

  it("lets empty ids match nothing", () => {
    const loose: Row[] = [{ key: "no-team", employeeId: "", teamId: "", departmentId: "" }];
    expect(filterByPermissionScope(loose, "own_dept", "", "", "", (r) => r)).toEqual([]);
  });
});
