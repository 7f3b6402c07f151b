import { describe, expect, it } from "vitest";

import type { Subtask, Task } from "../../../api/records/work";
import { buildProjectMembers, hourRowsOf, memberHourLimits, readBudgetFacts, seatOverrunValues, type ProjectMember } from "./team-model";

const task = (id: string, fields: Partial<Task> = {}): Task => ({ _id: id, project_id: "p1", ...fields });
const sub = (id: string, taskId: string, fields: Partial<Subtask> = {}): Subtask => ({ _id: id, task_id: taskId, ...fields });

describe("hourRowsOf", () => {
  it.each([
    {
      name: "subtask estimates adding up to 0 count the task's own hours",
      tasks: [task("t1", { assignee_id: "a", actual_hours: 5 })],
      subs: [sub("s1", "t1", { assignee_id: "b", actual_hours: 2 }), sub("s2", "t1", { actual_hours: 1 })],
      rows: [{ employeeId: "a", hours: 5, fromSubtask: false }],
    },
    {
      name: "estimated subtasks give rows for their own or the task's assignee",
      tasks: [task("t1", { assignee_id: "a", resource_role: "Dev" })],
      subs: [
        sub("s1", "t1", { assignee_id: "b", actual_hours: 0, estimated_hours: 1, resource_role: "QA" }),
        sub("s2", "t1", { actual_hours: 3, estimated_hours: 1 }),
        sub("s3", "t1", { actual_hours: 0, estimated_hours: 1 }),
      ],
      rows: [
        { employeeId: "b", hours: 0, role: "QA", fromSubtask: true },
        { employeeId: "a", hours: 3, role: "Dev", fromSubtask: true },
      ],
    },
    {
      name: "a task without assignee and without subtasks gives nothing",
      tasks: [task("t1", { actual_hours: 4 })],
      subs: [],
      rows: [],
    },
  ])("$name", ({ tasks, subs, rows }) => {
    expect(hourRowsOf(tasks, subs).map(({ employeeId, hours, role, fromSubtask }) => ({ employeeId, hours, ...(role ? { role } : {}), fromSubtask }))).toEqual(rows);
  });
});

const windows = [
  { id: "ph1", start_date: "2025-01-01", end_date: "2025-01-31" },
  { id: "ph2", start_date: "2025-02-01", end_date: "2025-02-28" },
];

const roster = (tasks: Task[], subs: Subtask[], extra: Partial<Parameters<typeof buildProjectMembers>[0]> = {}) =>
  buildProjectMembers({ project: { manager_id: "lead" }, tasks, subtasks: subs, assignments: [], employees: [], phaseWindows: windows, locale: "en", ...extra });

describe("buildProjectMembers", () => {
  it("counts owned tasks, collaborations on others' tasks, phases by date and the latest activity", () => {
    const members = roster(
      [
        task("t1", { assignee_id: "a", assignee_name: "Ana Petrova", start_date: "2025-01-31", updated_at: "2025-01-02T10:00:00Z" }),
        task("t2", { assignee_id: "b", assignee_name: "Boris", due_date: "2025-02-10" }),
        task("t3", { assignee_id: "a", start_date: "2025-06-01", actual_hours: 2 }),
      ],
      [
        sub("s1", "t1", { estimated_hours: 2, actual_hours: 1.25, updated_at: "2025-01-05T10:00:00Z" }),
        sub("s2", "t2", { estimated_hours: 2, assignee_id: "a", actual_hours: 0.5, updated_at: "2025-01-03T10:00:00Z" }),
        sub("s3", "t2", { estimated_hours: 1, assignee_id: "b", actual_hours: 1 }),
      ],
    );
    const a = members.find((m) => m.employee_id === "a")!;
    expect(a).toMatchObject({
      name: "Ana Petrova",
      initials: "AP",
      role: "—",
      hoursLogged: 3.75,
      tasksOwned: 2,
      subtasksContributed: 1,
      lastActivityAt: "2025-01-05T10:00:00Z",
      hoursByPhaseId: { ph1: 1.25, ph2: 0.5 },
    });
    expect(members.find((m) => m.employee_id === "b")).toMatchObject({ subtasksContributed: 0, hoursByPhaseId: { ph2: 1 } });
  });

  it("puts the lead first, then most hours, then names; assignments add members with 0 hours", () => {
    const members = roster(
      [task("t1", { assignee_id: "z", actual_hours: 2 }), task("t2", { assignee_id: "y", actual_hours: 2 }), task("t3", { assignee_id: "x", actual_hours: 5 })],
      [],
      {
        assignments: [
          { _id: "as1", employee_id: "lead", role_name: "PM", employee_name: "Lea" },
          { _id: "as2", employee_id: "w", employee_name: "Walt" },
        ],
        employees: [
          { _id: "z", name: "Ada" },
          { _id: "y", name: "Bob" },
          { _id: "x", name: "Cid" },
        ],
      },
    );
    expect(members.map((m) => [m.name, m.hoursLogged, m.role, m.assignment_id ?? null])).toEqual([
      ["Lea", 0, "PM", "as1"],
      ["Cid", 5, "—", null],
      ["Ada", 2, "—", null],
      ["Bob", 2, "—", null],
      ["Walt", 0, "—", "as2"],
    ]);
  });

  it("rounds hours to whole minutes", () => {
    const [m] = roster([task("t1", { assignee_id: "a", actual_hours: 1.0125 })], []);
    expect(m!.hoursLogged).toBeCloseTo(1 + 1 / 60, 10);
  });
});

const member = (id: string, role: string, hoursByRole: Record<string, number>, phaseId?: string): ProjectMember => ({
  employee_id: id,
  name: id,
  initials: "",
  role,
  isLead: false,
  hoursLogged: 0,
  tasksOwned: 0,
  subtasksContributed: 0,
  hoursByRole,
  hoursByPhaseId: {},
  phaseId,
});

describe("memberHourLimits", () => {
  const roles = [{ role: "Dev", quantity: 3, rate: 50, estimated_hours: 120 }];
  const phases = [{ id: "ph1", resources: [{ role: "QA", hours: 10, quantity: 2 }, { role_name: "Ops", hours: 0 }] }];
  it.each([
    { type: "resource", m: member("a", "Dev", { Dev: 41.5 }), limit: { used: 41.5, limit: 40, role: "Dev" } },
    { type: "simple", m: member("a", "Dev", { Dev: 41.5 }), limit: undefined },
    { type: "resource", m: member("a", "—", {}), limit: undefined },
    { type: "phased", m: member("a", "QA", { QA: 3 }, "ph1"), limit: { used: 3, limit: 10, role: "QA" } },
    { type: "phased", m: member("a", "QA", { QA: 3 }), limit: undefined },
    { type: "phased", m: member("a", "Ops", { Ops: 3 }, "ph1"), limit: undefined },
    { type: "detailed", m: member("a", "QA", {}, "ph1"), limit: { used: 0, limit: 10, role: "QA" } },
    { type: "detailed", m: member("a", "Dev", { Dev: 1 }, "ph1"), limit: { used: 1, limit: 40, role: "Dev" } },
  ])("$type budget, role $m.role", ({ type, m, limit }) => {
    expect(memberHourLimits([m], { type, roles, phases })["a"]).toEqual(limit);
  });

  it("writes an overrun with one decimal and the limit whole", () => {
    expect(seatOverrunValues({ used: 41.5, limit: 40, role: "Dev" })).toEqual({ used: "41.5", over: "1.5", limit: "40" });
  });
});

describe("readBudgetFacts", () => {
  it("reads roles with their defaults and phase windows only for phased budgets", () => {
    const budget = {
      overall: { currency: "EUR", estimated_hours: 100 },
      by_resource: [{ role_name: "Dev" }, { role: "QA", quantity: 2, rate: 40, estimated_hours: 30 }],
      by_phase: [{ id: "ph1", start_date: "2025-01-01", end_date: "2025-01-31" }, { phase_name: "no id" }],
    };
    expect(readBudgetFacts({ budget, budget_structure_type: "phased" })).toMatchObject({
      type: "phased",
      currency: "EUR",
      estimatedHours: 100,
      roles: [
        { role: "Dev", quantity: 1, rate: 0, estimated_hours: 0 },
        { role: "QA", quantity: 2, rate: 40, estimated_hours: 30 },
      ],
      phaseWindows: [{ id: "ph1", start_date: "2025-01-01", end_date: "2025-01-31" }],
    });
    expect(readBudgetFacts({ budget }).phaseWindows).toEqual([]);
    expect(readBudgetFacts({ budget }).type).toBe("simple");
  });
});
