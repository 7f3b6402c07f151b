import { describe, expect, it } from "vitest";

import type { DayRecords, DayStatusTexts } from "./day-status";
import { decideDayStatus } from "./day-status";

const TODAY = "2026-12-15";

const texts: DayStatusTexts = {
  offDay: "Off Day",
  shiftAssigned: "Shift assigned",
  paid: "Paid",
  unpaid: "Unpaid",
  // Only the sick-leave code has a translation here.
  leaveTypeLabel: (code, name) => (code === "SICK" ? "Sick leave" : name),
};

const none: DayRecords = { holidays: [], timeOff: [], leaveTypes: [], shifts: [], templates: [] };
const holiday = { _id: "h1", name: "Founders' Day", date: TODAY };
const vacation = { _id: "r1", status: "approved", leave_type_code: "VAC", requested_dates: [TODAY] };
const shift = { _id: "s1", employeeId: "e1", templateId: "tpl-day", date: TODAY, startTime: "09:00", endTime: "17:30" };
const dayTemplate = { _id: "tpl-day", name: "Day shift", breaks: [{ start_time: "12:30", duration_minutes: 30, label: "Lunch" }] };
const types = [
  { _id: "lt-vac", code: "VAC", name: "Vacation", is_paid: true },
  { _id: "lt-unp", code: "UNP", name: "Leave without pay", is_paid: false },
  { _id: "lt-paid", code: "PAIDX", name: "Paid time off", is_paid: true },
  { _id: "lt-sick", code: "SICK", name: "Sickness", is_paid: true },
];

describe("decideDayStatus", () => {
  it.each<[string, Partial<DayRecords>, unknown]>([
    ["a holiday beats leave and a shift", { holidays: [holiday], timeOff: [vacation], leaveTypes: types, shifts: [shift] }, { type: "holiday", label: "Founders' Day" }],
    ["an inactive holiday does not count", { holidays: [{ ...holiday, is_active: false }] }, { type: "off_day", label: "Off Day" }],
    ["a holiday on another day does not count", { holidays: [{ ...holiday, date: "2026-12-16" }, { _id: "h2", name: "Bad", date: "not a date" }] }, { type: "off_day", label: "Off Day" }],
    ["leave beats a shift; a paid type gets the Paid pill", { timeOff: [vacation], leaveTypes: types, shifts: [shift] }, { type: "leave", label: "Vacation", pill: "Paid", pillTone: "sage" }],
    ["leave by its date range", { timeOff: [{ _id: "r2", status: "approved", leave_type_id: "lt-unp", start_date: "2026-12-14T00:00:00", end_date: "2026-12-16T00:00:00" }], leaveTypes: types }, { type: "leave", label: "Leave without pay", pill: "Unpaid", pillTone: "muted" }],
    ["a range that ended yesterday is not leave", { timeOff: [{ _id: "r3", status: "approved", start_date: "2026-12-10", end_date: "2026-12-14" }] }, { type: "off_day", label: "Off Day" }],
    ["a request that is not approved is not leave", { timeOff: [{ ...vacation, status: "pending" }] }, { type: "off_day", label: "Off Day" }],
    ["a label that names pay shows no pill", { timeOff: [{ ...vacation, leave_type_code: "PAIDX" }], leaveTypes: types }, { type: "leave", label: "Paid time off" }],
    ["the request's own type name comes first", { timeOff: [{ ...vacation, leave_type_name: "Winter break" }], leaveTypes: types }, { type: "leave", label: "Winter break", pill: "Paid", pillTone: "sage" }],
    ["a translated code wins over the name", { timeOff: [{ ...vacation, leave_type_code: "SICK" }], leaveTypes: types }, { type: "leave", label: "Sick leave", pill: "Paid", pillTone: "sage" }],
    ["no type found: the request type, capitalised", { timeOff: [{ _id: "r4", status: "approved", request_type: "personal", requested_dates: [TODAY] }] }, { type: "leave", label: "Personal", pill: "Paid", pillTone: "sage" }],
    ["no request type: a vacation, found by its code", { timeOff: [{ _id: "r5", status: "approved", requested_dates: [TODAY] }], leaveTypes: [{ _id: "x", code: "VACATION", name: "Annual leave", is_paid: false }] }, { type: "leave", label: "Annual leave", pill: "Unpaid", pillTone: "muted" }],
    ["a Bulgarian label that names pay shows no pill", { timeOff: [{ ...vacation, leave_type_name: "Платен отпуск" }], leaveTypes: types }, { type: "leave", label: "Платен отпуск" }],
    ["a shift with its template's name and breaks", { shifts: [shift], templates: [dayTemplate] }, { type: "shift", label: "Day shift", detail: "09:00 - 17:30", shiftStart: "09:00", shiftEnd: "17:30", shiftBreaks: [{ start_time: "12:30", duration_minutes: 30, label: "Lunch" }] }],
    ["a shift takes missing times and the single break from its template", { shifts: [{ _id: "s2", templateId: "tpl-2" }], templates: [{ _id: "tpl-2", start_time: "22:00", end_time: "06:00", break_start_time: "02:00", break_duration_minutes: 20 }] }, { type: "shift", label: "Shift assigned", detail: "22:00 - 06:00", shiftStart: "22:00", shiftEnd: "06:00", shiftBreaks: [{ start_time: "02:00", duration_minutes: 20, label: "Break" }] }],
    ["a shift without template or times", { shifts: [{ _id: "s3" }] }, { type: "shift", label: "Shift assigned", detail: undefined, shiftStart: undefined, shiftEnd: undefined, shiftBreaks: [] }],
    ["listed breaks without a start are skipped", { shifts: [shift], templates: [{ ...dayTemplate, breaks: [{ duration_minutes: 15 }, { start_time: "15:00", duration_minutes: 10 }] }] }, { type: "shift", label: "Day shift", detail: "09:00 - 17:30", shiftStart: "09:00", shiftEnd: "17:30", shiftBreaks: [{ start_time: "15:00", duration_minutes: 10, label: "Break" }] }],
    ["nothing at all is an off day", {}, { type: "off_day", label: "Off Day" }],
  ])("%s", (_what, records, want) => {
    expect(decideDayStatus(TODAY, { ...none, ...records }, texts)).toEqual(want);
  });
});
