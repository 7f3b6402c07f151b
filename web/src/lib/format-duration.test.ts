import { beforeAll, describe, expect, it } from "vitest";

import { loadTestTranslations } from "../test/test-i18n";
import {
  formatDays,
  formatDaysHours,
  formatDuration,
  formatHours,
  formatHoursMinutes,
  formatMinutes,
  formatYears,
  formatYearsMonths,
  formatTenthHours,
  roundTo,
} from "./format-duration";

beforeAll(() => loadTestTranslations("en"));

describe("roundTo", () => {
  it.each([
    [2.3456, 2, 2.35],
    [1.005, 2, 1.01],
    ["7.125", 1, 7.1],
    ["abc", 2, 0],
    [-0.001, 2, 0],
    [Infinity, 2, 0],
    [12.5, 0, 13],
  ] as const)("roundTo(%s, %s) = %s", (value, n, expected) => {
    const out = roundTo(value, n);
    expect(out).toBe(expected);
    expect(Object.is(out, -0)).toBe(false);
  });
});

describe("single-unit formatters", () => {
  it.each([
    [formatHours(2.3456), "2.35h"],
    [formatHours("7.5"), "7.5h"],
    [formatHours(""), "0h"],
    [formatHours(null), "0h"],
    [formatHours(3), "3h"],
    [formatMinutes(45), "45m"],
    [formatDays(2), "2d"],
    [formatYears(1), "1y"],
  ])("%s is %s", (out, expected) => {
    expect(out).toBe(expected);
  });
});

describe("formatHoursMinutes", () => {
  it.each([
    [1, 75, "2h 15m"],
    [0, 0, "0m"],
    [3, 0, "3h"],
    [0, 59.6, "1h"],
    [2.9, 30, "2h 30m"],
    [0, 45, "45m"],
    [NaN, 20, "20m"],
    [1, Infinity, "1h"],
    [0, 125, "2h 5m"],
  ])("(%s, %s) is %s", (h, m, expected) => {
    expect(formatHoursMinutes(h, m)).toBe(expected);
  });
});

describe("formatDuration", () => {
  it.each([
    [1.5, {}, "1h 30m"],
    [-0.25, {}, "-15m"],
    [0.004, {}, "0h"],
    [0, { zeroUnit: "m" as const }, "0m"],
    ["no number", {}, "0h"],
    ["2.25", {}, "2h 15m"],
    [8, {}, "8h"],
    [-1.75, {}, "-1h 45m"],
    [0.999, {}, "1h"],
  ])("%s %o is %s", (value, options, expected) => {
    expect(formatDuration(value, options)).toBe(expected);
  });
});

describe("two-unit formatters", () => {
  it.each([
    [formatDaysHours(0, 0), "0h"],
    [formatDaysHours(0, 5.555), "5.56h"],
    [formatDaysHours(3, 0), "3d"],
    [formatDaysHours(2, 4), "2d 4h"],
    [formatYearsMonths(0, 0), "0m"],
    [formatYearsMonths(0, 7), "7m"],
    [formatYearsMonths(2, 0), "2y"],
    [formatYearsMonths(1, 6), "1y 6m"],
  ])("%s is %s", (out, expected) => {
    expect(out).toBe(expected);
  });
});

describe("hours to one decimal", () => {
  it.each<["en" | "bg", number, string]>([
    ["en", 0, "0.0h"],
    ["en", 2.25, "2.3h"],
    ["en", 1234.5, "1234.5h"],
    ["bg", 0, "0,0ч"],
    ["bg", 2.25, "2,3ч"],
    ["bg", 1234.5, "1234,5ч"],
  ])("in %s, %s reads %s", async (language, value, expected) => {
    await loadTestTranslations(language);
    expect(formatTenthHours(value)).toBe(expected);
    await loadTestTranslations("en");
  });
});

describe("unit letters follow the interface language", () => {
  it("writes Bulgarian letters after a switch", async () => {
    await loadTestTranslations("bg");
    expect(formatDuration(1.5)).toBe("1ч 30м");
    await loadTestTranslations("en");
    expect(formatDuration(1.5)).toBe("1h 30m");
  });
});
