import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { list, serviceTestEnv, signInAs } from "../../../test/service-env";
import { TeamMembersDialog } from "./team-members-dialog";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;

const person = (id: string, name: string, fields: Record<string, unknown> = {}) => ({ _id: id, name, email: `${id}@x.test`, status: { is_active: true }, department_id: "d1", ...fields });
const MIRA = person("mgr", "Mira Manager", { team_id: "t1", access_level: 4, role_id: "r1" });
const IVO = person("ivo", "Ivo Ivanov", { team_id: "t1", access_level: 5, reports_to: "boss", seniority_level: "senior" });
const BOSS = person("boss", "Bora Boss", { team_id: "ex1", access_level: 2 });

beforeEach(() => {
  signInAs({ id: "owner", name: "Olga Owner", access_level: 1, team_id: "ex1", department_id: "d1" });
  Object.assign(routes, {
    "GET /roles": list([{ _id: "r1", name: "Lead Designer" }]),
    "GET /departments": list([{ _id: "d1", name: "Studio" }]),
    "GET /teams": list([
      { _id: "t1", name: "Product", department_id: "d1", manager_id: "mgr" },
      { _id: "ex1", name: "Studio executives", department_id: "d1", is_executive_team: true },
    ]),
    "GET /teams/t1/members": list([IVO, MIRA]),
    "GET /teams/ex1/members": list([BOSS]),
    "GET /employees": list([MIRA, IVO, BOSS]),
  });
});

const open = (readOnly: boolean) =>
  env.render(
    <MemoryRouter>
      <TeamMembersDialog open onClose={() => {}} team={{ id: "t1", name: "Product", department_id: "d1", manager_id: "mgr" }} readOnly={readOnly} />
    </MemoryRouter>,
  );

describe("team members dialog", () => {
  it("lists the manager first, with role, seniority and a manager from the executive team", async () => {
    open(false);
    await screen.findByText("Bora Boss");
    const rows = within(screen.getByRole("table")).getAllByRole("row").slice(1);
    expect(rows.map((r) => [within(r).queryByText(/Manager$|Ivanov$/)?.textContent, ...within(r).getAllByRole("cell").slice(1, 5).map((c) => c.textContent)])).toEqual([
      ["Mira Manager", "Lead Designer", "--", "Offline", "--"],
      ["Ivo Ivanov", "--", "Bora Boss", "Offline", "Senior"],
    ]);
    expect(screen.getByRole("dialog", { name: /Manage Members — Product/ })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Add Member" })).toBeTruthy();
  });

  it("in read-only mode is titled for viewing and offers no adding", async () => {
    open(true);
    await screen.findByText("Ivo Ivanov");
    expect(screen.getByRole("dialog", { name: /Team Members — Product/ })).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Add Member" })).toBeNull();
  });
});

describe("team members dialog row actions", () => {
  const menuOf = async (name: string) => {
    const row = (await screen.findByText(name)).closest("tr")!;
    await userEvent.click(within(row as HTMLElement).getByRole("button", { name: "Actions" }));
  };

  it("opens the personal details, the permission overrides and the performance of a member", async () => {
    open(false);
    await menuOf("Ivo Ivanov");
    await userEvent.click(await screen.findByRole("menuitem", { name: "View Personal Details" }));
    expect(await screen.findByRole("dialog", { name: "Personal Details" })).toBeTruthy();
    await userEvent.click(within(screen.getByRole("dialog", { name: "Personal Details" })).getByRole("button", { name: "Close" }));

    await menuOf("Ivo Ivanov");
    await userEvent.click(await screen.findByRole("menuitem", { name: "Permissions" }));
    expect(await screen.findByRole("dialog", { name: "Permission Overrides" })).toBeTruthy();
    // The overrides' matrix holds some 240 buttons, too many for a role query
    // on a loaded machine: Cancel is looked up in the footer, found by the
    // count of overrides it always shows.
    const footer = screen.getByText("No overrides — inheriting all from role").parentElement!;
    await userEvent.click(within(footer).getByRole("button", { name: "Cancel" }));

    await menuOf("Ivo Ivanov");
    await userEvent.click(await screen.findByRole("menuitem", { name: "View Performance" }));
    expect(await screen.findByRole("dialog", { name: "View Performance" })).toBeTruthy();
  });

  it("offers no permissions entry in read-only mode", async () => {
    open(true);
    await menuOf("Ivo Ivanov");
    expect(await screen.findByRole("menuitem", { name: "View Personal Details" })).toBeTruthy();
    expect(screen.queryByRole("menuitem", { name: "Permissions" })).toBeNull();
  });
});
