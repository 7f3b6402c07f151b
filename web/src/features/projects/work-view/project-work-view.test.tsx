import { fireEvent, screen, waitFor, within, type RenderResult } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import type { Project, Task } from "../../../api/records/work";
import { list, served, serviceTestEnv, toastMessages as toasts, type Route } from "../../../test/service-env";
import { ProjectWorkView } from "./project-work-view";
import type { DatesSlotProps } from "./row-slots";
import { milestone, MILESTONE_STATUSES, subtask, SUBTASK_STATUSES, task, TASK_STATUSES } from "./testing/work-fixture";

vi.setConfig({ testTimeout: 20_000 });

// Each task row draws one dates part: counting them counts the rows drawn.
const drawnRows = vi.hoisted(() => new Map<string, number>());
vi.mock("./row-slots", async (importOriginal) => {
  const original = await importOriginal<typeof import("./row-slots")>();
  return {
    ...original,
    DatesSlot: (props: DatesSlotProps) => {
      const id = String((props.item as { _id?: unknown })._id);
      if (props.kind === "task") drawnRows.set(id, (drawnRows.get(id) ?? 0) + 1);
      return <original.DatesSlot {...props} />;
    },
  };
});

const PROJECT: Project = { _id: "p1", name: "Intranet", start_date: "2026-01-01", end_date: "2026-12-31", budget_structure_type: "simple" };

const TASKS: Task[] = [
  task("t-wiki", { title: "Set up the wiki", milestone_id: "m-wiki", status_id: "ts-doing", status_name: "In Progress" }),
  task("t-pages", { title: "Write pages", milestone_id: "m-wiki", status_id: "ts-done", status_name: "Completed", order: 1 }),
  task("t-search", { title: "Search", milestone_id: "m-wiki", order: 2 }),
  task("t-cal", { title: "Calendar", milestone_id: "m-cal" }),
];

const env = serviceTestEnv();
const { routes } = env;

const writes = () =>
  env.http.requests
    .filter((r) => r.method !== "GET")
    .map((r) => {
      const body = (r.json ?? {}) as { status_name?: string; is_completed?: boolean };
      return `${served(r)}${body.status_name ? ` ${body.status_name}` : ""}${body.is_completed ? " +done" : ""}`;
    });

beforeEach(() => {
  Object.assign(routes, {
    "GET /milestones": list([milestone("m-wiki", { title: "Wiki live", order: 0 }), milestone("m-cal", { title: "Calendar", order: 1 })]),
    "GET /subtasks": list([subtask("s-index", "t-search", { title: "Index" }), subtask("s-box", "t-search", { title: "Box", is_completed: true, status_name: "In Progress" })]),
    "GET /task-statuses": list(TASK_STATUSES),
    "GET /subtask-statuses": list(SUBTASK_STATUSES),
    "GET /milestone-statuses": list(MILESTONE_STATUSES),
    "GET /time-entries/attribution-rollup": () => envelope({ minutes: { "t-wiki": 90 } }),
  });
});

function renderView(flags: { readOnly?: boolean; readOnlyMilestones?: boolean } = {}): RenderResult {
  return env.render(
    <ProjectWorkView project={PROJECT} tasks={TASKS} readOnly={flags.readOnly ?? false} readOnlyMilestones={flags.readOnlyMilestones ?? false} />,
  );
}

const section = (name: string) => screen.findByRole("region", { name });
const row = async (id: string) => {
  await waitFor(() => expect(document.querySelector(`[data-task-row='${id}']`)).not.toBeNull());
  return document.querySelector<HTMLElement>(`[data-task-row='${id}']`)!;
};

async function choose(scope: HTMLElement, trigger: string | RegExp, item: string) {
  await userEvent.click(within(scope).getAllByRole("button", { name: trigger })[0]!);
  await userEvent.click(within(await screen.findByRole("menu")).getByRole("menuitem", { name: item }));
}

describe("status changes from the list", () => {
  it("completing a milestone's only task completes the milestone, then says so", async () => {
    renderView();
    await choose(await row("t-cal"), "Status", "Completed");
    await waitFor(() => expect(toasts()).toEqual(["All tasks done — milestone marked completed", "Status updated"]));
    expect(writes()).toEqual(["PATCH /tasks/t-cal Completed", "PATCH /milestones/m-cal Completed"]);
  });

  it("a milestone with open work asks first; Complete All then sends the work in the view's order", async () => {
    renderView();
    await choose(await section("Wiki live"), "Status", "Completed");
    const ask = await screen.findByRole("dialog", { name: "Complete all tasks?" });
    expect(ask).toHaveTextContent('"Wiki live" has 2 tasks and 1 subtask that are not yet completed. Would you like to mark them all as completed?');
    expect(writes()).toEqual([]);
    await userEvent.click(within(ask).getByRole("button", { name: "Complete All" }));
    await waitFor(() => expect(toasts()).toEqual(["Milestone and all tasks completed"]));
    expect(writes()).toEqual([
      "PATCH /milestones/m-wiki Completed",
      "PATCH /tasks/t-wiki Completed",
      "PATCH /subtasks/s-index Completed +done",
      "PATCH /tasks/t-search Completed",
    ]);
    expect(screen.queryByRole("dialog", { name: "Complete all tasks?" })).not.toBeInTheDocument();
  });

  it("closing the question sends nothing", async () => {
    renderView();
    await choose(await section("Wiki live"), "Status", "Completed");
    await screen.findByRole("dialog", { name: "Complete all tasks?" });
    await userEvent.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("dialog", { name: "Complete all tasks?" })).not.toBeInTheDocument());
    expect(writes()).toEqual([]);
  });

  it("a refusal for an archived client stops the cascade with the service's reason", async () => {
    routes["PATCH /tasks/t-cal"] = () => ({ status: 409, body: { message: "locked", code: "CLIENT_ARCHIVED_STATUS_LOCKED" } });
    renderView();
    await choose(await row("t-cal"), "Status", "Completed");
    await waitFor(() =>
      expect(toasts()).toEqual(["This project's client is archived — reactivate the client before moving its work back to an active status."]),
    );
    expect(writes()).toEqual(["PATCH /tasks/t-cal Completed"]);
  });

  // A change made before every list it cascades into has arrived waits for
  // them, rather than completing the task and leaving its subtask open.
  it.each([["the subtasks", "GET /subtasks"], ["the subtask statuses", "GET /subtask-statuses"]])(
    "a task completed while %s are still on their way completes its open subtasks once they arrive",
    async (_lists, held) => {
      let release = () => {};
      const arrived = new Promise<void>((done) => (release = done));
      const reply = routes[held]!;
      routes[held] = async (r) => {
        await arrived;
        return reply(r);
      };
      renderView();
      await choose(await row("t-search"), "Status", "Completed");
      expect(writes()).toEqual([]);
      release();
      await waitFor(() => expect(toasts()).toEqual(["Status updated"]));
      // Both subtasks are in an open status, so both are completed with the task.
      expect(writes()).toEqual(["PATCH /tasks/t-search Completed", "PATCH /subtasks/s-index Completed +done", "PATCH /subtasks/s-box Completed +done"]);
    },
  );

  it("a task completed while its lists are on their way is still sent once they arrive when the view has gone by then", async () => {
    let release = () => {};
    const arrived = new Promise<void>((done) => (release = done));
    const reply = routes["GET /subtasks"]!;
    routes["GET /subtasks"] = async (r) => {
      await arrived;
      return reply(r);
    };
    const view = renderView();
    await choose(await row("t-search"), "Status", "Completed");
    view.unmount();
    release();
    await waitFor(() => expect(toasts()).toEqual(["Status updated"]));
    expect(writes()).toEqual(["PATCH /tasks/t-search Completed", "PATCH /subtasks/s-index Completed +done", "PATCH /subtasks/s-box Completed +done"]);
  });

  it("in a read-only view the menus open but a choice sends nothing, and rows offer no deletion", async () => {
    renderView({ readOnly: true });
    const cal = await row("t-cal");
    expect(within(cal).queryByRole("button", { name: "Delete task" })).not.toBeInTheDocument();
    await choose(cal, "Status", "Completed");
    expect(writes()).toEqual([]);
    expect(toasts()).toEqual([]);
    // Milestones follow their own flag.
    expect(within(await section("Calendar")).getByRole("button", { name: "Delete milestone" })).toBeInTheDocument();
  });
});

// A list a change cascades into failed to arrive: the change reads it again
// (the subtasks for the one task it concerns) rather than taking it as empty.
describe("status changes on a list that failed", () => {
  const SEARCH_SUBTASKS = list([subtask("s-index", "t-search"), subtask("s-box", "t-search", { is_completed: true, status_name: "In Progress" })]);
  const DOWN = (): FakeReply => ({ status: 503, body: { message: "down" } });

  // The first read of `key` fails; those after it get `again`. Returns the
  // reads of it so far, as their task_id.
  async function renderWithFailedRead(key: string, again: Route) {
    let first = true;
    routes[key] = (r) => {
      if (!first) return again(r);
      first = false;
      return { status: 500, body: { message: "down" } };
    };
    renderView();
    await waitFor(() => expect(env.client.getQueryCache().getAll().some((q) => q.state.status === "error")).toBe(true));
    return () => env.http.requests.filter((r) => served(r) === key).map((r) => r.query.get("task_id"));
  }

  const COMPLETED = ["PATCH /tasks/t-search Completed", "PATCH /subtasks/s-index Completed +done", "PATCH /subtasks/s-box Completed +done"];
  it.each([
    ["the subtasks", "reads that task's own and completes its open ones", "GET /subtasks", SEARCH_SUBTASKS, ["Status updated"], COMPLETED, [null, "t-search"]],
    ["the subtasks", "says the change failed and sends nothing when those cannot be read either", "GET /subtasks", DOWN, ["Failed to update status"], [], [null, "t-search"]],
    ["the subtask statuses", "reads them again and completes its open subtasks", "GET /subtask-statuses", list(SUBTASK_STATUSES), ["Status updated"], COMPLETED, [null, null]],
    ["the subtask statuses", "says the change failed and sends nothing when they cannot be read again", "GET /subtask-statuses", DOWN, ["Failed to update status"], [], [null, null]],
  ])("a task completed when %s failed %s", async (_list, _name, key, again, toastsShown, sent, reads) => {
    const readsOf = await renderWithFailedRead(key, again);
    await choose(await row("t-search"), "Status", "Completed");
    await waitFor(() => expect(toasts()).toEqual(toastsShown));
    expect(writes()).toEqual(sent);
    // The failed read, then one read again before anything is sent.
    expect(readsOf().slice(0, 2)).toEqual(reads);
  });

  it("a milestone completed counts the open subtasks of its tasks, read again in one read of the list", async () => {
    const readsOf = await renderWithFailedRead("GET /subtasks", routes["GET /subtasks"]!);
    await choose(await section("Wiki live"), "Status", "Completed");
    const ask = await screen.findByRole("dialog", { name: "Complete all tasks?" });
    expect(ask).toHaveTextContent('"Wiki live" has 2 tasks and 1 subtask that are not yet completed.');
    expect(readsOf()).toEqual([null, null]);
    expect(writes()).toEqual([]);
  });
});

describe("the list", () => {
  it("shows the figures and the tracked time of a row", async () => {
    renderView();
    const wiki = await row("t-wiki");
    await waitFor(() => expect(wiki).toHaveTextContent("1h 30m"));
    expect(screen.getByText("Tasks").parentElement).toHaveTextContent("4");
    expect(screen.getByText("Active").parentElement).toHaveTextContent("1");
  });

  it("collapsing a milestone hides its rows", async () => {
    renderView();
    const wiki = await section("Wiki live");
    await row("t-wiki");
    fireEvent.click(wiki.querySelector("[data-milestone-header]")!);
    expect(document.querySelector("[data-task-row='t-wiki']")).toBeNull();
  });

  it("collapsing every milestone and then receiving a changed list opens them all again", async () => {
    renderView();
    await row("t-wiki");
    for (const header of document.querySelectorAll<HTMLElement>("[data-milestone-header]")) fireEvent.click(header);
    expect(document.querySelector("[data-task-row]")).toBeNull();
    routes["GET /milestones"] = list([milestone("m-wiki", { title: "Wiki live", order: 0, description: "Changed" }), milestone("m-cal", { title: "Calendar", order: 1 })]);
    await env.client.invalidateQueries({ queryKey: ["milestones"] });
    await row("t-wiki");
    expect(document.querySelector("[data-task-row='t-cal']")).not.toBeNull();
  });
});

describe("rows drawn again", () => {
  const retitled = TASKS.map((t) => (t._id === "t-pages" ? { ...t, title: "Write more pages" } : t));

  it.each([
    ["a task's title changes", "t-pages", async (view: RenderResult) => {
      view.rerender(<ProjectWorkView project={PROJECT} tasks={retitled} readOnly={false} readOnlyMilestones={false} />);
      await screen.findByText("Write more pages");
    }],
    ["a task's subtasks open", "t-search", async () => {
      await userEvent.click(within(await row("t-search")).getByRole("button", { name: "Toggle subtasks" }));
      await screen.findByText("Index");
    }],
  ])("when %s, only that row is drawn again", async (_name, changed, change) => {
    const view = env.render(<ProjectWorkView project={PROJECT} tasks={TASKS} readOnly={false} readOnlyMilestones={false} />);
    // Everything the view reads has arrived: the tracked time, the subtasks.
    await waitFor(() => expect(document.querySelector("[data-task-row='t-wiki']")).toHaveTextContent("1h 30m"));
    await within(await row("t-search")).findByRole("button", { name: "Toggle subtasks" });
    await waitFor(() => expect(env.client.isFetching()).toBe(0));
    drawnRows.clear();
    await change(view);
    expect([...drawnRows.keys()]).toEqual([changed]);
  });
});

describe("deleting", () => {
  it("asks, deletes and says so; cancelling sends nothing", async () => {
    renderView();
    const cal = await row("t-cal");
    await userEvent.click(within(cal).getByRole("button", { name: "Delete task" }));
    await userEvent.click(within(await screen.findByRole("alertdialog", { name: "Delete task" })).getByRole("button", { name: "Cancel" }));
    expect(writes()).toEqual([]);
    await userEvent.click(within(cal).getByRole("button", { name: "Delete task" }));
    const confirm = await screen.findByRole("alertdialog", { name: "Delete task" });
    expect(confirm).toHaveTextContent("Are you sure you want to delete this task? This action cannot be undone.");
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(toasts()).toEqual(["Task deleted successfully"]));
    expect(writes()).toEqual(["DELETE /tasks/t-cal"]);
  });
});

describe("ItemMenu", () => {
  it("closes on a press outside and on a scroll outside it that moves its button, but not on a scroll inside", async () => {
    renderView();
    const cal = await row("t-cal");
    const status = within(cal).getByRole("button", { name: "Status" });
    let top = 200;
    vi.spyOn(status, "getBoundingClientRect").mockImplementation(() => new DOMRect(0, top, 20, 20));
    await userEvent.click(status);
    const menu = await screen.findByRole("menu");
    fireEvent.scroll(menu);
    expect(screen.getByRole("menu")).toBeInTheDocument();
    fireEvent.scroll(document);
    expect(screen.getByRole("menu")).toBeInTheDocument();
    top = 120;
    fireEvent.scroll(document);
    await waitFor(() => expect(screen.queryByRole("menu")).not.toBeInTheDocument());
    await userEvent.click(within(cal).getByRole("button", { name: "Status" }));
    await screen.findByRole("menu");
    await userEvent.click(document.body);
    await waitFor(() => expect(screen.queryByRole("menu")).not.toBeInTheDocument());
  });
});

describe("creating work", () => {
  it.each([
    ["a milestone's Task button", () => within(screen.getByRole("region", { name: "Wiki live" })).getByRole("button", { name: "Add task to this milestone" }), "Create Task"],
    ["a task's Sub button", async () => within(await row("t-cal")).getByRole("button", { name: "Add subtask" }), "Create Subtask"],
    ["the header's New Milestone", () => screen.getByRole("button", { name: "New Milestone" }), "Create Milestone"],
  ])("%s opens its create dialog", async (_name, button, title) => {
    vi.spyOn(console, "info").mockImplementation(() => undefined);
    renderView();
    await section("Wiki live");
    await userEvent.click(await button());
    const dialog = await screen.findByRole("dialog", { name: title });
    await userEvent.click(within(dialog).getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByRole("dialog", { name: title })).toBeNull());
    vi.restoreAllMocks();
  });

  it("a task created in a milestone belongs to it", async () => {
    vi.spyOn(console, "info").mockImplementation(() => undefined);
    renderView();
    await userEvent.click(within(await section("Calendar")).getByRole("button", { name: "Add task to this milestone" }));
    const dialog = await screen.findByRole("dialog", { name: "Create Task" });
    await userEvent.type(within(dialog).getByLabelText(/^Title/), "Public holidays");
    await userEvent.click(within(dialog).getByRole("button", { name: "Create Task" }));
    await waitFor(() => expect(writes()).toEqual(["POST /tasks"]));
    expect(env.http.requests.find((r) => r.method === "POST")?.json).toEqual({ title: "Public holidays", priority: "medium", estimated_hours: 0, project_id: "p1", milestone_id: "m-cal" });
    vi.restoreAllMocks();
  });

  it("a read-only view offers no way to create work", async () => {
    renderView({ readOnly: true, readOnlyMilestones: true });
    await section("Wiki live");
    await row("t-cal");
    for (const name of ["Add task to this milestone", "Add subtask", "New Milestone", "Add first task"]) {
      expect(screen.queryAllByRole("button", { name })).toEqual([]);
    }
  });
});
