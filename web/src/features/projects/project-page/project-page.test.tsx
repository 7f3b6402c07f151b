import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../api/records/work";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import { HARBOUR_PROJECT } from "../../../domains/projects/detail/testing-project";
import { useWindowTitleStore } from "../../../stores/window-title/window-title-store";
import { list, serviceTestEnv, signInAs, toastMessages as toasts } from "../../../test/service-env";
import { ProjectPage } from "./project-page";

vi.setConfig({ testTimeout: 20_000 });

const PROJECT: Project = { ...HARBOUR_PROJECT, project_type: "client" };

const PROPOSAL_STATUSES = ["Proposal Submitted", "Under Review", "Structure Proposed", "Structure Approved", "Budget Proposed", "Client Approved", "Client Rejected", "Revisions Requested"].map(
  (name, order) => ({ _id: `pp-${order}`, name, order, category: "proposal" }),
);

const env = serviceTestEnv();
const { routes, writes } = env;

beforeEach(() => {
  Object.assign(routes, {
    "GET /projects/p1": () => envelope(PROJECT),
    "GET /tasks": list([
      { _id: "t1", title: "Wireframes", project_id: "p1", status_id: "ts-done" },
      { _id: "t2", title: "Copy", project_id: "p1", status_id: "ts-open", due_date: "2020-01-01" },
    ]),
    "GET /task-statuses": list([
      { _id: "ts-open", name: "To Do", order: 0, is_system: true },
      { _id: "ts-done", name: "Completed", order: 2, is_system: true },
    ]),
    "GET /project-assignments": list([{ _id: "a1", project_id: "p1", employee_name: "Ana" }]),
    "GET /employees": list([{ _id: "emp-lead", name: "Mira Lead" }]),
    "GET /project-statuses": list([{ _id: "ps-active", name: "Active", order: 1, category: "active" }, ...PROPOSAL_STATUSES]),
  });
});

afterEach(() => {
  useWindowTitleStore.getState().clear();
});

const signIn = (id: string, access_level: number, grants: Record<string, "view" | "edit">) =>
  signInAs({ id, name: "Someone", access_level, effective_permissions: { "notebook.manage.own_team": "view", ...grants } });

function renderPage(path = "/projects/p1") {
  return env.render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/projects/:projectId" element={<ProjectPage />} />
        <Route path="/projects" element={<p>The register</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

const heading = () => screen.findByRole("heading", { level: 1, name: "Harbour Redesign" });
const tabNames = () => screen.getAllByRole("tab").map((tab) => tab.textContent);

describe("rights", () => {
  it("gives the project's manager every right but the details", async () => {
    signIn("emp-lead", 4, {});
    renderPage();
    await heading();
    await waitFor(() => expect(tabNames()).toContain("Tasks & Milestones2"));
    expect(tabNames()).toEqual(["Overview", "Tasks & Milestones2", "Budget & Billing", "Team1", "Activity", "Notes", "Files", "Whiteboard"]);
    expect(screen.queryByRole("button", { name: "Change status" })).not.toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Change priority" })).not.toBeInTheDocument();
    // Deleting needs approval here: the button keeps its name, the
    // confirmation asks for the request.
    expect(screen.getByRole("button", { name: "Delete Project" })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Request Project Deletion" })).not.toBeInTheDocument();
  });

  it.each<[string, Partial<Project>, string, number, Record<string, "view" | "edit">]>([
    ["an internal project, whatever the rights", { project_type: "internal" }, "emp-1", 1, {}],
    ["a team-member-level user", {}, "emp-lead", 5, { "projects.budget.own_team": "edit" }],
    ["a user with no right on the budget", {}, "emp-9", 4, {}],
  ])("shows no budget tab for %s", async (_case, change, id, level, grants) => {
    routes["GET /projects/p1"] = () => envelope({ ...PROJECT, ...change });
    signIn(id, level, grants);
    renderPage();
    await heading();
    expect(tabNames()).not.toContain("Budget & Billing");
  });

  it("marks the task counter when a task is overdue and shows the header's facts", async () => {
    signIn("emp-3", 3, {});
    renderPage();
    await heading();
    const counter = await screen.findByText("2", { selector: "[data-overdue]" });
    expect(counter).toBeInTheDocument();
    expect(screen.getByRole("progressbar", { name: "Completion" })).toHaveAttribute("aria-valuenow", "50");
    expect(screen.getByText((_, node) => node?.tagName === "P" && node.textContent === "Client: Larkspur Foods · Lead: Mira Lead · Mar 2, 2026 → —")).toBeInTheDocument();
  });
});

describe("status and priority", () => {
  it("offers a proposal only the moves its pipeline allows and asks before recording a client's decision", async () => {
    routes["GET /projects/p1"] = () => envelope({ ...PROJECT, status_id: "pp-1", status_details: { name: "Under Review", category: "proposal" } });
    signIn("emp-3", 3, { "projects.details.own_dept": "edit" });
    renderPage();
    await heading();
    await userEvent.click(screen.getByRole("button", { name: "Change status" }));
    const menu = await screen.findByRole("menu", { name: "Change status" });
    const enabled = within(menu)
      .getAllByRole("menuitem")
      .filter((item) => !(item as HTMLButtonElement).disabled)
      .map((item) => item.textContent);
    expect(enabled).toEqual(["Under Review", "Structure Proposed", "Budget Proposed", "Client Rejected", "Revisions Requested"]);
    expect(within(menu).getByRole("menuitem", { name: "Client Approved" })).toHaveAttribute("title", "Not available from “Under Review”");
    await userEvent.click(within(menu).getByRole("menuitem", { name: "Client Rejected" }));
    const confirm = await screen.findByRole("alertdialog", { name: "Record the client’s decision?" });
    expect(writes()).toEqual([]);
    await userEvent.click(within(confirm).getByRole("button", { name: "Record it" }));
    await waitFor(() => expect(toasts()).toEqual(["Project status updated"]));
    expect(writes()).toEqual([["PATCH /projects/p1", { status_id: "pp-6" }]]);
  });

  it.each<[string, FakeReply, string]>([
    ["a refusal", { status: 500, body: { message: "down" } }, "Failed to update priority"],
    ["success", envelope({ ...PROJECT, priority: "low" }), "Project priority updated"],
  ])("reports the priority change on %s", async (_case, reply, toastText) => {
    routes["PATCH /projects/p1"] = () => reply;
    signIn("emp-3", 3, { "projects.details.own_dept": "edit" });
    renderPage();
    await heading();
    await userEvent.click(screen.getByRole("button", { name: "Change priority" }));
    const menu = await screen.findByRole("menu");
    expect(within(menu).getAllByRole("menuitem").map((m) => m.textContent)).toEqual(["Critical", "High", "Medium", "Low"]);
    await userEvent.click(within(menu).getByRole("menuitem", { name: "Low" }));
    await waitFor(() => expect(toasts()).toEqual([toastText]));
    expect(writes()).toEqual([["PATCH /projects/p1", { priority: "low" }]]);
  });
});

describe("deleting", () => {
  const confirmDeletion = async (name: string) => {
    await userEvent.click(await screen.findByRole("button", { name: "Delete Project" }));
    const confirm = await screen.findByRole("alertdialog", { name });
    await userEvent.click(within(confirm).getByRole("button", { name }));
  };

  it.each<[string, FakeReply, boolean]>([
    ["sent", envelope({ _id: "ar-1" }), true],
    ["refused", { status: 500, body: { message: "down" } }, false],
  ])("goes to the register only when the approval request was %s", async (_case, reply, leaves) => {
    routes["POST /approval-requests"] = () => reply;
    signIn("emp-4", 4, { "projects.manage.own_team": "edit" });
    renderPage();
    await heading();
    await confirmDeletion("Request Project Deletion");
    await waitFor(() => expect(writes().map(([request]) => request)).toEqual(["POST /approval-requests"]));
    expect(screen.queryByRole("alertdialog")).not.toBeInTheDocument();
    if (leaves) await screen.findByText("The register");
    else await waitFor(() => expect(toasts()).toEqual(["Failed to submit approval request."]));
    expect(screen.queryByText("The register") !== null).toBe(leaves);
  });

  it("deletes at once for a manager-level employee and goes to the register", async () => {
    signIn("emp-3", 3, { "projects.manage.own_dept": "edit" });
    renderPage();
    await heading();
    await confirmDeletion("Delete Project");
    await screen.findByText("The register");
    expect(writes()).toEqual([["DELETE /projects/p1", undefined]]);
    expect(toasts()).toEqual(["Project deleted successfully"]);
  });

  it("refuses a level-5 manager of the project without the right to manage projects", async () => {
    signIn("emp-lead", 5, {});
    renderPage();
    await heading();
    await confirmDeletion("Delete Project");
    expect(toasts()).toEqual(["You don't have permission to perform this action"]);
    expect(writes()).toEqual([]);
    expect(screen.getByRole("heading", { level: 1 })).toBeInTheDocument();
  });
});

describe("the page's frame", () => {
  it("names the project in the window title while it is shown", async () => {
    signIn("emp-3", 3, {});
    const { unmount } = renderPage();
    await heading();
    expect(useWindowTitleStore.getState().windowTitle).toBe("Harbour Redesign · Corvane");
    unmount();
    expect(useWindowTitleStore.getState().overrides).toEqual([]);
  });

  it("offers the way back when the project cannot be read", async () => {
    routes["GET /projects/p1"] = () => ({ status: 404, body: { message: "Not found" } });
    signIn("emp-3", 3, {});
    renderPage();
    await screen.findByText("Project not found");
    await userEvent.click(screen.getByRole("button", { name: "Back to Projects" }));
    await screen.findByText("The register");
  });
});
