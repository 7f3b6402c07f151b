import { describe, expect, it } from "vitest";

import { subtaskGroups, taskRows } from "../task-rows";
import type { Subtask, Task } from "../../../api/records/work";
import { dayText } from "../../../lib/timeline/timeline-geometry";
import { barOf, timelineRange, timelineRows } from "./timeline-geometry";

const rowsOf = (tasks: Task[], subtasks: Subtask[] = []) => taskRows(tasks, subtaskGroups(subtasks), []);

describe("date range", () => {
  it("runs from the first of the month before to the end of the month after", () => {
    const range = timelineRange(rowsOf([{ _id: "a", start_date: "2026-03-03", due_date: "2026-03-28" }, { _id: "b", due_date: "2026-03-15T00:00:00.000Z" }]));
    expect(range && dayText(range.start)).toBe("2026-02-01");
    expect(range && dayText(range.start + range.totalDays)).toBe("2026-04-30");
    expect(range?.months.map((m) => [m.month, m.startDay, m.days])).toEqual([[1, 0, 28], [2, 28, 31], [3, 59, 30]]);
  });

  it("reads subtask dates, skips unreadable ones, and is absent without any date", () => {
    const range = timelineRange(rowsOf([{ _id: "a", due_date: "soon" }], [{ _id: "s", task_id: "a", start_date: "2025-12-10" }]));
    expect(range && dayText(range.start)).toBe("2025-11-01");
    expect(range?.months).toHaveLength(3);
    expect(timelineRange(rowsOf([{ _id: "a" }]))).toBeNull();
  });
});

describe("rows", () => {
  const rows = rowsOf(
    [{ _id: "a", start_date: "2026-03-01" }, { _id: "b" }, { _id: "c", due_date: "2026-03-09" }],
    [
      { _id: "s2", task_id: "a", start_date: "2026-03-05" },
      { _id: "s1", task_id: "a", start_date: "2026-03-02", due_date: "2026-03-03" },
      { _id: "s0", task_id: "a" },
    ],
  );
  it("lists dated tasks, their dated subtasks when expanded, and counts the unscheduled", () => {
    const collapsed = timelineRows(rows, new Set());
    expect(collapsed.rows.map((r) => [r.key, r.kind === "task" && r.expandable])).toEqual([["a", true], ["c", false]]);
    expect(collapsed.unscheduled).toBe(1);
    expect(timelineRows(rows, new Set(["a"])).rows.map((r) => r.key)).toEqual(["a", "a/s1", "a/s2", "c"]);
  });
});

describe("bars", () => {
  const range = { start: Math.round(Date.UTC(2026, 1, 1) / 86_400_000), totalDays: 88, months: [] };
  it.each([
    ["both dates", { start_date: "2026-02-03", due_date: "2026-02-08" }, { shape: "bar", left: 24, width: 60 }],
    ["start after due still shows", { start_date: "2026-02-08", due_date: "2026-02-03" }, { shape: "bar", left: 84, width: 8 }],
    ["an unreadable date gives a 40 px bar", { start_date: "2026-02-03", due_date: "later" }, { shape: "bar", left: 24, width: 40 }],
    ["due only is a diamond", { due_date: "2026-02-02" }, { shape: "diamond", left: 12 }],
    ["start only fades out", { start_date: "2026-02-01" }, { shape: "open", left: 0, width: 40 }],
  ])("%s", (_case, item, bar) => {
    expect(barOf(item, range, 12)).toEqual(bar);
  });
});
