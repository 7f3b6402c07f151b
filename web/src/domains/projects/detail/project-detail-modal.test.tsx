import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import type { Project } from "../../../api/records/work";
import { useWindowTitleStore } from "../../../stores/window-title/window-title-store";
import { list, serviceTestEnv, signInAs, toastMessages as toasts } from "../../../test/service-env";
import { ProjectDetailModal } from "./project-detail-modal";
import { HARBOUR_PROJECT } from "./testing-project";

vi.setConfig({ testTimeout: 20_000 });

const PROJECT: Project = { ...HARBOUR_PROJECT, end_date: "2026-04-30" };

const TASK_STATUSES = [
  { _id: "ts-todo", name: "To Do", order: 0, is_system: true },
  { _id: "ts-doing", name: "In Progress", order: 1, is_system: true },
  { _id: "ts-done", name: "Completed", order: 2, is_system: true },
];

const TASKS = [
  { _id: "t1", title: "Wireframes", project_id: "p1", status_id: "ts-done" },
  { _id: "t2", title: "Copy", project_id: "p1", status_id: "ts-doing" },
  { _id: "t3", title: "Photos", project_id: "p1", status_id: "ts-todo" },
  { _id: "t4", title: "Launch", project_id: "p1", status_name: "To Do" },
];

const env = serviceTestEnv();
const { routes, writes } = env;

beforeEach(() => {
  Object.assign(routes, {
    "GET /projects/p1": () => envelope(PROJECT),
    "GET /tasks": list(TASKS),
    "GET /task-statuses": list(TASK_STATUSES),
    "GET /project-assignments": list([{ _id: "a1", project_id: "p1", employee_name: "Ana" }, { _id: "a2", project_id: "p1", employee_name: "Boris" }]),
    "GET /employees": list([{ _id: "emp-lead", name: "Mira Lead" }]),
    "GET /project-statuses": list([
      { _id: "ps-active", name: "Active", order: 1, category: "active" },
      { _id: "ps-hold", name: "On Hold", order: 2, category: "active" },
      { _id: "ps-proposed", name: "Budget Proposed", order: 0, category: "proposal" },
    ]),
  });
});

afterEach(() => {
  useWindowTitleStore.getState().clear();
});

const signIn = (id: string, access_level: number, grants: Record<string, "view" | "edit">) =>
  signInAs({ id, name: "Someone", access_level, effective_permissions: { "notebook.manage.own_team": "view", ...grants } });

function Host({ onClose }: { onClose?: () => void }) {
  const [open, setOpen] = useState(true);
  return (
    <env.wrapper>
      <ProjectDetailModal
        open={open}
        project={PROJECT}
        onClose={() => {
          onClose?.();
          setOpen(false);
        }}
      />
    </env.wrapper>
  );
}

const dialog = () => screen.findByRole("dialog", { name: "Harbour Redesign" });

describe("deleting a project", () => {
  it("sends a team leader's deletion for approval and closes", async () => {
    signIn("emp-4", 4, { "projects.manage.own_team": "edit" });
    const onClose = vi.fn();
    render(<Host onClose={onClose} />);
    await userEvent.click(within(await dialog()).getByRole("button", { name: "Request Project Deletion" }));
    const confirm = await screen.findByRole("alertdialog", { name: "Request Project Deletion" });
    expect(confirm).toHaveTextContent('Deleting "Harbour Redesign" requires approval. A request will be sent to your manager.');
    await userEvent.click(within(confirm).getByRole("button", { name: "Request Project Deletion" }));
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    expect(writes()).toEqual([
      [
        "POST /approval-requests",
        {
          requester_id: "emp-4",
          entity_type: "project",
          entity_id: "p1",
          action: "delete",
          label: "Delete Project",
          payload: { project_name: "Harbour Redesign" },
          target_endpoint: "DELETE /projects/p1",
        },
      ],
    ]);
    expect(toasts()).toEqual(["Your request has been sent for approval."]);
  });

  it("deletes at once for a manager-level employee", async () => {
    signIn("emp-3", 3, { "projects.manage.own_dept": "edit" });
    const onClose = vi.fn();
    render(<Host onClose={onClose} />);
    await userEvent.click(within(await dialog()).getByRole("button", { name: "Delete Project" }));
    const confirm = await screen.findByRole("alertdialog", { name: "Delete Project" });
    expect(confirm).toHaveTextContent('Are you sure you want to delete "Harbour Redesign"?');
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete Project" }));
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    expect(writes()).toEqual([["DELETE /projects/p1", undefined]]);
    expect(toasts()).toEqual(["Project deleted successfully"]);
  });

  it("keeps the dialog open when the deletion fails", async () => {
    signIn("emp-3", 3, { "projects.manage.own_dept": "edit" });
    routes["DELETE /projects/p1"] = () => ({ status: 500, body: { message: "down" } });
    const onClose = vi.fn();
    render(<Host onClose={onClose} />);
    await userEvent.click(within(await dialog()).getByRole("button", { name: "Delete Project" }));
    await userEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "Delete Project" }));
    await waitFor(() => expect(toasts()).toEqual(["Failed to delete project"]));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("dialog", { name: "Harbour Redesign" })).toBeInTheDocument();
  });

  it("refuses a team member who leads the project but may not ask", async () => {
    signIn("emp-lead", 5, {});
    render(<Host />);
    await userEvent.click(within(await dialog()).getByRole("button", { name: "Delete Project" }));
    await userEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "Delete Project" }));
    expect(toasts()).toEqual(["You don't have permission to perform this action"]);
    expect(writes()).toEqual([]);
    expect(screen.queryByRole("alertdialog")).not.toBeInTheDocument();
  });

  it("offers no delete button without the right to manage the project", async () => {
    signIn("emp-9", 4, { "projects.details.own_team": "view" });
    render(<Host />);
    const modal = await dialog();
    expect(within(modal).queryByRole("button", { name: /Delete Project|Request Project Deletion/ })).not.toBeInTheDocument();
  });
});

describe("the frame", () => {
  it("shows completion and the task counter from the task statuses", async () => {
    signIn("emp-3", 3, {});
    render(<Host />);
    const modal = await dialog();
    await waitFor(() => expect(within(modal).getByRole("progressbar", { name: "Completion" })).toHaveAttribute("aria-valuenow", "25"));
    expect(within(modal).getByRole("tab", { name: /Tasks & Milestones\s*4/ })).toBeInTheDocument();
    expect(within(modal).getByRole("tab", { name: /Team\s*2/ })).toBeInTheDocument();
    expect(modal).toHaveTextContent("Lead: Mira Lead");
    expect(modal).toHaveTextContent("Mar 2, 2026 → Apr 30, 2026");
  });

  it.each<[string, string, number, Record<string, "view" | "edit">, boolean]>([
    ["a team member managing the project", "emp-lead", 5, { "projects.budget.own_team": "view" }, false],
    ["a team leader managing the project", "emp-lead", 4, {}, true],
    ["a team leader with neither", "emp-9", 4, {}, false],
  ])("shows the budget tab to %s: %s", async (_who, id, level, grants, shown) => {
    signIn(id, level, grants);
    render(<Host />);
    const modal = await dialog();
    expect(within(modal).queryByRole("tab", { name: /Budget & Billing/ }) !== null).toBe(shown);
  });

  it("names the project in the window title while open", async () => {
    signIn("emp-3", 3, {});
    render(<Host />);
    await dialog();
    expect(useWindowTitleStore.getState().windowTitle).toBe("Harbour Redesign · Corvane");
    await userEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(useWindowTitleStore.getState().overrides).toEqual([]);
  });
});

describe("status and priority", () => {
  it("explains an archived client's refusal of a status change", async () => {
    signIn("emp-3", 3, { "projects.details.own_dept": "edit" });
    routes["PATCH /projects/p1"] = () => ({ status: 409, body: { message: "locked", code: "CLIENT_ARCHIVED_STATUS_LOCKED" } });
    render(<Host />);
    await userEvent.click(within(await dialog()).getByRole("button", { name: "Change status" }));
    const menu = await screen.findByRole("menu", { name: "Change status" });
    // A project that is not a proposal moves only among the others.
    expect(within(menu).getAllByRole("menuitem").map((m) => m.textContent)).toEqual(["Active", "On Hold"]);
    await userEvent.click(within(menu).getByRole("menuitem", { name: "On Hold" }));
    await waitFor(() =>
      expect(toasts()).toEqual([
        "This project's client is archived — reactivate the client before moving its work back to an active status.",
      ]),
    );
    expect(writes()).toEqual([["PATCH /projects/p1", { status_id: "ps-hold" }]]);
  });

  it("sends the chosen priority", async () => {
    signIn("emp-3", 3, { "projects.details.own_dept": "edit" });
    render(<Host />);
    await userEvent.click(within(await dialog()).getByRole("button", { name: "Change priority" }));
    await userEvent.click(within(await screen.findByRole("menu")).getByRole("menuitem", { name: "Critical" }));
    await waitFor(() => expect(toasts()).toEqual(["Project priority updated"]));
    expect(writes()).toEqual([["PATCH /projects/p1", { priority: "critical" }]]);
  });

  it("shows the chips without menus to those who may not edit the details", async () => {
    signIn("emp-9", 4, { "projects.details.own_team": "view" });
    render(<Host />);
    const modal = await dialog();
    expect(within(modal).getByText("Active")).toBeInTheDocument();
    expect(within(modal).getByText("High")).toBeInTheDocument();
    expect(within(modal).queryByRole("button", { name: "Change status" })).not.toBeInTheDocument();
    expect(within(modal).queryByRole("button", { name: "Change priority" })).not.toBeInTheDocument();
  });
});
