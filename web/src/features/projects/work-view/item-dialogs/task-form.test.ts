import { describe, expect, it } from "vitest";

import {
  EMPTY_TASK_FORM,
  eligibleEmployees,
  estimateProblem,
  keywordWarnings,
  maxHoursOf,
  overRemaining,
  remainingHours,
  roleModeOf,
  seatHint,
  suggestedEstimate,
  taskPayload,
  type BudgetContext,
  type RoleMode,
  type TaskFormValues,
} from "./task-form";

const PHASES = [
  { phase_name: "Build", budget_type: "resource", resources: [{ role: "Dev", hours: 40, quantity: 2 }, { role: "QA", hours: 10, quantity: 1 }] },
  { phase_name: "Polish", resources: [{ role: "Designer", hours: 20, quantity: 1 }] },
  { phase_name: "Launch", budget_type: "fixed", resources: [{ role: "Dev", hours: 5, quantity: 1 }] },
  { phase_name: "Wrap", resources: [] },
];
const ASSIGNMENTS = [
  { employee_id: "ana", role_name: "Dev", phase_name: "Build" },
  { employee_id: "ivan", role_name: "QA", phase_name: "Polish" },
];

describe("roleModeOf", () => {
  const cases: [string, BudgetContext, { roles: string[]; hours: number[]; assignees: string[] } | null][] = [
    ["a resource project takes its lines as they stand", { budgetStructureType: "resource", byResource: [{ role: "Dev", estimated_hours: 120, quantity: 3 }], projectAssignments: ASSIGNMENTS }, { roles: ["Dev"], hours: [120], assignees: ["ana", "ivan"] }],
    ["a resource project without lines", { budgetStructureType: "resource", byResource: [] }, null],
    ["a phase budgeted by roles: hours × seats, its own team", { budgetStructureType: "phased", byPhase: PHASES, phaseName: "Build", projectAssignments: ASSIGNMENTS }, { roles: ["Dev", "QA"], hours: [80, 10], assignees: ["ana"] }],
    ["a phase with resources and no budget type", { budgetStructureType: "phased", byPhase: PHASES, phaseName: "Polish", projectAssignments: ASSIGNMENTS }, { roles: ["Designer"], hours: [20], assignees: ["ivan"] }],
    ["a phase of another budget type", { budgetStructureType: "phased", byPhase: PHASES, phaseName: "Launch" }, null],
    ["a phase with no budget type and no resources", { budgetStructureType: "phased", byPhase: PHASES, phaseName: "Wrap" }, null],
    ["a milestone that stands for no phase", { budgetStructureType: "phased", byPhase: PHASES, phaseName: "Other" }, null],
    ["a phased project outside any phase", { budgetStructureType: "phased", byPhase: PHASES }, null],
    ["a simple budget", { budgetStructureType: "simple", byResource: [{ role: "Dev", estimated_hours: 10 }] }, null],
  ];
  it.each(cases)("%s", (_name, input, expected) => {
    const mode = roleModeOf(input);
    if (expected === null) return expect(mode).toBeNull();
    expect({
      roles: mode?.lines.map((l) => l.role),
      hours: mode?.lines.map((l) => l.estimated_hours),
      assignees: mode?.assignments.map((a) => a.employee_id),
    }).toEqual(expected);
  });
});

describe("hours left in a role and the warnings about them", () => {
  const tasks = [
    { id: "t1", resource_role: "Dev", assignee_id: "ana", estimated_hours: 20 },
    { id: "t2", resource_role: "Dev", assignee_id: "ivan", estimated_hours: 10 },
    { id: "t3", resource_role: "QA", assignee_id: "ana", estimated_hours: 99 },
    { id: "t4", resource_role: "Dev" },
  ];
  const subtasks = [{ id: "s1", task_id: "t2", resource_role: "Dev", assignee_id: "ana", estimated_hours: 15 }];

  it("counts every task, with or without subtasks, and every subtask", () => {
    // 40 budgeted − 30 in tasks − 15 in subtasks.
    expect(remainingHours({ role: "Dev", estimated_hours: 40 }, tasks, subtasks)).toBe(-5);
    expect(remainingHours({ role: "Ops", estimated_hours: 12 }, tasks, subtasks)).toBe(12);
  });

  it.each([
    ["an overspent role shows nothing", -5, 10, null],
    ["no estimate yet", 10, null, null],
    ["within what is left", 10, 10, null],
    ["past what is left", 10, 12.5, 2.5],
    ["nothing left at all", 0, 3, 3],
  ])("over the remaining hours: %s", (_name, remaining, estimate, over) => {
    expect(overRemaining(remaining, estimate)).toBe(over);
  });

  const phaseMode = roleModeOf({ budgetStructureType: "phased", byPhase: PHASES, phaseName: "Build", projectAssignments: ASSIGNMENTS }) as RoleMode;
  const resourceMode = roleModeOf({ budgetStructureType: "resource", byResource: [{ role: "Dev", estimated_hours: 60, quantity: 3 }] }) as RoleMode;
  it.each([
    // Ana holds 20 h of Dev in t1 and 15 h in s1 (t2 is counted through s1).
    ["a phase seat is the phase's hours per seat", phaseMode, "ana", 10, { projected: 45, over: 5, perSeat: 40 }],
    ["within the phase seat", phaseMode, "ana", 5, null],
    ["a project line's seat is its whole estimate, seats or not", resourceMode, "ana", 30, { projected: 65, over: 5, perSeat: 60 }],
    ["within the project line", resourceMode, "ana", 25, null],
    ["no assignee", phaseMode, "", 100, null],
    ["no estimate", phaseMode, "ana", null, null],
  ])("seat budget: %s", (_name, mode, assignee, estimate, hint) => {
    expect(seatHint(mode, "Dev", assignee, estimate, tasks, subtasks)).toEqual(hint);
  });
});

describe("dates and hours", () => {
  it.each([
    ["Monday to Friday", "2025-03-03", "2025-03-07", 40, 120],
    ["the 2nd to the 4th", "2025-03-02", "2025-03-04", 16, 72],
    ["a weekend", "2025-03-08", "2025-03-09", null, 48],
    ["due before start", "2025-03-07", "2025-03-03", null, null],
    ["one date only", "2025-03-03", "", null, null],
  ])("%s", (_name, start, due, suggested, max) => {
    expect([suggestedEstimate(start, due), maxHoursOf(start, due)]).toEqual([suggested, max]);
  });

  it.each([
    ["empty", "", 72, null],
    ["a whole number", "8", 72, null],
    ["a half hour", "7.5", null, null],
    ["a quarter hour", "1.25", null, "step"],
    ["below zero", "-1", null, "negative"],
    ["past the maximum", "100", 72, "max"],
    ["at the maximum", "72", 72, null],
    ["not a number", "1e999", null, "number"],
  ])("the estimate on submit: %s", (_name, text, max, problem) => {
    expect(estimateProblem(text, max)).toBe(problem);
  });
});

describe("keywordWarnings", () => {
  const many = Array.from({ length: 21 }, (_, i) => `word${i}`).join(", ");
  it.each([
    ["nothing typed", "", "Deploy the app", { inert: [], overCap: false }],
    ["words already in the title or too short are ignored", "deploy, app, staging server", "Deploy the app", { inert: ["deploy", "app"], overCap: false }],
    ["more than twenty distinct entries", many, "", { inert: [], overCap: true }],
    ["repeats count once", `${Array.from({ length: 20 }, (_, i) => `word${i}`).join(",")}, WORD1, word2`, "", { inert: [], overCap: false }],
  ])("%s", (_name, raw, title, expected) => {
    expect(keywordWarnings(raw, title)).toEqual(expected);
  });
});

describe("eligibleEmployees", () => {
  const mode: RoleMode = {
    lines: [],
    assignments: [
      { employee_id: "ana", role_name: "Dev" },
      { employee_id: "ivan", role_name: "Dev" },
      { employee_id: "mira", role_name: "QA" },
    ],
  };
  const people = [{ _id: "ana", name: "Ana" }, { _id: "ivan", name: "Ivan", status: { is_active: false } }, { _id: "mira", name: "Mira" }, { _id: "bob", name: "Bob" }];
  it.each([
    ["active holders of the role", "Dev", ["ana"]],
    ["another role", "QA", ["mira"]],
    ["a role no one holds", "Ops", []],
    ["no role chosen", "", []],
  ])("%s", (_name, role, ids) => {
    expect(eligibleEmployees(people, mode, role).map((p) => p._id)).toEqual(ids);
  });
});

describe("taskPayload", () => {
  const form = (values: Partial<TaskFormValues>): TaskFormValues => ({ ...EMPTY_TASK_FORM, ...values });
  const task = { kind: "task" as const, projectId: "p1", milestoneId: "m1" };
  const statuses = [{ _id: "st-1", name: "In Progress" }];
  const employees = [{ _id: "ana", name: "Ana Petrova" }];
  it.each([
    ["only a title", form({ title: "Write docs" }), task, { title: "Write docs", priority: "medium", estimated_hours: 0, project_id: "p1", milestone_id: "m1" }],
    [
      "every field, the status and assignee named",
      form({ title: "  Ship it ", description: "All of it", priority: "high", start_date: "2025-03-03", due_date: "2025-03-07", status_id: "st-1", status_name: "stale", estimated_hours: "40", assignee_id: "ana", resource_role: "Dev" }),
      task,
      { title: "Ship it", description: "All of it", priority: "high", start_date: "2025-03-03", due_date: "2025-03-07", status_id: "st-1", status_name: "In Progress", estimated_hours: 40, assignee_id: "ana", assignee_name: "Ana Petrova", resource_role: "Dev", project_id: "p1", milestone_id: "m1" },
    ],
    ["an estimate past the dates is capped", form({ title: "Cap", start_date: "2025-03-02", due_date: "2025-03-04", estimated_hours: "100" }), task, { title: "Cap", priority: "medium", start_date: "2025-03-02", due_date: "2025-03-04", estimated_hours: 72, project_id: "p1", milestone_id: "m1" }],
    ["reversed dates do not cap", form({ title: "Odd", start_date: "2025-03-09", due_date: "2025-03-04", estimated_hours: "100" }), task, { title: "Odd", priority: "medium", start_date: "2025-03-09", due_date: "2025-03-04", estimated_hours: 100, project_id: "p1", milestone_id: "m1" }],
    ["keywords parsed, repeats and blanks dropped", form({ title: "Kw", attribution_keywords: "deploy,Deploy,  ,\nrelease" }), task, { title: "Kw", priority: "medium", estimated_hours: 0, attribution_keywords: ["deploy", "release"], project_id: "p1", milestone_id: "m1" }],
    ["a typed status name stays", form({ title: "Named", status_name: "Backlog" }), task, { title: "Named", priority: "medium", status_name: "Backlog", estimated_hours: 0, project_id: "p1", milestone_id: "m1" }],
    ["a subtask names its task and takes no keywords", form({ title: "Sub", attribution_keywords: "deploy" }), { kind: "subtask" as const, taskId: "t9" }, { title: "Sub", priority: "medium", estimated_hours: 0, task_id: "t9" }],
  ])("%s", (_name, values, placement, body) => {
    expect(taskPayload(values, placement, statuses, employees)).toEqual(body);
  });
});
