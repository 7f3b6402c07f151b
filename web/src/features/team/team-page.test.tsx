import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeRequest } from "../../api/testing/fake-http";
import { list, served, serviceTestEnv, signInAs } from "../../test/service-env";
import { TeamPage } from "./team-page";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;
const H = 3600;

const reads = () => env.http.requests.filter((r) => r.method === "GET").map((r) => [served(r), r.query.toString()]);

function render() {
  env.render(
    <MemoryRouter>
      <TeamPage />
    </MemoryRouter>,
  );
}

beforeEach(() => {
  Object.assign(routes, {
    "GET /teams/t1": () => envelope({ data: [{ _id: "t1", name: "Product", department_id: "d1", manager_id: "m1" }] }),
    "GET /departments/d1": () => envelope({ _id: "d1", name: "Studio" }),
    "GET /employees": list([
      { _id: "m1", name: "Georgi Ivanov", team_id: "t1" },
      { _id: "m2", name: "Ana Petrova", team_id: "t1", status: { is_active: false } },
    ]),
    "GET /time-entries/team-activity-summary": (r: FakeRequest) =>
      envelope(r.query.get("period") === "day" ? [{ user_id: "m1", employee_name: "Georgi Ivanov", productive: 2 * H, overtime: H, idle: H }, { user_id: "m2", employee_name: "Ana Petrova" }] : []),
  });
});

describe("the team page", () => {
  it("gives a viewer without a team the empty page and lists nobody", async () => {
    signInAs({ id: "me", name: "Me", access_level: 5 });
    render();
    expect(await screen.findByText("You are not in a team yet")).toBeInTheDocument();
    await new Promise((r) => setTimeout(r, 50));
    expect(reads()).toEqual([]);
  });

  it("reads the team once, titles it, and shows the day's figures", async () => {
    signInAs({ id: "m1", name: "Georgi Ivanov", access_level: 3, team_id: "t1", department_id: "d1" });
    render();
    expect(await screen.findByRole("heading", { level: 1, name: "Product" })).toBeInTheDocument();
    // The header's subtitle (drawn twice: once shown, once measured).
    expect(screen.getAllByText("Studio")[0]).toBeInTheDocument();
    expect(screen.getAllByText("2 members")[0]).toBeInTheDocument();
    // Mean of 75 % and 0 %; 4 hours over the one active member.
    expect(await screen.findByText("38%")).toBeInTheDocument();
    expect(screen.getAllByText("4h").length).toBeGreaterThan(0);
    expect(reads()).toContainEqual(["GET /employees", "team_id=t1&page=1&limit=100"]);
    expect(screen.getByRole("button", { name: "Next period" })).toBeDisabled();
  });

  it("asks the summaries again for a new period and keeps the date", async () => {
    signInAs({ id: "m1", name: "Georgi Ivanov", access_level: 3, team_id: "t1", department_id: "d1" });
    render();
    await screen.findByText("38%");
    await userEvent.click(screen.getByRole("button", { name: "Previous period" }));
    expect(screen.getByRole("button", { name: "Next period" })).toBeEnabled();
    await userEvent.click(screen.getByRole("radio", { name: "Week" }));
    await waitFor(() => expect(screen.getByText("Daily Breakdown")).toBeInTheDocument());
    const asked = env.http.requests.filter((r) => r.path.endsWith("/team-activity-summary")).map((r) => r.query.get("period"));
    expect(asked).toEqual(["day", "day", "week"]);
  });

  it("says when the team's time could not be read, and reads it again on request", async () => {
    signInAs({ id: "m1", name: "Georgi Ivanov", access_level: 3, team_id: "t1", department_id: "d1" });
    let fail = true;
    routes["GET /time-entries/team-activity-summary"] = () => (fail ? { status: 500, body: { message: "down" } } : envelope([]));
    render();
    expect(await screen.findByText("The team's tracked time could not be loaded.")).toBeInTheDocument();
    fail = false;
    await userEvent.click(screen.getByRole("button", { name: "Try Again" }));
    expect(await screen.findByText("Team Productivity")).toBeInTheDocument();
  });
});
