// Runs under several time zones (see scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import type { Project, Subtask, Task, WorkStatus } from "../../../api/records/work";
import { completionPct, computeLiveBudget, daysElapsed, hasOverdueTask, projectStats } from "./project-figures";
import { buildStatusCategoryMap } from "../status-categories";

const STATUSES: WorkStatus[] = [
  { _id: "s-done", name: "Completed", order: 3, is_system: true },
  { _id: "s-todo", name: "To Do", order: 0, is_system: true },
  { _id: "s-doing", name: "In Progress", order: 1, is_system: true },
  { _id: "s-review", name: "Review", order: 2 },
  { _id: "s-shipped", name: "Shipped", order: 4 },
];

describe("task figures", () => {
  const categories = buildStatusCategoryMap(STATUSES);
  const tasks: Task[] = [
    { _id: "t1", status_id: "s-done" },
    { _id: "t2", status_id: "s-doing", due_date: "2026-03-06" },
    { _id: "t3", status_name: "To Do", due_date: "2026-03-07" },
    { _id: "t4", status_id: "unknown", status_name: "Shipped", due_date: "2026-01-01" },
  ];

  it("counts 1 of 4 completed as 25 %, by status id else by name", () => {
    const stats = projectStats(tasks.slice(0, 3).concat({ _id: "t5", status_id: "s-todo" }), 3, categories);
    expect(stats).toEqual({ taskCount: 4, completedCount: 1, memberCount: 3 });
    expect(completionPct(stats)).toBe(25);
    expect(projectStats(tasks, 0, categories).completedCount).toBe(2);
    expect(completionPct({ taskCount: 0, completedCount: 0, memberCount: 0 })).toBe(0);
  });

  it.each([
    ["2026-03-05", false],
    ["2026-03-06", true], // due today: overdue from its 00:00
    ["2026-03-07", true],
  ])("on %s a task due on the 6th is overdue: %s", (today, overdue) => {
    const nowMs = Date.parse(`${today}T12:00:00Z`);
    expect(hasOverdueTask([tasks[1]!], categories, today, nowMs)).toBe(overdue);
  });

  it("never calls a completed task overdue", () => {
    expect(hasOverdueTask([tasks[0]!, { ...tasks[3]! }], categories, "2026-03-10", Date.parse("2026-03-10T12:00:00Z"))).toBe(false);
  });

  it.each<[unknown, string, number]>([
    ["2026-03-01", "2026-03-10", 9],
    ["2026-03-10", "2026-03-10", 0],
    ["2026-03-20", "2026-03-10", 0],
    ["2026-03-29", "2026-03-30", 1], // over the spring change
    [undefined, "2026-03-10", 0],
    ["soon", "2026-03-10", 0],
  ])("days from %s to %s: %i", (start, today, days) => {
    expect(daysElapsed(start, today)).toBe(days);
  });
});

describe("live budget", () => {
  const project = (budget: unknown, type = "simple", dates: Partial<Project> = {}) =>
    ({ budget, budget_structure_type: type, ...dates }) as Project;

  it("takes the resource lines' rates for a resource budget, whatever the lines' own hours say", () => {
    const budget = { by_resource: [{ role: "designer", rate: 80, actual_hours: 99 }], billing: { currency: "USD" } };
    const tasks: Task[] = [
      { _id: "t1", resource_role: "designer", actual_hours: 6 },
      { _id: "t2", resource_role: "designer", actual_hours: 4 },
    ];
    expect(computeLiveBudget(project(budget, "resource"), tasks, [])).toEqual({ actualHours: 10, actualCost: 800, currency: "USD" });
  });

  it("falls back to a resource line's own hours when no work item has its role", () => {
    const budget = { by_resource: [{ role: "designer", rate: 80 }, { role: "qa", rate: 50, actual_hours: 3 }] };
    const tasks: Task[] = [{ _id: "t1", resource_role: "designer", actual_hours: 2 }];
    expect(computeLiveBudget(project(budget, "resource"), tasks, [])).toEqual({ actualHours: 5, actualCost: 310, currency: "EUR" });
  });

  it("counts subtasks in place of their task when they carry estimates", () => {
    const budget = { billing: { hourly_rate: 100 }, by_resource: [{ role: "dev", rate: 120 }] };
    const tasks: Task[] = [
      { _id: "t1", resource_role: "dev", actual_hours: 50 },
      { _id: "t2", actual_hours: 2 },
    ];
    const subtasks: Subtask[] = [
      { _id: "s1", task_id: "t1", estimated_hours: 4, actual_hours: 3 },
      { _id: "s2", task_id: "t1", estimated_hours: 0, actual_hours: 1, resource_role: "qa" },
      { _id: "s3", task_id: "t2", estimated_hours: 0, actual_hours: 9 },
    ];
    // s1 at the dev rate (120), s2 has no line of its own: fallback 100; t2 stays whole.
    expect(computeLiveBudget(project(budget), tasks, subtasks)).toEqual({ actualHours: 6, actualCost: 360 + 100 + 200, currency: "EUR" });
  });

  it.each<[string, unknown, Partial<Project>, number]>([
    ["the billing rate", { billing: { hourly_rate: 90 }, overall: { estimated_cost: 1000, estimated_hours: 10 } }, {}, 90],
    ["the estimate per effective hour", { overall: { estimated_cost: 1000, estimated_hours: 10 } }, {}, 100],
    // Fri to Mon caps 200 estimated hours at 96.
    ["the estimate over capped hours", { overall: { estimated_cost: 960, estimated_hours: 200 } }, { start_date: "2026-03-06", end_date: "2026-03-09" }, 10],
    // No hours given: 2 business days of 8 hours.
    ["the estimate over default hours", { overall: { estimated_cost: 1600, currency: "GBP" } }, { start_date: "2026-03-06", end_date: "2026-03-09" }, 100],
    ["nothing to go by", {}, {}, 0],
  ])("prices unassigned work at %s", (_name, budget, dates, rate) => {
    const result = computeLiveBudget(project(budget, "simple", dates), [{ _id: "t1", actual_hours: 2 }], []);
    expect(result.actualHours).toBe(2);
    expect(result.actualCost).toBeCloseTo(2 * rate, 9);
  });

  it("reads the currency from billing, then overall, else EUR", () => {
    expect(computeLiveBudget(project({ billing: { currency: "BGN" }, overall: { currency: "USD" } }), [], []).currency).toBe("BGN");
    expect(computeLiveBudget(project({ overall: { currency: "USD" } }), [], []).currency).toBe("USD");
    expect(computeLiveBudget(project(undefined), [], []).currency).toBe("EUR");
  });
});
