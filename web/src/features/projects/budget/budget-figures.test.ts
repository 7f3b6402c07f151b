import { describe, expect, it } from "vitest";

import type { ResourceLine } from "./budget-record";
import { barWidth, clampHours, costUsage, hoursUsage, lineTotals, readSeats, showsHoursPerDay, usedLines } from "./budget-figures";

const line = (role: string, rate: number, estimated: number, actual: number): ResourceLine => ({
  role,
  quantity: 1,
  rate,
  currency: "EUR",
  estimated_hours: estimated,
  estimated_cost: rate * estimated,
  actual_hours: actual,
  actual_cost: rate * actual,
});

describe("budget figures", () => {
  it.each<[string, number, number, number, { percent: number; remaining: number; perDay: number }, number]>([
    ["no estimate", 500, 0, 10, { percent: 0, remaining: 0, perDay: 50 }, 0],
    ["over the estimate", 1500, 1000, 0, { percent: 150, remaining: 0, perDay: 0 }, 100],
    ["part used", 250, 1000, 4, { percent: 25, remaining: 750, perDay: 63 }, 25],
  ])("cost: %s", (_name, actual, estimated, days, expected, bar) => {
    const usage = costUsage(actual, estimated, days);
    expect(usage).toEqual(expected);
    expect(barWidth(usage.percent)).toBe(bar);
  });

  it.each<[number, boolean]>([
    [0.004, false],
    [0.01, true],
    [0, false],
  ])("%d hours a day shows: %s", (perDay, shown) => {
    expect(showsHoursPerDay(perDay)).toBe(shown);
  });

  it("hours left never go below zero and the pace needs a start", () => {
    expect(hoursUsage(50, 40, 0)).toEqual({ percent: 125, remaining: 0, perDay: 0 });
    expect(hoursUsage(10, 40, 4)).toEqual({ percent: 25, remaining: 30, perDay: 2.5 });
  });

  it("takes a role's used hours from its tasks, else from the line", () => {
    const lines = [line("Dev", 100, 40, 99), line("QA", 50, 10, 4)];
    const tasks = [
      { resource_role: "Dev", actual_hours: 6 },
      { resource_role: "Dev", actual_hours: 4 },
      { resource_role: "", actual_hours: 100 },
      { resource_role: "Dev" },
    ];
    const used = usedLines(lines, tasks);
    expect(used.map((l) => [l.usedHours, l.usedCost, l.percent])).toEqual([
      [10, 1000, 25],
      [4, 200, 40],
    ]);
    expect(lineTotals(used)).toEqual({ estimatedHours: 50, estimatedCost: 4500, usedHours: 14, usedCost: 1200, percent: 28 });
  });

  it.each<[number, number, number]>([
    [500, 120, 120],
    [-3, 120, 0],
    [NaN, 120, 0],
    [500, 0, 500],
  ])("hours %d with a maximum of %d become %d", (hours, max, expected) => {
    expect(clampHours(hours, max)).toBe(expected);
  });

  it.each<[string, number]>([
    ["", 1],
    ["0", 1],
    ["abc", 1],
    ["3", 3],
  ])("seats typed %j read as %d", (typed, seats) => {
    expect(readSeats(typed)).toBe(seats);
  });
});
