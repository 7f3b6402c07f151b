import { describe, expect, it } from "vitest";

import {
  assignmentExportRows,
  directory,
  earliestOpenDueDate,
  filterTasks,
  formatShortDate,
  groupTasksByPerson,
  groupTasksByProject,
  isTaskDone,
  matchesStatusFilter,
  memberTasks,
  taskProgress,
  type AssignedTask,
  type StatusFilter,
} from "./task-groups";

const members = [
  { id: "m2", name: "Zoya Ilieva" },
  { id: "m1", name: "Ana Petrova" },
  { id: "m3", name: "Émile Noor" },
];
const projects = [
  { id: "p1", name: "Web shop", status_details: { name: "Active" } },
  { id: "p2", name: "Brand refresh" },
];
const dir = directory(members, projects);

const task = (id: string, fields: Partial<AssignedTask> = {}): AssignedTask => ({ id, title: `Task ${id}`, ...fields });

describe("status filter", () => {
  const cases: [string, AssignedTask, StatusFilter[]][] = [
    ["not started", task("a", { status_name: "Not Started" }), ["all", "not_started"]],
    ["not started but completed", task("b", { status_name: "not started", completed_at: "2026-01-02" }), ["all", "completed"]],
    ["without a status", task("c", { status_name: "" }), ["all", "in_progress"]],
    ["without a status field", task("c2"), ["all", "in_progress"]],
    ["in review", task("d", { status_name: "In Review" }), ["all", "in_progress"]],
    ["done", task("e", { status_name: "Done" }), ["all", "completed"]],
    ["completed", task("f", { status_name: "COMPLETED" }), ["all", "completed"]],
  ];
  it.each(cases)("a task %s passes %j", (_name, t, passes) => {
    const passed = (["all", "not_started", "in_progress", "completed"] as const).filter((f) => matchesStatusFilter(t, f));
    expect(passed).toEqual(passes);
  });

  it("calls a task done by its completion or its status", () => {
    expect([task("x", { completed_at: "2026-01-01" }), task("y", { status_name: "done" }), task("z", { status_name: "Doing" })].map(isTaskDone)).toEqual([true, true, false]);
  });
});

describe("filtering and grouping", () => {
  const tasks = [
    task("1", { assignee_id: "m1", project_id: "p1", title: "Checkout" }),
    task("2", { assignee_id: "m1", project_id: "p2", status_name: "Done" }),
    task("3", { assignee_id: "m2", project_id: "gone", project_name: "Old portal" }),
    task("4", { assignee_id: "outsider", project_id: "p1", title: "Checkout copy" }),
    task("5", { project_id: "p1", title: "Nobody's" }),
    task("6", { assignee_id: "m1", project_id: "p1", title: "Cart" }),
    task("7", { assignee_id: "m3", project_name: "Loose" }),
  ];

  it("never lists a task of someone outside the team, even when the search matches", () => {
    expect(filterTasks(tasks, "all", "checkout", dir).map((t) => t.id)).toEqual(["1", "4"]);
    expect(groupTasksByPerson(filterTasks(tasks, "all", "checkout", dir), dir).map((r) => r.employee.id)).toEqual(["m1"]);
    expect(memberTasks(tasks, dir).map((t) => t.id)).toEqual(["1", "2", "3", "6", "7"]);
  });

  it.each([
    ["  ANA ", ["1", "2", "6"]],
    ["brand", ["2"]],
    ["old portal", ["3"]],
    ["", ["1", "2", "3", "4", "6", "7"]],
  ])("search %j keeps %j", (search, ids) => {
    expect(filterTasks(tasks, "all", search, dir).map((t) => t.id)).toEqual(ids);
  });

  it("groups by person: members by name, their projects by name, a missing project by its task's name", () => {
    const rows = groupTasksByPerson(filterTasks(tasks, "all", "", dir), dir);
    expect(rows.map((r) => [r.employee.name, r.projectGroups.map((g) => [g.project.name, g.project.record !== null, g.tasks.map((t) => t.id)])])).toEqual([
      ["Ana Petrova", [["Brand refresh", true, ["2"]], ["Web shop", true, ["1", "6"]]]],
      ["Émile Noor", [["Loose", false, ["7"]]]],
      ["Zoya Ilieva", [["Old portal", false, ["3"]]]],
    ]);
  });

  it("groups by project: only tasks with a project, only members, empty projects dropped", () => {
    const rows = groupTasksByProject(filterTasks(tasks, "all", "", dir), dir);
    expect(rows.map((r) => [r.project.name, r.project.id, r.assigneeGroups.map((g) => [g.employee.id, g.tasks.map((t) => t.id)])])).toEqual([
      ["Brand refresh", "p2", [["m1", ["2"]]]],
      ["Old portal", "gone", [["m2", ["3"]]]],
      ["Web shop", "p1", [["m1", ["1", "6"]]]],
    ]);
    expect(groupTasksByProject([task("9", { assignee_id: "outsider", project_id: "p1" })], dir)).toEqual([]);
  });

  it("names a missing project by its id when the task has no name for it", () => {
    const [row] = groupTasksByProject([task("8", { assignee_id: "m1", project_id: "p9" })], dir);
    expect(row?.project).toEqual({ record: null, id: "p9", name: "p9" });
  });
});

describe("group figures", () => {
  it("shows 2/5 and 40 % for a member with two of five tasks done", () => {
    const five = [
      task("1", { status_name: "Done" }),
      task("2", { completed_at: "2026-01-01" }),
      task("3"),
      task("4"),
      task("5", { status_name: "Not started" }),
    ];
    expect(taskProgress(five)).toEqual({ done: 2, total: 5, percent: 40 });
    expect(taskProgress([])).toEqual({ done: 0, total: 0, percent: 0 });
  });

  it("takes the earliest due date among open tasks only", () => {
    const due = [
      task("1", { due_date: "2026-01-05", status_name: "Done" }),
      task("2", { due_date: "2026-02-10" }),
      task("3", { due_date: "not a date" }),
      task("4", { due_date: "2026-03-01" }),
    ];
    expect(formatShortDate(earliestOpenDueDate(due))).toBe("Feb 10, 2026");
    expect(earliestOpenDueDate([task("1")])).toBeNull();
    expect(formatShortDate(earliestOpenDueDate([]))).toBe("—");
  });

  it("reads a due day as that local day, also at the edges of the day", () => {
    expect(formatShortDate("2026-03-29")).toBe("Mar 29, 2026");
    expect(formatShortDate("2026-10-25T00:00:00")).toBe("Oct 25, 2026");
    expect(formatShortDate("2026-10-25T23:59:59")).toBe("Oct 25, 2026");
    const tie = [task("a", { due_date: "2026-05-01T00:00:00" }), task("b", { due_date: "2026-05-01" })];
    expect(earliestOpenDueDate(tie)?.getTime()).toBe(new Date(2026, 4, 1).getTime());
  });
});

describe("assignment export rows", () => {
  it("holds every task of a member in task order, whatever the view shows", () => {
    const tasks = [
      task("1", { assignee_id: "m1", project_id: "p1", status_name: "in_review" }),
      task("2", { assignee_id: "outsider", project_id: "p1" }),
      task("3", { assignee_id: "m2", project_id: "gone", project_name: "Old portal", title: "" }),
      task("4", { assignee_id: "m3" }),
    ];
    expect(assignmentExportRows(members, projects, tasks)).toEqual([
      { employee: "Ana Petrova", project: "Web shop", task: "Task 1", status: "in review" },
      { employee: "Zoya Ilieva", project: "Old portal", task: "--", status: "--" },
      { employee: "Émile Noor", project: "--", task: "Task 4", status: "--" },
    ]);
  });
});
