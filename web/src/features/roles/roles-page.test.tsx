import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeRequest } from "../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../test/service-env";
import { RolesPage } from "./roles-page";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;

const ROLES = [
  { _id: "r-owner", name: "Owner", type: "executive", access_level: 1 },
  { _id: "r-exec", name: "Director", type: "executive", access_level: 2, base_salaries: { fixed: 9000 } },
  { _id: "r-mgr", name: "Manager", description: "Leads delivery", type: "management", access_level: 3, base_salaries: { fixed: 4500 }, permissions: { "roles.manage.own_team": "edit" } },
  { _id: "r-design", name: "Designer", type: "team_member", access_level: 5, currency: "USD", base_salaries: { fixed: 0, perHour: 12.5 } },
];
const employee = (id: string, roleId: string, active = true) => ({ _id: id, name: id, role_id: roleId, status: { is_active: active } });

beforeEach(() => {
  Object.assign(routes, {
    "GET /roles": list(ROLES),
    "GET /employees": list([employee("a", "r-design"), employee("b", "r-design", false), employee("c", "r-design", false), employee("d", "")]),
    "POST /roles": (r: FakeRequest) => envelope({ _id: "r-copy", ...(r.json as object) }),
  });
});

function render() {
  env.render(
    <MemoryRouter>
      <RolesPage />
    </MemoryRouter>,
  );
}

const rowOf = async (name: string) => (await screen.findByRole("cell", { name: new RegExp(`^${name}`) })).closest("tr")!;
const actionsOf = async (name: string) => {
  await userEvent.click(within(await rowOf(name)).getByRole("button", { name: "Actions" }));
  return screen.getAllByRole("menuitem").map((m) => m.textContent);
};

describe("who may do what on the roles page", () => {
  it("lets an M-level manager change the roles of the levels below executive only", async () => {
    signInAs({ id: "m", name: "M", access_level: 3, custom_permissions: { "roles.manage.own_dept": "edit", "roles.salary.own_dept": "view" } });
    render();
    expect(await actionsOf("Director")).toEqual(["View Employees", "View permissions"]);
    await userEvent.keyboard("{Escape}");
    expect(await actionsOf("Manager")).toEqual(["Edit Role", "View Employees", "View permissions", "Duplicate Role", "Delete Role"]);
    expect(screen.getByText("$12.50/hr")).toBeInTheDocument();
  });

  it("shows a team leader no creating, no changes and no pay without the salary right", async () => {
    signInAs({ id: "l", name: "L", access_level: 4, custom_permissions: { "roles.manage.own_team": "edit" } });
    render();
    expect(await actionsOf("Designer")).toEqual(["View Employees", "View permissions"]);
    expect(screen.queryByRole("columnheader", { name: "Salary" })).not.toBeInTheDocument();
    expect(screen.queryByText("Avg Salary Range")).not.toBeInTheDocument();
  });
});

describe("duplicating and deleting", () => {
  beforeEach(() => signInAs({ id: "o", name: "Owner", access_level: 1 }));

  it("duplicates a role as Copy of its name with its level's type", async () => {
    render();
    await actionsOf("Designer");
    await userEvent.click(screen.getByRole("menuitem", { name: "Duplicate Role" }));
    await waitFor(() => expect(toastMessages()).toContain('Role duplicated as "Copy of Designer"'));
    expect(writes()).toEqual([
      ["POST /roles", { name: "Copy of Designer", description: "", type: "team_member", access_level: 5, base_salaries: { fixed: 0, perHour: 12.5 }, currency: "USD", max_occupancy: null, permissions: {} }],
    ]);
  });

  it("refuses to delete a role an active employee holds, counting only the active ones", async () => {
    render();
    await actionsOf("Designer");
    await userEvent.click(screen.getByRole("menuitem", { name: "Delete Role" }));
    expect(toastMessages()).toContain('Cannot delete "Designer" because 1 employee is still assigned.');
    expect(screen.queryByRole("alertdialog")).not.toBeInTheDocument();
    expect(writes()).toEqual([]);
  });

  it("deletes a role nobody holds after the confirmation", async () => {
    render();
    await actionsOf("Manager");
    await userEvent.click(screen.getByRole("menuitem", { name: "Delete Role" }));
    await userEvent.click(within(screen.getByRole("alertdialog")).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(toastMessages()).toContain('Role "Manager" deleted'));
    expect(writes()).toEqual([["DELETE /roles/r-mgr", undefined]]);
  });
});

describe("the list", () => {
  beforeEach(() => signInAs({ id: "o", name: "Owner", access_level: 1 }));

  it("keeps the owner's roles under Executive and counts the figures", async () => {
    render();
    await rowOf("Owner");
    expect(screen.getByText("Total Roles").parentElement).toHaveTextContent("4");
    expect(screen.getByText("No role assigned").parentElement).toHaveTextContent("1");
    await userEvent.click(screen.getByRole("button", { name: "Type" }));
    await userEvent.click(screen.getByRole("option", { name: "Executive" }));
    expect(screen.getAllByRole("row").slice(1).map((r) => r.querySelector("td")?.textContent)).toEqual(["Owner", "Director"]);
  });

  it("says when no role matches the search", async () => {
    render();
    await rowOf("Owner");
    await userEvent.type(screen.getByRole("searchbox", { name: "Search roles..." }), "nobody");
    expect(screen.getByText("No roles match your current filters. Try adjusting your search or filter.")).toBeInTheDocument();
  });
});
