import { act, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { format } from "date-fns";

import type { Project, Task } from "../../../api/records/work";
import type { DeclarationCheckRow, DeclaredInput, RecentPlaces } from "../../../native/attribution-places";
import { list, serviceTestEnv, signInAs, toastMessages as toasts } from "../../../test/service-env";
import { ProjectOverviewTab } from "./project-overview-tab";

type Pending = { projects: DeclaredInput[]; resolve: (rows: DeclarationCheckRow[]) => void; reject: (error: Error) => void };

const native = vi.hoisted(() => ({
  calls: [] as Pending[],
  places: Promise.resolve({ apps: [], hosts: [] }) as Promise<RecentPlaces>,
}));

vi.mock("../../../native/attribution-commands", () => ({
  recentPlaces: () => native.places,
  checkDeclarations: (projects: DeclaredInput[]) =>
    new Promise<DeclarationCheckRow[]>((resolve, reject) => native.calls.push({ projects, resolve, reject })),
}));

vi.setConfig({ testTimeout: 20_000 });

const PROJECT: Project & Record<string, unknown> = {
  _id: "p1",
  name: "Harbour Redesign",
  project_type: "client",
  manager_id: "emp-lead",
  budget_structure_type: "phased",
  budget: { overall: { estimated_cost: 20000, estimated_hours: 100 } },
  attribution: { domains: ["shop.example", "localhost"], apps: [], keywords: ["ui"] },
};

const env = serviceTestEnv();
const { routes, writes } = env;

beforeEach(() => {
  native.calls = [];
  native.places = Promise.resolve({ apps: [{ value: "code", minutes: 5 }], hosts: [{ value: "Shop.example", minutes: 9 }, { value: "docs.example", minutes: 3 }] });
  routes["GET /projects"] = list([PROJECT, { _id: "p2", name: "Old shop", attribution: { domains: ["shop.example"] } }]);
  routes["GET /employees"] = list([{ _id: "emp-lead", name: "Mira Lead" }, { _id: "emp-bo", name: "Bo Kim" }]);
});

const signIn = (access_level: number, grants: Record<string, "view" | "edit"> = {}) =>
  signInAs({ id: "emp-me", name: "Me", access_level, effective_permissions: grants });

function renderTab(project: Project = PROJECT, tasks: Task[] = []) {
  return env.render(
    <ProjectOverviewTab
      project={project}
      tasks={tasks}
      stats={{ taskCount: tasks.length, completedCount: 0, memberCount: 0 }}
      overallPct={0}
      liveBudget={{ actualHours: 10, actualCost: 15400, currency: "EUR" }}
      leadName="Mira Lead"
      readOnly={false}
      onSwitchTab={() => undefined}
    />,
  );
}

const card = (title: string) => screen.getByRole("heading", { name: title }).closest("section") as HTMLElement;
const answer = async (call: Pending | undefined, rows: Partial<DeclarationCheckRow>[]) => {
  await act(async () => call?.resolve(rows.map((r) => ({ project_id: "p1", field: "domains", value: "", status: "ok", code: "", detail: "", ...r }))));
};

describe("the overdue risk", () => {
  const day = (offset: number) => format(new Date(Date.now() + offset * 86_400_000), "yyyy-MM-dd");
  const statuses = (prefix: string) =>
    list([
      { _id: `${prefix}-open`, name: "Not Started", order: 0, is_system: true },
      { _id: `${prefix}-doing`, name: "In Progress", order: 1, is_system: true },
      { _id: `${prefix}-done`, name: "Completed", order: 2, is_system: true },
    ]);

  // The same count as the work view's "Overdue" figure: open work of every
  // kind due before today; finished work and work due today are not late.
  it("counts the open tasks, subtasks and milestones due before today", async () => {
    signIn(1);
    routes["GET /task-statuses"] = statuses("ts");
    routes["GET /subtask-statuses"] = statuses("ss");
    routes["GET /milestone-statuses"] = statuses("ms");
    routes["GET /milestones"] = list([
      { _id: "m-late", title: "Beta", project_id: "p1", due_date: day(-3) },
      { _id: "m-done", title: "Alpha", project_id: "p1", due_date: day(-9), status_id: "ms-done", status_name: "Completed" },
    ]);
    routes["GET /subtasks"] = list([
      { _id: "s-late", task_id: "t-late", title: "Copy", due_date: day(-1) },
      { _id: "s-elsewhere", task_id: "t-other-project", title: "Other", due_date: day(-1) },
    ]);
    renderTab(PROJECT, [
      { _id: "t-late", title: "Checkout", project_id: "p1", status_id: "ts-doing", status_name: "In Progress", due_date: day(-2) },
      { _id: "t-done", title: "Logo", project_id: "p1", status_id: "ts-done", status_name: "Completed", due_date: day(-5) },
      { _id: "t-today", title: "Review", project_id: "p1", status_id: "ts-open", status_name: "Not Started", due_date: day(0) },
      { _id: "t-shipped", title: "Menu", project_id: "p1", status_name: "Completed", due_date: day(-20) },
    ]);
    expect(await within(card("Risks")).findByText("3 overdue tasks, subtasks or milestones")).toBeInTheDocument();
  });
});

describe("money on the overview", () => {
  it.each<[string, number, Partial<Project>, boolean]>([
    ["an executive", 1, {}, true],
    ["a team-member level", 5, {}, false],
    ["an internal project", 1, { project_type: "internal" }, false],
  ])("for %s the budget figures show: %s", async (_name, level, change, shown) => {
    signIn(level);
    renderTab({ ...PROJECT, ...change });
    await screen.findByRole("group", { name: "Hours" });
    expect(screen.queryByRole("group", { name: "Budget" }) !== null).toBe(shown);
    expect(screen.queryByRole("heading", { name: "Budget snapshot" }) !== null).toBe(shown);
    if (shown) expect(within(screen.getByRole("group", { name: "Budget" })).getByText("€15K")).toBeInTheDocument();
  });
});

describe("the lead change", () => {
  const chooseBo = async () => {
    const user = userEvent.setup();
    const details = card("Details");
    await user.click(within(details).getByRole("button", { name: "Edit" }));
    await user.click(within(details).getByRole("button", { name: /Lead|Mira Lead/ }));
    await user.click(await screen.findByRole("option", { name: /Bo Kim/ }));
    await user.click(within(details).getByRole("button", { name: "Save" }));
    return details;
  };

  it("asks for approval and sends nothing else when the level needs it", async () => {
    signIn(4, { "projects.manage.own_team": "edit", "projects.details.own_team": "edit" });
    renderTab();
    await screen.findByText("Mira Lead");
    const details = await chooseBo();
    await waitFor(() => expect(writes().map(([what]) => what)).toEqual(["POST /approval-requests"]));
    const body = writes()[0]![1] as Record<string, unknown>;
    expect([body.payload, body.target_endpoint]).toEqual([{ manager_id: "emp-bo" }, "PATCH /projects/p1"]);
    await waitFor(() => expect(within(details).queryByRole("button", { name: "Save" })).not.toBeInTheDocument());
    expect(toasts()).not.toContain("Details updated");
  });

  it("changes the lead directly when no approval is needed", async () => {
    signIn(1);
    renderTab();
    await screen.findByText("Mira Lead");
    await chooseBo();
    await waitFor(() => expect(writes()).toEqual([["PATCH /projects/p1", { manager_id: "emp-bo" }]]));
    await waitFor(() => expect(toasts()).toContain("Details updated"));
  });
});

describe("the detection signals card", () => {
  it("checks this project first and marks only what the newest answer says", async () => {
    signIn(1);
    renderTab();
    await waitFor(() => expect(native.calls.length).toBeGreaterThan(0));
    await waitFor(() => expect(native.calls.at(-1)!.projects.map((p) => p.project_id)).toEqual(["p1", "p2"]));
    const last = native.calls.at(-1)!;
    expect(last.projects[0]).toEqual({ project_id: "p1", project_name: "Harbour Redesign", domains: ["shop.example", "localhost"], apps: [], keywords: ["ui"] });
    const older = native.calls.slice(0, -1);
    await answer(last, [
      { value: "localhost", status: "inert", code: "loopback" },
      { value: "shop.example", status: "ambiguous", code: "ambiguous", detail: "Old shop" },
      { field: "keywords", value: "ui", status: "inert", code: "from_the_future", detail: "native words" },
      { project_id: "p2", value: "shop.example", status: "ambiguous", code: "ambiguous" },
    ]);
    for (const call of older) await answer(call, [{ value: "localhost", status: "ok" }]);
    const detection = card("Detection signals");
    await waitFor(() => expect(within(detection).getByText("localhost").closest("[data-finding]")).toHaveAttribute("data-finding", "inert"));
    expect(within(detection).getByText("shop.example").closest("[data-finding]")).toHaveAttribute("data-finding", "ambiguous");
    // A code without words of ours marks the chip but explains nothing.
    expect(within(detection).queryByText(/native words/)).not.toBeInTheDocument();
  });

  it("offers seen places not yet declared, adds one after a trailing comma, and saves the normalised lists", async () => {
    signIn(1);
    const user = userEvent.setup();
    renderTab();
    const detection = card("Detection signals");
    await user.click(within(detection).getByRole("button", { name: "Edit" }));
    await within(detection).findByRole("button", { name: "docs.example" });
    expect(within(detection).queryByRole("button", { name: "Shop.example" })).not.toBeInTheDocument();
    const sites = within(detection).getByLabelText("Websites");
    await user.type(sites, ",  ");
    await user.click(within(detection).getByRole("button", { name: "docs.example" }));
    expect(sites).toHaveValue("shop.example, localhost, docs.example");
    await user.type(within(detection).getByLabelText("Applications"), "Code, CODE ,  code");
    await waitFor(() => expect(native.calls.at(-1)!.projects[0]!.apps).toEqual(["code"]));
    await user.click(within(detection).getByRole("button", { name: "Save" }));
    await waitFor(() =>
      expect(writes()).toEqual([["PATCH /projects/p1", { attribution: { domains: ["shop.example", "localhost", "docs.example"], keywords: ["ui"], apps: ["code"] } }]]),
    );
    await waitFor(() => expect(toasts()).toContain("Detection signals updated"));
  });
});
