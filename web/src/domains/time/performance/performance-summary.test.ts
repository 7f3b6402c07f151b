import { describe, expect, it } from "vitest";

import { buildMemberSummary, buildPerformanceSummary } from "./performance-summary";
import type { PerformancePeriod } from "./performance-period";

const H = 60; // minutes in an hour, the service's unit
const S = 3600;
const label = (i: number) => `#${i}`;
const MONDAY = new Date(2026, 10, 16);

type Case = {
  name: string;
  period: PerformancePeriod;
  rows: unknown;
  expected: Partial<Record<string, unknown>>;
};

const CASES: Case[] = [
  {
    name: "a week of 45 h productive without recorded overtime has 5 h over the standard",
    period: "week",
    rows: [0, 1, 2, 3, 4].map((period) => ({ period, productive: 9 * H, idle: 30, break: 30 })),
    expected: { productiveSeconds: 45 * S, overtimeSeconds: 5 * S, totalSeconds: 50 * S, productivityRate: 90, avgDailySeconds: 10 * S },
  },
  {
    name: "recorded overtime counts as productive and replaces the standard's excess",
    period: "day",
    rows: [{ period: 9, productive: 2 * H }, { period: 18, overtime: H }, { period: 10, idle: H }],
    expected: { totalSeconds: 4 * S, overtimeSeconds: S, productivityRate: 75, mostActiveHour: 9, streak: 1 },
  },
  {
    name: "a day within the standard has no overtime",
    period: "day",
    rows: [{ period: 8, productive: 7 * H }],
    expected: { overtimeSeconds: 0, productivityRate: 100 },
  },
  {
    name: "no time gives zeros and no most active hour",
    period: "month",
    rows: [],
    expected: { totalSeconds: 0, productivityRate: 0, overtimeSeconds: 0, mostActiveHour: null, streak: 0 },
  },
  {
    name: "the envelope form, text numbers and rows out of range",
    period: "year",
    rows: { data: [{ period: 0, productive: "120" }, { period: 12, productive: 600 }, { period: -1, idle: 5 }, { period: "x" }] },
    expected: { productiveSeconds: 2 * S, totalSeconds: 2 * S, streak: null, mostActiveHour: null },
  },
  {
    name: "the first hour wins a tie for the most active hour",
    period: "day",
    rows: [{ period: 14, productive: 30 }, { period: 11, productive: 30 }, { period: 12, productive: 10 }],
    expected: { mostActiveHour: 11 },
  },
  {
    name: "the streak is the longest run of days with productive time",
    period: "month",
    rows: [0, 1, 4, 5, 6, 9].map((period) => ({ period, productive: 60 })),
    expected: { streak: 3 },
  },
];

describe("performance summary", () => {
  it.each(CASES)("$name", ({ period, rows, expected }) => {
    const summary = buildPerformanceSummary(rows, period, MONDAY, label);
    expect(summary).toMatchObject(expected);
  });

  it.each<[PerformancePeriod, Date, number]>([
    ["day", MONDAY, 24],
    ["week", MONDAY, 7],
    ["month", new Date(2024, 1, 10), 29],
    ["month", MONDAY, 30],
    ["year", MONDAY, 12],
  ])("a %s of %s has all %s buckets, also without rows", (period, date, count) => {
    const rows = buildPerformanceSummary(null, period, date, label).dailyBreakdown;
    expect(rows).toHaveLength(count);
    expect(rows.every((r) => r.productive === 0 && r.idle === 0 && r.break === 0 && r.overtime === 0 && !r.edited)).toBe(true);
  });

  it("labels buckets, names hour slots of a day and marks edited buckets", () => {
    const summary = buildPerformanceSummary(
      [{ period: 23, productive: 30, edited: 2, bySource: { auto: 20, corrected: 10 } }],
      "day",
      MONDAY,
      label,
    );
    expect(summary.dailyBreakdown[23]).toEqual({
      label: "#23",
      tooltipLabel: "23:00 – 00:00",
      productive: 1800,
      idle: 0,
      break: 0,
      overtime: 0,
      edited: true,
    });
    expect(summary.sourceBreakdown).toEqual({ auto: 1200, manual: 0, corrected: 600, mixed: 0 });
    expect(buildPerformanceSummary([], "week", MONDAY, label).dailyBreakdown[0]).not.toHaveProperty("tooltipLabel");
  });

  it("the member dialog counts only productive time as productive and keeps recorded overtime", () => {
    const rows = [{ period: 9, productive: 2 * H }, { period: 18, overtime: H }, { period: 10, idle: H }];
    expect(buildMemberSummary(rows, "day", MONDAY, label)).toMatchObject({
      totalSeconds: 4 * S,
      productiveSeconds: 2 * S,
      overtimeSeconds: S,
      productivityRate: 50,
    });
    const week = [0, 1, 2, 3, 4].map((period) => ({ period, productive: 9 * H }));
    expect(buildMemberSummary(week, "week", MONDAY, label)).toMatchObject({ overtimeSeconds: 0, productivityRate: 100 });
  });
});
