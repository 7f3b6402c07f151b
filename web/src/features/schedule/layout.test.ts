import { describe, expect, it } from "vitest";

import { DAY_GRID, gridBox, layoutColumns, layoutLanes, stackOrder, WEEK_GRID, type ClockSpan } from "./layout";

const span = (from: string, to: string): ClockSpan => {
  const [sh = 0, sm = 0] = from.split(":").map(Number);
  const [eh = 0, em = 0] = to.split(":").map(Number);
  return { startHour: sh, startMinute: sm, endHour: eh, endMinute: em };
};

describe("side-by-side columns", () => {
  it.each([
    [
      "a chain of three overlapping meetings shares two half-width columns",
      [span("09:00", "10:00"), span("09:30", "10:30"), span("10:00", "11:00")],
      [{ column: 0, columns: 2 }, { column: 1, columns: 2 }, { column: 0, columns: 2 }],
    ],
    [
      "items that only touch are separate clusters at full width",
      [span("09:00", "10:00"), span("10:00", "11:00")],
      [{ column: 0, columns: 1 }, { column: 0, columns: 1 }],
    ],
    [
      "the placements follow the order given, not the sorted order",
      [span("14:00", "15:00"), span("09:00", "12:00"), span("10:00", "11:00")],
      [{ column: 0, columns: 1 }, { column: 0, columns: 2 }, { column: 1, columns: 2 }],
    ],
    [
      "an item past midnight overlaps what starts after it",
      [span("22:00", "01:00"), span("23:00", "23:30")],
      [{ column: 0, columns: 2 }, { column: 1, columns: 2 }],
    ],
    ["nothing to place", [], []],
  ])("%s", (_name, items, expected) => {
    expect(layoutColumns(items)).toEqual(expected);
  });
});

describe("lanes of the team day view", () => {
  it.each([
    ["two overlapping meetings take two lanes", [span("09:00", "10:00"), span("09:30", "11:00")], [{ lane: 0, lanes: 2 }, { lane: 1, lanes: 2 }]],
    ["a later free lane is reused", [span("09:00", "12:00"), span("09:30", "10:00"), span("10:00", "11:00")], [{ lane: 0, lanes: 2 }, { lane: 1, lanes: 2 }, { lane: 1, lanes: 2 }]],
    ["separate clusters count their own lanes", [span("09:00", "10:00"), span("09:30", "10:30"), span("13:00", "14:00")], [{ lane: 0, lanes: 2 }, { lane: 1, lanes: 2 }, { lane: 0, lanes: 1 }]],
  ])("%s", (_name, items, expected) => {
    expect(layoutLanes(items)).toEqual(expected);
  });
});

describe("where an item sits in an hour grid", () => {
  it.each([
    ["an evening meeting runs to the bottom of the week grid", span("20:00", "01:00"), WEEK_GRID, { top: 13 / 15, height: 2 / 15 }],
    ["an early meeting is clipped at 07:00", span("06:30", "08:00"), WEEK_GRID, { top: 0, height: 1 / 15 }],
    ["a late meeting is outside the week grid", span("22:15", "23:00"), WEEK_GRID, undefined],
    ["and inside the day grid", span("22:15", "23:00"), DAY_GRID, { top: 16.25 / 17, height: 0.75 / 17 }],
    ["a meeting before 06:00 is not drawn", span("05:30", "07:30"), DAY_GRID, undefined],
    ["an item under the minimum height is drawn at 2 %", span("09:00", "09:05"), DAY_GRID, { top: 3 / 17, height: 0.02 }],
    ["an item starting at 06:xx and ending before 07:00 has no height in the week grid", span("06:00", "06:45"), WEEK_GRID, undefined],
  ])("%s", (_name, item, grid, expected) => {
    const box = gridBox(item, grid);
    if (expected === undefined) expect(box).toBeUndefined();
    else {
      expect(box?.top).toBeCloseTo(expected.top, 6);
      expect(box?.height).toBeCloseTo(expected.height, 6);
    }
  });

  it("stacks shorter items above longer ones", () => {
    expect(stackOrder("meeting", span("09:00", "09:15"))).toBeGreaterThan(stackOrder("meeting", span("09:00", "11:00")));
    expect(stackOrder("meeting", span("09:00", "09:05"))).toBe(60);
    expect(stackOrder("shift", span("09:00", "09:05"))).toBe(10);
    expect(stackOrder("break", span("09:00", "09:05"))).toBe(5);
  });
});
