import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";

import { DatesDialog, type DatesTarget } from "./dates-dialog";
import { DescriptionDialog } from "./description-dialog";
import { editTestEnv } from "./edit-test-env";
import { LogHoursDialog, type LogHoursTarget } from "./log-hours-dialog";
import { RowTextsProvider } from "../row-kit";
import { PriorityMenu } from "./priority-menu";
import { usePriorityWrite } from "./priority-write";

vi.setConfig({ testTimeout: 20_000 });

// The allocation dialog books time through its own reads and writes; here it
// only has to report a finished allocation.
vi.mock("../../../../domains/time/task-time-allocation-dialog", async (importOriginal) => {
  const original = await importOriginal<typeof import("../../../../domains/time/task-time-allocation-dialog")>();
  return {
    ...original,
    TaskTimeAllocationDialog: (props: { open: boolean; windowLabel?: string; onAllocated?: (m: number) => unknown; onClose: () => void }) =>
      props.open ? (
        <div role="dialog" aria-label="Allocate unassigned time">
          <span>{props.windowLabel}</span>
          <button
            type="button"
            onClick={async () => {
              await props.onAllocated?.(60);
              props.onClose();
            }}
          >
            Finish allocating
          </button>
        </div>
      ) : null,
  };
});

const env = editTestEnv();

describe("priority menu", () => {
  function Row({ readOnly = false, priority = "medium" }: { readOnly?: boolean; priority?: string }) {
    const choose = usePriorityWrite(readOnly);
    return (
      <RowTextsProvider>
        <PriorityMenu priority={priority} readOnly={readOnly} onChoose={(p) => choose("task", "t1", p)} />
      </RowTextsProvider>
    );
  }

  it("opens the four priorities under the badge and closes once one is chosen", async () => {
    env.renderUi(<Row />);
    await userEvent.click(screen.getByRole("button", { name: "Priority: Medium" }));
    const menu = screen.getByRole("menu");
    expect(within(menu).getAllByRole("menuitem").map((item) => item.textContent)).toEqual(["Critical", "High", "Medium", "Low"]);
    await userEvent.click(within(menu).getByRole("menuitem", { name: "High" }));
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
    await waitFor(() => expect(env.writes()).toEqual([["PATCH", "/tasks/t1", { priority: "high" }]]));
    await waitFor(() => expect(env.toasts()).toEqual(["Priority updated"]));
  });

  it("closes on Escape without writing", async () => {
    env.renderUi(<Row />);
    await userEvent.click(screen.getByRole("button", { name: "Priority: Medium" }));
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
    expect(env.writes()).toEqual([]);
  });

  it("shows only the badge in a read-only view", () => {
    env.renderUi(<Row readOnly priority="high" />);
    expect(screen.queryByRole("button")).not.toBeInTheDocument();
    expect(screen.getByText("High")).toBeInTheDocument();
  });

  it("sends the newest of several quick choices last, skipping those in between", async () => {
    const release = env.holdWrites();
    env.renderUi(<Row />);
    for (const name of ["High", "Low", "Critical"]) {
      await userEvent.click(screen.getByRole("button", { name: "Priority: Medium" }));
      await userEvent.click(screen.getByRole("menuitem", { name }));
    }
    await waitFor(() => expect(env.writes()).toHaveLength(1));
    release();
    await waitFor(() =>
      expect(env.writes()).toEqual([
        ["PATCH", "/tasks/t1", { priority: "high" }],
        ["PATCH", "/tasks/t1", { priority: "critical" }],
      ]),
    );
    await waitFor(() => expect(env.toasts()).toEqual(["Priority updated"]));
  });

  it("tells a failed write", async () => {
    env.failWrites();
    env.renderUi(<Row />);
    await userEvent.click(screen.getByRole("button", { name: "Priority: Medium" }));
    await userEvent.click(screen.getByRole("menuitem", { name: "Low" }));
    await waitFor(() => expect(env.toasts()).toEqual(["Failed to update priority"]));
  });

  it("shows the service's own message when it sends one", async () => {
    env.failWrites({ status: 422, body: { message: "Task is archived" } });
    env.renderUi(<Row />);
    await userEvent.click(screen.getByRole("button", { name: "Priority: Medium" }));
    await userEvent.click(screen.getByRole("menuitem", { name: "Low" }));
    await waitFor(() => expect(env.toasts()).toEqual(["Task is archived"]));
  });
});

describe("description dialog", () => {
  function Host({ readOnly = false, description = "Old text" }: { readOnly?: boolean; description?: string }) {
    const [open, setOpen] = useState(true);
    return (
      <DescriptionDialog
        readOnly={readOnly}
        target={open ? { kind: "subtask", id: "s1", title: "Wire checkout", description } : null}
        onClose={() => setOpen(false)}
      />
    );
  }
  const textBox = () => screen.getByRole("textbox", { name: "Description — Wire checkout" });

  it("opens on the item's text, focused, and saves an emptied text as an empty description", async () => {
    env.renderUi(<Host />);
    expect(textBox()).toHaveValue("Old text");
    await waitFor(() => expect(textBox()).toHaveFocus());
    await userEvent.clear(textBox());
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH", "/subtasks/s1", { description: "" }]]));
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(env.toasts()).toEqual(["Description updated"]);
  });

  it("holds Save while the write runs", async () => {
    const release = env.holdWrites();
    env.renderUi(<Host />);
    await userEvent.type(textBox(), " and more");
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    const saving = await screen.findByRole("button", { name: "Saving..." });
    expect(saving).toBeDisabled();
    fireEvent.click(saving);
    release();
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(env.writes()).toEqual([["PATCH", "/subtasks/s1", { description: "Old text and more" }]]);
  });

  it("stays open with the typed text when the save fails", async () => {
    env.failWrites();
    env.renderUi(<Host />);
    await userEvent.type(textBox(), "!");
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(env.toasts()).toEqual(["Failed to update description"]));
    expect(textBox()).toHaveValue("Old text!");
  });

  it("sends nothing from a read-only view and stays open", async () => {
    env.renderUi(<Host readOnly />);
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    expect(env.writes()).toEqual([]);
  });
});

describe("dates dialog", () => {
  const SUBTASK: DatesTarget = {
    kind: "subtask",
    id: "s1",
    title: "Wire checkout",
    start_date: "2026-03-02T00:00:00.000Z",
    due_date: "2026-03-04",
    bounds: { start: "2026-03-01", due: "2026-03-10" },
  };
  function Host({ target = SUBTASK, readOnly = false, readOnlyMilestones = false }: { target?: DatesTarget; readOnly?: boolean; readOnlyMilestones?: boolean }) {
    const [open, setOpen] = useState(true);
    return <DatesDialog target={open ? target : null} readOnly={readOnly} readOnlyMilestones={readOnlyMilestones} onClose={() => setOpen(false)} />;
  }
  const clear = (label: string) =>
    userEvent.click(within(screen.getByText(label, { selector: "label" }).parentElement!).getByRole("button", { name: /clear/i }));

  it("names the parent's dates and saves cleared pickers as null dates", async () => {
    env.renderUi(<Host />);
    expect(screen.getByText("Task dates: Mar 1, 2026 → Mar 10, 2026")).toBeInTheDocument();
    await clear("Start Date");
    await clear("Due Date");
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH", "/subtasks/s1", { start_date: null, due_date: null }]]));
    expect(env.toasts()).toEqual(["Dates updated"]);
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  });

  it("has no bounds line for a task outside any milestone", () => {
    env.renderUi(<Host target={{ kind: "task", id: "t1", title: "Loose", bounds: null }} />);
    expect(screen.queryByText(/dates:/)).not.toBeInTheDocument();
  });

  it("writes a missing parent date as a dash", () => {
    env.renderUi(<Host target={{ kind: "milestone", id: "m1", title: "Beta", bounds: { start: "2026-01-05" } }} />);
    expect(screen.getByText("Project dates: Jan 5, 2026 → —")).toBeInTheDocument();
  });

  it("refuses a start after the due date", () => {
    env.renderUi(<Host target={{ ...SUBTASK, start_date: "2026-03-06", due_date: "2026-03-05" }} />);
    expect(screen.getByRole("alert")).toHaveTextContent("Start date cannot be after due date");
    expect(screen.getByRole("button", { name: "Save" })).toBeDisabled();
  });

  it.each([
    ["a task's dates in a read-only view", "task", { readOnly: true }],
    ["a milestone's dates when milestones are read-only", "milestone", { readOnlyMilestones: true }],
  ] as const)("sends nothing for %s", async (_name, kind, flags) => {
    env.renderUi(<Host target={{ ...SUBTASK, kind }} {...flags} />);
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(env.writes()).toEqual([]);
    expect(screen.getByRole("dialog")).toBeInTheDocument();
  });

  it("saves a milestone's dates in a view read-only for tasks only", async () => {
    env.renderUi(<Host target={{ ...SUBTASK, kind: "milestone", id: "m1" }} readOnly />);
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH", "/milestones/m1", { start_date: "2026-03-02", due_date: "2026-03-04" }]]));
  });

  it("stays open when the save fails", async () => {
    env.failWrites();
    env.renderUi(<Host />);
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(env.toasts()).toEqual(["Failed to update dates"]));
    expect(screen.getByRole("dialog")).toBeInTheDocument();
  });
});

describe("log hours dialog", () => {
  const WINDOW = { from: "2026-02-01", to: "2026-03-02" };
  const TASK: LogHoursTarget = { kind: "task", id: "t1", title: "Checkout", actual_hours: 5, estimate: 4, assignee_id: "ana" };
  function Host({ target = TASK, readOnly = false }: { target?: LogHoursTarget; readOnly?: boolean }) {
    const [open, setOpen] = useState(true);
    return <LogHoursDialog target={open ? target : null} readOnly={readOnly} allocationWindow={WINDOW} onClose={() => setOpen(false)} />;
  }

  it("draws hours past the estimate as a full bar in the warning colour", () => {
    env.renderUi(<Host readOnly />);
    expect(screen.getByText('Update tracked hours for "Checkout"')).toBeInTheDocument();
    const bar = screen.getByRole("progressbar", { name: "Progress" });
    expect(bar).toHaveStyle({ width: "100%" });
    expect(bar).toHaveClass("bg-destructive");
    expect(screen.getByText("5h / 4h")).toBeInTheDocument();
  });

  it("shows no bar without an estimate", () => {
    env.renderUi(<Host readOnly target={{ ...TASK, estimate: 0 }} />);
    expect(screen.queryByRole("progressbar")).not.toBeInTheDocument();
  });

  it.each([
    ["an unassigned item", { ...TASK, assignee_id: null }, false],
    ["a read-only view", TASK, true],
  ])("has no allocation box for %s", (_name, target, readOnly) => {
    env.renderUi(<Host target={target} readOnly={readOnly} />);
    expect(screen.queryByRole("button", { name: "Allocate unassigned" })).not.toBeInTheDocument();
    expect(env.http.requests.filter((r) => r.path.includes("attribution-breakdown"))).toEqual([]);
  });

  it("asks for the assignee's unassigned time of the window and holds the button back when there is none", async () => {
    env.reads["time-entries/attribution-breakdown"] = { unassigned_minutes: 0, days: [] };
    env.renderUi(<Host />);
    expect(await screen.findByText("No unassigned time in this period")).toBeInTheDocument();
    expect(screen.getByText("Assignee's unassigned time, last 30 days")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Allocate unassigned" })).toBeDisabled();
    const ask = env.http.requests.find((r) => r.path.endsWith("attribution-breakdown"))!;
    expect(Object.fromEntries(ask.query)).toEqual({ user_id: "ana", date_from: "2026-02-01", date_to: "2026-03-02" });
  });

  it("clears hand-entered hours after an allocation, then closes", async () => {
    env.reads["time-entries/attribution-breakdown"] = { unassigned_minutes: 135, days: [] };
    env.renderUi(<Host />);
    expect(await screen.findByText("2h 15m unassigned")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Allocate unassigned" }));
    await userEvent.click(screen.getByRole("button", { name: "Finish allocating" }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH", "/tasks/t1", { actual_hours: 0 }]]));
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
  });

  it("sends nothing after an allocation when no hours were entered by hand", async () => {
    env.reads["time-entries/attribution-breakdown"] = { unassigned_minutes: 30, days: [] };
    env.renderUi(<Host target={{ ...TASK, kind: "subtask", actual_hours: undefined }} />);
    await userEvent.click(await screen.findByRole("button", { name: "Allocate unassigned" }));
    await userEvent.click(screen.getByRole("button", { name: "Finish allocating" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(env.writes()).toEqual([]);
  });

  it("stays open when clearing the hours fails", async () => {
    env.reads["time-entries/attribution-breakdown"] = { unassigned_minutes: 30, days: [] };
    env.failWrites();
    env.renderUi(<Host />);
    await userEvent.click(await screen.findByRole("button", { name: "Allocate unassigned" }));
    await userEvent.click(screen.getByRole("button", { name: "Finish allocating" }));
    await waitFor(() => expect(env.toasts()).toEqual(["Failed to clear the logged hours"]));
    expect(screen.getByRole("dialog", { name: "Log hours" })).toBeInTheDocument();
  });
});
