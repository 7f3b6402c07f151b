import { describe, expect, it } from "vitest";

import { ROUTE_SURFACES, routeSegmentOf } from "./route-surfaces";
import { createWindowTitleStore, type AppCtx, type SurfaceEntity } from "./window-title-store";

// A store whose sends are recorded as JSON text; `fail` makes the next sends reject.
function rig({ sends = true, labels = {} as Record<string, string> } = {}) {
  const sent: string[] = [];
  let failing = false;
  const settled: Array<Promise<unknown>> = [];
  const store = createWindowTitleStore({
    sends,
    send: (context: AppCtx | null) => {
      sent.push(JSON.stringify(context));
      const p = failing ? Promise.reject(new Error("no monitor")) : Promise.resolve(null);
      settled.push(p.catch(() => undefined));
      return p;
    },
    translate: (key, fallback) => labels[key] ?? fallback,
  });
  return {
    s: () => store.getState(),
    sent,
    fail: (on: boolean) => (failing = on),
    settle: () => Promise.all(settled),
  };
}

const task = (id: string, label: string, projectId: string | null): SurfaceEntity => ({ type: "task", id, label, projectId });

describe("routeSegmentOf", () => {
  it.each([
    ["/", ""],
    ["/projects", "projects"],
    ["/projects/p-1/board", "projects"],
    ["/classification-rules", "classification-rules"],
    ["", ""],
  ])("%s gives %o", (path, want) => expect(routeSegmentOf(path)).toBe(want));
});

describe("route surfaces", () => {
  it.each<[path: string, context: string, title: string]>([
    ["/", '{"mode":"neutral"}', "Dashboard · Corvane"],
    ["/performance", '{"mode":"none"}', "Performance · Corvane"],
    ["/payroll", '{"mode":"none"}', "Payroll · Corvane"],
    ["/classification-rules", '{"mode":"none"}', "Activity Classification · Corvane"],
    ["/legal", '{"mode":"none"}', "Legal & Privacy · Corvane"],
    ["/projects/p-9", '{"mode":"neutral"}', "Projects · Corvane"],
    ["/support", '{"mode":"neutral"}', "Support · Corvane"],
    ["/meetings/abc", '{"mode":"neutral"}', "Meetings · Corvane"],
    // No row: the page is where work may happen, and it has no label of its own.
    ["/somewhere-new", '{"mode":"neutral"}', "Corvane"],
  ])("%s sends %s and titles %o", (path, context, title) => {
    const r = rig();
    r.s().setRouteSurface(path);
    expect(r.sent).toEqual([context]);
    expect(r.s().windowTitle).toBe(title);
  });

  it("has one row per mode split as the pages are used", () => {
    const neutral = Object.entries(ROUTE_SURFACES).filter(([, row]) => row.mode === "neutral").map(([seg]) => seg);
    expect(neutral.sort()).toEqual(["", "chat", "clients", "meetings", "projects", "support", "tasks"]);
    expect(Object.keys(ROUTE_SURFACES)).toHaveLength(25);
  });

  it("titles in the language current at the recompute", () => {
    const labels: Record<string, string> = {};
    const r = rig({ labels });
    r.s().setRouteSurface("/team");
    labels["sidebar:team"] = "Екип";
    expect(r.s().windowTitle).toBe("Team · Corvane");
    r.s().setRouteSurface("/team");
    expect(r.s().windowTitle).toBe("Екип · Corvane");
  });
});

describe("overrides", () => {
  it("a task dialog over the project modal, then each closes", () => {
    const r = rig();
    r.s().setRouteSurface("/projects");
    r.s().pushTitle("project:p1", "Harbor web shop");
    expect(r.s().windowTitle).toBe("Harbor web shop · Corvane");
    r.s().pushEntity("task:t1", task("t1", "Design the checkout", "p1"));
    expect(r.s().windowTitle).toBe("Design the checkout · Corvane");
    r.s().popEntity("task:t1");
    expect(r.s().windowTitle).toBe("Harbor web shop · Corvane");
    r.s().popEntity("project:p1");
    expect(r.s().windowTitle).toBe("Projects · Corvane");
    expect(r.sent).toEqual([
      '{"mode":"neutral"}',
      '{"mode":"entity","entity_type":"task","entity_id":"t1","entity_label":"Design the checkout","project_id":"p1"}',
      '{"mode":"neutral"}',
    ]);
  });

  it.each<[string, SurfaceEntity, string]>([
    ["a task without a project", task("t2", "Loose task", null), '{"mode":"entity","entity_type":"task","entity_id":"t2","entity_label":"Loose task"}'],
    ["a task with an empty project", task("t3", "Empty", ""), '{"mode":"entity","entity_type":"task","entity_id":"t3","entity_label":"Empty"}'],
    ["a subtask", { type: "subtask", id: "s1", label: "Payment step", projectId: "p1" }, '{"mode":"entity","entity_type":"subtask","entity_id":"s1","entity_label":"Payment step","project_id":"p1"}'],
    ["an incident", { type: "incident", id: "i1", label: "Checkout down", projectId: "p1" }, '{"mode":"entity","entity_type":"incident","entity_id":"i1","entity_label":"Checkout down"}'],
    ["a change", { type: "change", id: "c1", label: "New payment provider", projectId: "p1" }, '{"mode":"entity","entity_type":"change","entity_id":"c1","entity_label":"New payment provider"}'],
  ])("%s", (_what, entity, context) => {
    const r = rig();
    r.s().setRouteSurface("/performance");
    r.s().pushEntity(`${entity.type}:${entity.id}`, entity);
    expect(r.sent.at(-1)).toBe(context);
  });

  it("pushing a key already in the list moves it to the top", () => {
    const r = rig();
    r.s().setRouteSurface("/tasks");
    r.s().pushEntity("task:t1", task("t1", "First", null));
    r.s().pushTitle("project:p1", "Harbor");
    r.s().pushEntity("task:t1", task("t1", "First again", null));
    expect(r.s().overrides.map((o) => o.key)).toEqual(["project:p1", "task:t1"]);
    expect(r.s().windowTitle).toBe("First again · Corvane");
  });

  it("popping an unknown key changes and sends nothing", () => {
    const r = rig();
    r.s().setRouteSurface("/tasks");
    const before = r.s();
    r.s().popEntity("task:none");
    expect(r.s()).toBe(before);
    expect(r.sent).toHaveLength(1);
  });

  it("navigating under an open dialog keeps the dialog's context, the new page applies after it closes", () => {
    const r = rig();
    r.s().setRouteSurface("/tasks");
    r.s().pushEntity("task:t1", task("t1", "Checkout", "p1"));
    r.s().setRouteSurface("/settings");
    expect(r.s().windowTitle).toBe("Checkout · Corvane");
    r.s().popEntity("task:t1");
    expect(r.s().windowTitle).toBe("Settings · Corvane");
    expect(JSON.parse(r.sent.at(-1)!)).toEqual({ mode: "none" });
  });

  it("a pure title with an empty label falls back to the page's label", () => {
    const r = rig();
    r.s().setRouteSurface("/projects");
    r.s().pushTitle("project:p1", "");
    expect(r.s().windowTitle).toBe("Projects · Corvane");
    expect(r.sent.at(-1)).toBe('{"mode":"neutral"}');
  });
});

describe("sending", () => {
  it("sends a context once while it stays the same, and again after a failed send", async () => {
    const r = rig();
    r.s().setRouteSurface("/projects");
    r.s().setRouteSurface("/tasks");
    expect(r.sent).toEqual(['{"mode":"neutral"}']);

    r.fail(true);
    r.s().setRouteSurface("/team");
    await r.settle();
    r.fail(false);
    r.s().setRouteSurface("/goals");
    r.s().setRouteSurface("/awards");
    expect(r.sent).toEqual(['{"mode":"neutral"}', '{"mode":"none"}', '{"mode":"none"}']);
  });

  it("clear sends null and resets without a recompute", () => {
    const r = rig();
    r.s().setRouteSurface("/tasks");
    r.s().pushEntity("task:t1", task("t1", "Checkout", null));
    r.s().clear();
    expect(r.sent.at(-1)).toBe("null");
    expect(r.s()).toMatchObject({ routeSegment: null, overrides: [], windowTitle: "Corvane" });
    r.s().clear();
    expect(r.sent.filter((t) => t === "null")).toHaveLength(1);
  });

  it("the timer window computes titles but never sends", () => {
    const r = rig({ sends: false });
    r.s().setRouteSurface("/projects");
    r.s().pushEntity("task:t1", task("t1", "Checkout", "p1"));
    r.s().clear();
    expect(r.sent).toEqual([]);
    expect(r.s().windowTitle).toBe("Corvane");
  });
});
