import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, type FakeRequest } from "../../../api/testing/fake-http";
import type { Milestone, Task } from "../../../api/records/work";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import { useWindowTitleStore } from "../../../stores/window-title/window-title-store";
import { WorkItemDialog, type WorkItemDialogProps } from "./work-item-dialog";
import { renderRouted } from "../../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const TASK: Task = {
  _id: "t1",
  title: "Checkout flow",
  description: "Old text",
  project_id: "p1",
  status_id: "s-doing",
  status_name: "In Progress",
  priority: "high",
  assignee_id: "e1",
  assignee_name: "Ana Petrova",
  start_date: "2026-05-01",
  due_date: "2026-05-03",
  estimated_hours: 10,
  created_at: "2026-04-01T10:00:00Z",
};

const http = fakeHttpEachTest(async (request: FakeRequest) => {
  const resource = request.path.replace(/^\/api\/v1\//, "");
  if (request.method !== "GET") {
    if (hold) await hold;
    return { status: 200, body: { data: request.json ?? {} } };
  }
  return envelope(replies[resource] ?? []);
});
let replies: Record<string, unknown>;
let hold: Promise<void> | null;
const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [r.method, r.path.replace("/api/v1", ""), r.json]);

beforeEach(() => {
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "e1", name: "Ana Petrova", platform_user_id: "u-ana", access_level: 5 }) });
  hold = null;
  replies = {
    "task-statuses": [{ _id: "s-doing", name: "In Progress" }, { _id: "s-done", name: "Completed", color: "#6B9A6E" }],
    "tasks/t1": { ...TASK, blockers: [{ id: "b1", title: "API contract", done: false }, { title: null, done: true }], blocked_by: ["b1", { id: "b2" }] },
    "tasks/t1/notes": [
      { _id: "n1", content: "Mine", author_name: "Ana Petrova", author_user_id: "u-ana", created_at: "2026-04-02T09:15:00Z" },
      { _id: "n2", content: "Theirs", author_name: "Ivan Kolev", author_user_id: "u-ivan", created_at: "not a date" },
    ],
  };
});

afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function renderDialog(props: Partial<WorkItemDialogProps> = {}) {
  return renderRouted(<WorkItemDialog open onClose={() => undefined} type="task" task={TASK} projectId="p1" {...props} />);
}

const toasts = () => useToastStore.getState().toasts.map((t) => t.message);

describe("saving one field at a time", () => {
  it("lowers an estimate above the dates' ceiling to it", async () => {
    renderDialog();
    expect(screen.getByText("(max 72h)")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Edit Estimated Hours" }));
    const input = screen.getByRole("spinbutton", { name: "Estimated Hours" });
    await userEvent.clear(input);
    await userEvent.type(input, "100{Enter}");
    await waitFor(() => expect(writes()).toEqual([["PATCH", "/tasks/t1", { estimated_hours: 72 }]]));
    await waitFor(() => expect(toasts()).toContain("Updated successfully"));
  });

  it("leaves a cleared description out of the body", async () => {
    renderDialog();
    await userEvent.click(screen.getByRole("button", { name: "Edit Description" }));
    await userEvent.clear(screen.getByRole("textbox", { name: "Description" }));
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(writes()).toEqual([["PATCH", "/tasks/t1", {}]]));
  });

  it("sends one write for a double press while the save runs, and nothing for an unchanged value", async () => {
    let release = () => undefined as void;
    hold = new Promise<void>((done) => (release = done));
    renderDialog();
    await userEvent.click(screen.getByRole("button", { name: "Edit Title" }));
    const input = screen.getByRole("textbox", { name: "Title" });
    await userEvent.type(input, " v2");
    const save = screen.getByRole("button", { name: "Save" });
    fireEvent.click(save);
    fireEvent.click(save);
    fireEvent.keyDown(input, { key: "Enter" });
    await waitFor(() => expect(save).toBeDisabled());
    release();
    await waitFor(() => expect(writes()).toEqual([["PATCH", "/tasks/t1", { title: "Checkout flow v2" }]]));
    await waitFor(() => expect(screen.queryByRole("textbox", { name: "Title" })).toBeNull());

    await userEvent.click(screen.getByRole("button", { name: "Edit Title" }));
    await userEvent.type(screen.getByRole("textbox", { name: "Title" }), "{Enter}");
    expect(writes()).toHaveLength(1);
  });

  it("sends the status's own name and tells the page", async () => {
    const onStatusChanged = vi.fn();
    renderDialog({ onStatusChanged });
    await userEvent.click(await screen.findByRole("button", { name: /In Progress/ }));
    await userEvent.click(await screen.findByRole("option", { name: "Completed" }));
    await waitFor(() => expect(writes()).toEqual([["PATCH", "/tasks/t1", { status_id: "s-done", status_name: "Completed" }]]));
    await waitFor(() => expect(onStatusChanged).toHaveBeenCalledWith("task", "t1", "Completed"));
    expect(toasts()).toContain("Status updated");
  });

  it("deletes after a second click and closes", async () => {
    const onDelete = vi.fn();
    const onClose = vi.fn();
    renderDialog({ onDelete, onClose });
    await userEvent.click(screen.getByRole("button", { name: "Delete task" }));
    await userEvent.click(screen.getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(onDelete).toHaveBeenCalled();
    expect(writes()).toEqual([["DELETE", "/tasks/t1", undefined]]);
    expect(toasts()).toContain("Task deleted");
  });
});

describe("the window's title", () => {
  it("follows the open task with its project and forgets it on closing", () => {
    const view = renderDialog({ task: { ...TASK, project_id: null }, projectId: "p9" });
    expect(useWindowTitleStore.getState().overrides).toEqual([
      { key: "task:t1", label: "Checkout flow", entity: { type: "task", id: "t1", label: "Checkout flow", projectId: "p9" } },
    ]);
    view.unmount();
    expect(useWindowTitleStore.getState().overrides).toEqual([]);
  });
});

describe("hours", () => {
  it("shows subtasks' sums read-only, with no editor", () => {
    renderDialog({ aggregatedEstimatedHours: 8, aggregatedActualHours: 2 });
    expect(screen.getByText("Hours are calculated from subtasks. Edit individual subtasks to update.")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Edit Estimated Hours" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Allocate unassigned" })).toBeNull();
  });

  it("offers the assignee's unassigned time of the last 30 days", async () => {
    replies["time-entries/attribution-breakdown"] = { assigned: [], unassigned_minutes: 90 };
    renderDialog();
    expect(screen.getByRole("button", { name: "Allocate unassigned" })).toBeInTheDocument();
    await screen.findByText("1h 30m unassigned");
    const read = http.requests.find((r) => r.path.endsWith("/attribution-breakdown"));
    expect(read?.query.get("user_id")).toBe("e1");
  });
});

describe("notes and blockers", () => {
  it("lists notes, lets only the author delete one, and counts from 3,801 characters", async () => {
    renderDialog();
    const notes = await screen.findByRole("region", { name: "Notes" });
    await within(notes).findByText("Mine");
    expect(within(notes).getByText("not a date")).toBeInTheDocument();
    expect(within(notes).getAllByRole("button", { name: "Delete note" })).toHaveLength(1);
    const box = within(notes).getByRole("textbox", { name: "Add a note for the team…" });
    expect(box).toHaveAttribute("maxLength", "4000");
    fireEvent.change(box, { target: { value: "x".repeat(3800) } });
    expect(within(notes).getByText("Ctrl+Enter to add")).toBeInTheDocument();
    fireEvent.change(box, { target: { value: "x".repeat(3801) } });
    expect(within(notes).getByText("3801/4000")).toBeInTheDocument();
  });

  it("adds a trimmed note with Ctrl+Enter", async () => {
    renderDialog();
    const notes = await screen.findByRole("region", { name: "Notes" });
    const box = within(notes).getByRole("textbox", { name: "Add a note for the team…" });
    await userEvent.type(box, "  Ship it  ");
    fireEvent.keyDown(box, { key: "Enter", ctrlKey: true });
    await waitFor(() => expect(writes()).toEqual([["POST", "/tasks/t1/notes", { content: "Ship it" }]]));
    await waitFor(() => expect(box).toHaveValue(""));
  });

  it("names a hidden blocker and removes one by saving the others", async () => {
    renderDialog();
    const blockers = await screen.findByRole("region", { name: "Blocked by" });
    expect(within(blockers).getByText("A task you cannot see")).toBeInTheDocument();
    const remove = within(blockers).getAllByRole("button", { name: "Remove this blocker" });
    expect(remove).toHaveLength(1);
    await userEvent.click(remove[0]!);
    await waitFor(() => expect(writes()).toEqual([["PATCH", "/tasks/t1", { blocked_by: ["b2"] }]]));
  });
});

describe("read-only and milestones", () => {
  it("a read-only dialog offers no change", async () => {
    renderDialog({ readOnly: true });
    await screen.findByRole("region", { name: "Notes" });
    for (const name of ["Edit Title", "Edit Description", "Edit Estimated Hours", "Delete task", "Change Assignee", "Add note", "Allocate unassigned"]) {
      expect(screen.queryByRole("button", { name })).toBeNull();
    }
    expect(screen.queryByRole("textbox")).toBeNull();
  });

  it("a milestone shows no notes, blockers, priority or assignee", async () => {
    const milestone: Milestone = { _id: "m1", title: "Beta", status_name: "Upcoming" };
    renderDialog({ type: "milestone", task: undefined, milestone });
    expect(screen.getByText("Milestone")).toBeInTheDocument();
    await new Promise((done) => setTimeout(done, 50));
    for (const name of ["Notes", "Blocked by"]) expect(screen.queryByRole("region", { name })).toBeNull();
    expect(screen.queryByText("Priority")).toBeNull();
    expect(screen.queryByText("Assignee")).toBeNull();
    expect(http.requests.some((r) => r.path.includes("/notes"))).toBe(false);
  });
});
