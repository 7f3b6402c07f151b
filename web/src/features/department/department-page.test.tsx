import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, useLocation } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeRequest } from "../../api/testing/fake-http";
import { list, served, serviceTestEnv, signInAs } from "../../test/service-env";
import { DepartmentPage } from "./department-page";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;
const H = 3600;

let address = "";
function Address() {
  const location = useLocation();
  address = `${location.pathname}${location.search}`;
  return null;
}

function render(path = "/department") {
  env.render(
    <MemoryRouter initialEntries={[path]}>
      <DepartmentPage />
      <Address />
    </MemoryRouter>,
  );
}

beforeEach(() => {
  Object.assign(routes, {
    "GET /departments/d1": () => envelope({ data: { _id: "d1", name: "Studio" } }),
    "GET /teams": list([
      { _id: "t1", name: "Product", department_id: "d1" },
      { _id: "t2", name: "Customer Success Europe", department_id: "d1" },
    ]),
    "GET /employees": list([
      { _id: "a", name: "A", team_id: "t1" },
      { _id: "b", name: "B", team_id: "t2" },
      { _id: "c", name: "C", team_id: "t2", status: { is_active: false } },
    ]),
    "GET /projects": list(Array.from({ length: 12 }, (_, i) => ({ _id: `p${i}`, name: `P${i}` }))),
    "GET /time-entries/team-activity-summary": (r: FakeRequest) =>
      envelope(r.query.get("team_id") === "t1" ? [{ user_id: "a", productive: 6 * H, idle: 2 * H }] : [{ user_id: "b", overtime: H, break: H }]),
  });
});

const member = () => signInAs({ id: "a", name: "A", access_level: 5, team_id: "t1", department_id: "d1" });
const lead = () => signInAs({ id: "a", name: "A", access_level: 4, team_id: "t1", department_id: "d1" });

describe("the department page", () => {
  it("gives a viewer without a department the empty page and lists nobody", async () => {
    signInAs({ id: "x", name: "X", access_level: 3 });
    render();
    expect(await screen.findByText("You are not in a department yet")).toBeInTheDocument();
    await new Promise((r) => setTimeout(r, 50));
    expect(env.http.requests.map(served)).toEqual([]);
  });

  it("counts active members, teams and all projects, and divides the work by the total", async () => {
    lead();
    render();
    expect(await screen.findByRole("heading", { level: 1, name: "Studio" })).toBeInTheDocument();
    expect(screen.getAllByText("2 members")[0]).toBeInTheDocument();
    expect(screen.getAllByText("2 teams")[0]).toBeInTheDocument();
    expect((await screen.findAllByText("12 projects"))[0]).toBeInTheDocument();
    // (6 h + 1 h) of 10 h, whatever each member's own share.
    expect(await screen.findByText("70%")).toBeInTheDocument();
    expect(screen.getByText("Team Performance (2)")).toBeInTheDocument();
  });

  it("offers a team member no assignments, also when the address asks for them", async () => {
    member();
    render("/department?tab=projects");
    await screen.findByRole("heading", { level: 1, name: "Studio" });
    expect(screen.getAllByRole("tab").map((t) => t.textContent?.replace(/\d+$/, ""))).toEqual(["Performance", "Teams"]);
    expect(await screen.findByText("Team Performance (2)")).toBeInTheDocument();
  });

  it("writes the view into the address and drops the open team outside the teams view", async () => {
    lead();
    render("/department?tab=teams&team=t1");
    await userEvent.click(await screen.findByRole("tab", { name: /^Performance/ }));
    await waitFor(() => expect(address).toBe("/department?tab=performance"));
  });
});

describe("a department whose teams cannot be read", () => {
  it("says so and reads them again on request", async () => {
    lead();
    let fail = true;
    routes["GET /teams"] = () => (fail ? { status: 500, body: { message: "down" } } : list([{ _id: "t1", name: "Product", department_id: "d1" }])());
    render();
    expect(await screen.findByText("The department could not be loaded.")).toBeInTheDocument();
    fail = false;
    await userEvent.click(screen.getByRole("button", { name: "Try Again" }));
    expect(await screen.findByText("Team Performance (1)")).toBeInTheDocument();
  });
});
