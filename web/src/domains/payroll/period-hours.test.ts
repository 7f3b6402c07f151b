import { describe, expect, it } from "vitest";

import { leaveHoursOf, shiftHoursOf } from "./period-hours";

// 2025-03-03 is a Monday, 2025-03-08 a Saturday.
describe("shiftHoursOf", () => {
  it.each([
    ["a weekday shift of 10 hours", [{ date: "2025-03-03", startTime: "08:00", endTime: "18:00" }], [], { regularHours: 8, overtimeRegularHours: 2 }],
    ["the same on a Saturday", [{ date: "2025-03-08", startTime: "08:00", endTime: "18:00" }], [], { weekendRegularHours: 8, overtimeWeekendHours: 2, regularHours: 0 }],
    ["two shifts of 5 hours on one weekday", [{ date: "2025-03-03", startTime: "06:00", endTime: "11:00" }, { date: "2025-03-03", startTime: "12:00", endTime: "17:00" }], [], { regularHours: 8, overtimeRegularHours: 2, nightHours: 0 }],
    ["22:00 to 06:00 without a template", [{ date: "2025-03-03", startTime: "22:00", endTime: "06:00" }], [], { regularHours: 8, nightHours: 8 }],
    ["a template 09:00-17:30 with a 30-minute break", [{ date: "2025-03-03", templateId: "t1" }], [{ id: "t1", startTime: "09:00", endTime: "17:30", break_duration_minutes: 30 }], { regularHours: 8, nightHours: 0 }],
    ["an overnight template with day times stays a day shift", [{ date: "2025-03-03", templateId: "t2" }], [{ id: "t2", start_time: "09:00", end_time: "17:00", is_overnight: true }], { regularHours: 8, overtimeRegularHours: 0 }],
    ["an overnight template crossing midnight", [{ date: "2025-03-03", templateId: "t3" }], [{ id: "t3", startTime: "20:00", endTime: "04:00", is_overnight: true }], { regularHours: 8, nightHours: 6 }],
    ["a shift without times is skipped", [{ date: "2025-03-03" }], [], { regularHours: 0 }],
  ])("%s", (_name, shifts, templates, want) => {
    expect(shiftHoursOf(shifts, templates)).toMatchObject(want);
  });
});

describe("leaveHoursOf", () => {
  const types = [
    { id: "lt-annual", code: "ANNUAL", is_paid: true },
    { id: "lt-unpaid", name: "Unpaid Leave", is_paid: false },
  ];
  it.each([
    ["Friday to Monday counts 2 days", [{ leave_type_id: "lt-annual", start_date: "2025-03-07", end_date: "2025-03-10" }], { paidLeaveHours: 16, unpaidLeaveHours: 0, days: { leave_annual: 2 } }],
    ["a leave begun before the period counts from its first day", [{ leave_type_id: "lt-annual", start_date: "2025-02-26", end_date: "2025-03-04" }], { paidLeaveHours: 16, days: { leave_annual: 2 } }],
    ["an unpaid type, keyed by its name", [{ leave_type_id: "lt-unpaid", start_date: "2025-03-03", end_date: "2025-03-04" }], { paidLeaveHours: 0, unpaidLeaveHours: 16, days: { leave_unpaid_leave: 2 } }],
    ["an unknown type counts as paid", [{ leave_type_id: "gone", start_date: "2025-03-03", end_date: "2025-03-03" }], { paidLeaveHours: 8, days: { leave_gone: 1 } }],
    ["a weekend-only leave is ignored", [{ leave_type_id: "lt-annual", start_date: "2025-03-08", end_date: "2025-03-09" }], { paidLeaveHours: 0, days: {} }],
  ])("%s", (_name, requests, want) => {
    expect(leaveHoursOf(requests, types, "2025-03-01", "2025-03-31")).toMatchObject(want);
  });
});
