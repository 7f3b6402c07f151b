import { describe, expect, it } from "vitest";

import { defaultGoalPeriod, formatGoalPeriod, periodOf } from "./goal-periods";

// Local calendar days: the answers must not move with the time zone.
const on = (y: number, m: number, d: number, h = 12) => new Date(y, m - 1, d, h);

describe("the default period of a time frame", () => {
  it.each([
    { frame: "daily", today: on(2026, 3, 10, 23), start: "2026-03-11", end: "2026-03-11" },
    { frame: "daily", today: on(2025, 12, 31), start: "2026-01-01", end: "2026-01-01" },
    { frame: "weekly", today: on(2026, 3, 11), start: "2026-03-16", end: "2026-03-22" },
    { frame: "weekly", today: on(2026, 3, 15, 0), start: "2026-03-16", end: "2026-03-22" },
    { frame: "weekly", today: on(2025, 12, 24), start: "2025-12-29", end: "2026-01-04" },
    { frame: "monthly", today: on(2026, 1, 31), start: "2026-02-01", end: "2026-02-28" },
    { frame: "monthly", today: on(2026, 12, 5), start: "2027-01-01", end: "2027-01-31" },
    { frame: "quarterly", today: on(2025, 11, 15), start: "2026-01-01", end: "2026-03-31" },
    { frame: "quarterly", today: on(2026, 3, 31), start: "2026-04-01", end: "2026-06-30" },
    { frame: "quarterly", today: on(2026, 1, 1), start: "2026-04-01", end: "2026-06-30" },
    { frame: "yearly", today: on(2026, 3, 10), start: "2027-01-01", end: "2027-12-31" },
    { frame: "fortnightly", today: on(2026, 3, 10), start: "2027-01-01", end: "2027-12-31" },
  ])("$frame from $start to $end", ({ frame, today, start, end }) => {
    expect(defaultGoalPeriod(frame, today)).toEqual({ start, end });
  });

  it("a chosen day gives the period of the time frame that holds it", () => {
    expect(periodOf("weekly", on(2026, 3, 1))).toEqual({ start: "2026-02-23", end: "2026-03-01" });
    expect(periodOf("quarterly", on(2026, 8, 20))).toEqual({ start: "2026-07-01", end: "2026-09-30" });
    expect(periodOf("daily", on(2026, 2, 28, 0))).toEqual({ start: "2026-02-28", end: "2026-02-28" });
  });
});

describe("formatGoalPeriod", () => {
  it.each([
    { frame: "daily", start: "2026-03-11", end: "2026-03-11", text: "Mar 11, 2026" },
    { frame: "weekly", start: "2026-03-16", end: "2026-03-22", text: "Mar 16 – 22, 2026" },
    { frame: "weekly", start: "2025-04-28", end: "2025-05-04", text: "Apr 28 – May 4, 2025" },
    { frame: "weekly", start: "2025-12-29", end: "2026-01-04", text: "Dec 29, 2025 – Jan 4, 2026" },
    { frame: "weekly", start: "2026-03-16", end: "", text: "Mar 16 – 16, 2026" },
    { frame: "monthly", start: "2026-02-01", end: "2026-02-28", text: "February 2026" },
    { frame: "quarterly", start: "2026-10-01", end: "2026-12-31", text: "Q4 2026" },
    { frame: "quarterly", start: "2026-01-01", end: "2026-03-31", text: "Q1 2026" },
    { frame: "yearly", start: "2027-01-01", end: "2027-12-31", text: "2027" },
    { frame: "custom", start: "2026-03-01", end: "2026-04-15", text: "Mar 1, 2026 – Apr 15, 2026" },
    { frame: "monthly", start: "", end: "2026-02-28", text: "" },
    { frame: "daily", start: "not a day", end: "", text: "" },
  ])("$frame $start..$end reads '$text'", ({ frame, start, end, text }) => {
    expect(formatGoalPeriod(frame, start, end)).toBe(text);
  });
});
