import { describe, expect, it } from "vitest";

import type { Subtask, Task } from "../../../api/records/work";
import { estimateCeiling } from "./work-item-fields";
import { budgetHints, roleLines, shownFigures } from "./work-item-figures";

describe("shown figures", () => {
  it.each([
    ["a task tracked by the roll-up", { type: "task", estimatedHours: 4, ownActualHours: 9, rollupMinutes: 90 }, { estimate: 4, tracked: 1.5, percent: 38 }],
    ["a task with subtasks' sums", { type: "task", estimatedHours: 4, ownActualHours: 0, aggregatedEstimatedHours: 10, aggregatedActualHours: 12, rollupMinutes: 30 }, { estimate: 10, tracked: 12, percent: 100 }],
    ["aggregated without actual hours", { type: "task", estimatedHours: 0, ownActualHours: 0, aggregatedEstimatedHours: 10, rollupMinutes: 30 }, { estimate: 10, tracked: 0, percent: 0 }],
    ["a milestone with its items' totals", { type: "milestone", estimatedHours: 0, ownActualHours: 3, aggregatedEstimatedHours: 20, aggregatedActualHours: 5, rollupMinutes: 600 }, { estimate: 20, tracked: 5, percent: 25 }],
    ["a milestone without totals", { type: "milestone", estimatedHours: 0, ownActualHours: 3, rollupMinutes: 600 }, { estimate: 0, tracked: 3, percent: 0 }],
  ] as const)("%s", (_case, input, expected) => {
    expect(shownFigures(input)).toEqual(expected);
  });
});

describe("estimate ceiling", () => {
  it.each<[string, string, number | null]>([
    ["2026-05-01", "2026-05-03", 72],
    ["2026-05-01", "2026-05-01", 24],
    ["2026-03-28", "2026-03-30", 72],
    ["2026-05-03", "2026-05-01", null],
    ["", "2026-05-01", null],
    ["2026-05-01", "soon", null],
  ])("%s to %s", (start, due, ceiling) => {
    expect(estimateCeiling(start, due)).toBe(ceiling);
  });
});

describe("budget hints", () => {
  const resourceLines = roleLines("resource", [{ role: "Designer", estimated_hours: 60, quantity: 3, hours: 0 }], undefined, undefined);
  const tasks: Task[] = [
    { _id: "t1", resource_role: "Designer", assignee_id: "ana", estimated_hours: 12 },
    // Counted through its subtasks, never itself.
    { _id: "t2", resource_role: "Designer", assignee_id: "ana", estimated_hours: 99 },
    { _id: "t3", resource_role: "Developer", assignee_id: "ana", estimated_hours: 50 },
    { _id: "me", resource_role: "Designer", assignee_id: "ana", estimated_hours: 1 },
  ];
  const subtasks: Subtask[] = [
    { _id: "s1", task_id: "t2", resource_role: "Designer", assignee_id: "ivan", estimated_hours: 20 },
    { _id: "s2", task_id: "t2", resource_role: "Designer", assignee_id: "ana", estimated_hours: 6 },
  ];
  const item = (estimatedHours: number, assigneeName = "Ana") => ({ id: "me", resourceRole: "Designer", assigneeId: "ana", assigneeName, estimatedHours });

  it.each<[string, number, string, unknown[]]>([
    ["within both budgets", 1, "Ana", []],
    // Others: 12 + 20 + 6 = 38 of 60; per seat 60 / 3 = 20, Ana's others 12 + 6 = 18.
    ["over the seat only", 3, "Ana", [{ kind: "seat", role: "Designer", name: "Ana", projected: 21, over: 1, perSeat: 20 }]],
    ["over both", 25, "", [
      { kind: "role", role: "Designer", over: 3 },
      { kind: "seat", role: "Designer", name: null, projected: 43, over: 23, perSeat: 20 },
    ]],
  ])("%s", (_case, estimate, name, expected) => {
    expect(budgetHints(item(estimate, name), resourceLines, tasks, subtasks)).toEqual(expected);
  });

  it("needs a role with a budget line and an estimate", () => {
    expect(budgetHints({ ...item(500), resourceRole: "" }, resourceLines, tasks, subtasks)).toEqual([]);
    expect(budgetHints({ ...item(500), resourceRole: "Tester" }, resourceLines, tasks, subtasks)).toEqual([]);
    expect(budgetHints(item(0), resourceLines, tasks, subtasks)).toEqual([]);
  });

  it.each<[string, Parameters<typeof roleLines>, { role: string; estimatedHours: number }[]]>([
    ["a simple project has no role lines", ["simple", [{ role: "Designer", estimated_hours: 4 }], undefined, undefined], []],
    ["a phase budgeted by resource", ["phased", undefined, [{ phase_name: "Build", budget_type: "resource", resources: [{ role: "Dev", hours: 10, quantity: 3 }] }], "Build"], [{ role: "Dev", estimatedHours: 30 }]],
    ["a phase without a budget type but with resources", ["phased", undefined, [{ phase_name: "Build", resources: [{ role: "Dev", hours: 10, quantity: 1 }] }], "Build"], [{ role: "Dev", estimatedHours: 10 }]],
    ["a phase budgeted by amount", ["phased", undefined, [{ phase_name: "Build", budget_type: "fixed", resources: [{ role: "Dev", hours: 10, quantity: 1 }] }], "Build"], []],
    ["another phase", ["phased", undefined, [{ phase_name: "Build", budget_type: "resource", resources: [{ role: "Dev", hours: 10, quantity: 1 }] }], "Launch"], []],
  ])("%s", (_case, args, expected) => {
    expect(roleLines(...args).map((l) => ({ role: l.role, estimatedHours: l.estimatedHours }))).toEqual(expected);
  });
});
