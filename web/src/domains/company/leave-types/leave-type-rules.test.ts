import { describe, expect, it } from "vitest";

import {
  addPayTier,
  groupLeaveTypes,
  leaveTypeBody,
  leaveTypeDraft,
  leaveTypeProblem,
  payTierSummary,
  removePayTier,
  typePayTier,
  type LeavePayTier,
} from "./leave-type-rules";

const open = (from: number, rate = 100): LeavePayTier => ({ from_day: from, to_day: null, pay_rate: rate });
const closed = (from: number, to: number, rate = 100): LeavePayTier => ({ from_day: from, to_day: to, pay_rate: rate });

describe("adding a pay tier", () => {
  const cases: Array<[string, LeavePayTier[], LeavePayTier[]]> = [
    ["splits the single default tier", [open(1)], [closed(1, 1), open(2)]],
    ["closes an open last tier after its first day", [closed(1, 3), open(4, 80)], [closed(1, 3), closed(4, 4, 80), open(5)]],
    ["starts after a closed last tier", [closed(1, 10, 90)], [closed(1, 10, 90), open(11)]],
    ["gives the default tier to an empty list", [], [open(1)]],
  ];
  it.each(cases)("%s", (_name, tiers, expected) => {
    expect(addPayTier(tiers)).toEqual(expected);
  });
});

describe("editing pay tiers", () => {
  it("removes a tier but never the last one", () => {
    expect(removePayTier([closed(1, 3), open(4)], 0)).toEqual([open(4)]);
    expect(removePayTier([open(1)], 0)).toEqual([open(1)]);
  });

  const typed: Array<[Parameters<typeof typePayTier>[2], string, Partial<LeavePayTier>]> = [
    ["from_day", "5", { from_day: 5 }],
    ["from_day", "", { from_day: 1 }],
    ["from_day", "x", { from_day: 1 }],
    ["to_day", "", { to_day: null }],
    ["to_day", "9", { to_day: 9 }],
    ["pay_rate", "62.5", { pay_rate: 62.5 }],
    ["pay_rate", "", { pay_rate: 0 }],
  ];
  it.each(typed)("reads %s typed as %j", (field, text, change) => {
    expect(typePayTier([closed(2, 4, 80)], 0, field, text)).toEqual([{ ...closed(2, 4, 80), ...change }]);
  });
});

describe("the pay tier summary", () => {
  const cases: Array<[LeavePayTier[], string]> = [
    [[closed(1, 3), open(4, 80)], "Day1-3: 100%, Day4+: 80%"],
    [[open(1, 62.4)], "Day1+: 62%"],
    [[], ""],
  ];
  it.each(cases)("%j reads %s", (tiers, text) => {
    expect(payTierSummary(tiers, "Day")).toBe(text);
  });
});

describe("the leave type draft", () => {
  it("starts a new type paid with one full-pay tier", () => {
    const draft = leaveTypeDraft(null);
    expect(draft).toMatchObject({ category: "other", is_paid: true, requires_approval: true, pay_tiers: [open(1)], default_days_per_year: 0 });
  });

  it("copies a record's tiers and keeps them in the body while unpaid", () => {
    const draft = leaveTypeDraft({ name: "Sick", category: "sick", is_paid: false, pay_tiers: [{ from_day: 1, to_day: 3, pay_rate: 70 }] });
    expect(leaveTypeBody(draft)).toMatchObject({ name: "Sick", is_paid: false, pay_tiers: [closed(1, 3, 70)] });
  });

  it("gives a record without tiers the default tier and a palette colour", () => {
    const draft = leaveTypeDraft({ name: "Study", pay_tiers: [], color_hex: "#000001" });
    expect(draft.pay_tiers).toEqual([open(1)]);
    expect(draft.color_hex).toMatch(/^#[0-9A-F]{6}$/);
  });
});

describe("checks before saving a leave type", () => {
  const base = { ...leaveTypeDraft(null), name: "Annual" };
  const cases: Array<[string, Partial<typeof base>, ReturnType<typeof leaveTypeProblem>]> = [
    ["a blank name", { name: "  " }, "nameRequired"],
    ["sound tiers", { pay_tiers: [closed(1, 3), open(4, 80)] }, null],
    ["a tier ending before it starts", { pay_tiers: [closed(5, 3)] }, "tierToBeforeFrom"],
    ["overlapping tiers", { pay_tiers: [closed(1, 5), open(4)] }, "tiersOverlap"],
    ["an open tier followed by another", { pay_tiers: [open(1), closed(3, 4)] }, "tiersOverlap"],
    ["a rate above 100", { pay_tiers: [open(1, 150)] }, "tierRateRange"],
    ["a day 0", { pay_tiers: [open(0)] }, "tierDayInvalid"],
    ["broken tiers of an unpaid type", { is_paid: false, pay_tiers: [closed(5, 3)] }, null],
    ["a gap between tiers", { pay_tiers: [closed(1, 2), open(5)] }, null],
  ];
  it.each(cases)("%s", (_name, change, problem) => {
    expect(leaveTypeProblem({ ...base, ...change })).toBe(problem);
  });
});

describe("grouping leave types", () => {
  it("keeps the order of first members and files an empty category under other", () => {
    const types = [
      { id: "a", category: "sick" },
      { id: "b", category: "" },
      { id: "c", category: "sick" },
      { id: "d", category: "sabbatical" },
    ];
    expect(groupLeaveTypes(types).map((g) => [g.category, g.types.map((t) => t.id)])).toEqual([
      ["sick", ["a", "c"]],
      ["other", ["b"]],
      ["sabbatical", ["d"]],
    ]);
  });
});
