// Runs under several time zones (see scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import { inPeriod, periodBounds, periodLabel, withMonth, withQuarter, type BillingPeriod } from "./billing-period";

const period = (quarter: BillingPeriod["quarter"], month: number | null = null, year = 2025): BillingPeriod => ({ year, quarter, month });

describe("periodBounds", () => {
  it.each<[BillingPeriod, string, string]>([
    [period("full"), "2025-01-01", "2025-12-31"],
    [period("Q1"), "2025-01-01", "2025-03-31"],
    [period("Q2"), "2025-04-01", "2025-06-30"],
    [period("Q3"), "2025-07-01", "2025-09-30"],
    [period("Q4"), "2025-10-01", "2025-12-31"],
    [period("Q2", 5), "2025-05-01", "2025-05-31"],
    [period("Q1", 2, 2024), "2024-02-01", "2024-02-29"],
    [period("Q1", 3, 2026), "2026-03-01", "2026-03-31"],
  ])("%j runs from %s to %s", (p, start, end) => {
    expect(periodBounds(p)).toEqual({ start, end });
  });

  it.each<[string | null, BillingPeriod, boolean]>([
    ["2025-05-31", period("Q2", 5), true],
    ["2025-06-01", period("Q2", 5), false],
    ["2025-03-01", period("Q1"), true],
    ["2025-03-01", period("Q1", 3), true],
    ["2025-03-31T23:30:00.000Z", period("Q1"), true],
    ["2024-12-31", period("full"), false],
    ["soon", period("full"), false],
    [null, period("full"), false],
  ])("%s in %j: %s", (date, p, inside) => {
    expect(inPeriod(date, periodBounds(p))).toBe(inside);
  });
});

describe("period choices", () => {
  it("clears the month when a quarter or the full year is chosen", () => {
    const may = withMonth(period("Q2"), 5);
    expect(may.month).toBe(5);
    expect(withQuarter(may, "full")).toEqual(period("full"));
    expect(periodBounds(withQuarter(may, "full"))).toEqual({ start: "2025-01-01", end: "2025-12-31" });
  });

  it("keeps only a month of the chosen quarter", () => {
    expect(withMonth(period("Q2"), 7)).toEqual(period("Q2"));
    expect(withMonth(period("full"), 1)).toEqual(period("full"));
  });

  it.each<[BillingPeriod, string]>([
    [period("Q2", 5), "May 2025"],
    [period("Q2"), "Q2 2025"],
    [period("full"), "2025"],
  ])("%j is labelled %s", (p, label) => {
    expect(periodLabel(p, "en-US")).toBe(label);
  });
});
