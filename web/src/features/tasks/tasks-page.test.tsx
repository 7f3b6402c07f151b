import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useToastStore } from "../../ui/toast/toast-store";
import { TasksPage } from "./tasks-page";
import { renderRouted } from "../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const STATUSES = [
  { _id: "s-open", name: "Not Started" },
  { _id: "s-doing", name: "In Progress" },
  { _id: "s-done", name: "Completed" },
];
const SUBTASK_STATUSES = [{ _id: "ss-doing", name: "In Progress" }, { _id: "ss-done", name: "Completed" }];

const http = fakeHttpEachTest((request) => {
  const resource = request.path.replace(/^\/api\/v1\//, "");
  if (request.method === "PATCH") return { status: 200, body: { data: request.json } };
  return envelope(replies[resource] ?? []);
});
let replies: Record<string, unknown>;
const patches = () => http.requests.filter((r) => r.method === "PATCH").map((r) => [r.path.replace("/api/v1", ""), r.json]);

beforeEach(() => {
  replies = {
    "task-statuses": STATUSES,
    "subtask-statuses": SUBTASK_STATUSES,
    projects: [{ _id: "p1", name: "Acme Portal" }, { _id: "p2", name: "Brand" }],
    tasks: [
      { _id: "t1", title: "Checkout", project_id: "p1", status_id: "s-doing", status_name: "In Progress", assignee_id: "me", assignee_name: "Mira", estimated_hours: 4 },
      { _id: "t2", title: "Logo", project_id: "p2", status_id: "s-open", status_name: "Not Started", assignee_id: "other", assignee_name: "Ivan", actual_hours: 1.5, estimated_hours: 3 },
    ],
    subtasks: [
      { _id: "st1", task_id: "t1", title: "Payment step", status_name: "In Progress", estimated_hours: 2 },
      { _id: "st2", task_id: "t1", title: "Receipt", status_name: "Completed", estimated_hours: 1 },
    ],
    "time-entries/attribution-rollup": { minutes: { st1: 30, st2: 30, t2: 999 } },
  };
});

afterEach(() => {
  localStorage.clear();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function renderPage(permissions: Record<string, string> = { "projects.tasks.own_team": "edit" }) {
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Mira", access_level: 5, timezone: "Europe/Sofia", effective_permissions: permissions, custom_permissions: permissions }),
  });
  return renderRouted(<TasksPage />);
}

const rowOf = (title: string) => screen.getByText(title, { selector: "span" }).closest("[data-task-row]") as HTMLElement;

describe("the tasks page", () => {
  it("shows each task with its subtasks' sums and tracked time", async () => {
    renderPage();
    await screen.findByText("Checkout");
    // Subtasks carry estimates: 2 + 1 h, tracked 30 + 30 min.
    await waitFor(() => expect(within(rowOf("Checkout")).getByText("1.0h / 3.0h")).toBeInTheDocument());
    expect(within(rowOf("Checkout")).getByText("1/2")).toBeInTheDocument();
    // Hours typed in by hand win over the roll-up.
    expect(within(rowOf("Logo")).getByText("1.5h / 3.0h")).toBeInTheDocument();
    const rollup = http.requests.find((r) => r.path.endsWith("/attribution-rollup"));
    expect(rollup?.query.get("ids")).toBe("st1,st2,t1,t2");
  });

  it("finds tasks by project name and narrows to the user's own", async () => {
    renderPage();
    await screen.findByText("Checkout");
    await userEvent.type(screen.getByRole("searchbox", { name: "Search tasks..." }), "acme");
    expect(screen.queryByText("Logo")).toBeNull();
    await userEvent.clear(screen.getByRole("searchbox", { name: "Search tasks..." }));
    await screen.findByText("Logo");
    await userEvent.click(screen.getByRole("radio", { name: /My Tasks/ }));
    expect(screen.queryByText("Logo")).toBeNull();
    expect(screen.getByText("Checkout")).toBeInTheDocument();
    await userEvent.type(screen.getByRole("searchbox", { name: "Search tasks..." }), "nothing like it");
    expect(screen.getByText("No tasks found")).toBeInTheDocument();
  });

  it("completes the parent when its last open subtask is completed", async () => {
    renderPage();
    await screen.findByText("Checkout");
    await userEvent.click(within(rowOf("Checkout")).getByRole("button", { name: "Show subtasks" }));
    await userEvent.click(screen.getByText("Payment step", { selector: "span" }));
    const dialog = await screen.findByRole("dialog");
    await userEvent.click(await within(dialog).findByRole("button", { name: /In Progress/ }));
    await userEvent.click(await screen.findByRole("option", { name: "Completed" }));
    await waitFor(() =>
      expect(patches()).toEqual([
        ["/subtasks/st1", { status_id: "ss-done", status_name: "Completed" }],
        ["/tasks/t1", { status_id: "s-done", status_name: "Completed" }],
      ]),
    );
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toContain('All subtasks done — "Checkout" marked as Completed'));
  });

  it("a member who may not edit tasks and holds none sees a board that does not move", async () => {
    replies.tasks = [(replies.tasks as unknown[])[1]];
    renderPage({ "projects.tasks.own_team": "view" });
    await screen.findByText("Logo");
    await userEvent.click(screen.getByRole("radio", { name: "Board" }));
    const board = document.querySelector("[data-task-board]");
    expect(board).toHaveAttribute("data-board-movable", "false");
    expect(within(screen.getByRole("region", { name: "Completed" })).getByText("No tasks")).toBeInTheDocument();
  });
});
