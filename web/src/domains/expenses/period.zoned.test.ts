import { describe, expect, it } from "vitest";

import { assetInPeriod, dateInPeriod, expensePeriodRange, periodLabel } from "./period";

describe("the expense period, under the machine's time zone", () => {
  it.each([
    ["Q1", "2024-03-31", true],
    ["Q1", "2024-04-01", false],
    ["Q1", "2024-01-01T00:00:00.000Z", true],
    ["Q1", "2023-12-31T23:30:00.000Z", false],
    ["Q2", "2024-06-30T23:59:00-08:00", true],
    ["Q4", "2024-12-31", true],
    ["full", "2024-02-29", true],
    ["full", "2025-01-01", false],
    ["full", "", false],
    ["full", "not a date", false],
  ] as const)("%s of 2024 holds %s: %s", (quarter, date, inside) => {
    const { start, end } = expensePeriodRange(2024, quarter);
    expect(dateInPeriod(date, start, end)).toBe(inside);
  });

  it("holds an asset without a purchase date in every period", () => {
    const { start, end } = expensePeriodRange(1999, "Q3");
    expect(assetInPeriod("", start, end)).toBe(true);
    expect(assetInPeriod("2024-07-01", start, end)).toBe(false);
  });

  it("runs from local midnight to the last millisecond and names its months in English", () => {
    const { start, end, firstDay, lastDay } = expensePeriodRange(2024, "Q2");
    expect([firstDay, lastDay]).toEqual(["2024-04-01", "2024-06-30"]);
    expect([start.getHours(), end.getHours(), end.getMilliseconds()]).toEqual([0, 23, 999]);
    expect(periodLabel(start, end)).toBe("Apr 2024 – Jun 2024");
  });
});
