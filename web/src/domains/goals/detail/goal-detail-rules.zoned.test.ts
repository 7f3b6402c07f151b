// Run under several zones (Europe/Sofia among them): dates without a time are
// local midnight, and the moments below are built in local time, so each
// answer must hold in every zone.
import { describe, expect, it } from "vitest";

import type { Goal } from "../../../api/records/people";
import { buildGoalLookups, toGoalView } from "../goal-view";
import { milestoneMarks, progressHistoryRows, timeElapsedPercent } from "./goal-detail-rules";

const view = (raw: Goal) => toGoalView(raw, buildGoalLookups([], [], []));
const at = (y: number, m: number, d: number, h = 12, min = 0) => new Date(y, m - 1, d, h, min);

describe("time elapsed", () => {
  it.each<[string, Partial<Goal>, Date, number]>([
    ["started ten days ago, due in ten", { start_date: "2026-12-08", due_date: "2026-12-28" }, at(2026, 12, 18), 50],
    ["no start date", { due_date: "2026-12-28" }, at(2026, 12, 18), 0],
    ["no due date", { start_date: "2026-12-08" }, at(2026, 12, 18), 0],
    ["past its due date", { start_date: "2026-12-01", due_date: "2026-12-10" }, at(2026, 12, 18), 100],
    ["not started yet", { start_date: "2026-12-20", due_date: "2026-12-30" }, at(2026, 12, 18), 0],
    ["due the day it starts", { start_date: "2026-12-18", due_date: "2026-12-18" }, at(2026, 12, 18, 23, 59), 0],
    // one full day of three gone a minute before local midnight, two a minute after
    ["a minute before midnight", { start_date: "2026-12-16", due_date: "2026-12-19" }, at(2026, 12, 17, 23, 59), 33],
    ["a minute after midnight", { start_date: "2026-12-16", due_date: "2026-12-19" }, at(2026, 12, 18, 0, 1), 67],
    // across the end of summer time in Sofia (25 October): whole days still count one each
    ["across a clock change", { start_date: "2026-10-20", due_date: "2026-10-30" }, at(2026, 10, 27, 0, 30), 70],
  ])("%s", (_name, dates, now, expected) => {
    expect(timeElapsedPercent(view({ id: "g", ...dates }), now)).toBe(expected);
  });
});

describe("progress history rows", () => {
  it("orders by the moment, newest first, whatever the offset it was written with", () => {
    const goal = view({
      id: "g",
      target_value: 8,
      progress_history: [
        { date: "2026-12-17T09:00:00", value: 2, note: "first", updated_by: "Mira" },
        // 21:50 UTC: written with Sofia's offset, earlier than the UTC entry below
        { date: "2026-12-18T23:50:00+02:00", value: 4, updatedBy: "Ivo" },
        { date: "2026-12-18T22:10:00Z", value: 6 },
        "a stray text",
        { date: "not a date", value: 1 },
      ],
    });
    expect(progressHistoryRows(goal).map((row) => [row.value, row.updatedBy])).toEqual([
      [6, ""],
      [4, "Ivo"],
      [2, "Mira"],
      [1, ""],
    ]);
  });

  it.each<[string, unknown, number, number, number]>([
    ["a number", 4, 8, 4, 50],
    ["numeric text", "6", 8, 6, 75],
    ["a value that is no number", "abc", 8, 0, 0],
    ["missing", undefined, 8, 0, 0],
    ["above the target", 12, 8, 12, 100],
    ["a target of zero", 5, 0, 5, 0],
    ["a third, rounded", 1, 3, 1, 33],
  ])("reads %s", (_name, value, target, shownValue, percent) => {
    const [row] = progressHistoryRows(view({ id: "g", target_value: target, progress_history: [{ date: "2026-12-18", value }] }));
    expect(row).toMatchObject({ value: shownValue, percent });
  });

  it("is empty without entries", () => {
    expect(progressHistoryRows(view({ id: "g" }))).toEqual([]);
  });
});

describe("milestone marks", () => {
  const marks = (...done: boolean[]) => milestoneMarks(done.map((is_completed) => ({ is_completed })));
  it.each([
    ["A done, B and C open", [true, false, false], ["done", "current", "upcoming"]],
    ["nothing done", [false, false], ["current", "upcoming"]],
    ["all done", [true, true], ["done", "done"]],
    ["a gap", [false, true, false], ["current", "done", "current"]],
  ])("%s", (_name, done, expected) => {
    expect(marks(...done)).toEqual(expected);
  });
});
