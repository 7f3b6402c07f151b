// Runs under several time zones (scripts/test-zones.mjs): the periods are
// local days, and March 2026 holds Sofia's spring daylight-saving change.
import { describe, expect, it } from "vitest";

import { dayKey, parseDay } from "../shift-time";
import { DEFAULT_SHIFT_POLICY } from "../policy";
import type { ShiftView } from "../shift-views";
import { statisticsPeriod, statisticsPeriodLabel, stepAnchor, summarizeShifts, trackedHours, trackedRequests, type PeriodKind } from "./summarize-shifts";

const day = (text: string) => parseDay(text) as Date;
const shift = (date: string, more: Partial<ShiftView> = {}): ShiftView => ({
  id: date, employee_id: "e1", employee_name: "Ana", shift_template_id: "t", template_name: "Day", date,
  start_time: "09:00", end_time: "17:00", start_hour: 9, end_hour: 17, break_duration: 30, breaks: [],
  color: "blue", status: "scheduled", notes: "", violations: [], ...more,
});
// The week of Monday 2026-03-23 to Sunday 2026-03-29.
const week = statisticsPeriod("week", day("2026-03-25"));
const weekdays = ["2026-03-23", "2026-03-24", "2026-03-25", "2026-03-26", "2026-03-27"];

describe("summarizeShifts", () => {
  it.each([
    ["five 9-17 shifts with 30 min of break", weekdays.map((d) => shift(d)), { total_shifts: 5, scheduled_hours: 37.5, overtime_hours: 0, standard_hours: 40, weekend_shifts: 0 }],
    ["six such shifts up to Saturday", [...weekdays, "2026-03-28"].map((d) => shift(d)), { total_shifts: 6, scheduled_hours: 45, overtime_hours: 5, weekend_shifts: 1 }],
    ["net hours by the minutes of the times", [shift("2026-03-23", { start_time: "08:30", start_hour: 8, end_time: "17:00" })], { scheduled_hours: 8 }],
    ["an overnight shift on its Sunday, its continuation left out", [shift("2026-03-29", { start_time: "22:00", end_time: "06:00", break_duration: 0 }), shift("2026-03-30", { _isContinuation: true })], { total_shifts: 1, scheduled_hours: 8, weekend_shifts: 1 }],
    ["cancelled shifts and those outside the week left out", [shift("2026-03-23", { status: "cancelled" }), shift("2026-03-22"), shift("2026-03-30")], { total_shifts: 0, scheduled_hours: 0 }],
    ["alerts summed over the counted shifts", [shift("2026-03-23", { violations: [{ type: "rest_period", severity: "error", message: "x" }, { type: "max_hours", severity: "error", message: "y" }] })], { compliance_alerts: 2 }],
  ])("%s", (_name, shifts, want) => {
    expect(summarizeShifts(shifts, week, DEFAULT_SHIFT_POLICY)).toMatchObject(want);
  });

  it.each([
    ["three completed and one no-show", ["completed", "completed", "completed", "no-show"], 75],
    ["four scheduled", ["scheduled", "scheduled", "scheduled", "scheduled"], 0],
    ["in progress counts as attended", ["in-progress"], 100],
    ["no shifts", [], 100],
  ])("attendance of %s", (_name, statuses, rate) => {
    const shifts = statuses.map((status, i) => shift(weekdays[i] as string, { status }));
    expect(summarizeShifts(shifts, week, DEFAULT_SHIFT_POLICY).attendance_rate).toBe(rate);
  });

  it("gives a month of 22 weekdays 176 standard hours, holidays or not", () => {
    expect(summarizeShifts([], statisticsPeriod("month", day("2026-03-10")), DEFAULT_SHIFT_POLICY).standard_hours).toBe(176);
  });
});

describe("statistics periods", () => {
  it.each<[PeriodKind, string, string, string, string]>([
    ["week", "2026-03-25", "2026-03-23", "2026-03-29", "Mar 23 - Mar 29, 2026"],
    ["week", "2026-03-29", "2026-03-23", "2026-03-29", "Mar 23 - Mar 29, 2026"],
    ["week", "2025-12-31", "2025-12-29", "2026-01-04", "Dec 29 - Jan 4, 2026"],
    ["month", "2026-03-29", "2026-03-01", "2026-03-31", "March 2026"],
    ["quarter", "2026-05-15", "2026-04-01", "2026-06-30", "Q2 2026"],
    ["quarter", "2026-12-31", "2026-10-01", "2026-12-31", "Q4 2026"],
    ["year", "2026-07-01", "2026-01-01", "2026-12-31", "2026"],
  ])("the %s of %s runs %s to %s (%s)", (kind, anchor, start, end, label) => {
    const period = statisticsPeriod(kind, day(anchor));
    expect([dayKey(period.start), dayKey(period.end), statisticsPeriodLabel(kind, period)]).toEqual([start, end, label]);
    expect([period.start.getHours(), period.end.getHours(), period.end.getMinutes()]).toEqual([0, 23, 59]);
  });

  it.each<[PeriodKind, string, 1 | -1, string]>([
    ["week", "2026-03-25", 1, "2026-04-01"],
    ["month", "2026-01-31", 1, "2026-02-28"],
    ["quarter", "2026-05-15", -1, "2026-02-15"],
    ["year", "2026-05-15", 1, "2027-05-15"],
  ])("a %s from %s steps %i to %s", (kind, anchor, direction, want) => {
    expect(dayKey(stepAnchor(kind, day(anchor), direction))).toBe(want);
  });
});

describe("tracked hours", () => {
  it.each<[PeriodKind, string, { date: string; period: string }[]]>([
    ["week", "2026-03-25", [{ date: "2026-03-25", period: "week" }]],
    ["year", "2026-03-25", [{ date: "2026-03-25", period: "year" }]],
    ["quarter", "2026-05-15", [{ date: "2026-04-01", period: "month" }, { date: "2026-05-01", period: "month" }, { date: "2026-06-01", period: "month" }]],
  ])("a %s from %s asks for %j", (kind, anchor, want) => expect(trackedRequests(kind, day(anchor))).toEqual(want));

  it.each<[string, unknown[], number]>([
    ["every state of every row", [[{ productive: 120, idle: 30, break: 15, overtime: 15 }, { productive: 60 }]], 4],
    ["a quarter's three months added up", [[{ productive: 600 }], [{ productive: 480, idle: 0.4 }], [{ overtime: 90 }]], 19.5],
    ["missing and non-number values as 0", [[{ productive: "x" }, null, {}]], 0],
    ["a reply that is no list", [{ data: [{ productive: 60 }] }, undefined], 0],
    ["rounded to whole minutes", [[{ productive: 2175.4 }]], 36.25],
  ])("%s", (_name, replies, hours) => expect(trackedHours(replies)).toBe(hours));
});
