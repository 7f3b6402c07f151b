import { describe, expect, it } from "vitest";

import { goalPaceInfo } from "../../../domains/goals/goal-helpers/goal-pace";
import { buildGoalLookups, toGoalView, type GoalMilestone, type GoalView } from "../../../domains/goals/goal-view";
import { anchoredScroll, fittingDayWidth, zoomPercent, zoomed } from "../../../lib/timeline/timeline-geometry";
import { goalBar, goalTimelineRange, idealPaceX, milestoneMarks, timelineRows, type TimelineGoalRow } from "./goal-timeline-layout";

const local = (y: number, m: number, d: number, h = 0, min = 0) => new Date(y, m - 1, d, h, min);
const goal = (id: string, fields: Partial<GoalView>): GoalView => ({ ...toGoalView({ _id: id }, buildGoalLookups([], [], [])), ...fields });
const at = local(2026, 2, 20);
const rowsOf = (goals: GoalView[]) => timelineRows(goals, (g) => goalPaceInfo(g, at));
const only = (g: GoalView): TimelineGoalRow => {
  const [row] = rowsOf([g]);
  if (!row) throw new Error("no row");
  return row;
};
const milestone = (id: string, target_date: string, is_completed = false): GoalMilestone => ({
  id,
  goal_id: "g",
  title: `m ${id}`,
  description: "",
  target_date,
  completed_date: null,
  is_completed,
  order: 0,
  created_at: "",
  updated_at: "",
});

describe("timeline rows", () => {
  it("leaves out goals without a due date or without a start and creation date", () => {
    const goals = [
      goal("no-due", { start_date: "2026-01-01" }),
      goal("no-start", { due_date: "2026-03-01" }),
      goal("created", { created_at: "2026-01-05T10:00:00", due_date: "2026-03-01" }),
      goal("bad-due", { start_date: "2026-01-01", due_date: "soon" }),
    ];
    expect(rowsOf(goals).map((r) => r.goal.id)).toEqual(["created"]);
    expect(rowsOf([goals[0] as GoalView])).toEqual([]);
  });

  it("orders by pace, then due date, ties in input order", () => {
    const period = { start_date: "2026-01-01" };
    const goals = [
      goal("done", { status: "completed", ...period, due_date: "2026-03-01" }),
      goal("even-late", { progress_percentage: 80, ...period, due_date: "2026-06-01" }),
      goal("risk", { status: "at_risk", ...period, due_date: "2026-12-01" }),
      goal("even-early-a", { progress_percentage: 100, status: "completed", ...period, due_date: "2026-02-25" }),
      goal("tie-a", { status: "overdue", ...period, due_date: "2026-05-01" }),
      goal("tie-b", { status: "at_risk", ...period, due_date: "2026-05-01" }),
    ];
    expect(rowsOf(goals).map((r) => r.goal.id)).toEqual(["tie-a", "tie-b", "risk", "even-late", "even-early-a", "done"]);
  });
});

describe("timeline scale", () => {
  // 10 January to 21 February (due at 23:30 local): December 2025 to March 2026.
  const row = only(goal("g", { start_date: "2026-01-10", due_date: "2026-02-21T23:30:00" }));
  const range = goalTimelineRange([row]);
  if (!range) throw new Error("no range");

  it("spans from the month before the earliest date to the month after the latest", () => {
    expect(range.months.map((m) => `${m.year}-${m.month + 1}`)).toEqual(["2025-12", "2026-1", "2026-2", "2026-3"]);
    // 1 December to the last moment of 31 March: 120 whole days.
    expect(range.totalDays).toBe(120);
  });

  const cases = [
    { dayWidth: 12, left: 40 * 12, width: 43 * 12 },
    { dayWidth: 1.6, left: 40 * 1.6, width: 43 * 1.6 },
    { dayWidth: 30, left: 40 * 30, width: 43 * 30 },
  ];
  it.each(cases)("draws the bar at $dayWidth px a day, the late due date on its own day", ({ dayWidth, left, width }) => {
    expect(goalBar(row, range, dayWidth)).toEqual({ left, width });
  });

  it("draws a goal that starts and ends on one day one day wide", () => {
    const oneDay = only(goal("d", { start_date: "2026-03-05", due_date: "2026-03-05T23:59:00" }));
    expect(goalBar(oneDay, range, 12).width).toBe(12);
  });

  it("keeps a bar's length across the spring clock change", () => {
    // 29 March is 23 hours long in Sofia; the bar still spans 28 to 30 March.
    const across = only(goal("c", { start_date: "2026-03-28", due_date: "2026-03-30" }));
    expect(goalBar(across, range, 10)).toEqual({ left: (31 + 31 + 28 + 27) * 10, width: 30 });
  });

  it("fits the range to a wide area and stops zooming at 30 px", () => {
    // 1,600 px over 120 days: 12 px would leave the canvas narrower.
    const lowest = fittingDayWidth(1600, range.totalDays);
    expect(lowest).toBeCloseTo(13.333, 3);
    expect(zoomed(lowest, -1, lowest)).toBe(lowest);
    let width = 12;
    for (let i = 0; i < 20; i += 1) width = zoomed(width, 1, fittingDayWidth(800, range.totalDays));
    expect([width, zoomPercent(width)]).toEqual([30, 250]);
  });

  it("keeps the date under the pointer through a zoom, and back", () => {
    // Scrolled 300 px, pointer 200 px into the area: canvas x 500 at 12 px.
    const after = anchoredScroll(300, 200, 12, 13);
    expect((after + 200) / 13).toBeCloseTo(500 / 12, 9);
    expect(anchoredScroll(after, 200, 13, 12)).toBeCloseTo(300, 9);
  });
});

describe("ideal-pace marker", () => {
  const info = (pace: "on-track" | "done", elapsedPct: number) => ({ pace, elapsedPct, paceDelta: 0, daysLeft: 1, startDate: null, dueDate: null });
  const cases = [
    { name: "a quarter in", pace: "on-track" as const, elapsedPct: 25, x: 50 },
    { name: "not yet started", pace: "on-track" as const, elapsedPct: 0, x: null },
    { name: "period over", pace: "on-track" as const, elapsedPct: 100, x: null },
    { name: "kept 2 px from the end", pace: "on-track" as const, elapsedPct: 99.5, x: 198 },
    { name: "done shows none", pace: "done" as const, elapsedPct: 50, x: null },
  ];
  it.each(cases)("$name", ({ pace, elapsedPct, x }) => {
    expect(idealPaceX(info(pace, elapsedPct), 200)).toBe(x);
  });
});

describe("milestones on a bar", () => {
  it("draws those within the bar at their day, none outside or undated", () => {
    const row = only(
      goal("g", {
        start_date: "2026-01-10",
        due_date: "2026-02-21T23:30:00",
        milestones: [
          milestone("before", "2026-01-09"),
          milestone("first", "2026-01-10", true),
          milestone("mid", "2026-01-20T22:00:00"),
          milestone("last", "2026-02-21"),
          milestone("after", "2026-02-22"),
          milestone("undated", ""),
        ],
      }),
    );
    expect(milestoneMarks(row, 12).map((m) => [m.key, m.x, m.completed])).toEqual([
      ["first", 0, true],
      ["mid", 120, false],
      ["last", 42 * 12, false],
    ]);
  });
});
