import { describe, expect, it } from "vitest";

import { formatPeriodLabel, periodLabelOf, profitPeriodRange } from "./profit-period";
import { testT } from "./test-texts";

describe("profitPeriodRange", () => {
  it.each([
    [2024, "Q1", "2024-01-01", "2024-03-31"],
    [2024, "Q2", "2024-04-01", "2024-06-30"],
    [2024, "Q3", "2024-07-01", "2024-09-30"],
    [2024, "Q4", "2024-10-01", "2024-12-31"],
    [2023, "full", "2023-01-01", "2023-12-31"],
    [2025, "Q1", "2025-01-01", "2025-03-31"],
  ] as const)("%i %s runs from %s to %s", (year, quarter, start, end) => {
    expect(profitPeriodRange(year, quarter)).toEqual({ period_start: start, period_end: end });
  });
});

describe("period labels", () => {
  it.each([
    ["2024-03", "Mar 2024"],
    ["2024-12", "Dec 2024"],
    ["2024-Q2", "Q2 2024"],
    ["2024-13", "2024-13"],
    ["last year", "last year"],
    ["", ""],
  ])("%j reads %j", (period, label) => {
    expect(formatPeriodLabel(period, testT)).toBe(label);
  });

  it.each([
    [{ year: 2024, quarter: "full" }, "Full Year 2024"],
    [{ year: 2024, quarter: "Q2" }, "Q2 2024"],
  ] as const)("the page's period %j reads %j", (period, label) => {
    expect(periodLabelOf(period, testT)).toBe(label);
  });
});
