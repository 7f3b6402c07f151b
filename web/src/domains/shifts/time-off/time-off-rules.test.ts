import { describe, expect, it } from "vitest";

import type { ShiftView } from "../shift-views";
import { coveredShiftIds, dayRemoval, offeredLeaveTypes, pendingRows, requestTypeOf, shiftsToRemove, timeOffBody, type OfferedLeaveType } from "./time-off-rules";

const shift = (employee_id: string, date: string, more: Partial<ShiftView> = {}) => ({ id: `${employee_id}-${date}`, employee_id, date, status: "scheduled", ...more }) as ShiftView;

describe("leave types", () => {
  it.each([
    ["annual", "vacation"], ["VACATION", "vacation"], ["sick", "sick"], ["unpaid", "personal"], ["Paternity", "parental"],
    ["compassionate", "bereavement"], ["jury_duty", "other"], ["marriage", "other"], ["training", "other"], [undefined, "other"], ["", "other"],
  ])("category %s files %s", (category, want) => expect(requestTypeOf(category)).toBe(want));

  it("offers each active type with a code once, in the service's order", () => {
    const annual = { _id: "a", code: "ANNUAL", name: "Annual", category: "annual", is_paid: true, default_days_per_year: 20, color_hex: "#10b981" };
    const sick = { _id: "s", code: "SICK", name: "Sick" };
    const types = new Map<string, Record<string, unknown>>([
      ["s", sick], ["SICK", sick], ["a", annual], ["ANNUAL", annual],
      ["old", { _id: "old", code: "OLD", name: "Old", is_active: false }],
      ["nocode", { _id: "nocode", name: "Study", category: "study" }],
    ]);
    expect(offeredLeaveTypes(types)).toEqual([
      { code: "SICK", name: "Sick", category: "", color: "", isPaid: false, daysPerYear: 0 },
      { code: "ANNUAL", name: "Annual", category: "annual", color: "#10b981", isPaid: true, daysPerYear: 20 },
    ]);
  });
});

describe("the body of a new request", () => {
  const type: OfferedLeaveType = { code: "BEREAVE", name: "", category: "compassionate", color: "", isPaid: true, daysPerYear: 0 };
  const now = new Date("2026-03-01T10:00:00.000Z");
  it.each([
    ["a member's pending request", false, "", { status: "pending" }],
    ["a manager's approved record", true, "Funeral", { status: "approved", reason: "Funeral", approved_by: "boss", approval_date: "2026-03-01T10:00:00.000Z" }],
  ])("%s", (_name, autoApprove, reason, more) => {
    expect(timeOffBody({ employeeId: "ana", days: ["2026-03-04", "2026-03-02"], reason, type, autoApprove, userId: "boss", now })).toEqual({
      employee_id: "ana", requested_dates: ["2026-03-02", "2026-03-04"], request_type: "bereavement", leave_type_code: "BEREAVE", leave_type_name: "BEREAVE", ...more,
    });
  });
});

describe("shifts the leave covers", () => {
  it("takes the employee's own shifts on the days, not a night running into one, nor a cancelled one", () => {
    const shifts = [
      shift("ana", "2026-03-02"),
      shift("ana", "2026-03-03", { _isContinuation: true }),
      shift("ana", "2026-03-04", { status: "cancelled" }),
      shift("bo", "2026-03-02"),
      shift("ana", "2026-03-09"),
    ];
    expect(shiftsToRemove(shifts, "ana", ["2026-03-02", "2026-03-03", "2026-03-04"]).map((s) => s.id)).toEqual(["ana-2026-03-02"]);
  });

  it("reads the service's records the same way", () => {
    const records = [
      { id: "1", employeeId: "ana", date: "2026-03-02T00:00:00.000Z" },
      { id: "2", employeeId: "ana", date: "2026-03-03", status: "cancelled" },
      { _id: "3", employeeId: "ana", date: "2026-03-03" },
      { id: "4", employeeId: "bo", date: "2026-03-02" },
    ];
    expect(coveredShiftIds(records, "ana", ["2026-03-02", "2026-03-03"])).toEqual(["1", "3"]);
  });
});

describe("taking one day out of approved leave", () => {
  const approved = [
    { _id: "one", employee_id: "ana", requested_dates: ["2026-03-02"] },
    { id: "three", employee_id: "ana", requested_dates: ["2026-03-05", "2026-03-06", "2026-03-07"] },
    { employee_id: "bo", requested_dates: ["2026-03-02"] },
  ];
  it.each([
    ["the only day deletes the request", "ana", "2026-03-02", { kind: "delete", id: "one" }],
    ["a middle day keeps the others", "ana", "2026-03-06", { kind: "update", id: "three", requested_dates: ["2026-03-05", "2026-03-07"] }],
    ["a day of no request", "ana", "2026-03-03", null],
    ["a request without an id", "bo", "2026-03-02", null],
  ])("%s", (_name, employee, day, want) => expect(dayRemoval(approved, employee, day)).toEqual(want));
});

describe("pending rows", () => {
  const pending = [
    { _id: "p1", employee_id: "ana", requested_dates: ["2026-07-03", "2026-07-01"], leave_type_code: "CUSTOM", leave_type_name: "Training", reason: "Course" },
    { _id: "p2", employee_id: "me", requested_dates: ["2026-07-02"], leave_type_name: "Own" },
    { _id: "p3", employee_id: "bo", requested_dates: ["2026-07-09"], leave_type_name: "Sick" },
    { _id: "p4", employee_id: "far", requested_dates: ["2026-07-09"] },
    { _id: "p5", employee_id: "bo", start_date: "2026-07-30", end_date: "2026-08-02", leave_type_code: "VACATION" },
  ];
  const names = (id: string) => ({ ana: "Ana" })[id] ?? "";

  it("shows a range and a count, the name or else the id, never the user's own request nor one out of reach", () => {
    expect(pendingRows(pending, new Set(["ana", "bo", "me"]), "me", names).map(({ id, name, type, days, count, reason }) => ({ id, name, type, days, count, reason }))).toEqual([
      { id: "p1", name: "Ana", type: "Training", days: "2026-07-01 – 2026-07-03", count: 2, reason: "Course" },
      { id: "p3", name: "bo", type: "Sick", days: "2026-07-09", count: 1, reason: "" },
      { id: "p5", name: "bo", type: "VACATION", days: "2026-07-30 – 2026-08-02", count: 4, reason: "" },
    ]);
    expect(pendingRows(pending, null, "me", names).map((r) => r.id)).toEqual(["p1", "p3", "p4", "p5"]);
  });
});
