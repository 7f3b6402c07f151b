import { differenceInDays, isValid, parseISO } from "date-fns";
import { describe, expect, it } from "vitest";

import type { GoalView } from "../goal-view";
import { toGoalView, buildGoalLookups } from "../goal-view";
import { accessLevelRank, assignableEmployees } from "./goal-assignees";
import { parseGoalDate, wholeDays } from "./goal-dates";
import { goalDueInfo, goalPeriodLabel } from "./goal-due";
import { elapsedFraction, goalPaceInfo, paceFromProgress } from "./goal-pace";
import { goalStatusColor, goalStatusLabelKey, progressColorClasses } from "./goal-styles";
import { displayGoalNumber, formatGoalValue, formatMeasurement } from "./goal-values";

const local = (y: number, m: number, d: number, h = 0, min = 0) => new Date(y, m - 1, d, h, min);
const goal = (fields: Partial<GoalView>): GoalView => ({ ...toGoalView({ _id: "g" }, buildGoalLookups([], [], [])), ...fields });

describe("pace from progress", () => {
  const start = local(2026, 1, 1);
  const cases: { name: string; progress: number; due: Date; at: Date; pace: string }[] = [
    { name: "0 % one day into ten, 9 days left", progress: 0, due: local(2026, 1, 11), at: local(2026, 1, 2), pace: "at-risk" },
    { name: "-10 with more than 14 days left", progress: 0, due: local(2026, 7, 20), at: local(2026, 1, 21), pace: "behind" },
    { name: "50 % half-way", progress: 50, due: local(2026, 4, 11), at: local(2026, 2, 20), pace: "on-track" },
    { name: "56 % half-way", progress: 56, due: local(2026, 4, 11), at: local(2026, 2, 20), pace: "ahead" },
    { name: "44 % half-way (delta -6)", progress: 44, due: local(2026, 4, 11), at: local(2026, 2, 20), pace: "on-track" },
    { name: "43 % half-way, 50 days left", progress: 43, due: local(2026, 4, 11), at: local(2026, 2, 20), pace: "behind" },
    { name: "29 % half-way", progress: 29, due: local(2026, 4, 11), at: local(2026, 2, 20), pace: "at-risk" },
    { name: "100 % whatever the dates", progress: 100, due: local(2026, 4, 11), at: local(2026, 1, 1), pace: "done" },
  ];
  it.each(cases)("$name is $pace", ({ progress, due, at, pace }) => {
    expect(paceFromProgress(progress, start, due, at)).toBe(pace);
  });

  it("counts a period that starts and ends on one day as one day", () => {
    expect(elapsedFraction(local(2026, 3, 5), local(2026, 3, 5), local(2026, 3, 6))).toBe(1);
    expect(elapsedFraction(local(2026, 3, 5), local(2026, 3, 5), local(2026, 3, 5, 12))).toBe(0);
  });

  it("counts whole local days across the spring clock change", () => {
    // 29 March 2026 is 23 hours long in Sofia and Europe; still one day.
    expect(elapsedFraction(local(2026, 3, 28), local(2026, 3, 30), local(2026, 3, 29))).toBe(0.5);
  });
});

describe("goal pace info", () => {
  const at = local(2026, 2, 20);
  const cases: { name: string; fields: Partial<GoalView>; pace: string; elapsedPct: number; daysLeft: number }[] = [
    { name: "no due date below 100", fields: { progress_percentage: 40, start_date: "2026-01-01" }, pace: "on-track", elapsedPct: 0, daysLeft: 0 },
    { name: "no due date at 100", fields: { progress_percentage: 100 }, pace: "done", elapsedPct: 0, daysLeft: 0 },
    { name: "overdue at 99", fields: { status: "overdue", progress_percentage: 99, start_date: "2026-01-01", due_date: "2026-04-11" }, pace: "at-risk", elapsedPct: 50, daysLeft: 50 },
    { name: "completed at 10", fields: { status: "completed", progress_percentage: 10, start_date: "2026-01-01", due_date: "2026-04-11" }, pace: "done", elapsedPct: 50, daysLeft: 50 },
    { name: "start from created_at", fields: { progress_percentage: 50, created_at: "2026-01-01T00:00:00", due_date: "2026-04-11" }, pace: "on-track", elapsedPct: 50, daysLeft: 50 },
    { name: "cancelled", fields: { status: "cancelled" }, pace: "cancelled", elapsedPct: 0, daysLeft: 0 },
  ];
  it.each(cases)("$name", ({ fields, pace, elapsedPct, daysLeft }) => {
    const info = goalPaceInfo(goal(fields), at);
    expect({ pace: info.pace, elapsedPct: info.elapsedPct, daysLeft: info.daysLeft }).toEqual({ pace, elapsedPct, daysLeft });
  });
});

describe("status labels and colours", () => {
  const cases: { fields: Partial<GoalView>; key: string; color: string }[] = [
    { fields: { status: "in_progress" }, key: "goalStatus.statusInProgress", color: "#6F8FB0" },
    { fields: { status: "failed" }, key: "goalStatus.statusFailed", color: "#B56B5B" },
    { fields: { status: "failed", completion_status: "partial" }, key: "goalStatus.completedUnsuccessfully", color: "#C9A765" },
    { fields: { status: "completed", completion_status: "partial" }, key: "goalStatus.statusCompleted", color: "#6B9A6E" },
    { fields: { status: "bogus" as GoalView["status"] }, key: "goalStatus.statusNotStarted", color: "#8A8A82" },
  ];
  it.each(cases)("$key for $fields", ({ fields, key, color }) => {
    expect([goalStatusLabelKey(goal(fields)), goalStatusColor(goal(fields))]).toEqual([key, color]);
  });

  it.each([
    [75, "bg-sage"],
    [74.9, "bg-amber"],
    [25, "bg-amber"],
    [24, "bg-terracotta"],
  ])("progress %s is drawn %s", (pct, bar) => {
    expect(progressColorClasses(pct).bar).toBe(bar);
  });
});

describe("due date text", () => {
  // The due day, shortly before and after local midnight: the day itself is
  // still left until midnight has passed, then it is overdue by 0 days.
  const cases: { name: string; fields: Partial<GoalView>; now: Date; color: string; detail: string }[] = [
    { name: "no due date", fields: {}, now: local(2026, 3, 1), color: "text-muted-foreground", detail: "" },
    { name: "completed", fields: { status: "completed", due_date: "2026-03-01" }, now: local(2026, 4, 1), color: "text-muted-foreground", detail: "" },
    { name: "a minute before the due day", fields: { due_date: "2026-03-10" }, now: local(2026, 3, 9, 23, 59), color: "text-amber font-medium", detail: "0d left" },
    { name: "a minute into the due day", fields: { due_date: "2026-03-10" }, now: local(2026, 3, 10, 0, 1), color: "text-destructive font-medium", detail: "0d overdue" },
    { name: "three days late", fields: { due_date: "2026-03-10" }, now: local(2026, 3, 13, 12), color: "text-destructive font-medium", detail: "3d overdue" },
    { name: "seven days left", fields: { due_date: "2026-03-10" }, now: local(2026, 3, 3), color: "text-amber font-medium", detail: "7d left" },
    { name: "eight days left", fields: { due_date: "2026-03-10" }, now: local(2026, 3, 2), color: "text-muted-foreground", detail: "8d left" },
  ];
  it.each(cases)("$name", ({ fields, now, color, detail }) => {
    const info = goalDueInfo(goal(fields), undefined, now);
    expect({ color: info.colorClass, detail: info.detail }).toEqual({ color, detail });
  });

  it("writes the date of a date-only text as that local day", () => {
    expect(goalDueInfo(goal({ due_date: "2026-03-10" }), undefined, local(2026, 1, 1)).text).toBe("Mar 10, 2026");
  });
});

describe("period label", () => {
  it.each([
    { start: "2026-01-01", due: "2026-02-20", label: "Q1 2026" },
    { start: "2026-01-01", due: "2026-01-31", label: "Jan 2026" },
    { start: "", due: "2026-11-30", label: "Nov 2026" },
    { start: "2026-09-15", due: "2026-12-31T23:30:00", label: "Q4 2026" },
    { start: "2026-01-01", due: "", label: "" },
  ])("$start to $due reads $label", ({ start, due, label }) => {
    expect(goalPeriodLabel({ start_date: start, due_date: due })).toBe(label);
  });
});

describe("values", () => {
  const g = (unit: string, measurement_type = "number") => goal({ unit, measurement_type, current_value: 2.3456, target_value: 10 });
  it.each([
    { goal: g("hours"), value: 2.3456, shown: "2.35 hours" },
    { goal: g("%", "percentage"), value: 2.3456, shown: "2.3456 %" },
    { goal: g(""), value: 7, shown: "7" },
    { goal: g("", "currency"), value: 1234.5, shown: "€1,234.50" },
  ])("$value as $shown", ({ goal: gl, value, shown }) => {
    expect(formatGoalValue(gl, value)).toBe(shown);
  });

  it("leaves percentages unrounded and rounds hours", () => {
    expect([displayGoalNumber({ unit: "%" }, 2.3456), displayGoalNumber({ unit: "hours" }, 2.3456)]).toEqual([2.3456, 2.35]);
  });

  it.each([
    { fields: { measurement_type: "boolean", current_value: 1, target_value: 1 }, text: "Achieved" },
    { fields: { measurement_type: "boolean", current_value: 0, target_value: 1 }, text: "Not yet" },
    { fields: { measurement_type: "number", unit: "tasks", current_value: 3, target_value: 10 }, text: "3 tasks / 10 tasks" },
  ])("measurement $text", ({ fields, text }) => {
    expect(formatMeasurement(goal(fields))).toBe(text);
  });
});

describe("who may be given a goal", () => {
  const people = [
    { id: "ceo", access_level: "ceo", team_id: "t1", department_id: "d1" },
    { id: "mgr", access_level: 3, team_id: "t1", department_id: "d1" },
    { id: "lead", access_level: "teamLeader", team_id: "t2", department_id: "d1" },
    { id: "m2", access_level: "teamMember", team_id: "t2", department_id: "d1" },
    { id: "m3", access_level: "teamMember", team_id: "t3", department_id: "d2" },
  ];
  const ids = (list: { id: string }[]) => list.map((e) => e.id);
  it.each([
    { me: people[0], ids: ["ceo", "mgr", "lead", "m2", "m3"] },
    { me: people[1], ids: ["ceo", "mgr", "lead", "m2"] },
    { me: people[2], ids: ["lead", "m2"] },
    { me: people[3], ids: ["m2"] },
    { me: { id: "lead-no-team", access_level: "teamLeader" }, ids: [] },
    { me: { id: "outsider", access_level: "cLevelExecutive" }, ids: ["ceo", "mgr", "lead", "m2", "m3"] },
  ])("$me.id picks $ids", ({ me, ids: expected }) => {
    expect(ids(assignableEmployees(people, me))).toEqual(expected);
  });

  it.each([
    [undefined, 5],
    [2, 2],
    ["3", 3],
    ["teamLeader", 4],
    [9, 5],
    ["owner", 5],
  ])("rank of %s is %s", (level, rank) => {
    expect(accessLevelRank(level)).toBe(rank);
  });
});

describe("goal dates on their short way", () => {
  // What date-fns gives is the rule; the short way must give the same.
  const texts = ["2026-03-29", "2026-10-25", "2026-03-08", "2026-11-01", "2024-02-29", "0099-06-15", "2026-01-31", " 2026-05-05 ", "2026-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-03-29T02:30:00", "2026-06-01T10:00:00Z", "2026-06", "soon", ""];
  it.each(texts)("reads %j as parseISO does", (text) => {
    const expected = isValid(parseISO(text.trim())) ? parseISO(text.trim()).getTime() : null;
    expect(parseGoalDate(text)?.getTime() ?? null).toBe(expected);
  });

  it("counts whole days as differenceInDays does, across both clock changes and within a day", () => {
    const moments = [
      local(2026, 3, 28), local(2026, 3, 28, 23, 30), local(2026, 3, 29), local(2026, 3, 29, 3, 30), local(2026, 3, 30, 2, 30),
      local(2026, 10, 24, 12), local(2026, 10, 25), local(2026, 10, 25, 3, 15), local(2026, 10, 26, 1), local(2026, 3, 8, 2, 30),
      local(2026, 11, 1, 1, 30), local(2025, 12, 31, 23, 59), local(2027, 1, 1), new Date(Date.UTC(2026, 9, 25, 0, 30)), new Date(Date.UTC(2026, 9, 25, 1, 30)),
    ];
    for (const from of moments) for (const to of moments) expect([from, to, wholeDays(from, to)]).toEqual([from, to, differenceInDays(to, from)]);
  });
});
