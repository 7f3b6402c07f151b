import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { Role } from "../../../api/records/people";
import { envelope, type FakeRequest } from "../../../api/testing/fake-http";
import { PERMISSION_PRESETS } from "../permissions/presets";
import { list, serviceTestEnv, signInAs, toastMessages as toasts } from "../../../test/service-env";
import { RoleDialog } from "./role-dialog";

vi.setConfig({ testTimeout: 20_000 });

const ROLE: Role = {
  _id: "role-designer",
  name: "Designer",
  description: "Draws things",
  access_level: 5,
  type: "team_member",
  base_salaries: { fixed: 2000 },
  permissions: { ...PERMISSION_PRESETS.team_member.permissions } as unknown as Role["permissions"],
};

const env = serviceTestEnv({ fallback: () => envelope([]) });
const { routes, writes } = env;

beforeEach(() => {
  Object.assign(routes, {
    "GET /company-settings": list([{ _id: "s1", default_currency: "BGN", standard_hours_per_week: 40 }]),
    "PATCH /roles/role-designer": (r: FakeRequest) => envelope({ ...ROLE, ...(r.json as object) }),
    "POST /roles": (r: FakeRequest) => envelope({ _id: "role-new", ...(r.json as object) }),
    "POST /roles/role-designer/propagate-permissions": () => envelope({ updatedCount: 3 }),
    "POST /approval-requests": (r: FakeRequest) => envelope({ _id: "ar1", ...(r.json as object) }),
    "GET /employees/me": () => envelope({ _id: "me", name: "Me", access_level: 1 }),
  });
});

const signIn = (access_level: number, permissions: Record<string, string> = {}) =>
  signInAs({ id: "me", name: "Me", access_level, custom_permissions: permissions });

function renderDialog(role?: Role) {
  const onClose = vi.fn();
  env.render(
    <RoleDialog open onClose={onClose} role={role} />,
  );
  return onClose;
}

const openCategory = async (name: RegExp) => {
  await userEvent.click(screen.getByRole("button", { name }));
};

describe("saving an edited role", () => {
  it("patches the changed matrix, then propagates to the holders on request", async () => {
    signIn(1);
    const onClose = renderDialog(ROLE);
    await screen.findByText("Showing the Team Member preset");
    await openCategory(/^Roles/);
    // Searched in the one open category's table: a search of the whole dialog
    // names each of its buttons, which on a busy machine took most of the
    // test's time.
    const cell = within(screen.getByRole("table")).getByRole("button", { name: "Manage roles · Access" });
    expect(cell).toHaveTextContent("View");
    await userEvent.click(cell);
    expect(cell).toHaveTextContent("Edit");
    expect(screen.getByText("Custom permissions")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Update Role" }));

    const dialog = await screen.findByRole("dialog", { name: "Propagate Permission Changes" });
    const [patch] = writes();
    expect(patch?.[0]).toBe("PATCH /roles/role-designer");
    const body = patch?.[1] as Record<string, unknown>;
    expect(body).toMatchObject({ name: "Designer", type: "team_member", access_level: 5, currency: "BGN", base_salaries: { fixed: 2000 }, max_occupancy: null });
    const granted = body.permissions as Record<string, string>;
    expect(["own_team", "other_team", "own_dept", "other_dept"].map((s) => granted[`roles.manage.${s}`])).toEqual(["edit", "edit", "edit", "edit"]);
    expect(toasts()).toContain("Role updated successfully");

    await userEvent.click(within(dialog).getByRole("button", { name: "Confirm" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes().map((w) => w[0])).toEqual(["PATCH /roles/role-designer", "POST /roles/role-designer/propagate-permissions"]);
    expect(toasts()).toContain("Permissions reset for 3 employees");
  });

  it("choosing not to apply closes without a propagation", async () => {
    signIn(1);
    const onClose = renderDialog(ROLE);
    await userEvent.click(await screen.findByRole("button", { name: "Update Role" }));
    const dialog = await screen.findByRole("dialog", { name: "Propagate Permission Changes" });
    await userEvent.click(within(dialog).getByRole("radio", { name: /Don't apply/ }));
    await userEvent.click(within(dialog).getByRole("button", { name: "Confirm" }));
    expect(onClose).toHaveBeenCalled();
    expect(writes().map((w) => w[0])).toEqual(["PATCH /roles/role-designer"]);
  });

  it("a failed update says so and keeps the dialog", async () => {
    signIn(1);
    routes["PATCH /roles/role-designer"] = () => ({ status: 500, body: { message: "boom" } });
    const onClose = renderDialog(ROLE);
    await userEvent.click(await screen.findByRole("button", { name: "Update Role" }));
    await waitFor(() => expect(toasts()).toContain("Failed to update role"));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("dialog", { name: "Edit Role" })).toBeInTheDocument();
  });
});

describe("the approval gate", () => {
  it("a team leader who manages roles files a request instead of the change", async () => {
    signIn(4, { "roles.manage.own_team": "edit" });
    const onClose = renderDialog(ROLE);
    await userEvent.click(await screen.findByRole("button", { name: "Request Role Changes" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    const [request] = writes();
    expect(request?.[0]).toBe("POST /approval-requests");
    expect(request?.[1]).toMatchObject({ entity_type: "role", action: "edit", entity_id: "role-designer", target_endpoint: "PATCH /roles/role-designer" });
    expect((request?.[1] as { payload: { name: string } }).payload.name).toBe("Designer");
  });

  it("creating asks with new and POST /roles", async () => {
    signIn(4, { "roles.manage.own_team": "edit" });
    renderDialog();
    await userEvent.type(await screen.findByRole("textbox", { name: "Role name" }), "QA");
    await userEvent.click(screen.getByRole("button", { name: "Request New Role" }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]?.[1]).toMatchObject({ entity_id: "new", target_endpoint: "POST /roles" });
  });
});

describe("the form", () => {
  it("a team leader may choose only team leader and team member", async () => {
    signIn(4, { "roles.manage.own_team": "edit" });
    renderDialog();
    await userEvent.click(await screen.findByRole("button", { name: "Access level" }));
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Team Leader", "Team Member"]);
  });

  it("typing a monthly salary fills the hourly rate and back", async () => {
    signIn(1);
    renderDialog();
    const monthly = await screen.findByRole("spinbutton", { name: /Monthly base salary/ });
    const hourly = screen.getByRole("spinbutton", { name: /Hourly rate/ });
    await userEvent.type(monthly, "3466.67");
    expect(hourly).toHaveValue(20);
    await userEvent.clear(hourly);
    await userEvent.type(hourly, "10");
    expect(monthly).toHaveValue(1733.33);
    expect(screen.getByText("~173 h/month")).toBeInTheDocument();
  });

  it("a new level throws custom cells away for its preset", async () => {
    signIn(1);
    renderDialog();
    await userEvent.type(await screen.findByRole("textbox", { name: "Role name" }), "Lead");
    await openCategory(/^Roles/);
    await userEvent.click(within(screen.getByRole("table")).getByRole("button", { name: "Manage roles · Access" }));
    await screen.findByText("Custom permissions");
    await userEvent.click(screen.getByRole("button", { name: "Access level" }));
    await userEvent.click(screen.getByRole("option", { name: "Team Leader" }));
    expect(screen.getByText("Showing the Team Leader preset")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Create Role" }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    const body = writes()[0]?.[1] as { permissions: unknown; access_level: number; type: string };
    expect(body.access_level).toBe(4);
    expect(body.type).toBe("team_leader");
    expect(body.permissions).toEqual(PERMISSION_PRESETS.team_manager.permissions);
  });

  it("a short name is refused before anything is sent", async () => {
    signIn(1);
    renderDialog();
    await userEvent.type(await screen.findByRole("textbox", { name: "Role name" }), "Q");
    await userEvent.click(screen.getByRole("button", { name: "Create Role" }));
    expect(await screen.findByText("Name must be at least 2 characters")).toBeInTheDocument();
    expect(writes()).toEqual([]);
  });
});
