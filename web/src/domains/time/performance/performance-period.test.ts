import { bg, enUS } from "date-fns/locale";
import { describe, expect, it } from "vitest";

import { canStepForward, periodFileKey, periodHoldsToday, periodText, type PerformancePeriod } from "./performance-period";

const TODAY = new Date(2026, 10, 18); // a Wednesday

describe("performance periods", () => {
  it.each<[PerformancePeriod, Date, string, string, string]>([
    ["day", new Date(2026, 10, 3), "Nov 3, 2026", "ное 3, 2026", "2026-11-03"],
    ["week", new Date(2026, 10, 18), "Nov 16 - 22", "ное 16 - 22", "2026-11-16-week"],
    ["week", new Date(2026, 10, 1), "Oct 26 - Nov 1", "окт 26 - ное 1", "2026-10-26-week"],
    ["month", new Date(2026, 10, 18), "November 2026", "ноември 2026", "2026-11"],
    ["year", new Date(2026, 10, 18), "2026", "2026", "2026"],
  ])("a %s of %s reads %j (bg %j) and names files %s", (period, date, en, bgText, key) => {
    expect(periodText(date, period, enUS)).toBe(en);
    expect(periodText(date, period, bg)).toBe(bgText);
    expect(periodFileKey(period, date)).toBe(key);
  });

  it.each<[PerformancePeriod, Date, boolean]>([
    ["day", TODAY, false],
    ["day", new Date(2026, 10, 17), true],
    ["day", new Date(2026, 10, 25), false],
    ["week", new Date(2026, 10, 16), false],
    ["week", new Date(2026, 10, 11), true],
    ["month", new Date(2026, 10, 1), false],
    ["month", new Date(2026, 9, 31), true],
    ["year", new Date(2025, 11, 31), true],
    ["year", new Date(2026, 0, 1), false],
  ])("next from a %s at %s: %s", (period, date, enabled) => {
    expect(canStepForward(date, period, TODAY)).toBe(enabled);
  });

  it.each<[PerformancePeriod, Date, boolean]>([
    ["day", TODAY, true],
    ["week", new Date(2026, 10, 22), true],
    ["week", new Date(2026, 10, 15), false],
    ["month", new Date(2026, 10, 30), true],
    ["year", new Date(2025, 10, 18), false],
  ])("a %s at %s holds today: %s", (period, date, holds) => {
    expect(periodHoldsToday(date, period, TODAY)).toBe(holds);
  });
});
