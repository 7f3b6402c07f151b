import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../../api/testing/fake-http";
import { list, served, serviceTestEnv, toastMessages as toasts } from "../../../../test/service-env";
import { MilestoneDialog } from "./milestone-dialog";
import { TaskDialog, type TaskDialogProps } from "./task-dialog";

vi.setConfig({ testTimeout: 20_000 });

const EMPLOYEES = [
  { _id: "ana", name: "Ana Petrova" },
  { _id: "ivan", name: "Ivan Kolev" },
  { _id: "old", name: "Old Hand", status: { is_active: false } },
];

const env = serviceTestEnv();
const { routes } = env;

const posts = () => env.http.requests.filter((r) => r.method === "POST").map((r) => [served(r), r.json]);

beforeEach(() => {
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  Object.assign(routes, {
    "GET /employees": list(EMPLOYEES),
    "GET /milestones": list([
      { _id: "m-apr", title: "April", project_id: "p1", start_date: "2025-04-01", due_date: "2025-04-30" },
      { _id: "m-may", title: "May", project_id: "p1", start_date: "2025-05-01", due_date: "2025-05-31" },
    ]),
    "POST /tasks": () => envelope({ _id: "t-new" }),
    "POST /milestones": () => envelope({ _id: "m-new" }),
  });
});

afterEach(() => {
  vi.restoreAllMocks();
});

const wrap = (node: ReactNode) => env.render(node);

const PHASED: Partial<TaskDialogProps> = {
  budgetStructureType: "phased",
  phaseName: "Build",
  byPhase: [{ phase_name: "Build", budget_type: "resource", resources: [{ role: "Developer", hours: 40, quantity: 1 }, { role: "Tester", hours: 10, quantity: 2 }] }],
  projectAssignments: [{ employee_id: "ana", role_name: "Developer", phase_name: "Build" }, { employee_id: "ivan", role_name: "Developer", phase_name: "Other" }],
  allTasks: [{ id: "t1", resource_role: "Developer", assignee_id: "ana", estimated_hours: 30 }],
};

function renderTask(props: Partial<TaskDialogProps> = {}) {
  const onClose = vi.fn();
  wrap(<TaskDialog open onClose={onClose} projectId="p1" milestoneId="m1" {...props} />);
  return { onClose, dialog: screen.getByRole("dialog", { name: "Create Task" }) };
}

async function pick(dialog: HTMLElement, field: string, option: string | RegExp) {
  await userEvent.click(within(dialog).getByLabelText(field));
  await userEvent.click(await screen.findByRole("option", { name: option }));
}

describe("TaskDialog", () => {
  it("sends a task with only a title as its defaults, then closes", async () => {
    const { dialog, onClose } = renderTask();
    await userEvent.type(within(dialog).getByLabelText(/^Title/), "Write the docs");
    await userEvent.click(within(dialog).getByRole("button", { name: "Create Task" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(posts()).toEqual([["POST /tasks", { title: "Write the docs", priority: "medium", estimated_hours: 0, project_id: "p1", milestone_id: "m1" }]]);
    expect(toasts()).toEqual(["Task created successfully"]);
  });

  it("keeps a one-character title open with the reason", async () => {
    const { dialog, onClose } = renderTask();
    await userEvent.type(within(dialog).getByLabelText(/^Title/), "x");
    await userEvent.click(within(dialog).getByRole("button", { name: "Create Task" }));
    expect(await within(dialog).findByText("Title must be at least 2 characters")).toBeInTheDocument();
    expect(posts()).toEqual([]);
    expect(onClose).not.toHaveBeenCalled();
  });

  it("stays open with its values when the save fails", async () => {
    routes["POST /tasks"] = () => ({ status: 500, body: {} });
    const { dialog, onClose } = renderTask();
    await userEvent.type(within(dialog).getByLabelText(/^Title/), "Write the docs");
    await userEvent.click(within(dialog).getByRole("button", { name: "Create Task" }));
    await waitFor(() => expect(toasts()).toEqual(["Failed to create task"]));
    expect(onClose).not.toHaveBeenCalled();
    expect(within(dialog).getByLabelText(/^Title/)).toHaveValue("Write the docs");
  });

  it("outside a resource budget shows no role and offers every active employee", async () => {
    const { dialog } = renderTask({ budgetStructureType: "simple" });
    expect(within(dialog).queryByText("Resource Role")).toBeNull();
    await userEvent.click(within(dialog).getByRole("button", { name: "Assignee" }));
    expect(await screen.findByText("Ivan Kolev")).toBeInTheDocument();
    expect(screen.getByText("Ana Petrova")).toBeInTheDocument();
    expect(screen.queryByText("Old Hand")).toBeNull();
  });

  it("in a phase budgeted by roles takes a role first and offers only that role's members", async () => {
    const { dialog } = renderTask(PHASED);
    const picker = within(dialog).getByRole("button", { name: "Assignee" });
    expect(picker).toBeDisabled();
    expect(picker).toHaveTextContent("Select a resource role first...");

    await userEvent.click(within(dialog).getByLabelText("Resource Role"));
    expect(await screen.findByRole("option", { name: /Developer — 10h remaining/ })).toBeInTheDocument();
    expect(screen.getByRole("option", { name: /Tester — 20h remaining/ })).toBeInTheDocument();
    await userEvent.click(screen.getByRole("option", { name: /Developer/ }));

    await userEvent.click(picker);
    await userEvent.click(await screen.findByText("Ana Petrova"));
    expect(screen.queryByText("Ivan Kolev")).toBeNull();

    await userEvent.type(within(dialog).getByLabelText("Estimated Hours"), "15");
    expect(within(dialog).getByText("Exceeds remaining budget for Developer by 5.0h")).toBeInTheDocument();
    expect(within(dialog).getByText("Ana Petrova will be at 45.0h, 5.0h over their 40h seat budget for Developer.")).toBeInTheDocument();

    // Nobody holds the tester role in this phase: the assignee goes.
    await pick(dialog, "Resource Role", /Tester/);
    expect(within(dialog).getByText("No team members assigned as Tester — add them in the Team tab")).toBeInTheDocument();
    expect(picker).toBeDisabled();
    expect(picker).toHaveTextContent("No team members assigned as Tester");
    await userEvent.type(within(dialog).getByLabelText(/^Title/), "Test the build");
    await userEvent.click(within(dialog).getByRole("button", { name: "Create Task" }));
    await waitFor(() => expect(posts()).toHaveLength(1));
    expect(posts()[0]?.[1]).toEqual({ title: "Test the build", priority: "medium", estimated_hours: 15, resource_role: "Tester", project_id: "p1", milestone_id: "m1" });
  });

  it("warns about keywords the matcher ignores", async () => {
    const { dialog } = renderTask();
    await userEvent.type(within(dialog).getByLabelText(/^Title/), "Deploy the app");
    await userEvent.type(within(dialog).getByLabelText("Detection keywords"), "deploy, staging server");
    expect(within(dialog).getByText(/Ignored by the matcher: deploy\./)).toBeInTheDocument();
  });
});

describe("MilestoneDialog", () => {
  function renderMilestone() {
    const onClose = vi.fn();
    wrap(<MilestoneDialog open onClose={onClose} projectId="p1" projectStartDate="2025-03-01" projectEndDate="2025-06-30T00:00:00.000Z" />);
    return { onClose, dialog: screen.getByRole("dialog", { name: "Create Milestone" }) };
  }

  async function pickDay(dialog: HTMLElement, field: string, month: RegExp, day: string) {
    await userEvent.click(within(dialog).getByLabelText(field));
    const panel = screen.getAllByRole("dialog").at(-1)!;
    while (!within(panel).queryByText(month)) await userEvent.click(within(panel).getByRole("button", { name: "Next month" }));
    await userEvent.click(within(panel).getByRole("gridcell", { name: day }));
  }

  it("warns of overlapping milestones without holding the save back", async () => {
    const { dialog, onClose } = renderMilestone();
    expect(within(dialog).getByText("Project dates: Mar 1, 2025 – Jun 30, 2025")).toBeInTheDocument();
    await userEvent.type(within(dialog).getByLabelText(/^Title/), "Beta");
    await pickDay(dialog, "Start Date", /April 2025/, "20");
    await pickDay(dialog, "Due Date", /May 2025/, "5");
    const box = await within(dialog).findByRole("status");
    expect(box).toHaveTextContent("Date overlap with existing milestones");
    expect(box).toHaveTextContent("April (Apr 1 – Apr 30)");
    expect(box).toHaveTextContent("May (May 1 – May 31)");
    await userEvent.click(within(dialog).getByRole("button", { name: "Create Milestone" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(posts()).toEqual([["POST /milestones", { title: "Beta", start_date: "2025-04-20", due_date: "2025-05-05", project_id: "p1" }]]);
  });
});
