import { format } from "date-fns";
import { describe, expect, it } from "vitest";

import { formatHourLabel, formatPeriodLabel, formatTimeRange, hoursOf, initialsOf, loadedWindow, stepPeriod } from "./time-format";

const day = (d: Date) => format(d, "yyyy-MM-dd");

describe("clock texts", () => {
  it.each([[0, "12 AM"], [24, "12 AM"], [12, "12 PM"], [7, "7 AM"], [13, "1 PM"], [23, "11 PM"]])("hour %i reads %s", (hour, text) => {
    expect(formatHourLabel(hour)).toBe(text);
  });

  it.each([
    [[9, 0, 10, 30], "9 AM - 10:30 AM"],
    [[0, 5, 12, 0], "12:05 AM - 12 PM"],
    [[23, 0, 1, 0], "11 PM - 1 AM"],
    [[12, 45, 13, 0], "12:45 PM - 1 PM"],
  ] as const)("%j reads %s", ([sh, sm, eh, em], text) => {
    expect(formatTimeRange(sh, sm, eh, em)).toBe(text);
  });

  it.each([["7:30", 7.5], ["9", 9], ["", 0], ["x:15", 0.25]])("%s is %f hours", (text, hours) => {
    expect(hoursOf(text)).toBe(hours);
  });

  it.each([["ana maria petrova", "AM"], ["Ivo", "I"], ["  two  spaces ", "TS"], ["", ""]])("initials of %j", (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });
});

describe("periods", () => {
  it.each([
    [new Date(2025, 11, 31), "week", "Dec 29 - Jan 4, 2026"],
    [new Date(2026, 2, 4), "week", "Mar 2 - 8, 2026"],
    [new Date(2026, 2, 4), "month", "March 2026"],
    [new Date(2026, 2, 4), "day", "Wednesday, March 4, 2026"],
  ] as const)("%s as a %s", (date, view, label) => {
    expect(formatPeriodLabel(date, view)).toBe(label);
  });

  it.each([
    [new Date(2026, 0, 31), "month", "next", "2026-02-28"],
    [new Date(2026, 2, 1), "day", "prev", "2026-02-28"],
    // A week across the daylight-saving change is still seven calendar days.
    [new Date(2026, 2, 26), "week", "next", "2026-04-02"],
  ] as const)("%s stepped by a %s to %s", (date, view, direction, expected) => {
    expect(day(stepPeriod(date, view, direction))).toBe(expected);
  });

  it.each([
    [new Date(2026, 1, 15), "month", "2026-01-26", "2026-03-01"],
    [new Date(2026, 2, 4), "week", "2026-03-02", "2026-03-08"],
    [new Date(2026, 2, 4), "day", "2026-03-04", "2026-03-04"],
  ] as const)("the %s %s loads %s to %s", (date, view, from, to) => {
    const { start, end } = loadedWindow(date, view);
    expect([day(start), day(end)]).toEqual([from, to]);
  });
});
