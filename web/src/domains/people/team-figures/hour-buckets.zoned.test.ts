import type { TFunction } from "i18next";
import { describe, expect, it } from "vitest";

import { axisInterval, breakdownBuckets, breakdownTitleKey, bucketHeading, bucketLabel, hasTrackedBucket } from "./hour-buckets";
import type { TeamPeriod } from "./team-period";

const t = ((key: string) => key.replace("common:", "")) as unknown as TFunction;

describe("breakdown buckets", () => {
  it.each<[TeamPeriod, Date, number]>([
    ["day", new Date(2026, 2, 29, 0, 30), 24],
    ["week", new Date(2026, 0, 4, 23, 30), 7],
    ["month", new Date(2028, 1, 10), 29],
    ["month", new Date(2026, 1, 28, 23, 59), 28],
    ["month", new Date(2026, 9, 31, 0, 1), 31],
    ["year", new Date(2026, 11, 31, 23, 59), 12],
  ])("a %s of %s has %i buckets, each drawn even without time", (period, date, count) => {
    const buckets = breakdownBuckets([[]], period, date);
    expect(buckets).toHaveLength(count);
    expect(hasTrackedBucket(buckets)).toBe(false);
  });

  it("sums the teams' minutes per bucket and floors each to whole minutes", () => {
    const teamA = [{ period: 2, productive: 90, idle: 0.5 }, { period: 0, break: "30" }];
    const teamB = { data: [{ period: 2, productive: 30.9, overtime: 15 }, { period: 40, productive: 600 }, { period: "x", idle: 5 }] };
    const buckets = breakdownBuckets([teamA, teamB, undefined], "week", new Date(2026, 0, 5));
    expect(buckets[2]).toEqual({ index: 2, productive: 2, idle: 0, break: 0, overtime: 0.25 });
    expect(buckets[0]).toMatchObject({ break: 0.5 });
    expect(buckets[6]).toEqual({ index: 6, productive: 0, idle: 0, break: 0, overtime: 0 });
    expect(hasTrackedBucket(buckets)).toBe(true);
  });

  it("never floors a whole minute away through float error", () => {
    const [bucket] = breakdownBuckets([[{ period: 0, productive: 21 }]], "day", new Date(2026, 0, 5));
    expect(bucket?.productive).toBe(21 / 60);
  });
});

describe("bucket labels", () => {
  it.each<[TeamPeriod, number, string, string]>([
    ["day", 0, "0", "00:00 – 01:00"],
    ["day", 23, "23", "23:00 – 00:00"],
    ["week", 0, "dayMon", "dayMon"],
    ["week", 6, "daySun", "daySun"],
    ["month", 0, "1", "1"],
    ["month", 28, "29", "29"],
    ["year", 4, "monthMayShort", "monthMayShort"],
    ["year", 11, "monthDec", "monthDec"],
  ])("%s bucket %i reads %s, headed %s", (period, index, label, heading) => {
    expect(bucketLabel(period, index, t)).toBe(label);
    expect(bucketHeading(period, index, t)).toBe(heading);
  });

  it.each<[TeamPeriod, number | string]>([
    ["day", "preserveStartEnd"],
    ["week", 0],
    ["month", 4],
    ["year", 0],
  ])("a %s's axis shows labels at interval %s", (period, interval) => {
    expect(axisInterval(period)).toBe(interval);
  });

  it("titles the breakdown by its buckets", () => {
    expect((["day", "week", "month", "year"] as const).map(breakdownTitleKey)).toEqual(["hourlyBreakdown", "dailyBreakdown", "dailyBreakdown", "monthlyBreakdown"]);
  });
});
