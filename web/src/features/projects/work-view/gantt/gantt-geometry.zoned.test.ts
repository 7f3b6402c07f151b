import { describe, expect, it } from "vitest";

import type { Milestone, Subtask, Task } from "../../../../api/records/work";
import { dayText, fittingDayWidth, zoomPercent, zoomed, type TimelineRange } from "../../../../lib/timeline/timeline-geometry";
import { buildWorkTree } from "../work-model";
import { milestone, subtask, task } from "../testing/work-fixture";
import { barColors, ganttBar, ganttRange, ganttRows, progressFill, rowHours, unscheduledCount, type GanttPlan, type GanttRow } from "./gantt-geometry";

function planOf(milestones: Milestone[], tasks: Task[], subtasks: Subtask[] = []): GanttPlan {
  const tree = buildWorkTree(milestones, tasks, subtasks);
  return { milestones: tree.milestones, tasks, subtasksByTaskId: tree.subtasksByTaskId, tasksByMilestone: tree.tasksByMilestone, unassignedTasks: tree.unassignedTasks };
}

const expanded = (milestones: string[] = [], tasks: string[] = []) => ({ expandedMilestones: new Set(milestones), expandedTasks: new Set(tasks) });
const rowKeys = (rows: GanttRow[]) => rows.map((r) => (r.kind === "task" ? `task:${r.id}${r.expandable ? "+" : ""}` : `${r.kind}:${r.id}`));

// A plan with dated and undated items at every level.
const PLAN = planOf(
  [
    milestone("m-dated", { order: 0, start_date: "2026-03-02", due_date: "2026-03-20" }),
    milestone("m-undated", { order: 1 }),
  ],
  [
    task("t-in", { milestone_id: "m-dated", order: 0, start_date: "2026-03-03", due_date: "2026-03-06" }),
    task("t-in-undated", { milestone_id: "m-dated", order: 1 }),
    task("t-hidden", { milestone_id: "m-undated", start_date: "2026-02-10", due_date: "2026-02-12" }),
    task("t-loose", { due_date: "2026-04-15" }),
    task("t-loose-undated", {}),
  ],
  [
    subtask("s-dated", "t-in", { start_date: "2026-03-04" }),
    subtask("s-undated", "t-in", {}),
    subtask("s-of-loose", "t-loose", {}),
    subtask("s-late", "t-loose-undated", { due_date: "2026-06-09" }),
  ],
);

describe("ganttRange", () => {
  it.each([
    ["every level, subtasks of undrawn tasks too", PLAN, "2026-01-01", "2026-07-31", 7],
    ["one day", planOf([], [task("a", { due_date: "2026-12-31T10:00:00" })]), "2026-11-01", "2027-01-31", 3],
  ])("runs from the month before the first date to the month after the last: %s", (_, plan, first, last, months) => {
    const range = ganttRange(plan) as TimelineRange;
    expect(dayText(range.start)).toBe(first);
    expect(dayText(range.start + range.totalDays)).toBe(last);
    expect(range.months).toHaveLength(months);
  });

  it("is null without any readable date", () => {
    expect(ganttRange(planOf([milestone("m")], [task("t", { start_date: "soon" })]))).toBeNull();
  });
});

describe("ganttRows", () => {
  it.each([
    ["all closed", expanded(), ["milestone:m-dated", "task:t-loose"]],
    ["milestone open", expanded(["m-dated"]), ["milestone:m-dated", "task:t-in+", "task:t-loose"]],
    ["milestone and task open", expanded(["m-dated"], ["t-in"]), ["milestone:m-dated", "task:t-in+", "subtask:s-dated", "task:t-loose"]],
    ["a task open under a closed milestone", expanded([], ["t-in"]), ["milestone:m-dated", "task:t-loose"]],
    ["an undated milestone open hides its dated task", expanded(["m-undated"]), ["milestone:m-dated", "task:t-loose"]],
    ["a loose task with only undated subtasks has no chevron", expanded([], ["t-loose"]), ["milestone:m-dated", "task:t-loose"]],
  ])("draws only dated items in order: %s", (_, open, keys) => {
    expect(rowKeys(ganttRows(PLAN, open))).toEqual(keys);
  });

  it("indents tasks inside a milestone apart from loose ones", () => {
    const rows = ganttRows(PLAN, expanded(["m-dated"]));
    expect(rows.filter((r) => r.kind === "task").map((r) => r.kind === "task" && r.inMilestone)).toEqual([true, false]);
  });
});

describe("unscheduledCount", () => {
  it.each([
    ["milestones, tasks and subtasks without any date", PLAN, 5],
    // Dates only on a task inside an undated milestone: no row, the milestone alone unscheduled.
    ["only a task inside an undated milestone is dated", planOf([milestone("m")], [task("t", { milestone_id: "m", start_date: "2026-05-05" })]), 1],
    ["everything dated", planOf([], [task("t", { start_date: "2026-05-05" })]), 0],
  ])("counts %s", (_, plan, count) => {
    expect(unscheduledCount(plan)).toBe(count);
  });

  it("draws the range but no row when only a task inside an undated milestone is dated", () => {
    const plan = planOf([milestone("m")], [task("t", { milestone_id: "m", start_date: "2026-05-05" })]);
    expect(ganttRange(plan)).not.toBeNull();
    expect(ganttRows(plan, expanded(["m"]))).toEqual([]);
  });
});

describe("ganttBar", () => {
  const range = ganttRange(planOf([], [task("t", { start_date: "2026-03-05" })])) as TimelineRange; // from 2026-02-01
  it.each([
    ["the 5th to the 5th is the shortest bar", { start_date: "2026-03-05", due_date: "2026-03-05" }, 12, { shape: "bar", left: 32 * 12, width: 8 }],
    ["the 5th to the 8th is three days", { start_date: "2026-03-05", due_date: "2026-03-08" }, 12, { shape: "bar", left: 32 * 12, width: 36 }],
    ["the same three days at 2 px", { start_date: "2026-03-05", due_date: "2026-03-08" }, 2, { shape: "bar", left: 64, width: 8 }],
    ["times of day fall on their day's column", { start_date: "2026-03-05T23:59:00", due_date: "2026-03-08T00:01:00" }, 10, { shape: "bar", left: 320, width: 30 }],
    ["a lone due day is a diamond centred on it", { due_date: "2026-02-11" }, 12, { shape: "diamond", left: 120 - 6, width: 12 }],
    ["a lone start fades out after 40 px", { start_date: "2026-02-01" }, 12, { shape: "open", left: 0, width: 40 }],
  ])("%s", (_, item, dayWidth, bar) => {
    expect(ganttBar(item, range, dayWidth)).toEqual(bar);
  });

  it("draws nothing for an undated item", () => {
    expect(ganttBar({}, range, 12)).toBeNull();
  });
});

describe("barColors", () => {
  const colors = { "ts-doing": "#6f8fb0", review: "#aa00cc" };
  it.each<[string, GanttRow, { background: string; border: string; progress: string; diamond: string }]>([
    ["a task's status by id and priority edge", { kind: "task", id: "t", item: task("t", { status_id: "ts-doing", priority: "High" as Task["priority"] }), inMilestone: false, expandable: false, expanded: false }, { background: "#6f8fb030", border: "#f9731680", progress: "#6f8fb050", diamond: "#6f8fb050" }],
    ["a subtask's status by lower-cased name", { kind: "subtask", id: "s", item: subtask("s", "t", { status_id: "ss-x", status_name: "Review", priority: "low" }) }, { background: "#aa00cc30", border: "#6b728080", progress: "#aa00cc50", diamond: "#aa00cc50" }],
    ["a milestone is edged grey and unknown statuses are grey", { kind: "milestone", id: "m", item: milestone("m"), expanded: false }, { background: "#88888830", border: "#88888880", progress: "#88888850", diamond: "#88888850" }],
    ["an unknown priority is grey", { kind: "task", id: "t", item: task("t", { priority: "someday" as Task["priority"] }), inMilestone: false, expandable: false, expanded: false }, { background: "#88888830", border: "#88888880", progress: "#88888850", diamond: "#88888850" }],
  ])("%s", (_, row, expected) => {
    expect(barColors(row, colors)).toEqual(expected);
  });
});

describe("rowHours", () => {
  const plan = planOf(
    [milestone("m")],
    [
      task("rolled", { milestone_id: "m", estimated_hours: 100, actual_hours: 100 }),
      task("own", { milestone_id: "m", estimated_hours: 4, actual_hours: 6 }),
      task("zero-subtasks", { milestone_id: "m", estimated_hours: 2, actual_hours: 1 }),
      task("elsewhere", { estimated_hours: 50, actual_hours: 50 }),
    ],
    [
      subtask("r1", "rolled", { estimated_hours: 3, actual_hours: 1 }),
      subtask("r2", "rolled", { estimated_hours: 1, actual_hours: 2 }),
      subtask("z1", "zero-subtasks", { estimated_hours: 0, actual_hours: 5 }),
      subtask("none", "own", {}),
    ],
  );
  const taskRow = (id: string): GanttRow => ({ kind: "task", id, item: plan.tasks.find((t) => t._id === id) as Task, inMilestone: true, expandable: false, expanded: false });
  it.each<[string, GanttRow, { estimated: number; actual: number; progress: number }]>([
    ["a task through its subtasks' estimates", taskRow("rolled"), { estimated: 4, actual: 3, progress: 0.75 }],
    ["a task with subtasks of 0 estimate takes its own hours", taskRow("zero-subtasks"), { estimated: 2, actual: 1, progress: 0.5 }],
    ["a task 150 % done", taskRow("own"), { estimated: 4, actual: 6, progress: 1.5 }],
    ["a milestone adds up its tasks that way", { kind: "milestone", id: "m", item: milestone("m"), expanded: true }, { estimated: 10, actual: 10, progress: 1 }],
    ["a subtask by its own hours", { kind: "subtask", id: "r1", item: subtask("r1", "rolled", { estimated_hours: 3, actual_hours: 1 }) }, { estimated: 3, actual: 1, progress: 1 / 3 }],
    ["a subtask without an estimate has no progress", { kind: "subtask", id: "z1", item: subtask("z1", "zero-subtasks", { estimated_hours: 0, actual_hours: 5 }) }, { estimated: 0, actual: 5, progress: 0 }],
  ])("%s", (_, row, expected) => {
    expect(rowHours(row, plan)).toEqual(expected);
  });

  it.each([
    [0.75, 75],
    [1.5, 100],
    [0, 0],
  ])("fills %s of the bar as %s %%", (progress, percent) => {
    expect(progressFill(progress)).toBe(percent);
  });
});

describe("scale of the chart", () => {
  it.each([
    [900, 92, 12, 100],
    [1500, 92, 1500 / 92, 136],
  ])("on a %s px area over %s days it first shows %s px a day (%s %%)", (width, days, dayWidth, percent) => {
    const first = Math.max(12, fittingDayWidth(width, days));
    expect(first).toBeCloseTo(dayWidth, 5);
    expect(zoomPercent(first)).toBe(percent);
    expect(zoomed(first, -10, fittingDayWidth(width, days))).toBeCloseTo(width / days, 5);
  });
});
