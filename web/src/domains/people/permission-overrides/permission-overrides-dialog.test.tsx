import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { useAuthStore } from "../../../stores/auth-store";
import { gateState, requestApproval } from "../member-dialogs/gate-double";
import { PermissionOverridesDialog, type OverridesMember } from "./permission-overrides-dialog";

vi.mock("../approval-gate/use-approval-gate", async () => {
  const { fakeGate } = await import("../member-dialogs/gate-double");
  return { useApprovalGate: () => fakeGate("Request Permission Change") };
});

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;

const IVO: OverridesMember = { id: "e1", name: "Ivo Ivanov", custom_permissions: { "employees.salary.own_team": "none" } };

beforeEach(() => {
  gateState.band = "direct";
  requestApproval.mockClear();
  signInAs({ id: "mgr", name: "Mira", access_level: 3 });
  routes["PATCH /employees/e1"] = () => envelope({});
});

const open = (member: OverridesMember = IVO) => {
  const onClose = vi.fn();
  env.render(<PermissionOverridesDialog open onClose={onClose} member={member} />);
  return onClose;
};
// The matrix holds some 240 buttons, and a role query over all of them (each
// one's role, name and visibility worked out afresh after every click) took
// longer than the test's time limit on a loaded machine. So each control is
// looked up within the part of the dialog that holds it: a cell within its
// item's row (the row header's text is unique), Save within the footer, found
// by the count it always shows.
const cell = (item: string, scope: string, shown: string) =>
  within(screen.getByText(item, { selector: "th" }).closest("tr")!).getByRole("button", { name: `${item}, ${scope}: ${shown}` });
const footer = () => screen.getByText(/^(\d+ overrides? set|No overrides — inheriting all from role)$/).parentElement!;
const footerButton = (name: string) => within(footer()).getByRole("button", { name });

describe("permission overrides dialog in each band", () => {
  it("cycles cells and saves the whole map directly in band direct", async () => {
    const onClose = open();
    expect(screen.getByText("1 override set")).toBeTruthy();
    await userEvent.click(cell("Salary", "Own Team", "Deny"));
    expect(cell("Salary", "Own Team", "—")).toBeTruthy();
    await userEvent.click(cell("Role", "Own Team", "—"));
    expect(cell("Role", "Own Dept", "View")).toBeTruthy();
    expect(cell("Role", "Other Team", "Deny")).toBeTruthy();
    expect(screen.getByText("4 overrides set")).toBeTruthy();
    await userEvent.click(footerButton("Save Permissions"));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([
      [
        "PATCH /employees/e1",
        { custom_permissions: { "employees.role.own_team": "view", "employees.role.other_team": "none", "employees.role.own_dept": "view", "employees.role.other_dept": "none" } },
      ],
    ]);
    expect(toastMessages()).toContain("Permissions updated");
  });

  it("sends an empty map when every override is cleared, and refreshes one's own session first", async () => {
    signInAs({ id: "e1", name: "Ivo", access_level: 3 });
    const refresh = vi.spyOn(useAuthStore.getState(), "refreshEmployee").mockResolvedValue();
    useAuthStore.setState({ refreshEmployee: refresh });
    const onClose = open();
    await userEvent.click(cell("Salary", "Own Team", "Deny"));
    expect(screen.getByText("No overrides — inheriting all from role")).toBeTruthy();
    await userEvent.click(footerButton("Save Permissions"));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([["PATCH /employees/e1", { custom_permissions: {} }]]);
    expect(refresh).toHaveBeenCalledTimes(1);
  });

  it("files an approval request and sends no change in band request", async () => {
    gateState.band = "request";
    const onClose = open();
    await userEvent.click(cell("Salary", "Own Team", "Deny"));
    await userEvent.click(footerButton("Request Permission Change"));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(requestApproval).toHaveBeenCalledWith("e1", { custom_permissions: {} }, "PATCH /employees/e1");
    expect(writes()).toEqual([]);
  });

  it("refuses in band hidden and sends nothing", async () => {
    gateState.band = "hidden";
    const onClose = open();
    await userEvent.click(footerButton("Save Permissions"));
    expect(toastMessages()).toContain("You don't have permission to perform this action");
    expect(onClose).not.toHaveBeenCalled();
    expect(requestApproval).not.toHaveBeenCalled();
    expect(writes()).toEqual([]);
  });

  it("keeps the dialog open with the edits after a failed save", async () => {
    routes["PATCH /employees/e1"] = () => ({ status: 500, body: { message: "down" } });
    const onClose = open();
    await userEvent.click(cell("Role", "Own Team", "—"));
    await userEvent.click(footerButton("Save Permissions"));
    await waitFor(() => expect(toastMessages()).toContain("Failed to update permissions"));
    expect(onClose).not.toHaveBeenCalled();
    expect(cell("Role", "Own Team", "View")).toBeTruthy();
  });
});
