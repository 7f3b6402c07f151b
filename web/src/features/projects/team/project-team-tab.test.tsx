import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../api/records/work";
import { listPage, type FakeReply } from "../../../api/testing/fake-http";
import { emptyReply, served, serviceTestEnv, signInAs, toastMessages as toasts } from "../../../test/service-env";
import { ProjectTeamTab } from "./project-team-tab";

vi.setConfig({ testTimeout: 20_000 });

let lists: Record<string, unknown[]>;
let deleteReply: FakeReply;
const env = serviceTestEnv({
  fallback: (r) => {
    if (r.method === "DELETE") return deleteReply;
    const path = served(r).replace(/^GET /, "");
    if (r.method === "GET" && lists[path]) return listPage(lists[path]!, 1, 100, lists[path]!.length);
    return emptyReply(r);
  },
});

beforeEach(() => {
  signInAs({ id: "lead", name: "Lea", access_level: 3, effective_permissions: {} });
  lists = {
    "/employees": [
      { _id: "lead", name: "Lea Lead" },
      { _id: "dev", name: "Dan Dev" },
      { _id: "ai", name: "Vega", kind: "ai" },
    ],
    "/project-assignments": [
      { _id: "as-dev", project_id: "p1", employee_id: "dev", role_name: "Developer" },
      { _id: "as-ai", project_id: "p1", employee_id: "ai", role_name: "Developer" },
    ],
    "/tasks": [
      { _id: "t1", project_id: "p1", assignee_id: "dev", actual_hours: 41.5, resource_role: "Developer", start_date: "2025-01-10" },
      { _id: "t2", project_id: "p1", assignee_id: "lead", actual_hours: 0 },
      { _id: "t-other", project_id: "p2", assignee_id: "dev", actual_hours: 99 },
    ],
    "/subtasks": [],
  };
  deleteReply = { status: 204 };
});

afterEach(() => {
  vi.restoreAllMocks();
});

const RESOURCE: Project = {
  _id: "p1",
  name: "Portal",
  project_type: "internal",
  manager_id: "lead",
  budget_structure_type: "resource",
  budget: { overall: { currency: "EUR", estimated_hours: 200 }, by_resource: [{ role: "Developer", quantity: 3, estimated_hours: 120, rate: 90 }] },
};

const renderTab = (project: Project) => env.render(<ProjectTeamTab project={project} readOnly={false} hideRates={false} canEditDetails />);

describe("ProjectTeamTab", () => {
  it("puts the lead first, counts only the project's tasks and flags a seat overrun", async () => {
    renderTab(RESOURCE);
    const list = await screen.findByRole("region", { name: "Members" });
    await within(list).findByText("Dan Dev");
    const names = within(list)
      .getAllByRole("listitem")
      .map((row) => row.textContent ?? "");
    expect(names[0]).toMatch(/^LLLea Lead/);
    expect(names[1]).toMatch(/Dan Dev.*Over budget.*41h 30m/);
    expect(screen.getByText("Roles & capacity")).toBeInTheDocument();
    expect(screen.getByText("members").parentElement).toHaveTextContent("3 members");
  });

  it("warns before removing a member who still holds work, and opens the confirmation again when the removal fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    deleteReply = { status: 500, body: { message: "down" } };
    renderTab(RESOURCE);
    const list = await screen.findByRole("region", { name: "Members" });
    const dan = (await within(list).findByText("Dan Dev")).closest("li")!;
    await userEvent.click(within(dan).getByRole("button", { name: "Remove member" }));
    const confirm = screen.getByRole("alertdialog", { name: "Remove team member" });
    expect(confirm).toHaveTextContent("Dan Dev is currently assigned to 1 task on this project.");
    await userEvent.click(within(confirm).getByRole("button", { name: "Remove member" }));
    await waitFor(() => expect(toasts()).toContain("Failed to remove member"));
    expect(await screen.findByRole("alertdialog", { name: "Remove team member" })).toBeInTheDocument();
    expect(env.http.requests.filter((r) => r.method === "DELETE").map(served)).toEqual(["DELETE /project-assignments/as-dev"]);
  });

  it.each([
    { name: "a phased project without unassigned contributors shows no members list", project: { ...RESOURCE, budget_structure_type: "phased" }, members: false, ai: true },
    { name: "a proposal shows no AI or repository card", project: { ...RESOURCE, project_type: "proposal" as const }, members: true, ai: false },
  ])("$name", async ({ project, members, ai }) => {
    renderTab(project);
    await screen.findByText("Project lead");
    expect(screen.queryByRole("region", { name: "Members" }) !== null).toBe(members);
    expect(screen.queryByText("AI employees") !== null).toBe(ai);
    expect(screen.queryByText("Repositories & live URLs") !== null).toBe(ai);
  });
});
