// Runs under several time zones (scripts/test-zones.mjs), Europe/Sofia among
// them: the weeks below cross the spring daylight-saving change of 2026-03-29.
import { describe, expect, it } from "vitest";

import { breakLabel, buildAutoBreaks, buildShiftSegments, formatClockTime } from "./breaks";
import { shiftViolations, weeklyScheduledHours, type CheckedShift } from "./compliance";
import { DEFAULT_SHIFT_POLICY } from "./policy";
import { shiftColorStyle } from "./shift-colors";
import { daysBetween, formatHourLabel, formatTime12h, isWeekendDay, netShiftHours, parseDay, parseTimeToHours } from "./shift-time";

const t = (key: string, values?: Record<string, unknown>) => (values ? `${key} ${JSON.stringify(values)}` : key);
const shift = (date: string, start: number, end: number, more: Partial<CheckedShift> = {}): CheckedShift => ({
  employee_id: "e1", date, start_hour: start, end_hour: end, break_duration: 30, status: "scheduled", ...more,
});

describe("time helpers", () => {
  it.each([
    [9, 17, 30, 7.5],
    [22, 6, 0, 8],
    [8, 8, 0, 24],
  ])("netShiftHours(%i, %i, %i) = %d", (s, e, b, want) => expect(netShiftHours(s, e, b)).toBe(want));

  it.each([["07:45", 7.75], ["7", 0], ["", 0], ["08", 0], ["08:", 8]])("parseTimeToHours(%s)", (text, want) => expect(parseTimeToHours(text)).toBe(want));

  it.each([["00:00", "12 AM"], ["12:30", "12:30 PM"], ["13:05", "1:05 PM"], ["17", "17"], ["09:00", "9 AM"]])("formatTime12h(%s)", (text, want) =>
    expect(formatTime12h(text)).toBe(want));

  it.each([[0, "12 AM"], [15, "3 PM"], [12, "12 PM"], [24, "12 AM"], [11, "11 AM"]])("formatHourLabel(%i)", (h, want) => expect(formatHourLabel(h)).toBe(want));

  it("reads days as local days and steps them over a daylight-saving change", () => {
    const days = daysBetween(parseDay("2026-03-28") as Date, parseDay("2026-03-30") as Date);
    expect(days).toEqual(["2026-03-28", "2026-03-29", "2026-03-30"]);
    expect(isWeekendDay(parseDay("2026-03-29") as Date)).toBe(true);
    expect(isWeekendDay(parseDay("2026-03-30") as Date)).toBe(false);
  });

  it.each([["orange", "terracotta"], ["magenta", "dusty"], [undefined, "dusty"], ["#6B9A6E", "sage"], ["teal", "teal"]])("colour %s takes the %s tone", (name, tone) =>
    expect(shiftColorStyle(name).tone).toBe(tone));
});

describe("weeklyScheduledHours", () => {
  it("sums one Monday-to-Sunday week across the spring change, leaving out cancelled shifts and continuations", () => {
    const week = [
      shift("2026-03-23", 9, 17),
      shift("2026-03-29", 9, 17),
      shift("2026-03-30", 9, 17), // next week
      shift("2026-03-24", 9, 17, { status: "cancelled" }),
      shift("2026-03-25", 0, 6, { _isContinuation: true }),
      shift("2026-03-26", 9, 17, { employee_id: "e2" }),
    ];
    expect(weeklyScheduledHours("e1", parseDay("2026-03-23") as Date, week)).toBe(15);
  });
});

describe("shiftViolations", () => {
  const types = (s: CheckedShift, all: CheckedShift[]) => shiftViolations(s, all, DEFAULT_SHIFT_POLICY, t).map((v) => v.type);

  it("flags every shift of a 51-hour week as over the maximum", () => {
    const week = ["2026-03-23", "2026-03-24", "2026-03-25", "2026-03-26", "2026-03-27", "2026-03-28"].map((d) => shift(d, 9, 18));
    const found = shiftViolations(week[0] as CheckedShift, week, DEFAULT_SHIFT_POLICY, t);
    expect(found[0]).toEqual({ type: "max_hours", severity: "error", message: 'violationWeeklyHoursExceedMax {"hours":"51.0","max":48}' });
  });

  it("lets a week of exactly 48 hours pass, and warns of overtime under a wider maximum", () => {
    const week = ["2026-03-23", "2026-03-24", "2026-03-25", "2026-03-26", "2026-03-27", "2026-03-28"].map((d) => shift(d, 9, 17, { break_duration: 0 }));
    expect(types(week[0] as CheckedShift, week)).not.toContain("max_hours");
    const wide = { ...DEFAULT_SHIFT_POLICY, max_hours_per_week: 60, max_overtime_hours_per_week: 4 };
    expect(shiftViolations(week[0] as CheckedShift, week, wide, t).map((v) => v.type)).toContain("overtime_weekly");
  });

  it("counts runs of working days over the week boundary; a cancelled day breaks the run", () => {
    const seven = daysBetween(parseDay("2026-03-26") as Date, parseDay("2026-04-01") as Date).map((d) => shift(d, 9, 13));
    for (const s of seven) expect(shiftViolations(s, seven, DEFAULT_SHIFT_POLICY, t).find((v) => v.type === "consecutive_days")?.message).toBe(
      'violationConsecutiveDays {"days":7,"max":6}',
    );
    const broken = seven.map((s, i) => (i === 3 ? { ...s, status: "cancelled" } : s));
    expect(types(broken[0] as CheckedShift, broken)).not.toContain("consecutive_days");
    expect(types(seven[0] as CheckedShift, seven.slice(0, 6))).not.toContain("consecutive_days");
  });

  it.each([
    [14, "8.0"],
    [5, "-1.0"],
  ])("after an overnight shift a start at %i leaves %s h of rest", (start, gap) => {
    const all = [shift("2026-03-29", 22, 6), shift("2026-03-30", start, start + 4 > 23 ? 23 : start + 4)];
    const found = shiftViolations(all[1] as CheckedShift, all, DEFAULT_SHIFT_POLICY, t).find((v) => v.type === "rest_period");
    expect(found?.message).toBe(`violationRestPeriod {"gap":"${gap}","min":11}`);
  });

  it("finds no rest fault after a day shift and compares no shifts of the same day", () => {
    const all = [shift("2026-03-23", 9, 17), shift("2026-03-24", 9, 17), shift("2026-03-24", 18, 20)];
    expect(types(all[1] as CheckedShift, all)).not.toContain("rest_period");
  });

  it.each([
    [9, 16, 0, true],
    [9, 15, 0, false],
    [9, 16, 1, false],
  ])("a %i-%i shift with %i break minutes misses a break: %s", (s, e, b, missing) => {
    const one = shift("2026-03-23", s, e, { break_duration: b });
    expect(types(one, [one]).includes("missing_break")).toBe(missing);
  });
});

describe("breaks and segments", () => {
  const starts = (list: { start_time: string; label: string; duration_minutes: number }[]) => list.map((b) => `${b.label} ${b.start_time} ${b.duration_minutes}`);
  it.each([
    ["09:00", "13:00", {}, []],
    ["09:00", "14:00", {}, ["Rest 11:30 15"]],
    ["09:00", "17:00", {}, ["Lunch 12:45 30"]],
    ["07:00", "19:00", {}, ["Rest 09:53 15", "Lunch 12:45 30", "Rest 16:08 15"]],
    ["22:00", "06:00", {}, ["Lunch 01:45 30"]],
    ["00:00", "05:59", {}, ["Rest 03:00 15"]],
    ["09:00", "17:00", { breakDurationMinutes: 45 }, ["Lunch 12:38 45"]],
  ])("buildAutoBreaks(%s, %s, %o)", (s, e, policy, want) => expect(starts(buildAutoBreaks(s, e, policy))).toEqual(want));

  it("cuts a shift into work and break segments, past midnight counting on from 24", () => {
    const day = buildShiftSegments("09:00", "17:00", [{ start_time: "12:45", duration_minutes: 30, label: "Lunch" }], (k) => k);
    expect(day.grossHours).toBe(8);
    expect(day.segments.map((s) => [s.type, s.startH, s.endH])).toEqual([["work", 9, 12.75], ["break", 12.75, 13.25], ["work", 13.25, 17]]);
    const night = buildShiftSegments("22:00", "06:00", [{ start_time: "01:45", duration_minutes: 30, label: "" }], (k) => k);
    expect(night.segments[1]).toEqual({ type: "break", startH: 25.75, endH: 26.25, label: "segmentBreak" });
  });

  it.each([[" LUNCH ", "segmentLunch"], ["Coffee", "Coffee"], ["", "segmentBreak"], ["rest", "segmentRest"]])("breakLabel(%j)", (label, want) =>
    expect(breakLabel(label, (k) => k)).toBe(want));

  it.each([[25.5, "01:30"], [-1, "23:00"], [23.9999, "00:00"], [12.625, "12:38"]])("formatClockTime(%d)", (h, want) => expect(formatClockTime(h)).toBe(want));
});
