import { describe, expect, it } from "vitest";

import type { Subtask, Task } from "../../api/records/work";
import { statusList, subtaskGroups, taskRows } from "./task-rows";
import { boardMovable, dropMove, edgeScrollStep, parentCompletion, type Actor } from "./task-moves";

const STATUSES = statusList([
  { _id: "st-open", name: "Not Started" },
  { _id: "st-doing", name: "In Progress" },
  { _id: "st-done", name: "Completed" },
]);
const TASKS: Task[] = [
  { _id: "t1", title: "Parent", status_name: "In Progress", assignee_id: "me" },
  { _id: "t2", title: "Other", status_name: "Not Started", assignee_id: "someone" },
];
const SUBTASKS: Subtask[] = [
  { _id: "s1", task_id: "t1", status_name: "In Progress" },
  { _id: "s2", task_id: "t1", status_name: "Done" },
  { _id: "s3", task_id: "t2", status_name: "In Progress" },
];
const groups = subtaskGroups(SUBTASKS);
const rows = taskRows(TASKS, groups, []);
const member: Actor = { userId: "me", canEditTasks: false };
const editor: Actor = { userId: "boss", canEditTasks: true };
const stranger: Actor = { userId: "nobody", canEditTasks: false };

describe("dropping a card on a column", () => {
  it.each<[string, number, string, Actor, unknown]>([
    ["the assignee moves their task", 0, "Completed", member, { taskId: "t1", body: { status_id: "st-done", status_name: "Completed" } }],
    ["an editor moves anyone's task", 1, "In Progress", editor, { taskId: "t2", body: { status_id: "st-doing", status_name: "In Progress" } }],
    ["someone else's task stays", 1, "Completed", member, null],
    ["the card's own column changes nothing", 0, "In Progress", editor, null],
    ["an unknown column changes nothing", 0, "Archive", editor, null],
  ])("%s", (_case, index, target, actor, expected) => {
    expect(dropMove(rows[index]!, target, STATUSES, actor)).toEqual(expected);
  });

  it("the board starts drags only for editors and assignees of some task", () => {
    expect([boardMovable(rows, editor), boardMovable(rows, member), boardMovable(rows, stranger)]).toEqual([true, true, false]);
  });
});

describe("completing the parent with its last subtask", () => {
  it.each<[string, string, string, Actor, Subtask[] | null, unknown]>([
    ["the last open subtask completes the parent", "s1", "Completed", member, null, { taskId: "t1", body: { status_id: "st-done", status_name: "Completed" } }],
    ["a status that is not done changes nothing", "s1", "Review", member, null, null],
    ["an open sibling keeps the parent open", "s2", "Done", member, [{ _id: "s1", task_id: "t1", status_name: "In Progress" }, { _id: "s2", task_id: "t1", status_name: "In Progress" }], null],
    ["someone who may not change the parent changes nothing", "s1", "Completed", stranger, null, null],
    ["an editor completes another's parent", "s3", "Done", editor, null, { taskId: "t2", body: { status_id: "st-done", status_name: "Completed" } }],
  ])("%s", (_case, subtaskId, status, actor, subtasks, expected) => {
    const g = subtasks ? subtaskGroups(subtasks) : groups;
    expect(parentCompletion(subtaskId, status, g, rows, STATUSES, actor)).toEqual(expected);
  });

  it("a parent already done, or a workspace without a done status, changes nothing", () => {
    const doneRows = taskRows([{ ...TASKS[0], status_name: "Done" }], groups, []);
    expect(parentCompletion("s1", "Completed", groups, doneRows, STATUSES, member)).toBeNull();
    expect(parentCompletion("s1", "Completed", groups, rows, STATUSES.slice(0, 2), member)).toBeNull();
  });
});

describe("scrolling near the board's edges", () => {
  it.each([
    [100, 0],
    [0, -12],
    [40, -6],
    [79, -0.15],
    [500, 0],
    [960, 6],
    [1000, 12],
  ])("pointer at %d px", (x, step) => {
    expect(edgeScrollStep(x, 0, 1000)).toBeCloseTo(step, 5);
  });
});
