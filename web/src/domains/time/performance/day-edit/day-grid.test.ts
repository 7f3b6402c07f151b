import { describe, expect, it } from "vitest";

import type { HoursMap, TimeEntry } from "../../../../api/records/time";
import { mergeDayHours } from "../../../../timer/time-allocation";
import { addHour, cutToRoom, editCell, emptyMinutes, gridFromHours, hourSource, hoursNotInGrid, hoursToSave, type GridRow } from "./day-grid";

const row = (hour: number, minutes: Partial<GridRow["minutes"]>): GridRow => ({ hour, minutes: { ...emptyMinutes(), ...minutes } });

describe("merging the entries of a day", () => {
  it("adds durations and entity seconds, marks mixed sources, leaves off-work and empty records out", () => {
    const entries: TimeEntry[] = [
      {
        id: "a",
        hours: {
          9: {
            productive: { duration: 1800, task_time: { t1: 1200 } },
            off_work: { duration: 600 },
            idle: { duration: 0, source: "manual" },
          },
        },
      },
      {
        id: "b",
        hours: {
          9: { productive: { duration: 600, source: "manual", task_time: { t1: 300, t2: 200, t3: 0 }, project_time: { p: 100 } } },
          14: { break: { duration: 900, source: "corrected" } },
        },
      },
      { id: "c" },
    ];
    expect(mergeDayHours(entries)).toEqual({
      9: { productive: { duration: 2400, source: "mixed", task_time: { t1: 1500, t2: 200 }, project_time: { p: 100 } } },
      14: { break: { duration: 900, source: "corrected" } },
    });
    // The loaded entries are not changed.
    expect(entries[0]!.hours![9]!.productive).toEqual({ duration: 1800, task_time: { t1: 1200 } });
  });

  it("gives one grid row per hour in order, minutes rounded, empty for none", () => {
    const hours: HoursMap = {
      14: { idle: { duration: 89 } },
      9: { productive: { duration: 2990 }, overtime: { duration: 20 } },
    };
    expect(gridFromHours(hours)).toEqual([row(9, { productive: "50" }), row(14, { idle: "1" })]);
  });
});

describe("editing a cell", () => {
  it.each<[name: string, before: Partial<GridRow["minutes"]>, state: keyof GridRow["minutes"], typed: string, shown: string]>([
    ["50 productive minutes leave room for 10 idle", { productive: "50" }, "idle", "25", "10"],
    ["a full hour leaves none", { productive: "40", break: "20" }, "idle", "7", "0"],
    ["the cell's own value does not count against it", { productive: "50" }, "productive", "55", "55"],
    ["everything but digits is dropped", {}, "break", "1a5 m", "15"],
    ["no digits leave the cell empty", { idle: "3" }, "idle", "abc", ""],
    ["at most 60 in an empty hour", {}, "overtime", "999", "60"],
    ["leading zeros go", {}, "idle", "007", "7"],
  ])("%s", (_, before, state, typed, shown) => {
    expect(editCell(row(9, before), state, typed).minutes[state]).toBe(shown);
  });

  it.each<[string, Partial<GridRow["minutes"]>, "productive" | "break", string, number | null]>([
    ["break beyond the room", { productive: "50" }, "break", "20", 10],
    ["a full hour leaves none", { productive: "60" }, "break", "5", 0],
    ["a fitting value", { productive: "50" }, "break", "10", null],
    ["more than an hour on its own", {}, "productive", "75", 60],
    ["an emptied cell", { productive: "50" }, "break", "", null],
  ])("%s: cut to %s", (_case, before, state, typed, room) => {
    expect(cutToRoom(row(13, before), state, typed)).toBe(room);
  });

  it("adds an hour in order, once, and offers only the hours not yet there", () => {
    const rows = addHour(addHour([row(9, {}), row(14, {})], 11), 11);
    expect(rows.map((r) => r.hour)).toEqual([9, 11, 14]);
    expect(hoursNotInGrid(rows)).toHaveLength(21);
    expect(hoursNotInGrid(rows)).not.toContain(11);
  });
});

describe("the hours map a save writes", () => {
  const loaded: HoursMap = {
    9: {
      productive: { duration: 1800, source: "auto", task_time: { t1: 1800 } },
      idle: { duration: 600, source: "manual" },
    },
    10: { break: { duration: 900 }, overtime: { duration: 1200, project_time: { p: 1200 } } },
    11: { productive: { duration: 3600 } },
  };

  it("writes the loaded records unchanged when nothing was edited", () => {
    const saved = hoursToSave(loaded, gridFromHours(loaded));
    expect(saved).toEqual({
      9: loaded[9],
      10: { break: { duration: 900, source: "auto" }, overtime: { duration: 1200, source: "auto", project_time: { p: 1200 } } },
      11: { productive: { duration: 3600, source: "auto" } },
    });
  });

  it("corrects a changed state without its entity seconds and keeps the others, drops cleared states and hours", () => {
    const rows = gridFromHours(loaded).map((r) => {
      if (r.hour === 9) return editCell(r, "productive", "45");
      if (r.hour === 10) return editCell(r, "overtime", "");
      return editCell(r, "productive", "");
    });
    expect(hoursToSave(loaded, [...rows, row(16, { idle: "5" }), row(17, {})])).toEqual({
      9: { productive: { duration: 2700, source: "corrected" }, idle: { duration: 600, source: "manual" } },
      10: { break: { duration: 900, source: "auto" } },
      16: { idle: { duration: 300, source: "corrected" } },
    });
  });

  it("keeps the exact seconds of an untouched state, though the grid shows whole minutes", () => {
    const odd: HoursMap = { 8: { productive: { duration: 1799, source: "auto" } } };
    expect(hoursToSave(odd, gridFromHours(odd))).toEqual(odd);
  });

  it.each<[HoursMap, number, string | null]>([
    [loaded, 9, "mixed"],
    [loaded, 10, "auto"],
    [{ 3: { idle: { duration: 60, source: "corrected" } } }, 3, "corrected"],
    [loaded, 12, null],
  ])("the source badge of an hour", (hours, hour, source) => {
    expect(hourSource(hours, hour)).toBe(source);
  });
});
