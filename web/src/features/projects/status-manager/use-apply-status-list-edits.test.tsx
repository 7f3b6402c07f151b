import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import type { WorkStatus } from "../../../api/records/work";
import { useTaskStatuses } from "../../../api/resources/work/work-statuses";
import { envelope } from "../../../api/testing/fake-http";
import { hookTestEnv } from "../../../api/testing/hook-env";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useApplyStatusListEdits, type StatusListsBefore } from "./use-apply-status-list-edits";

vi.setConfig({ testTimeout: 20_000 });
const env = hookTestEnv();
beforeAll(() => loadTestTranslations("en"));
afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

const OPEN: WorkStatus = { _id: "s-open", name: "Not Started", color: "#8A8A82", order: 0, is_system: true };
const REVIEW: WorkStatus = { _id: "c-review", name: "Review", color: "#C9A765", order: 1 };
const QA: WorkStatus = { _id: "c-qa", name: "QA", color: "#8B6FAE", order: 2 };
const DONE: WorkStatus = { _id: "s-done", name: "Completed", color: "#6B9A6E", order: 3, is_system: true };
const LIST = [OPEN, REVIEW, QA, DONE];
const ADDED: WorkStatus = { id: "custom-1", name: "Blocked", color: "#B56B5B", order: 4, category: "production" };
const BEFORE: StatusListsBefore = { production: LIST, proposal: [], task: LIST, milestone: LIST, subtask: LIST };
// Drops QA, renames Review and adds Blocked.
const EDITED = [OPEN, { ...REVIEW, name: "In review" }, DONE, ADDED];

function signIn(accessLevel: number, permissions?: Record<string, string>) {
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "e1", access_level: accessLevel, ...(permissions ? { effective_permissions: permissions } : {}) }),
  });
}

const writes = () =>
  env.http.requests.filter((r) => r.method !== "GET").map((r) => [r.method, r.path.replace("/api/v1", ""), r.json ?? null]);
const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);

describe("useApplyStatusListEdits", () => {
  it.each<[string, "production" | "task" | "milestone" | "subtask", string]>([
    ["project", "production", "/project-statuses"],
    ["task", "task", "/task-statuses"],
    ["milestone", "milestone", "/milestone-statuses"],
    ["subtask", "subtask", "/subtask-statuses"],
  ])("sends a %s report's deletes, updates and creates together", async (_name, kind, path) => {
    signIn(1);
    const { result } = renderHook(() => useApplyStatusListEdits(BEFORE), { wrapper: env.wrapper });
    await act(() => result.current(kind, EDITED));
    const project = kind === "production";
    expect(writes()).toEqual([
      ["DELETE", `${path}/c-qa`, null],
      ["PATCH", `${path}/c-review`, { name: "In review", color: "#C9A765", order: 1 }],
      ["POST", path, project ? { name: "Blocked", color: "#B56B5B", category: "production" } : { name: "Blocked", color: "#B56B5B" }],
    ]);
    expect(toasts()).toEqual([]);
  });

  it("ignores a report of a kind the user may not edit", async () => {
    signIn(3, { "projects.task_statuses.own_team": "edit" });
    const { result } = renderHook(() => useApplyStatusListEdits(BEFORE), { wrapper: env.wrapper });
    await act(() => result.current("production", EDITED));
    await act(() => result.current("milestone", EDITED));
    expect(writes()).toEqual([]);
    await act(() => result.current("task", EDITED));
    expect(writes()).toHaveLength(3);
  });

  it("toasts each failed request and still sends the others", async () => {
    signIn(1);
    env.http.setHandler((r) => (r.method === "GET" ? envelope({ data: [] }) : r.method === "DELETE" ? { status: 204 } : { status: 500, body: { message: "no" } }));
    const { result } = renderHook(() => useApplyStatusListEdits(BEFORE), { wrapper: env.wrapper });
    await act(() => result.current("milestone", EDITED));
    expect(writes().map(([method]) => method)).toEqual(["DELETE", "PATCH", "POST"]);
    expect(toasts()).toEqual([
      ["error", "Failed to update milestone status"],
      ["error", "Failed to create milestone status"],
    ]);
  });

  it("settles only once the kind's shown list was read again", async () => {
    signIn(1);
    let stored = LIST;
    env.http.setHandler((r) => {
      if (r.method === "DELETE") stored = stored.filter((s) => !r.path.endsWith(`/${s._id}`));
      return r.method === "GET" ? envelope({ data: stored }) : { status: 204 };
    });
    const { result } = renderHook(() => ({ statuses: useTaskStatuses(), apply: useApplyStatusListEdits(BEFORE) }), { wrapper: env.wrapper });
    await waitFor(() => expect(result.current.statuses.data).toHaveLength(4));
    let shownWhenSettled: unknown;
    await act(() => result.current.apply("task", [OPEN, DONE]).then(() => (shownWhenSettled = env.queryClient.getQueryData(["taskStatuses", undefined]))));
    expect((shownWhenSettled as WorkStatus[]).map((s) => s._id)).toEqual(["s-open", "s-done"]);
  });
});
