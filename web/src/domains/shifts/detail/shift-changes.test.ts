import { describe, expect, it } from "vitest";

import type { ShiftBreak } from "../breaks";
import type { ShiftView } from "../shift-views";
import { editedHours, shiftChangesOf, shiftUpdateBody, statusTitle, withAddedBreak } from "./shift-changes";

const lunch: ShiftBreak = { start_time: "12:45", duration_minutes: 30, label: "Lunch" };
const shift: ShiftView = {
  id: "s1", employee_id: "e1", employee_name: "Ana", shift_template_id: "t1", template_name: "Day", date: "2026-03-10",
  start_time: "09:00", end_time: "17:00", start_hour: 9, end_hour: 17, break_duration: 30, breaks: [lunch],
  color: "blue", status: "scheduled", notes: "", violations: [],
};
const unchanged = { status: "scheduled", start_time: "09:00", end_time: "17:00", breaks: [lunch], notes: "" };

describe("the update body of an edited shift", () => {
  it.each([
    ["nothing changed", {}, shift, {}],
    ["only the notes", { notes: "Cover the desk" }, shift, { notes: "Cover the desk" }],
    ["only the status", { status: "completed" }, shift, { status: "completed" }],
    ["both times", { start_time: "08:30", end_time: "16:30" }, shift, { startTime: "08:30", endTime: "16:30" }],
    ["a break moved", { breaks: [{ ...lunch, start_time: "13:00" }] }, shift, { breaks: [{ ...lunch, start_time: "13:00" }], break_duration_minutes: 30 }],
    ["a break added", { breaks: [lunch, { start_time: "15:00", duration_minutes: 15, label: "Rest" }] }, shift, { breaks: [lunch, { start_time: "15:00", duration_minutes: 15, label: "Rest" }], break_duration_minutes: 45 }],
    ["every break removed", { breaks: [] }, shift, { breaks: [], break_duration_minutes: 0 }],
    // Breaks taken from a template of 45 minutes that lists only a 30-minute lunch.
    ["template breaks whose minutes differ", {}, { ...shift, break_duration: 45 }, { breaks: [lunch], break_duration_minutes: 30 }],
  ] as const)("%s", (_name, edit, current, body) => {
    expect(shiftUpdateBody(current, shiftChangesOf({ ...unchanged, ...edit }))).toEqual(body);
  });

  it("hands over the whole hours of the times and the break minutes", () => {
    const changes = shiftChangesOf({ ...unchanged, start_time: "08:30", end_time: "17:15" });
    expect([changes.start_hour, changes.end_hour, changes.break_duration]).toEqual([8, 17, 30]);
  });
});

describe("edited hours and added breaks", () => {
  it.each([
    ["08:30", "17:00", [lunch], { gross: 8.5, breakMinutes: 30, net: 8 }],
    ["22:00", "06:00", [], { gross: 8, breakMinutes: 0, net: 8 }],
    ["09:00", "09:30", [{ ...lunch, duration_minutes: 60 }], { gross: 0.5, breakMinutes: 60, net: 0 }],
  ] as const)("%s-%s", (start, end, breaks, want) => expect(editedHours(start, end, breaks)).toEqual(want));

  it.each([
    ["09:00", "17:00", "13:00"],
    ["09:00", "10:30", "10:00"],
    ["22:00", "06:00", "02:00"],
  ])("a shift %s-%s gets its rest at %s, after the breaks it had", (start, end, at) => {
    expect(withAddedBreak([lunch], start, end)).toEqual([lunch, { start_time: at, duration_minutes: 15, label: "Rest" }]);
  });
});

it.each([["in-progress", "In Progress"], ["no-show", "No Show"], ["on-call-duty", "On Call-Duty"]])("status %s reads %s", (s, want) => {
  expect(statusTitle(s)).toBe(want);
});
