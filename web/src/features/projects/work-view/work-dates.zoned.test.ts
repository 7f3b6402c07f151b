// @vitest-environment jsdom
import type { TFunction } from "i18next";
import { afterEach, describe, expect, it } from "vitest";

import { isOverdue, isPastDue } from "./work-model";
import { dateRangeLabel, formatWorkDate } from "./work-dates";

// 1 March, noon local time, whatever the zone the suite runs in.
const today = { date: "2026-03-01", nowMs: new Date(2026, 2, 1, 12).getTime() };

describe("isOverdue", () => {
  it.each<[string, string | undefined, boolean]>([
    ["no due date", undefined, false],
    ["yesterday", "2026-02-28", true],
    ["today", "2026-03-01", false],
    ["a date-time late on today in UTC is read by its calendar day", "2026-03-01T23:00:00Z", false],
    ["a date-time of yesterday", "2026-02-28T23:59:59Z", true],
    ["a short value is read as a moment: long past", "2020-1-1", true],
    ["a short value in the future", "2099-1-1", false],
    ["a short value that is no date", "soon", false],
  ])("%s", (_name, due, expected) => {
    expect(isOverdue(due, today)).toBe(expected);
  });
});

describe("isPastDue", () => {
  it.each<[string | undefined, boolean, boolean]>([
    ["2026-02-28", false, true],
    ["2026-02-28", true, false],
    ["2026-03-01T00:30:00+05:00", false, false],
    [undefined, false, false],
  ])("%s, completed %s", (due, completed, expected) => {
    expect(isPastDue(due, completed, today.date)).toBe(expected);
  });
});

describe("work dates", () => {
  afterEach(() => localStorage.removeItem("corvane_language"));

  it.each<[string | undefined, string]>([
    ["2026-03-07", "Mar 7"],
    ["2026-03-07T23:30:00Z", "Mar 7"],
    ["", "--"],
    [undefined, "--"],
    ["next week", "next week"],
  ])("%j reads %j", (value, expected) => {
    expect(formatWorkDate(value)).toBe(expected);
  });

  it("follows the interface language", () => {
    localStorage.setItem("corvane_language", "bg");
    expect(formatWorkDate("2026-03-07", "MMM d, yyyy")).toMatch(/^мар/);
  });

  // The English defaults stand in for the loaded texts.
  const t = ((_key: string, options: { defaultValue: string }) => options.defaultValue) as unknown as TFunction;
  it.each<[string | undefined, string | undefined, string | null]>([
    ["2026-03-01", "2026-03-09", "Mar 1 → Mar 9"],
    [undefined, "2026-03-09", "Due Mar 9"],
    ["2026-03-01", undefined, "From Mar 1"],
    [undefined, undefined, null],
  ])("a range from %j to %j", (start, due, expected) => {
    expect(dateRangeLabel(start, due, t)).toBe(expected);
  });
});
