import { describe, expect, it } from "vitest";

import { buildLeaveTypeMap, type LeaveBalanceEntry, type LeaveDay } from "../page-records";
import { approvedLeaveDays, leaveCards, newLeaveBalance } from "./leave-balances";

const types = buildLeaveTypeMap([
  { _id: "lt-annual", code: "ANNUAL", name: "Annual leave", is_paid: true, default_days_per_year: 20, color_hex: "#5AA29A" },
  { _id: "lt-sick", code: "SICK", name: "Sick leave", is_paid: true, default_days_per_year: 0 },
  { _id: "lt-parental", code: "PARENTAL", name: "Parental leave", is_paid: false, default_days_per_year: 90, is_active: false },
  { _id: "lt-study", code: "STUDY", name: "Study leave", default_days_per_year: 5 },
]);
const balance = (code: string, name: string, total: number, more: Partial<LeaveBalanceEntry> = {}): LeaveBalanceEntry => ({
  leave_type_code: code, leave_type_name: name, total_days: total, used_days: 0, pending_days: 0, carried_over_days: 0, ...more,
});
const leave = (name: string, pending = false): LeaveDay => ({ requestType: "vacation", leaveTypeName: name, leaveTypeCode: "", color: "#10b981", pending });
const daysOf = (name: string, count: number, from = 1) => new Map(Array.from({ length: count }, (_, i) => [`2026-03-${String(from + i).padStart(2, "0")}`, leave(name)]));

describe("leave cards", () => {
  it.each([
    ["20 annual days, 5 approved loaded", balance("ANNUAL", "Annual leave", 20, { used_days: 1 }), daysOf("Annual leave", 5), { used: 5, left: 15, percent: 25 }],
    ["sick leave of 0 days, 2 approved", balance("SICK", "Sick leave", 0), daysOf("Sick leave", 2), { used: 2, left: 0, percent: 0 }],
    ["22 used of 20", balance("ANNUAL", "Annual leave", 20), daysOf("Annual leave", 22), { used: 22, left: 0, percent: 100 }],
    ["no approved day of the type: the record's own count", balance("ANNUAL", "Annual leave", 20, { used_days: 3 }), daysOf("Sick leave", 2), { used: 3, left: 17, percent: 15 }],
    ["pending days do not count as used", balance("ANNUAL", "Annual leave", 20, { used_days: 0 }), new Map([["2026-03-02", leave("Annual leave", true)]]), { used: 0, left: 20 }],
  ])("%s", (_name, entry, days, want) => {
    expect(leaveCards({ docId: "d", balances: [entry] }, days, types)[0]).toMatchObject(want);
  });

  it("takes colour and paid flag from the type of the balance's code", () => {
    const [annual, other] = leaveCards({ docId: "d", balances: [balance("ANNUAL", "Annual leave", 20), balance("UNKNOWN", "Other", 3)] }, undefined, types);
    expect([annual?.color, annual?.paid, other?.color, other?.paid]).toEqual(["#5AA29A", true, "#10b981", false]);
  });

  it.each([
    ["annual before a larger sick balance, emphasised", [balance("SICK", "Sick", 30), balance("ANNUAL", "Annual", 20)], ["ANNUAL", "SICK"], [true, false]],
    ["vacation counts as annual, in any case", [balance("SICK", "Sick", 30), balance("vacation", "Vacation", 10)], ["vacation", "SICK"], [true, false]],
    ["no annual one: the largest first, none emphasised", [balance("SICK", "Sick", 30), balance("PARENTAL", "Parental", 90)], ["PARENTAL", "SICK"], [false, false]],
  ])("%s", (_name, balances, order, emphasised) => {
    const cards = leaveCards({ docId: "d", balances }, undefined, types);
    expect([cards.map((c) => c.code), cards.map((c) => c.emphasised)]).toEqual([order, emphasised]);
  });

  it("lists the approved days in day order, pending ones left out", () => {
    const days = new Map([["2026-03-10", leave("Annual leave")], ["2026-02-27", leave("Sick leave")], ["2026-03-01", leave("Annual leave", true)]]);
    expect(approvedLeaveDays(days).map((d) => d.day)).toEqual(["2026-02-27", "2026-03-10"]);
  });
});

describe("a new year record", () => {
  it("holds each active type with a yearly allowance once, at zero use", () => {
    expect(newLeaveBalance("emp-1", 2026, types)).toEqual({
      employee_id: "emp-1",
      year: 2026,
      balances: [
        { leave_type_code: "ANNUAL", leave_type_name: "Annual leave", total_days: 20, used_days: 0, pending_days: 0, carried_over_days: 0 },
        { leave_type_code: "STUDY", leave_type_name: "Study leave", total_days: 5, used_days: 0, pending_days: 0, carried_over_days: 0 },
      ],
    });
  });

  it("is not made when no type has a yearly allowance", () => {
    expect(newLeaveBalance("emp-1", 2026, buildLeaveTypeMap([{ _id: "x", code: "SICK", name: "Sick", default_days_per_year: 0 }]))).toBeNull();
  });
});
