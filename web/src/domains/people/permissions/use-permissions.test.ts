// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, expect, it } from "vitest";

import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { usePermissions } from "./use-permissions";

afterEach(() => useAuthStore.setState(SIGNED_OUT));

it("follows the signed-in employee record as it is refreshed", () => {
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "e1", access_level: 5 }) });
  const { result } = renderHook(() => usePermissions());
  expect(result.current.canManageApprovals()).toBe(false);
  expect(result.current.accessLevel).toBe("teamMember");

  act(() => useAuthStore.setState({ employee: buildEmployeeCopy({ id: "e1", access_level: 3 }) }));
  expect(result.current.canManageApprovals()).toBe(true);
  expect(result.current.accessLevel).toBe("mLevelExecutive");
});
