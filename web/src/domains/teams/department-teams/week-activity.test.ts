import { describe, expect, it } from "vitest";

import { formatHoursFloor } from "../../people/team-figures/state-colours";
import { formatHoursRounded, weekActivity } from "./week-activity";

const h = (hours: number) => hours * 3600;

describe("a team's week", () => {
  it.each([
    ["no reply", undefined],
    ["an empty list", []],
    ["rows without time", [{ productive: 0 }, {}]],
    ["an object without a list", { rows: [] }],
  ])("%s gives an empty bar", (_name, reply) => {
    expect(weekActivity(reply)).toBeNull();
  });

  it.each([
    [
      "rows are summed per state",
      [{ productive: h(3), idle: h(1) }, { productive: h(3), break: h(1), overtime: h(2) }],
      { width: [60, 10, 10, 20], offset: [0, 60, 70, 80], share: 80, tone: "productive" },
    ],
    ["the list inside data", { data: [{ productive: h(6.5), idle: h(3.5) }] }, { width: [65, 35], offset: [0, 65], share: 65, tone: "idle" }],
    ["only idle time: a full amber bar, 0 % in the error colour", [{ idle: h(2) }], { width: [100], offset: [0], share: 0, tone: "error" }],
    ["rounding may pass the full bar", [{ productive: h(1), idle: h(1), break: h(1), overtime: h(5) }], { width: [13, 13, 13, 63], offset: [0, 13, 26, 39], share: 75, tone: "idle" }],
    ["rounding may miss the full bar", [{ productive: h(1), idle: h(1), break: h(1) }], { width: [33, 33, 33], offset: [0, 33, 66], share: 33, tone: "error" }],
    ["missing and bad counts count 0", [{ productive: h(4), idle: "x", break: -5, overtime: null }], { width: [100], offset: [0], share: 100, tone: "productive" }],
  ])("%s", (_name, reply, expected) => {
    const week = weekActivity(reply);
    expect(week?.segments.map((s) => s.width)).toEqual(expected.width);
    expect(week?.segments.map((s) => s.offset)).toEqual(expected.offset);
    expect(week?.share).toBe(expected.share);
    expect(week?.tone).toBe(expected.tone);
  });

  it("the share never passes 100", () => {
    expect(weekActivity([{ productive: h(2), overtime: h(2) }])?.share).toBe(100);
  });

  it.each([
    [1.5, "1h 30m"],
    [0.75, "45m"],
    [2, "2h"],
    [0, "0m"],
    [1.9999, "2h"],
  ])("%s hours read %s", (hours, text) => {
    expect(formatHoursRounded(hours)).toBe(text);
  });

  // The team's week rounds its minutes, the departments tab floors them.
  it.each([
    [1 + 59 / 60 + 40 / 3600, "2h", "1h 59m"],
    [0.5, "30m", "30m"],
    [2 + 29.6 / 60, "2h 30m", "2h 29m"],
  ])("%s hours read %s rounded and %s floored", (hours, rounded, floored) => {
    expect(formatHoursRounded(hours)).toBe(rounded);
    expect(formatHoursFloor(hours)).toBe(floored);
  });
});
