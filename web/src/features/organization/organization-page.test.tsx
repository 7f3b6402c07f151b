import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { act } from "react";
import { MemoryRouter, useLocation, useNavigate, type NavigateFunction } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeRequest } from "../../api/testing/fake-http";
import { registerBrowserCommand } from "../../native/bridge";
import { list, served, serviceTestEnv, signInAs } from "../../test/service-env";
import { OrganizationPage } from "./organization-page";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;
const H = 3600;

let address = "";
let navigate: NavigateFunction = () => undefined;
function Address() {
  const location = useLocation();
  address = `${location.pathname}${location.search}`;
  navigate = useNavigate();
  return null;
}

function render(path = "/organization") {
  env.render(
    <MemoryRouter initialEntries={[path]}>
      <OrganizationPage />
      <Address />
    </MemoryRouter>,
  );
}

let diagnostics = false;
const stops: (() => void)[] = [];

beforeEach(() => {
  diagnostics = false;
  stops.push(registerBrowserCommand("session_diagnostics_enabled", () => diagnostics));
  Object.assign(routes, {
    "GET /departments": list([{ _id: "d1", name: "Studio" }]),
    "GET /teams": list([{ _id: "t1", name: "Product" }, { _id: "t2", name: "Platform" }, { name: "No id" }]),
    "GET /employees": list([
      { _id: "a", name: "A", team_id: "t1" },
      { _id: "b", name: "B", team_id: "t2", status: { is_active: true } },
      { _id: "c", name: "C", team_id: "t2", status: { is_active: false } },
    ]),
    "GET /time-entries/team-activity-summary": (r: FakeRequest) =>
      envelope(r.query.get("team_id") === "t1" ? [{ user_id: "a", productive: 2 * H, overtime: H }] : { data: [{ user_id: "b", idle: H }] }),
  });
});

afterEach(() => {
  while (stops.length > 0) stops.pop()?.();
});

const owner = () => signInAs({ id: "a", name: "A", access_level: 1 });
const flows = () => env.http.requests.filter((r) => served(r) === "POST /debug/flow");

describe("the organization performance tab", () => {
  it("sums every team into the key figures, overtime counted as work", async () => {
    owner();
    render();
    const productivity = await screen.findByText("75%");
    expect(productivity).toBeInTheDocument();
    const region = productivity.closest("[class*=grid]") as HTMLElement;
    // 4 h over the two active people; the team without an id is never asked for.
    expect(within(region).getByText("4h")).toBeInTheDocument();
    expect(within(region).getByText("2h")).toBeInTheDocument();
    expect(within(region).getByText("2")).toBeInTheDocument();
    const asked = env.http.requests.filter((r) => served(r) === "GET /time-entries/team-activity-summary").map((r) => r.query.get("team_id"));
    expect(asked.sort()).toEqual(["t1", "t2"]);
    expect(address).toBe("/organization");
  });

  it("sends its trace only while diagnostics are recorded", async () => {
    owner();
    render();
    await screen.findByText("75%");
    await new Promise((r) => setTimeout(r, 50));
    expect(flows()).toHaveLength(0);
  });

  it("sends the raw answers and the total it shows when diagnostics are on", async () => {
    diagnostics = true;
    owner();
    render();
    await screen.findByText("75%");
    await waitFor(() => expect(flows().length).toBeGreaterThan(0));
    const body = flows().at(-1)?.json as Record<string, unknown>;
    expect(body).toMatchObject({ surface: "company(org-performance)", teamIds: ["t1", "t2"], computed_orgTotalHours: 4, displayed_total: "4h" });
    expect(body.raw_teamActivity_SECONDS).toEqual([
      { team: "t1", data: [{ user_id: "a", productive: 2 * H, overtime: H }] },
      { team: "t2", data: { data: [{ user_id: "b", idle: H }] } },
    ]);
  });

  it("tells of a team that failed and draws the others", async () => {
    routes["GET /time-entries/team-activity-summary"] = (r: FakeRequest) =>
      r.query.get("team_id") === "t1" ? envelope([{ user_id: "a", productive: 2 * H }]) : { status: 500, body: { message: "down" } };
    owner();
    render();
    expect(await screen.findByText("The tracked time of some teams could not be loaded.")).toBeInTheDocument();
    expect(screen.getByText("100%")).toBeInTheDocument();
  });

  it("shows an error state with a retry and offers no export when every team failed", async () => {
    routes["GET /time-entries/team-activity-summary"] = () => ({ status: 500, body: { message: "down" } });
    owner();
    render();
    expect(await screen.findByText("The tracked time could not be loaded.")).toBeInTheDocument();
    // Nothing was read, so there is nothing to export (not a row of zeros).
    expect(screen.queryByRole("button", { name: "Export" })).toBeNull();
    routes["GET /time-entries/team-activity-summary"] = () => envelope([{ user_id: "a", idle: H }]);
    screen.getAllByRole("button", { name: /try again/i }).at(-1)?.click();
    expect(await screen.findByText("0%")).toBeInTheDocument();
  });
});

describe("teams outside the viewer's reach", () => {
  it("are left out without a failure notice", async () => {
    routes["GET /time-entries/team-activity-summary"] = (r: FakeRequest) =>
      r.query.get("team_id") === "t1" ? envelope([{ user_id: "a", productive: 2 * H, idle: 2 * H }]) : { status: 403, body: { message: "not yours" } };
    owner();
    render();
    expect(await screen.findByText("50%")).toBeInTheDocument();
    expect(screen.queryByText("The tracked time of some teams could not be loaded.")).toBeNull();
    expect(screen.queryByText("The tracked time could not be loaded.")).toBeNull();
  });
});

describe("the organization page's tabs", () => {
  it("sends a user without the performance right to the departments tab and writes it into the address", async () => {
    signInAs({ id: "a", name: "A", access_level: 5, effective_permissions: { "projects.tasks.own_team": "edit" } });
    render("/organization?x=1");
    await waitFor(() => expect(address).toBe("/organization?x=1&tab=departments"));
    expect(screen.queryByRole("tab", { name: "Performance" })).toBeNull();
    expect(screen.queryByRole("tab", { name: "Company Settings" })).toBeNull();
    expect(screen.getByRole("tab", { name: "Org Chart" })).toBeInTheDocument();
    expect(env.http.requests.some((r) => served(r) === "GET /time-entries/team-activity-summary")).toBe(false);
  });

  it("follows a new tab in the address and ignores one that names no tab", async () => {
    owner();
    render("/organization?tab=departments");
    await screen.findByRole("tab", { name: "Departments", selected: true });
    await act(async () => navigate("/organization?tab=orgchart"));
    await screen.findByRole("tab", { name: "Org Chart", selected: true });
    await act(async () => navigate("/organization?tab=people"));
    expect(screen.getByRole("tab", { name: "Org Chart", selected: true })).toBeInTheDocument();
    expect(address).toBe("/organization?tab=people");
  });

  it("offers the chart's export while there are employees", async () => {
    owner();
    render("/organization?tab=orgchart");
    // A button while the header has room, else an entry of the dots menu.
    await waitFor(() => expect(screen.queryAllByRole("button", { name: "Export" }).length + screen.queryAllByRole("button", { name: "More actions" }).length).toBeGreaterThan(0));
    const menu = screen.queryByRole("button", { name: "More actions" });
    if (menu) await userEvent.click(menu);
    expect([...screen.queryAllByRole("button", { name: "Export" }), ...screen.queryAllByRole("menuitem", { name: "Export" })].length).toBeGreaterThan(0);
  });

  it("offers no export on the chart without employees", async () => {
    routes["GET /employees"] = list([]);
    owner();
    render("/organization?tab=orgchart");
    await screen.findAllByText("0 people");
    const menu = screen.queryByRole("button", { name: "More actions" });
    if (menu) await userEvent.click(menu);
    expect(screen.queryByRole("menuitem", { name: "Export" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Export" })).toBeNull();
  });
});
