import { describe, expect, it } from "vitest";

import {
  isDayDisabled,
  isMonthDisabled,
  isOutsideRange,
  isQuarterDisabled,
  isWeekDisabled,
  isYearDisabled,
  isoDay,
  monthRows,
  parseIsoDay,
  rowMonday,
  shiftMonth,
  yearPageStart,
} from "./calendar-math";

const day = (text: string) => parseIsoDay(text)!;
// A Wednesday.
const today = day("2024-05-15");

describe("month grid", () => {
  it.each([
    // March 2024 starts on a Friday: four blanks.
    [2024, 2, 4, 31, 5],
    // April 2024 starts on a Monday.
    [2024, 3, 0, 30, 5],
    // September 2024 starts on a Sunday: six blanks, six rows.
    [2024, 8, 6, 30, 6],
    [2023, 1, 2, 28, 5],
  ])("%s-%s: %s blanks, %s days, %s rows", (year, month, blanks, days, rows) => {
    const grid = monthRows(year, month);
    const cells = grid.flat();
    expect(cells.findIndex((c) => c.kind === "day")).toBe(blanks);
    expect(cells.filter((c) => c.kind === "day")).toHaveLength(days);
    expect(grid).toHaveLength(rows);
  });

  it.each([
    [2024, 11, 1, 2025, 0],
    [2024, 0, -1, 2023, 11],
    [2024, 5, -18, 2022, 11],
  ])("%s-%s moved by %s is %s-%s", (y, m, by, ey, em) => {
    expect(shiftMonth(y, m, by)).toEqual({ year: ey, month: em });
  });

  it("names each row by the Monday of its first day", () => {
    const rows = monthRows(2024, 2);
    expect(isoDay(rowMonday(rows[0]!)!)).toBe("2024-02-26");
    expect(isoDay(rowMonday(rows[1]!)!)).toBe("2024-03-04");
  });
});

describe("what a mode disables", () => {
  it.each([
    ["2024-05-16", "past", true],
    ["2024-05-15", "past", false],
    ["2024-05-14", "future", true],
    ["2024-05-15", "future", false],
    ["1999-01-01", "any", false],
  ] as const)("day %s in %s: %s", (d, mode, disabled) => {
    expect(isDayDisabled(day(d), mode, today)).toBe(disabled);
  });

  it.each([
    // The current week's Monday is in the past, yet its Sunday is not.
    ["2024-05-13", "future", false],
    ["2024-05-06", "future", true],
    ["2024-05-13", "past", false],
    ["2024-05-20", "past", true],
  ] as const)("week of %s in %s: %s", (monday, mode, disabled) => {
    expect(isWeekDisabled(day(monday), mode, today)).toBe(disabled);
  });

  it.each([
    [2024, 5, "past", true],
    [2024, 4, "past", false],
    [2025, 0, "past", true],
    [2024, 3, "future", true],
    [2023, 11, "future", true],
  ] as const)("month %s-%s in %s: %s", (y, m, mode, disabled) => {
    expect(isMonthDisabled(y, m, mode, today)).toBe(disabled);
  });

  it.each([
    [2024, 3, "past", true],
    [2024, 2, "past", false],
    [2025, 1, "past", true],
    [2024, 1, "future", true],
    [2023, 4, "future", true],
  ] as const)("quarter %s Q%s in %s: %s", (y, q, mode, disabled) => {
    expect(isQuarterDisabled(y, q, mode, today)).toBe(disabled);
  });

  it.each([
    [2025, "past", true],
    [2024, "past", false],
    [2023, "future", true],
  ] as const)("year %s in %s: %s", (y, mode, disabled) => {
    expect(isYearDisabled(y, mode, today)).toBe(disabled);
  });
});

describe("days as text", () => {
  it.each([
    ["2024-03-10", "2024-03-10"],
    ["2024-02-30", null],
    ["2024-3-1", null],
    ["", null],
  ])("%j reads as %j", (text, expected) => {
    const parsed = parseIsoDay(text);
    expect(parsed ? isoDay(parsed) : null).toBe(expected);
  });

  it.each([
    [2031, 2028],
    [2028, 2028],
    [2027, 2016],
  ])("the year page of %s starts at %s", (year, start) => {
    expect(yearPageStart(year)).toBe(start);
  });

  it("compares a range by whole days", () => {
    const min = day("2024-03-10");
    const max = day("2024-03-20");
    expect(isOutsideRange(new Date(2024, 2, 9, 23, 59), min, max)).toBe(true);
    expect(isOutsideRange(new Date(2024, 2, 10, 0, 1), min, max)).toBe(false);
    expect(isOutsideRange(new Date(2024, 2, 20, 23, 0), min, max)).toBe(false);
    expect(isOutsideRange(day("2024-03-21"), min, null)).toBe(false);
  });
});
