import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { ApiError } from "../api/api-error";
import { setUpEngine, tearDownEngine } from "../timer/testing/engine-fixture";

type Reply = unknown | ((params?: Record<string, string>) => unknown);
const service = vi.hoisted(() => ({ replies: new Map<string, unknown>(), pushed: [] as Array<Record<string, unknown>> }));

async function answer(path: string, params?: Record<string, string>) {
  if (!service.replies.has(path)) return [];
  const reply = service.replies.get(path) as Reply;
  const value = typeof reply === "function" ? (reply as (p?: Record<string, string>) => unknown)(params) : reply;
  if (value instanceof Error) throw value;
  return value;
}

vi.mock("../api/client", () => ({ apiClient: { get: answer, fetchAllPages: answer } }));
vi.mock("../native/bridge", () => ({
  invoke: async (cmd: string, args: { context: Record<string, unknown> }) => {
    if (cmd === "update_work_context") service.pushed.push(args.context);
    return null;
  },
  emit: async () => undefined,
  emitTo: async () => undefined,
  listen: async () => () => undefined,
  registerBrowserCommand: () => () => undefined,
  currentWindowLabel: () => "main",
}));

const { syncWorkContext } = await import("./sync");

const label = (key: string) => `label:${key}`;

beforeEach(() => {
  setUpEngine(Date.UTC(2026, 5, 10, 7, 0));
  service.pushed = [];
  service.replies = new Map<string, unknown>([
    ["/time/now", { unix_ms: Date.UTC(2026, 5, 10, 7, 0) }],
    ["/employees/me", { job_title: "Designer" }],
    ["/projects", [{ _id: "p1", name: "Alpha", attribution: { domains: ["alpha.example", ""], apps: [], keywords: [] } }]],
    ["/tasks", [
      { _id: "t1", title: "Mine", project_id: "p1", assignee_id: "emp-1", status_name: "In progress" },
      { _id: "t2", title: "Done one", project_id: "p1", assignee_id: "emp-1", status_name: "Done" },
      { _id: "t3", title: "Someone else's", project_id: "p1", assignee_id: "emp-9", status_name: "Open" },
    ]],
    ["/subtasks", [{ _id: "s1", title: "Sub", task_id: "t3", status_name: "Open" }, { _id: "s2", title: "Orphan", task_id: "gone" }]],
    ["/assigned-shifts", [{ _id: { $oid: "x" }, date: "2026-06-10T00:00:00Z", templateId: "day" }]],
    ["/shift-templates", [{ _id: "day", start_time: "9:00", end_time: "17:00" }]],
    ["/company-settings/mine", { idle_threshold_minutes: 0, break_threshold_minutes: 10 }],
    ["/attribution-signals", [{ signal_type: "domain", signal_value: "alpha.example", entity_id: "p1" }]],
  ]);
});

afterEach(() => tearDownEngine());

describe("syncWorkContext", () => {
  it("pushes the user's own open tasks, subtasks of any parent, today's shift and the thresholds set", async () => {
    expect(await syncWorkContext(label)).toBe(true);
    const ctx = service.pushed[0]!;
    expect(ctx).toMatchObject({
      employee_role: "Designer",
      seniority: "label:seniority.teamMember",
      shift_hours: "9:00-17:00",
      employee_tz_offset_minutes: 180,
      break_threshold_secs: 600,
      attribution_signals: [{ signal_type: "domain", signal_value: "alpha.example", entity_id: "p1", project_id: null, confirmations: 0 }],
    });
    expect(ctx).not.toHaveProperty("idle_threshold_secs");
    expect((ctx.projects as Array<{ attribution: unknown }>)[0]!.attribution).toEqual({ domains: ["alpha.example"], apps: [], keywords: [] });
    expect((ctx.tasks as Array<Record<string, unknown>>).map((t) => [t.id, t.kind, t.project_id, t.in_progress])).toEqual([
      ["t1", "task", "p1", true],
      ["s1", "subtask", "p1", false],
    ]);
  });

  it.each([
    { name: "a failed signals read leaves the key out", path: "/attribution-signals", reply: new ApiError("down", 503), ok: true },
    { name: "failed projects keep the previous context", path: "/projects", reply: new ApiError("down", 503), ok: false },
    { name: "refused subtasks give a tasks-only push", path: "/subtasks", reply: new ApiError("no", 403), ok: true },
    { name: "subtasks that did not answer fail the run", path: "/subtasks", reply: new ApiError("down", 502), ok: false },
    { name: "a failed shift read fails the run", path: "/assigned-shifts", reply: new ApiError("down", 500), ok: false },
  ])("$name", async ({ path, reply, ok }) => {
    service.replies.set(path, reply);
    expect(await syncWorkContext(label)).toBe(ok);
    expect(service.pushed).toHaveLength(ok ? 1 : 0);
    if (path === "/attribution-signals") expect(service.pushed[0]).not.toHaveProperty("attribution_signals");
  });

  it("lets only the newest of two overlapping runs push", async () => {
    const [a, b] = await Promise.all([syncWorkContext(label), syncWorkContext(label)]);
    expect([a, b]).toEqual([true, true]);
    expect(service.pushed).toHaveLength(1);
  });
});
