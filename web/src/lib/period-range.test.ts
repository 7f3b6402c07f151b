import { bg } from "date-fns/locale";
import { describe, expect, it } from "vitest";

import { dateRangeText, lastDaysRange, periodRange, type Period } from "./period-range";

describe("periodRange", () => {
  const cases: Array<[date: string, period: Period, from: string, to: string]> = [
    ["2026-12-16", "day", "2026-12-16", "2026-12-16"],
    ["2026-12-16", "week", "2026-12-14", "2026-12-20"],
    // A Sunday belongs to the week that began the Monday before.
    ["2026-12-20", "week", "2026-12-14", "2026-12-20"],
    ["2026-12-31", "week", "2026-12-28", "2027-01-03"],
    ["2028-02-10", "month", "2028-02-01", "2028-02-29"],
    ["2026-06-30T22:00:00.000Z", "month", "2026-06-01", "2026-06-30"],
    ["2026-07-04", "year", "2026-01-01", "2026-12-31"],
  ];
  it.each(cases)("%s by %s", (date, period, from, to) => {
    expect(periodRange(date, period)).toEqual({ from, to });
  });
});

describe("lastDaysRange", () => {
  it.each([
    [30, "2026-11-17"],
    [1, "2026-12-16"],
    [0, "2026-12-16"],
  ])("the last %i days", (n, from) => {
    expect(lastDaysRange(n, new Date(2026, 11, 16, 23, 30))).toEqual({ from, to: "2026-12-16" });
  });
});

describe("dateRangeText", () => {
  it.each([
    ["2026-12-16", "2026-12-16", undefined, "Wed, Dec 16"],
    ["2026-12-14", "2026-12-20", undefined, "Dec 14 – Dec 20"],
    ["2026-12-28", "2027-01-03", undefined, "Dec 28 – Jan 3, 2027"],
    ["2026-12-14", "2026-12-20", bg, "дек 14 – дек 20"],
  ] as const)("%s to %s", (from, to, locale, text) => {
    expect(dateRangeText(from, to, locale)).toBe(text);
  });
});
