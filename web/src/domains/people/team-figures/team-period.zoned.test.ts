import { describe, expect, it } from "vitest";

import { canStepForward, periodLabel, stepBack, stepForward, summaryDate, type TeamPeriod } from "./team-period";

const day = (y: number, m: number, d: number, h = 12, min = 0) => new Date(y, m - 1, d, h, min);
const iso = (date: Date) => summaryDate(date);

describe("stepping the team period", () => {
  it.each<[TeamPeriod, Date, string]>([
    ["day", day(2026, 3, 1), "2026-02-28"],
    ["week", day(2026, 1, 5), "2025-12-29"],
    ["month", day(2026, 3, 31), "2026-02-28"],
    ["month", day(2028, 3, 31), "2028-02-29"],
    ["year", day(2028, 2, 29), "2027-02-28"],
  ])("back one %s from %s", (period, from, expected) => {
    expect(iso(stepBack(from, period))).toBe(expected);
  });

  const today = day(2026, 6, 17, 0, 5);
  it.each<[TeamPeriod, Date, string]>([
    ["day", day(2026, 6, 16, 23, 55), "2026-06-17"],
    ["month", day(2026, 1, 31), "2026-02-28"],
    ["year", day(2024, 2, 29), "2025-02-28"],
    ["week", day(2026, 6, 1), "2026-06-08"],
    // A step that would pass today stops on today.
    ["week", day(2026, 6, 16, 23, 55), "2026-06-17"],
    ["month", day(2026, 5, 20), "2026-06-17"],
    ["year", day(2025, 12, 31), "2026-06-17"],
  ])("forward one %s from %s", (period, from, expected) => {
    expect(canStepForward(from, today)).toBe(true);
    expect(iso(stepForward(from, period, today))).toBe(expected);
  });

  it("offers no step forward from today or later, just after midnight too", () => {
    for (const period of ["day", "week", "month", "year"] as const) {
      expect(canStepForward(day(2026, 6, 17, 23, 59), today)).toBe(false);
      expect(canStepForward(day(2026, 6, 18), today)).toBe(false);
      expect(stepForward(today, period, today)).toBe(today);
    }
  });

  it("is disabled again after a week's step from yesterday", () => {
    const next = stepForward(day(2026, 6, 16), "week", today);
    expect(canStepForward(next, today)).toBe(false);
  });
});

describe("periodLabel", () => {
  it.each<[TeamPeriod, Date, string]>([
    ["day", day(2026, 1, 5), "Jan 5, 2026"],
    ["week", day(2026, 1, 7), "Jan 5 - 11, 2026"],
    ["week", day(2025, 12, 29), "Dec 29 - Jan 4, 2026"],
    ["week", day(2026, 1, 4, 23, 59), "Dec 29 - Jan 4, 2026"],
    ["week", day(2026, 3, 30, 0, 1), "Mar 30 - Apr 5, 2026"],
    ["month", day(2026, 2, 1, 0, 0), "February 2026"],
    ["year", day(2026, 12, 31, 23, 59), "2026"],
  ])("%s of %s", (period, date, text) => {
    expect(periodLabel(date, period)).toBe(text);
  });

  it("asks the summaries for the local day, also near midnight", () => {
    expect(summaryDate(day(2026, 3, 29, 0, 30))).toBe("2026-03-29");
    expect(summaryDate(day(2026, 10, 25, 23, 59))).toBe("2026-10-25");
  });
});
