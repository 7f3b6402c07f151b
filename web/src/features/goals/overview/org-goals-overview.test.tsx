import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { Goal } from "../../../api/records/people";
import { listPage, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import { buildGoalLookups, toGoalView } from "../../../domains/goals/goal-view";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import "../../../test/cleanup";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { loadTestTranslations } from "../../../test/test-i18n";
import { OrgGoalsOverview } from "./org-goals-overview";

beforeAll(() => loadTestTranslations("en"));

const DEPARTMENTS = [
  { _id: "sales", name: "Sales" },
  { _id: "build", name: "Build" },
];
const TEAMS = [
  { _id: "north", name: "North", department_id: "sales" },
  { _id: "south", name: "South", department_id: "sales" },
  { _id: "core", name: "Core", department_id: "build" },
];
const EMPLOYEES = [
  { _id: "ana", name: "Ana Petrova", team_id: "north" },
  { _id: "bo", name: "Bo Ilev", team_id: "north" },
  { _id: "cy", name: "Cy Dimov", team_id: "south" },
  { _id: "dee", name: "Dee Marin", team_id: "core" },
];
const raw = (id: string, user_id: string, status: string, current: number): Goal => ({ _id: id, title: id, user_id, status, target_value: 100, current_value: current });
const GOALS = [
  raw("a1", "ana", "in_progress", 40),
  raw("a2", "ana", "at_risk", 45),
  raw("a3", "ana", "completed", 50),
  raw("c1", "cy", "in_progress", 80),
  raw("c2", "cy", "not_started", 90),
  raw("d1", "dee", "in_progress", 10),
].map((g) => toGoalView(g, buildGoalLookups([], [], [])));

let failing: string | null = null;
const served = (r: FakeRequest) => r.path.replace(/^.*\/api\/v1/, "");
const http = fakeHttpEachTest((r): FakeReply => {
  const path = served(r);
  if (failing && path.startsWith(failing)) return { status: 500, body: { message: "down" } };
  if (path.startsWith("/departments")) return listPage(DEPARTMENTS, 1, 100, DEPARTMENTS.length);
  if (path.startsWith("/teams")) return listPage(TEAMS, 1, 100, TEAMS.length);
  if (path.startsWith("/employees")) return listPage(EMPLOYEES, 1, 100, EMPLOYEES.length);
  return listPage([], 1, 100, 0);
});

let client: QueryClient;
beforeEach(() => {
  failing = null;
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});
afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
});

function show(viewer: { access_level: number; team_id?: string; department_id?: string }, onEmployeeClick = vi.fn()) {
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Me", ...viewer }) });
  render(
    <QueryClientProvider client={client}>
      <OrgGoalsOverview goals={GOALS} onEmployeeClick={onEmployeeClick} />
    </QueryClientProvider>,
  );
  return onEmployeeClick;
}

const header = (name: RegExp) => screen.getByRole("button", { name });

describe("the goals overview", () => {
  it("shows the owner every department, busiest first and all open, with counts", async () => {
    show({ access_level: 1 });
    const sales = await screen.findByRole("button", { name: /^Sales/ });
    expect(sales).toHaveTextContent("2 teams · 3 members");
    expect(sales).toHaveTextContent("5 goals");
    expect(sales).toHaveTextContent("3 active");
    expect(header(/^Build/)).toHaveTextContent("1 team · 1 member");
    expect(screen.getAllByRole("button", { expanded: true }).map((b) => b.textContent?.split(/\d/)[0])).toEqual(["Sales", "Build"]);
  });

  it("shows a member's average in the colour of its band, and none without goals", async () => {
    show({ access_level: 1 });
    const ana = await screen.findByRole("button", { name: /Ana Petrova/ });
    expect(within(ana).getByText(/% avg/)).toHaveTextContent("45% avg");
    expect(within(ana).getByText(/% avg/)).toHaveClass("text-amber");
    const cy = header(/Cy Dimov/);
    expect(within(cy).getByText(/% avg/)).toHaveTextContent("85% avg");
    expect(within(cy).getByText(/% avg/)).toHaveClass("text-sage");
    const bo = header(/Bo Ilev/);
    expect(bo).toHaveTextContent("0 goals");
    expect(within(bo).queryByText(/% avg/)).toBeNull();
  });

  it("shows a team leader only their own team, though the department has another", async () => {
    show({ access_level: 4, team_id: "south", department_id: "sales" });
    await screen.findByRole("button", { name: /Cy Dimov/ });
    expect(screen.queryByText("North")).toBeNull();
    expect(screen.queryByRole("button", { name: /^Build/ })).toBeNull();
  });

  it("shows a manager without a department the empty state", async () => {
    show({ access_level: 3, team_id: "north" });
    expect(await screen.findByText("No departments")).toBeInTheDocument();
    expect(screen.getByText("No department data available.")).toBeInTheDocument();
  });

  it("toggles a department, and opens all again when the last open one closes", async () => {
    const user = userEvent.setup();
    show({ access_level: 1 });
    await user.click(await screen.findByRole("button", { name: /^Sales/ }));
    expect(header(/^Sales/)).toHaveAttribute("aria-expanded", "false");
    expect(screen.queryByRole("button", { name: /Ana Petrova/ })).toBeNull();
    await user.click(header(/^Build/));
    expect(header(/^Sales/)).toHaveAttribute("aria-expanded", "true");
    expect(header(/^Build/)).toHaveAttribute("aria-expanded", "true");
  });

  it("hands a clicked member's id and name on", async () => {
    const user = userEvent.setup();
    const onEmployeeClick = show({ access_level: 1 });
    await user.click(await screen.findByRole("button", { name: /Dee Marin/ }));
    expect(onEmployeeClick).toHaveBeenCalledWith("dee", "Dee Marin");
  });

  it("offers a retry when a list fails, and reads only the failed one again", async () => {
    const user = userEvent.setup();
    failing = "/teams";
    show({ access_level: 1 });
    await user.click(await screen.findByRole("button", { name: "Try Again" }));
    expect(http.requests.filter((r) => served(r).startsWith("/teams"))).toHaveLength(2);
    expect(http.requests.filter((r) => served(r).startsWith("/departments"))).toHaveLength(1);
  });
});
