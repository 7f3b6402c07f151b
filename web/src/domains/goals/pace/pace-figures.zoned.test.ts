import { describe, expect, it } from "vitest";

import { goalPaceInfo } from "../goal-helpers/goal-pace";
import { buildGoalLookups, toGoalView, type GoalView } from "../goal-view";
import { goalSummary, paceChip, paceSections } from "./pace-figures";

const local = (y: number, m: number, d: number, h = 0, min = 0) => new Date(y, m - 1, d, h, min);
const goal = (id: string, fields: Partial<GoalView>): GoalView => ({ ...toGoalView({ _id: id }, buildGoalLookups([], [], [])), ...fields });

// 20 February 2026, half-way through 1 January to 11 April (100 days).
const at = local(2026, 2, 20);
const period = { start_date: "2026-01-01", due_date: "2026-04-11" };

describe("sections by pace", () => {
  const cases: { name: string; goals: GoalView[]; sections: [string, string[]][] }[] = [
    {
      name: "failed before cancelled",
      goals: [goal("c", { status: "cancelled" }), goal("f", { status: "failed" })],
      sections: [
        ["failed", ["f"]],
        ["cancelled", ["c"]],
      ],
    },
    {
      name: "in progress at 100 % is completed",
      goals: [goal("a", { status: "in_progress", progress_percentage: 100, ...period })],
      sections: [["done", ["a"]]],
    },
    {
      name: "fixed order, input order within, empty left out",
      goals: [
        goal("ahead", { progress_percentage: 80, ...period }),
        goal("risk1", { progress_percentage: 10, ...period }),
        goal("even", { progress_percentage: 50, ...period }),
        goal("risk2", { status: "overdue", progress_percentage: 99, ...period }),
        goal("behind", { progress_percentage: 40, ...period }),
      ],
      sections: [
        ["at-risk", ["risk1", "risk2"]],
        ["behind", ["behind"]],
        ["on-track", ["even"]],
        ["ahead", ["ahead"]],
      ],
    },
    { name: "no goals, no sections", goals: [], sections: [] },
  ];
  it.each(cases)("$name", ({ goals, sections }) => {
    expect(paceSections(goals, at).map((s) => [s.pace, s.goals.map((g) => g.goal.id)])).toEqual(sections);
  });

  it("puts a goal due just before midnight on its own day in Sofia", () => {
    // Due 23:30 on 21 February; at 23:00 the same day it is one day into
    // its last day, not yet past its due moment.
    const late = goal("late", { start_date: "2026-02-01", due_date: "2026-02-21T23:30:00", progress_percentage: 95 });
    expect(paceSections([late], local(2026, 2, 21, 23)).map((s) => s.pace)).toEqual(["on-track"]);
  });
});

describe("pace chip", () => {
  const info = (pace: "done" | "on-track", paceDelta: number) => ({ pace, paceDelta, elapsedPct: 50, daysLeft: 3, startDate: null, dueDate: null });
  const cases = [
    { delta: 0.6, pace: "on-track" as const, chip: { key: "goalPaceOnPace" } },
    { delta: -0.99, pace: "on-track" as const, chip: { key: "goalPaceOnPace" } },
    { delta: 1, pace: "on-track" as const, chip: { key: "goalPacePpAhead", n: 1 } },
    { delta: -1, pace: "on-track" as const, chip: { key: "goalPacePpBehind", n: 1 } },
    { delta: -1.4, pace: "on-track" as const, chip: { key: "goalPacePpBehind", n: 1 } },
    { delta: 12.5, pace: "on-track" as const, chip: { key: "goalPacePpAhead", n: 13 } },
    { delta: 40, pace: "done" as const, chip: { key: "goalPaceComplete" } },
  ];
  it.each(cases)("delta $delta ($pace)", ({ delta, pace, chip }) => {
    expect(paceChip(info(pace, delta))).toEqual(chip);
  });

  it("reads Complete for an in-progress goal at 100 %", () => {
    const g = goal("a", { status: "in_progress", progress_percentage: 100, ...period });
    expect(paceChip(goalPaceInfo(g, at))).toEqual({ key: "goalPaceComplete" });
  });
});

describe("summary figures", () => {
  const cases: { name: string; goals: GoalView[]; summary: ReturnType<typeof goalSummary> }[] = [
    { name: "no goals", goals: [], summary: { total: 0, avgProgress: 0, avgPaceDelta: 0, atRisk: 0, behind: 0, onTrack: 0, done: 0 } },
    {
      // Deltas against 50 % elapsed: -40, -10, 0, +30, +50 (completed, 100 %),
      // and the failed (0 %) and cancelled (20 %) goals at -50 and -30.
      name: "every pace, failed and cancelled in the total and averages",
      goals: [
        goal("risk", { progress_percentage: 10, ...period }),
        goal("behind", { progress_percentage: 40, ...period }),
        goal("even", { progress_percentage: 50, ...period }),
        goal("ahead", { progress_percentage: 80, ...period }),
        goal("done", { status: "completed", progress_percentage: 100, ...period }),
        goal("failed", { status: "failed", progress_percentage: 0, ...period }),
        goal("cancelled", { status: "cancelled", progress_percentage: 20, ...period }),
      ],
      summary: { total: 7, avgProgress: 43, avgPaceDelta: -7, atRisk: 1, behind: 1, onTrack: 2, done: 1 },
    },
    {
      name: "an even pace rounds to zero, never to minus zero",
      goals: [goal("a", { progress_percentage: 50.4, ...period }), goal("b", { progress_percentage: 49, ...period })],
      summary: { total: 2, avgProgress: 50, avgPaceDelta: 0, atRisk: 0, behind: 0, onTrack: 2, done: 0 },
    },
  ];
  it.each(cases)("$name", ({ goals, summary }) => {
    expect(goalSummary(goals, at)).toEqual(summary);
  });
});
