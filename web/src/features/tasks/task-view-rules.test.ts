import { describe, expect, it } from "vitest";

import type { Task } from "../../api/records/work";
import { statusList, subtaskGroups, taskRows, type Tracked } from "./task-rows";
import {
  ALL,
  filterRows,
  groupByStatus,
  headingSort,
  progressPercent,
  progressTone,
  scopedRows,
  sortRows,
  type SortDirection,
  type SortField,
  type TaskFilters,
} from "./task-view-rules";

const rowsOf = (tasks: Task[]) =>
  taskRows(tasks, subtaskGroups([]), [
    { _id: "pa", name: "Acme Portal" },
    { _id: "pb", name: "Brand" },
  ]);

const ROWS = rowsOf([
  { _id: "a", title: "Write copy", project_id: "pb", status_name: "In Progress", priority: "low", assignee_id: "u1", assignee_name: "Vera", due_date: "2026-03-10", estimated_hours: 10 },
  { _id: "b", title: "Login form", project_id: "pa", status_name: "Review", priority: "critical", assignee_name: "", due_date: "", estimated_hours: 2 },
  { _id: "c", title: "Billing page", project_id: "pa", status_name: "In Progress", priority: "high", assignee_id: "u2", assignee_name: "Яна", due_date: "2026-03-02", estimated_hours: 0 },
  { _id: "d", title: "archive", project_id: "pb", status_name: "Blocked by legal", priority: "urgent" as Task["priority"], assignee_id: "u1", assignee_name: "alex", due_date: "2026-03-10", estimated_hours: 4 },
]);
const TRACKED: Record<string, Tracked> = {
  a: { minutes: 300, autoMinutes: 300, overridden: false },
  b: { minutes: 120, autoMinutes: 0, overridden: true },
  d: { minutes: 60, autoMinutes: 60, overridden: false },
};
const ids = (rows: { id: string }[]) => rows.map((r) => r.id);

describe("filters", () => {
  const none: TaskFilters = { search: "", status: ALL, priority: ALL, project: ALL };
  it.each<[string, Partial<TaskFilters>, string[]]>([
    ["nothing set keeps every row", {}, ["a", "b", "c", "d"]],
    ["search matches the project name", { search: "acme" }, ["b", "c"]],
    ["search matches the assignee, ignoring case", { search: "VERA" }, ["a"]],
    ["search is not trimmed", { search: "copy " }, []],
    ["a blank search is no search", { search: "   " }, ["a", "b", "c", "d"]],
    ["status compares lower-cased names", { status: "in progress" }, ["a", "c"]],
    ["priority compares exactly", { priority: "high" }, ["c"]],
    ["project compares lower-cased names", { project: "BRAND" }, ["a", "d"]],
    ["filters combine", { search: "a", status: "In Progress", project: "Acme Portal" }, ["c"]],
  ])("%s", (_case, filters, expected) => {
    expect(ids(filterRows(ROWS, { ...none, ...filters }))).toEqual(expected);
  });

  it("the own scope keeps the user's rows", () => {
    expect(ids(scopedRows(ROWS, "my", "u1"))).toEqual(["a", "d"]);
    expect(ids(scopedRows(ROWS, "all", "u1"))).toEqual(["a", "b", "c", "d"]);
  });
});

describe("sort", () => {
  const collator = new Intl.Collator("en");
  it.each<[SortField, SortDirection, string[]]>([
    ["due_date", "asc", ["b", "c", "a", "d"]],
    ["due_date", "desc", ["a", "d", "c", "b"]],
    ["priority", "asc", ["b", "c", "a", "d"]],
    ["name", "asc", ["d", "c", "b", "a"]],
    ["project", "asc", ["b", "c", "a", "d"]],
    ["status", "asc", ["d", "a", "c", "b"]],
    // Unassigned last, also after names in another script.
    ["assignee", "asc", ["d", "a", "c", "b"]],
    ["assignee", "desc", ["b", "c", "a", "d"]],
    ["progress", "asc", ["c", "d", "a", "b"]],
    ["hours", "desc", ["a", "b", "d", "c"]],
  ])("%s %s", (field, direction, expected) => {
    expect(ids(sortRows(ROWS, field, direction, TRACKED, collator))).toEqual(expected);
  });

  it("a heading click turns the direction of its own field round and starts others ascending", () => {
    expect(headingSort({ field: "name", direction: "asc" }, "name")).toEqual({ field: "name", direction: "desc" });
    expect(headingSort({ field: "name", direction: "desc" }, "hours")).toEqual({ field: "hours", direction: "asc" });
  });
});

describe("progress", () => {
  it.each([
    [0, 0, 0],
    [90, -1, 0],
    [90, 3, 50],
    [100, 3, 56],
    [600, 3, 100],
  ])("%d min of %d h is %d %%", (minutes, estimate, percent) => {
    expect(progressPercent(minutes, estimate)).toBe(percent);
  });

  it.each([
    [100, "Completed", "completed"],
    [10, "Completed", "completed"],
    [60, "Review", "strong"],
    [59, "Review", "middle"],
    [30, "Review", "middle"],
    [29, "Review", "low"],
  ] as const)("%d %% in %s is %s", (percent, status, tone) => {
    expect(progressTone(percent, status)).toBe(tone);
  });
});

describe("groups by status", () => {
  it("follows the status list, with unknown statuses after it and empty groups kept", () => {
    const statuses = statusList([{ _id: "s1", name: "Review" }, { _id: "s2", name: "In Progress" }, { _id: "s3", name: "Completed" }]);
    expect(groupByStatus(ROWS, statuses).map((g) => [g.name, g.status !== null, ids(g.rows)])).toEqual([
      ["Review", true, ["b"]],
      ["In Progress", true, ["a", "c"]],
      ["Completed", true, []],
      ["Blocked by legal", false, ["d"]],
    ]);
  });
});
