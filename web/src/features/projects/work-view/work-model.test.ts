import { describe, expect, it } from "vitest";

import { entityId } from "../../../api/records/identity";
import type { Project, Subtask, Task } from "../../../api/records/work";
import { categoriesOf, milestone, subtask, task, TASK_STATUSES } from "./testing/work-fixture";
import {
  aggregatedHours,
  barTone,
  budgetShapeOf,
  buildWorkTree,
  cardFigures,
  colorOf,
  employeeDetailsOf,
  milestoneActualHours,
  milestoneEstimate,
  percentOf,
  phaseOfMilestoneMap,
  sectionFigures,
  statusColorMap,
  taskEstimate,
  taskMinutes,
  tasksInColumn,
  trackedMinutesOf,
  workFigures,
} from "./work-model";

const ids = (list: readonly { _id?: string; id?: string }[] | undefined) => (list ?? []).map(entityId);

describe("buildWorkTree", () => {
  const tree = buildWorkTree(
    [
      milestone("late", { order: 2 }),
      milestone("dated", { order: 1, start_date: "2026-03-01" }),
      milestone("undated", { order: 1 }),
      milestone("unordered", { start_date: "2026-01-01" }),
    ],
    [
      task("t-b", { milestone_id: "dated", order: 1 }),
      task("t-a", { milestone_id: "dated", order: 0, start_date: "2026-05-01" }),
      task("t-c", { milestone_id: "dated", order: 0, start_date: "2026-04-01" }),
      task("t-free"),
      task("t-lost", { milestone_id: "not-loaded" }),
    ],
    [
      subtask("s-late", "t-a", { start_date: "2026-05-09" }),
      subtask("s-undated", "t-a"),
      subtask("s-early", "t-a", { start_date: "2026-05-02" }),
      subtask("s-other", "t-elsewhere"),
    ],
  );

  it("orders milestones and tasks by order, then start date, a missing order as 0 and undated first", () => {
    expect(ids(tree.milestones)).toEqual(["unordered", "undated", "dated", "late"]);
    expect(ids(tree.tasksByMilestone.get("dated"))).toEqual(["t-c", "t-a", "t-b"]);
    expect(ids(tree.unassignedTasks)).toEqual(["t-free"]);
  });

  it("keeps a task of a milestone that is not loaded out of the no-milestone tasks", () => {
    expect(ids(tree.tasksByMilestone.get("not-loaded"))).toEqual(["t-lost"]);
    expect(ids(tree.unassignedTasks)).not.toContain("t-lost");
  });

  it("keeps the subtasks of the given tasks only, each task's by start date, undated first", () => {
    expect(ids(tree.subtasksByTaskId.get("t-a"))).toEqual(["s-undated", "s-early", "s-late"]);
    expect(ids(tree.projectSubtasks)).toEqual(["s-late", "s-undated", "s-early"]);
  });
});

describe("trackedMinutesOf", () => {
  it.each<[string, number | undefined, Record<string, number>, number]>([
    ["hand-entered hours win over the roll-up", 1.5, { x: 500 }, 90],
    ["zero hours fall back to the roll-up", 0, { x: 42 }, 42],
    ["missing hours fall back to the roll-up", undefined, { x: 7 }, 7],
    ["nothing tracked is 0", undefined, {}, 0],
    ["hours round to the nearest minute", 0.0125, {}, 1],
    ["negative hours are not entered hours", -2, { x: 30 }, 30],
  ])("%s", (_name, hours, minutes, expected) => {
    expect(trackedMinutesOf("x", hours, minutes)).toBe(expected);
  });
});

describe("roll-ups", () => {
  const cases: Array<[string, Task, Subtask[], { estimate: number; minutes: number }]> = [
    ["a task without subtasks counts itself", task("t", { estimated_hours: 5, actual_hours: 2 }), [], { estimate: 5, minutes: 120 }],
    [
      "subtasks without estimates leave the task's own figures",
      task("t", { estimated_hours: 5 }),
      [subtask("s1", "t", { actual_hours: 4 })],
      { estimate: 5, minutes: 30 },
    ],
    [
      "in roll-up mode the task's own hours are ignored, its tracked minutes and the subtasks' count",
      task("t", { estimated_hours: 50, actual_hours: 3 }),
      [subtask("s1", "t", { estimated_hours: 4, actual_hours: 2 }), subtask("s2", "t", { estimated_hours: 2 })],
      { estimate: 6, minutes: 30 + 120 + 15 },
    ],
  ];
  const minutes = { t: 30, s1: 999, s2: 15 };

  it.each(cases)("%s", (_name, t, subs, expected) => {
    expect({ estimate: taskEstimate(t, subs), minutes: taskMinutes(t, subs, minutes) }).toEqual(expected);
  });

  it("a milestone sums its tasks' estimates and the hours entered on them, not tracked minutes", () => {
    const tasks = cases.map(([, t], i) => ({ ...t, _id: `t${i}` }));
    const subs = new Map(cases.map(([, , s], i) => [`t${i}`, s]));
    expect(milestoneEstimate(tasks, subs)).toBe(5 + 5 + 6);
    expect(milestoneActualHours(tasks, subs)).toBe(2 + 0 + 2);
  });

  it.each<[number, number, number]>([
    [1, 4, 25],
    [5, 4, 100],
    [1, 3, 33],
    [2, 0, 0],
  ])("%s of %s hours is %s %%", (done, estimate, expected) => {
    expect(percentOf(done, estimate)).toBe(expected);
  });

  it.each<[number, string]>([
    [100, "complete"],
    [61, "strong"],
    [60, "light"],
    [1, "light"],
    [0, "empty"],
  ])("a bar at %s %% is %s", (percent, tone) => {
    expect(barTone(percent)).toBe(tone);
  });
});

describe("aggregatedHours", () => {
  const tasks = [
    task("t1", { milestone_id: "m1", estimated_hours: 10, actual_hours: 9 }),
    task("t2", { milestone_id: "m1", estimated_hours: 99, actual_hours: 99 }),
    task("t3", { milestone_id: "m1", estimated_hours: 3, actual_hours: 1 }),
  ];
  const subtasks = [
    subtask("s1", "t2", { estimated_hours: 4, actual_hours: 1 }),
    subtask("s2", "t2", { estimated_hours: 2 }),
    subtask("s3", "t3", { actual_hours: 2 }),
  ];
  const tree = buildWorkTree([milestone("m1")], tasks, subtasks);
  const minutes = { t2: 60, s2: 90 };

  it.each<[string, { type: "task" | "subtask" | "milestone"; id: string }, object]>([
    ["a milestone sums its tasks' roll-up estimates and entered hours", { type: "milestone", id: "m1" }, { aggregatedEstimatedHours: 10 + 6 + 3, aggregatedActualHours: 9 + 1 + 1 }],
    ["a task in roll-up mode: its tracked minutes and its subtasks' minutes", { type: "task", id: "t2" }, { aggregatedEstimatedHours: 6, aggregatedActualHours: (60 + 60 + 90) / 60 }],
    ["a task whose subtasks have no estimates has none", { type: "task", id: "t3" }, {}],
    ["a subtask has none", { type: "subtask", id: "s1" }, {}],
  ])("%s", (_name, target, expected) => {
    expect(aggregatedHours(target, tree, tasks, minutes)).toEqual(expected);
  });
});

describe("board figures", () => {
  it.each<[string, Task, Subtask[], object]>([
    ["the task's own hours without subtasks", task("t", { estimated_hours: 8, actual_hours: 2 }), [], { estimate: 8, actual: 2, percent: 25 }],
    [
      "subtasks whose estimates are all 0 leave the task's own",
      task("t", { estimated_hours: 8, actual_hours: 2 }),
      [subtask("s", "t", { estimated_hours: 0, actual_hours: 5 })],
      { estimate: 8, actual: 2, percent: 25 },
    ],
    [
      "subtasks with estimates count through their entered hours, capped at 100 %",
      task("t", { estimated_hours: 8, actual_hours: 2 }),
      [subtask("s1", "t", { estimated_hours: 1, actual_hours: 3 }), subtask("s2", "t", { estimated_hours: 1 })],
      { estimate: 2, actual: 3, percent: 100 },
    ],
  ])("%s", (_name, t, subs, expected) => {
    expect(cardFigures(t, subs)).toEqual(expected);
  });

  it("a section sums its cards", () => {
    const tasks = [task("a", { estimated_hours: 4, actual_hours: 1 }), task("b", { estimated_hours: 4, actual_hours: 3 })];
    expect(sectionFigures(tasks, new Map())).toEqual({ estimate: 8, actual: 4, percent: 50 });
  });

  it("a task is in every column whose status has its name or its id", () => {
    const twin = { _id: "ts-twin", name: "Review", order: 9 };
    const tasks = [task("by-name", { status_id: "x", status_name: "Review" }), task("by-id", { status_id: "ts-review", status_name: "Old name" }), task("nameless", { status_id: "", status_name: undefined })];
    expect(ids(tasksInColumn(tasks, TASK_STATUSES[2]!))).toEqual(["by-name", "by-id"]);
    expect(ids(tasksInColumn(tasks, twin))).toEqual(["by-name"]);
  });
});

describe("workFigures", () => {
  const today = { date: "2026-03-10", nowMs: Date.UTC(2026, 2, 10, 12) };
  it("counts done, active and overdue work of every kind", () => {
    const tasks = [
      task("done", { status_id: "ts-done", status_name: "Completed", due_date: "2026-01-01" }),
      task("custom-done", { status_id: "ts-shipped", status_name: "Shipped" }),
      task("doing-late", { status_id: "ts-doing", status_name: "In Progress", due_date: "2026-03-09" }),
      task("review", { status_id: "ts-review", status_name: "Review", due_date: "2026-03-10" }),
    ];
    const subtasks = [
      subtask("late", "doing-late", { due_date: "2026-03-01" }),
      subtask("late-but-flagged", "doing-late", { due_date: "2026-03-01", is_completed: true }),
      subtask("late-but-done", "doing-late", { due_date: "2026-03-01", status_name: "Completed" }),
    ];
    const milestones = [milestone("m-late", { due_date: "2026-02-01" }), milestone("m-done", { due_date: "2026-02-01", status_name: "Completed", status_id: "ms-done" })];
    expect(workFigures(tasks, subtasks, milestones, categoriesOf(), today)).toEqual({ tasks: 4, done: 2, active: 2, overdue: 3 });
  });

  it("without a system Completed status nothing is done", () => {
    const open = TASK_STATUSES.map((s) => ({ ...s, is_system: s.name === "Completed" ? false : s.is_system }));
    const tasks = [task("a", { status_id: "ts-done", status_name: "Completed" })];
    expect(workFigures(tasks, [], [], categoriesOf(open), today).done).toBe(0);
  });
});

describe("status colours", () => {
  const colors = statusColorMap([
    { _id: "a", name: "In Progress", color: "#111" },
    { _id: "b", name: "No Colour" },
  ]);
  it.each<[string, { status_id?: string; status_name?: string }, string | undefined]>([
    ["by id first", { status_id: "a", status_name: "Something" }, "#111"],
    ["then by lower-cased name", { status_id: "zz", status_name: "IN PROGRESS" }, "#111"],
    ["a status without colour has none", { status_id: "b", status_name: "No Colour" }, undefined],
  ])("%s", (_name, item, expected) => {
    expect(colorOf(item, colors)).toBe(expected);
  });
});

describe("budget shape", () => {
  it.each<[string, Partial<Project>, { resourceBased: boolean; phased: boolean; currency: string }]>([
    ["resource-based", { budget_structure_type: "resource", budget: { overall: { currency: "GBP" }, by_resource: [{ role: "Dev" }] } }, { resourceBased: true, phased: false, currency: "GBP" }],
    ["phased with phases", { budget_structure_type: "phased", budget: { by_phase: [{ phase_name: "One" }] } }, { resourceBased: false, phased: true, currency: "USD" }],
    ["phased without phases is not phased", { budget_structure_type: "phased", budget: { by_phase: [] } }, { resourceBased: false, phased: false, currency: "USD" }],
    ["a plain number budget", { budget_structure_type: "simple", budget: 9000 }, { resourceBased: false, phased: false, currency: "USD" }],
  ])("%s", (_name, project, expected) => {
    const shape = budgetShapeOf(project as Project);
    expect({ resourceBased: shape.resourceBased, phased: shape.phased, currency: shape.currency }).toEqual(expected);
  });

  it("ties a milestone to the phase of its exact name", () => {
    const map = phaseOfMilestoneMap([milestone("m1", { title: "Design" }), milestone("m2", { title: "design" })], [{ phase_name: "Design" }]);
    expect([...map]).toEqual([["m1", "Design"]]);
  });
});

describe("employeeDetailsOf", () => {
  const lookups = {
    employees: [
      { _id: "e1", name: "Ana", email: "ana@x", position: "Designer", department_id: "d1", team_id: "gone", role_id: "r1" },
      { _id: "e2", name: "Bo", job_title: "Lead", position: "Ignored" },
    ],
    departments: [{ _id: "d1", name: "Studio" }],
    teams: [],
    roles: [{ id: "r1", name: "Member" }],
  };
  it.each<[string, object | undefined]>([
    ["e1", { name: "Ana", email: "ana@x", job_title: "Designer", department: "Studio", team: "", role: "Member" }],
    ["e2", { name: "Bo", email: "", job_title: "Lead", department: "", team: "", role: "" }],
    ["nobody", undefined],
    ["", undefined],
  ])("%j", (id, expected) => {
    expect(employeeDetailsOf(id, lookups)).toEqual(expected);
  });
});
