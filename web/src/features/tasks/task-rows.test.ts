import { describe, expect, it } from "vitest";

import type { Subtask, Task } from "../../api/records/work";
import { rollupIds, statusColorMap, statusList, subtaskGroups, taskRows, trackedByTask } from "./task-rows";

const build = (tasks: Task[], subtasks: Subtask[] = []) =>
  taskRows(tasks, subtaskGroups(subtasks), [{ _id: "p1", name: "Acme site" }]);

describe("task rows", () => {
  it("takes the subtasks' sums as the estimate once they carry estimates", () => {
    const [split, plain] = build(
      [
        { _id: "t1", title: "Split", project_id: "p1", estimated_hours: 50, actual_hours: 9 },
        { _id: "t2", title: "Plain", estimated_hours: 5, actual_hours: 2 },
      ],
      [
        { _id: "s1", task_id: "t1", estimated_hours: 3, actual_hours: 1, status_name: "Done" },
        { _id: "s2", task_id: "t1", estimated_hours: 4, is_completed: true },
        { _id: "s3", task_id: "t1", estimated_hours: 0, status_name: "In Progress" },
        { _id: "s4", estimated_hours: 8 },
        { _id: "s5", task_id: "t2", estimated_hours: 0 },
      ],
    );
    expect(split).toMatchObject({
      project_name: "Acme site",
      estimated_hours: 7,
      actual_hours: 1,
      subtask_count: 3,
      subtask_completed_count: 2,
      priority: "medium",
      tags: [],
      split: true,
    });
    expect(split?.subtasks.map((s) => [s.id, s.is_completed, s.priority])).toEqual([
      ["s1", true, "medium"],
      ["s2", true, "medium"],
      ["s3", false, "medium"],
    ]);
    expect(plain).toMatchObject({ project_name: "", estimated_hours: 5, actual_hours: 2, split: false, subtask_count: 1 });
  });

  it("drops a second task with an id already seen", () => {
    expect(build([{ _id: "t1", title: "First" }, { _id: "t1", title: "Again" }]).map((r) => r.title)).toEqual(["First"]);
  });

  it("colours statuses by id and lower-cased name, grey-blue without a colour", () => {
    const statuses = statusList([{ _id: "a", name: "In Progress", color: "#123456" }, { _id: "b", name: "Review" }]);
    expect(statusColorMap(statuses)).toEqual({ a: "#123456", "in progress": "#123456", b: "#90A4AE", review: "#90A4AE" });
  });
});

describe("roll-up ids", () => {
  it("asks for the first 200 ids, tasks before subtasks, sorted", () => {
    const tasks = Array.from({ length: 150 }, (_, i) => ({ _id: `t${String(i).padStart(3, "0")}` }));
    const subtasks = Array.from({ length: 100 }, (_, i) => ({ _id: `s${String(i).padStart(3, "0")}`, task_id: "t000" }));
    const ids = rollupIds(build(tasks), subtasks).split(",");
    expect(ids).toHaveLength(200);
    expect(ids.filter((id) => id.startsWith("t"))).toHaveLength(150);
    expect(ids.at(-1)).toBe("t149");
    expect(ids).toContain("s049");
    expect(ids).not.toContain("s050");
    expect([...ids].sort()).toEqual(ids);
  });
});

describe("tracked minutes", () => {
  const minutes = { t1: 30, t2: 45, t3: 0, s1: 20, s2: 15, s9: 99 };
  const rows = build(
    [
      { _id: "t1", actual_hours: 1.26 },
      { _id: "t2" },
      { _id: "t3", actual_hours: 0 },
      { _id: "t4", actual_hours: 4 },
      { _id: "t5" },
    ],
    [
      { _id: "s1", task_id: "t4", estimated_hours: 2, actual_hours: 0.5 },
      { _id: "s2", task_id: "t4", estimated_hours: 1 },
      { _id: "s9", task_id: "t5", estimated_hours: 0 },
    ],
  );

  it.each([
    ["manual hours win over the roll-up", "t1", { minutes: 76, autoMinutes: 30, overridden: true }],
    ["roll-up alone", "t2", { minutes: 45, autoMinutes: 45, overridden: false }],
    ["nothing tracked has no entry", "t3", undefined],
    // t4's own 4 h are ignored: its subtasks carry estimates.
    ["subtasks' manual and rolled-up minutes add up", "t4", { minutes: 30 + 15, autoMinutes: 35, overridden: true }],
    ["subtasks without estimates add nothing", "t5", undefined],
  ])("%s", (_case, id, expected) => {
    expect(trackedByTask(rows, minutes)[id]).toEqual(expected);
  });
});
