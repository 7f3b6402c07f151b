import { describe, expect, it } from "vitest";

import type { ScheduleEntry, ShiftBand } from "./entries";
import {
  conflictRule,
  detailRights,
  durationHours,
  endForKind,
  endForPreset,
  eventBody,
  eventMoments,
  findConflicts,
  overlappingBreaks,
  repeatingEventPatch,
  rewriteShiftBreaks,
  splitAroundBreaks,
  type EventFormValues,
} from "./event-rules";

const band = (breaks: ShiftBand["breaks"]): ShiftBand => ({
  id: "s1", date: "2026-03-02", startHour: 9, startMinute: 0, endHour: 17, endMinute: 0, name: "Day", color: "blue", employeeId: "u1", breaks,
});
const lunch = { startHour: 12, startMinute: 0, endHour: 12, endMinute: 30, label: "Lunch" };

const entry = (over: Partial<ScheduleEntry>): ScheduleEntry => ({
  id: "e", title: "Item", description: "", date: "2026-03-02", startHour: 9, startMinute: 0, endHour: 10, endMinute: 0, type: "meeting", employeeId: "u1", employeeName: "", ...over,
});

describe("default lengths", () => {
  it.each([
    ["09:00", "training", "11:00"],
    ["09:00", "break", "09:30"],
    ["23:30", "meeting", "00:30"],
    ["", "task", "11:00"],
    ["09:00", "reminder", "10:00"],
  ])("from %s a %s ends at %s", (start, kind, end) => {
    expect(endForKind(start, kind)).toBe(end);
  });

  it("a preset counts from noon when no start is set", () => {
    expect(endForPreset("", 15)).toBe("12:15");
  });

  it.each([["09:00", "10:30", 1.5], ["23:00", "00:30", 1.5], ["10:30", "10:15", 23.75]])("%s to %s lasts %f hours", (s, e, h) => {
    expect(durationHours(s, e)).toBe(h);
  });
});

describe("conflicts", () => {
  it.each([
    ["meeting", "meeting", "block"],
    ["meeting", "task", "warn"],
    ["training", "task", "block"],
    ["break", "other", "block"],
    ["other", "training", "warn"],
    ["meeting", "time-off", "warn"],
    ["reminder", "meeting", "warn"],
  ])("a %s over a %s: %s", (saving, existing, rule) => {
    expect(conflictRule(saving, existing)).toBe(rule);
  });

  const form = { date: "2026-03-02", startTime: "09:30", endTime: "10:30", employeeId: "u1", type: "meeting" };

  it("counts only the employee's own overlapping items of the day", () => {
    const entries = [
      entry({ id: "m1" }),
      entry({ id: "t1", type: "task", startHour: 10, endHour: 12 }),
      entry({ id: "touch", startHour: 10, startMinute: 30, endHour: 11 }),
      entry({ id: "other-day", date: "2026-03-03" }),
      entry({ id: "other-person", employeeId: "u2" }),
      entry({ id: "shift", type: "shift" }),
      entry({ id: "pending", type: "time-off", pending: true, startHour: 0, endHour: 23, endMinute: 59 }),
      entry({ id: "shift-break", type: "break", sourceShiftId: "s1" }),
      entry({ id: "self" }),
    ];
    expect(findConflicts(form, entries, "self").map((c) => [c.entry.id, c.rule])).toEqual([["m1", "block"], ["t1", "warn"]]);
  });

  it("sees a break the event covers, not one it only touches", () => {
    const breaks = [lunch, { startHour: 15, startMinute: 0, endHour: 15, endMinute: 15, label: "Rest" }];
    expect(overlappingBreaks({ ...form, startTime: "09:00", endTime: "12:00" }, [band(breaks)])).toEqual([]);
    expect(overlappingBreaks({ ...form, startTime: "09:00", endTime: "17:00" }, [band(breaks)]).map((b) => b.label)).toEqual(["Lunch", "Rest"]);
    expect(overlappingBreaks({ ...form, startTime: "09:00", endTime: "17:00", employeeId: "u2" }, [band(breaks)])).toEqual([]);
  });
});

describe("splitting around breaks", () => {
  it.each([
    ["one lunch", "09:00", "17:00", [lunch], [["09:00", "12:00"], ["12:30", "17:00"]]],
    ["breaks given out of order", "09:00", "17:00", [{ ...lunch, startHour: 15, endHour: 15 }, lunch], [["09:00", "12:00"], ["12:30", "15:00"], ["15:30", "17:00"]]],
    ["a break at the very start", "12:00", "14:00", [lunch], [["12:30", "14:00"]]],
    ["a break past the end", "11:00", "12:15", [lunch], [["11:00", "12:00"]]],
  ])("%s", (_name, start, end, breaks, blocks) => {
    expect(splitAroundBreaks(start, end, breaks).map((b) => [b.startTime, b.endTime])).toEqual(blocks);
  });
});

describe("the request body", () => {
  const values: EventFormValues = {
    title: "Sync", description: "", date: "2026-03-02", startTime: "23:00", endTime: "00:30", type: "meeting", location: "",
    participants: ["u1", "u2"], employeeId: "u1", meetingFormat: "standup", projectId: "", taskId: "", subtaskId: "st",
  };

  it("puts an end at or before the start on the next day", () => {
    const { start, end } = eventMoments(values);
    expect([start.getDate(), start.getHours(), end.getDate(), end.getHours(), end.getMinutes()]).toEqual([2, 23, 3, 0, 30]);
    const back = eventMoments({ ...values, startTime: "10:30", endTime: "10:15" });
    expect([back.end.getDate(), back.end.getHours(), back.end.getMinutes()]).toEqual([3, 10, 15]);
  });

  it("is written for oneself without the right to edit events", () => {
    const body = eventBody({ ...values, employeeId: "" }, { userId: "u1", canEditEvents: false }, true);
    expect(body).toMatchObject({ organizer_id: "u1", user_id: "u1", attendee_ids: ["u2"], meeting_format: "standup" });
    expect(body).not.toHaveProperty("description");
    expect(body).not.toHaveProperty("location");
  });

  it("refuses an event for somebody else without the right", () => {
    expect(eventBody({ ...values, employeeId: "u2" }, { userId: "u1", canEditEvents: false }, true)).toBe("own-events-only");
  });

  it("sends project and task, never the subtask, and no user on an update", () => {
    const body = eventBody({ ...values, type: "task", employeeId: "u2", projectId: "p", taskId: "t" }, { userId: "u1", canEditEvents: true }, false);
    expect(body).toMatchObject({ organizer_id: "u2", project_id: "p", task_id: "t", attendee_ids: ["u1"] });
    expect(Object.keys(body as object)).not.toEqual(expect.arrayContaining(["subtask_id", "user_id", "meeting_format"]));
  });
});

describe("rewriting a shift's breaks", () => {
  const shift = band([lunch, { startHour: 15, startMinute: 0, endHour: 15, endMinute: 15, label: "Rest" }]);

  it("replaces the matching break and sums the lengths", () => {
    const out = rewriteShiftBreaks(shift, entry({ startHour: 12, startMinute: 0 }), { label: "Lunch", start_time: "12:00", duration_minutes: 45 });
    expect(out).toEqual({
      breaks: [{ start_time: "12:00", duration_minutes: 45, label: "Lunch" }, { start_time: "15:00", duration_minutes: 15, label: "Rest" }],
      break_duration_minutes: 60,
    });
  });

  it("appends when nothing matches and deletes the match", () => {
    expect(rewriteShiftBreaks(shift, entry({ startHour: 10 }), { label: "Break", start_time: "10:00", duration_minutes: 10 }).breaks).toHaveLength(3);
    expect(rewriteShiftBreaks(shift, entry({ startHour: 15 }), "delete")).toEqual({ breaks: [{ start_time: "12:00", duration_minutes: 30, label: "Lunch" }], break_duration_minutes: 30 });
  });

  it("takes the break at the entry's own place when two share a start", () => {
    const twins = band([lunch, { ...lunch, endMinute: 15, label: "Rest" }]);
    const out = rewriteShiftBreaks(twins, entry({ startHour: 12, sourceBreakIndex: 1 }), "delete");
    expect(out.breaks.map((b) => b.label)).toEqual(["Lunch"]);
  });
});

describe("rights in the event detail", () => {
  const meeting = entry({ employeeId: "boss", participants: ["u1"] });
  it.each([
    ["a guest", meeting, "u1", false, { own: false, mayChange: false, guest: true, plainGuest: true }],
    ["the organiser", meeting, "boss", false, { own: true, mayChange: true, guest: false, plainGuest: false }],
    ["a stranger", entry({ employeeId: "boss" }), "u1", false, { own: false, mayChange: false, guest: false, plainGuest: false }],
    ["a manager of the owner", entry({ employeeId: "boss" }), "u1", true, { own: false, mayChange: true, guest: false, plainGuest: false }],
    ["a guest on a break", entry({ employeeId: "boss", type: "break", participants: ["u1"] }), "u1", false, { own: false, mayChange: false, guest: true, plainGuest: false }],
  ])("%s", (_name, item, user, canEdit, rights) => {
    expect(detailRights(item, user, canEdit, () => canEdit)).toEqual(rights);
  });
});

describe("changing a repeating event", () => {
  const occurrence = "2026-03-09T09:00:00.000Z";
  const entryOf = { id: `ser@${occurrence}`, occurrenceStart: occurrence, rrule: "FREQ=WEEKLY;BYDAY=MO" };
  const weekly = { freq: "WEEKLY" as const, interval: 1, byDay: ["MO" as const], monthly: "date" as const, ends: "never" as const, until: "", count: 10 };
  const hour = 3_600_000;
  const newStart = new Date(Date.parse(occurrence) + hour);
  const newEnd = new Date(newStart.getTime() + hour);

  it("moves the whole series by as much as the occurrence moved and keeps an unedited rule", () => {
    const seriesStart = new Date("2026-03-02T09:00:00.000Z");
    const { seriesId, body } = repeatingEventPatch({ body: { title: "Sync" }, entry: entryOf, scope: "all", editedRule: weekly, newStart, newEnd, seriesStart, timeZone: "Europe/Sofia" });
    expect(seriesId).toBe("ser");
    expect(body).toEqual({ title: "Sync", scope: "all", occurrence_start: occurrence, start_date: "2026-03-02T10:00:00.000Z", end_date: "2026-03-02T11:00:00.000Z" });
  });

  it.each([
    ["a changed rule is sent for the following ones", "following", { ...weekly, interval: 2 }, { rrule: expect.stringContaining("INTERVAL=2"), tz: "UTC" }],
    ["a removed rule is sent as null", "following", undefined, null],
    ["one occurrence never carries a rule", "this", { ...weekly, interval: 2 }, "absent"],
  ] as const)("%s", (_name, scope, editedRule, recurrence) => {
    const { body } = repeatingEventPatch({ body: {}, entry: entryOf, scope, editedRule, newStart, newEnd, timeZone: "UTC" });
    if (recurrence === "absent") expect(body).not.toHaveProperty("recurrence");
    else expect(body.recurrence).toEqual(recurrence);
  });
});
