import { describe, expect, it } from "vitest";

import { middleBreak, shiftErrors, shiftMinutes, shiftTemplateBody, suggestedBreak, type ShiftValues } from "./shift-rules";

const shift = (startTime: string, endTime: string, breakMinutes: number, name = "Day"): ShiftValues => ({
  name,
  startTime,
  endTime,
  break_duration_minutes: breakMinutes,
});

describe("shift length and the suggested break", () => {
  it.each([
    ["09:00", "17:00", 480, 30],
    ["22:00", "06:00", 480, 30],
    ["09:00", "14:00", 300, 0],
    ["09:00", "15:00", 360, 30],
    ["08:00", "18:00", 600, 30],
    ["08:00", "18:01", 601, 45],
    ["07:00", "07:00", 1440, 45],
    ["9:00", "17:00", null, 0],
  ])("%s to %s is %s minutes with a %s-minute break", (start, end, minutes, suggested) => {
    expect(shiftMinutes(start, end)).toBe(minutes);
    expect(suggestedBreak(shiftMinutes(start, end))).toBe(suggested);
  });
});

describe("shift validation", () => {
  it.each<[string, ShiftValues, Record<string, string>]>([
    ["a sound shift", shift("09:00", "17:00", 30), {}],
    ["no name", shift("09:00", "17:00", 30, "  "), { name: "steps.shiftTemplate.nameRequired" }],
    ["a negative break", shift("09:00", "17:00", -5), { break_duration_minutes: "steps.shiftTemplate.breakMin" }],
    ["a break over eight hours", shift("06:00", "23:00", 481), { break_duration_minutes: "steps.shiftTemplate.breakMax" }],
    ["eight hours of break on a long shift", shift("06:00", "23:00", 480), {}],
    ["a break as long as the shift", shift("09:00", "09:30", 30), { break_duration_minutes: "steps.shiftTemplate.breakTooLong" }],
    ["a 45-minute break on a half-hour shift", shift("09:00", "09:30", 45), { break_duration_minutes: "steps.shiftTemplate.breakTooLong" }],
    ["no break on a short shift", shift("09:00", "09:30", 0), {}],
    ["an overnight shift's break", shift("22:00", "06:00", 30), {}],
  ])("%s", (_case, values, errors) => {
    expect(shiftErrors(values)).toEqual(errors);
  });
});

describe("the break sent with the template", () => {
  it.each([
    ["overnight", shift("22:00", "06:00", 30), "01:45"],
    ["day", shift("09:00", "17:00", 30), "12:45"],
    ["onto a five-minute mark", shift("09:03", "17:00", 30), "12:45"],
    ["long break", shift("08:00", "20:00", 45), "13:40"],
    ["past midnight", shift("23:00", "03:00", 30), "00:45"],
    ["no break", shift("09:00", "14:00", 0), null],
    ["a break too long", shift("09:00", "09:30", 45), null],
  ])("%s", (_case, values, start) => {
    expect(middleBreak(values)?.start_time ?? null).toBe(start);
  });

  it("a break never starts before the shift nor runs past its end", () => {
    expect([middleBreak(shift("09:02", "09:10", 6))?.start_time, middleBreak(shift("09:01", "09:11", 8))?.start_time]).toEqual(["09:04", "09:01"]);
  });

  it.each([
    ["22:00 to 06:00 with its break", shift("22:00", "06:00", 30), { name: "Day", startTime: "22:00", endTime: "06:00", break_duration_minutes: 30, breaks: [{ start_time: "01:45", duration_minutes: 30, label: "Lunch" }] }],
    ["09:00 to 14:00 without", shift("09:00", "14:00", 0), { name: "Day", startTime: "09:00", endTime: "14:00", break_duration_minutes: 0 }],
  ])("%s", (_case, values, body) => {
    expect(shiftTemplateBody(values)).toEqual(body);
  });
});
