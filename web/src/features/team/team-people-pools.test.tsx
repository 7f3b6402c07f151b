import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { FakeRequest } from "../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs } from "../../test/service-env";
import { useTeamPeoplePools } from "./team-people-pools";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;

const NINA = { _id: "n1", name: "Nina Newcomer", email: "nina@x.test", role_id: "r1", department_id: "du", status: { is_active: true } };
const BORIS = { _id: "b1", name: "Boris Kolev", email: "boris@x.test", role_id: "r1", department_id: "dd", status: { is_active: false, start_date: "2020-01-01" } };

beforeEach(() => {
  signInAs({ id: "owner", name: "Olga Owner", access_level: 1 });
  Object.assign(routes, {
    "GET /departments": list([
      { _id: "du", name: "Unassigned", system_type: "unassigned" },
      { _id: "dd", name: "Dismissed", system_type: "dismissed" },
    ]),
    "GET /roles": list([{ _id: "r1", name: "Designer" }]),
    "GET /teams": list([]),
    "GET /employees": (r: FakeRequest) => list(r.query.get("department_id") === "dd" ? [BORIS] : [NINA])(),
  });
});

function Pools() {
  const pools = useTeamPeoplePools();
  return (
    <>
      {pools.items.map((item) => (
        <button key={item.key} type="button" onClick={item.onClick}>
          {item.label}
        </button>
      ))}
      {pools.dialogs}
    </>
  );
}

const rowMenu = async (name: string, entry: string) => {
  const row = (await screen.findByText(name)).closest("tr") as HTMLElement;
  await userEvent.click(within(row).getByRole("button", { name: "Actions" }));
  await userEvent.click(await screen.findByRole("menuitem", { name: entry }));
};

describe("the team page's pools", () => {
  it.each([
    ["Assign to Team", /Transfer|Request Transfer/],
    ["Change Role", "Change Role"],
    ["Change Compensation", "Change Compensation"],
    ["Change Seniority", "Change Seniority"],
    ["View Performance", "View Performance"],
  ])("an unassigned person's %s opens its dialog", async (entry, title) => {
    env.render(
      <MemoryRouter>
        <Pools />
      </MemoryRouter>,
    );
    await userEvent.click(await screen.findByRole("button", { name: "Unassigned Employees" }));
    await rowMenu("Nina Newcomer", entry);
    expect(await screen.findByRole("dialog", { name: title })).toBeTruthy();
  });

  it.each([
    ["View Personal Details", "Personal Details"],
    ["View Past Performance", "View Performance"],
  ])("a dismissed person's %s opens its dialog", async (entry, title) => {
    env.render(
      <MemoryRouter>
        <Pools />
      </MemoryRouter>,
    );
    await userEvent.click(await screen.findByRole("button", { name: "Dismissed Employees" }));
    await rowMenu("Boris Kolev", entry);
    expect(await screen.findByRole("dialog", { name: title })).toBeTruthy();
  });
});
