import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../../api/records/work";
import { ProjectWorkView } from "../project-work-view";
import { milestone, MILESTONE_STATUSES, subtask, SUBTASK_STATUSES, task, TASK_STATUSES } from "../testing/work-fixture";
import { editTestEnv } from "./edit-test-env";

vi.setConfig({ testTimeout: 30_000 });

const env = editTestEnv();

const PROJECT: Project = { _id: "p1", name: "Harbor web shop", start_date: "2026-01-05", end_date: "2026-06-30" };
const LONG = "A checkout that remembers the basket. ".repeat(5);
const TASKS = [
  task("t1", {
    title: "Checkout",
    milestone_id: "m1",
    priority: "high",
    description: LONG,
    assignee_id: "ana",
    assignee_name: "Ana Petrova",
    estimated_hours: 4,
    actual_hours: 5,
    start_date: "2026-03-02",
    due_date: "2026-03-06",
  }),
  task("t2", { title: "Loose ends", priority: "low", due_date: "2026-04-01" }),
];

beforeEach(() => {
  env.reads.milestones = [milestone("m1", { title: "Beta", start_date: "2026-03-01", due_date: "2026-03-10" })];
  env.reads.subtasks = [subtask("s1", "t2", { title: "Tidy up", start_date: "2026-03-20" })];
  env.reads["task-statuses"] = TASK_STATUSES;
  env.reads["subtask-statuses"] = SUBTASK_STATUSES;
  env.reads["milestone-statuses"] = MILESTONE_STATUSES;
  env.reads.employees = [{ _id: "ana", name: "Ana Petrova", email: "ana@corp.test", job_title: "Engineer" }];
  env.reads["time-entries/attribution-breakdown"] = { unassigned_minutes: 0, days: [] };
});

const row = (id: string) => document.querySelector<HTMLElement>(`[data-task-row="${id}"]`)!;

async function openView(readOnly = false) {
  env.renderUi(<ProjectWorkView project={PROJECT} tasks={TASKS} readOnly={readOnly} readOnlyMilestones={false} />);
  await waitFor(() => expect(row("t1")).not.toBeNull());
}

describe("the work view's rows open their edits", () => {
  it("writes a priority chosen from a task row", async () => {
    await openView();
    await userEvent.click(within(row("t1")).getByRole("button", { name: "Priority: High" }));
    await userEvent.click(screen.getByRole("menuitem", { name: "Critical" }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH", "/tasks/t1", { priority: "critical" }]]));
  });

  it.each([
    ["the more link: the description", "t1", { name: "more" }, "Description — Checkout"],
    ["the avatar: the assignee picker", "t1", { name: "Ana Petrova" }, "Assign — Checkout"],
    ["the date chip: the dates within the milestone", "t1", { name: /Mar 2/ }, "Dates — Checkout"],
  ])("%s", async (_name, id, button, dialog) => {
    await openView();
    await userEvent.click(within(row(id)).getByRole("button", button));
    expect(await screen.findByRole("dialog", { name: dialog })).toBeInTheDocument();
  });

  it("bounds a task's dates by its milestone's and a loose task's by nothing", async () => {
    await openView();
    await userEvent.click(within(row("t1")).getByRole("button", { name: /Mar 2/ }));
    expect(screen.getByText("Milestone dates: Mar 1, 2026 → Mar 10, 2026")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    await userEvent.click(within(row("t2")).getByRole("button", { name: /Apr 1/ }));
    expect(await screen.findByRole("dialog", { name: "Dates — Loose ends" })).toBeInTheDocument();
    expect(screen.queryByText(/dates:/)).not.toBeInTheDocument();
  });

  it("bounds a milestone's dates by the project's", async () => {
    await openView();
    const section = screen.getByRole("region", { name: /Beta/ });
    await userEvent.click(within(section).getAllByRole("button", { name: /Mar 1/ })[0]!);
    expect(await screen.findByText("Project dates: Jan 5, 2026 → Jun 30, 2026")).toBeInTheDocument();
  });

  it("bounds a subtask's dates by its task's", async () => {
    await openView();
    await userEvent.click(within(row("t2")).getByRole("button", { name: "Toggle subtasks" }));
    const sub = document.querySelector<HTMLElement>('[data-subtask-row="s1"]')!;
    await userEvent.click(within(sub).getByRole("button", { name: /Mar 20/ }));
    expect(await screen.findByText("Task dates: — → Apr 1, 2026")).toBeInTheDocument();
  });

  it("hands the hours dialog the hours entered and the estimate", async () => {
    await openView();
    await userEvent.click(within(row("t1")).getByRole("button", { name: "Log tracked hours" }));
    const dialog = await screen.findByRole("dialog", { name: "Log hours" });
    expect(within(dialog).getByText("5h / 4h")).toBeInTheDocument();
  });

  it("keeps priority and assignee fixed in a read-only view, but shows the dates", async () => {
    await openView(true);
    expect(within(row("t1")).queryByRole("button", { name: /Priority/ })).not.toBeInTheDocument();
    expect(within(row("t1")).getByRole("button", { name: "Ana Petrova" })).toBeDisabled();
    await userEvent.click(within(row("t1")).getByRole("button", { name: /Mar 2/ }));
    expect(await screen.findByRole("dialog", { name: "Dates — Checkout" })).toBeInTheDocument();
  });
});
