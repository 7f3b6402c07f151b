import { describe, expect, it } from "vitest";

import { EMPTY_RESOURCE_TM, type PhaseBillingRow, type ResourceTM } from "./invoice-figures";
import {
  generationRequest,
  initialMilestoneMode,
  initialPhasedMode,
  initialResourceMode,
  milestoneAllowance,
  phasedAllowance,
  resourceAllowance,
  type InvoiceMode,
} from "./invoice-allowances";

const milestones = (billed: number, unbilled: number) => [
  ...Array.from({ length: billed }, (_, i) => ({ id: `b${i}`, title: `Billed ${i}`, isBilled: true })),
  ...Array.from({ length: unbilled }, (_, i) => ({ id: `u${i}`, title: `Open ${i}`, isBilled: false })),
];

describe("milestoneAllowance", () => {
  type Case = [string, { mode: InvoiceMode; cost: number; billed: number; list: ReturnType<typeof milestones>; supported: boolean; ticked: string[] }, Record<string, unknown>];
  it.each<Case>([
    [
      "nothing billed, single preselected",
      { mode: "whole", cost: 10000, billed: 0, list: milestones(0, 4), supported: true, ticked: ["u0", "u1", "u2", "u3"] },
      { singleAllowed: true, perItemAllowed: true, remaining: 10000, share: 2500, canCreate: true, budgetExhausted: false },
    ],
    [
      "all four ticked",
      { mode: "milestones", cost: 10000, billed: 0, list: milestones(0, 4), supported: true, ticked: ["u0", "u1", "u2", "u3"] },
      { share: 2500, thisBatch: 10000, heldBack: 0, heldBackCount: 0, canCreate: true },
    ],
    [
      "one unticked is held back",
      { mode: "milestones", cost: 10000, billed: 0, list: milestones(0, 4), supported: true, ticked: ["u0", "u1", "u2"] },
      { thisBatch: 7500, heldBack: 2500, heldBackCount: 1, canCreate: true },
    ],
    [
      "one billed of four",
      { mode: "milestones", cost: 10000, billed: 2500, list: milestones(1, 3), supported: true, ticked: ["b0", "u0", "u1", "u2"] },
      { singleAllowed: false, remaining: 7500, share: 2500, thisBatch: 7500, canCreate: true },
    ],
    [
      "budget exhausted",
      { mode: "milestones", cost: 5000, billed: 6000, list: milestones(2, 1), supported: true, ticked: ["u0"] },
      { singleAllowed: false, perItemAllowed: true, remaining: 0, share: 0, budgetExhausted: true, canCreate: false },
    ],
    [
      "nothing ticked",
      { mode: "milestones", cost: 900, billed: 0, list: milestones(0, 3), supported: true, ticked: [] },
      { share: 300, thisBatch: 0, heldBack: 900, canCreate: false },
    ],
    [
      "share rounded to cents",
      { mode: "milestones", cost: 1000, billed: 0, list: milestones(0, 3), supported: true, ticked: ["u0", "u1"] },
      { share: 333.33, thisBatch: 666.66, heldBack: 333.33 },
    ],
    [
      "not supported: single only",
      { mode: "whole", cost: 1000, billed: 0, list: milestones(1, 1), supported: false, ticked: [] },
      { singleAllowed: true, perItemAllowed: false, canCreate: true },
    ],
    [
      "all billed: neither way",
      { mode: "milestones", cost: 1000, billed: 1000, list: milestones(2, 0), supported: true, ticked: [] },
      { singleAllowed: false, perItemAllowed: false, share: 0, budgetExhausted: false, canCreate: false },
    ],
  ])("%s", (_name, c, expected) => {
    const result = milestoneAllowance({
      mode: c.mode,
      estimatedCost: c.cost,
      alreadyBilledSubtotal: c.billed,
      milestones: c.list,
      supported: c.supported,
      ticked: new Set(c.ticked),
    });
    expect(result).toMatchObject(expected);
  });

  it("opens in single mode while allowed, else per milestone", () => {
    expect([initialMilestoneMode(true), initialMilestoneMode(false)]).toEqual(["whole", "milestones"]);
  });
});

describe("resourceAllowance", () => {
  const tm = (delta: number, billable: number): ResourceTM => ({
    rows: [{ role: "Dev", rate: 100, actualHours: 10, billedHours: 10 - delta, deltaHours: delta, billableNow: billable }],
    totalActualCost: 1000,
    totalBilledSubtotal: (10 - delta) * 100,
    totalBillableNow: billable,
  });
  it.each<[string, ResourceTM, boolean, boolean, number, Record<string, unknown>, InvoiceMode]>([
    ["fresh project", tm(10, 1000), false, false, 5000, { tmAllowed: true, singleAllowed: true }, "tm_actuals"],
    ["single invoice issued", tm(10, 1000), true, false, 5000, { tmAllowed: false, singleAllowed: false }, "tm_actuals"],
    ["all hours billed", tm(0, 0), false, true, 5000, { tmAllowed: false, singleAllowed: false, somethingToBill: false }, "tm_actuals"],
    ["no roles", EMPTY_RESOURCE_TM, false, false, 5000, { tmAllowed: false, singleAllowed: true }, "whole"],
    ["hours at rate 0 are nothing to bill", tm(5, 0), false, false, 0, { tmAllowed: false, singleAllowed: true, toBill: tm(5, 0).rows }, "whole"],
  ])("%s", (_name, resourceTM, whole, tmInvoice, cost, expected, initial) => {
    const input = { resourceTM, hasWholeInvoice: whole, hasTMInvoice: tmInvoice, estimatedCost: cost };
    const tmMode = resourceAllowance({ ...input, mode: "tm_actuals" });
    expect(tmMode).toMatchObject(expected);
    expect(tmMode.canCreate).toBe(tmMode.tmAllowed);
    expect(resourceAllowance({ ...input, mode: "whole" }).canCreate).toBe(tmMode.singleAllowed && cost > 0);
    expect(initialResourceMode(tmMode.tmAllowed, tmMode.singleAllowed)).toBe(initial);
  });
});

describe("phasedAllowance", () => {
  const row = (id: string, amount: number, billedAmount: number, delta = Math.max(0, amount - billedAmount)): PhaseBillingRow => ({
    id,
    title: id,
    amount,
    billedAmount,
    delta,
    isBilled: delta <= 0 && billedAmount > 0,
  });

  it("lists a repriced phase as a top-up and closes the single invoice", () => {
    const phases = [row("design", 3500, 3000), row("build", 6000, 0), row("launch", 1000, 1000)];
    const result = phasedAllowance({ mode: "phases", estimatedCost: 10500, phases, supported: true, ticked: new Set(["design", "build"]) });
    expect(result.lines.map((l) => [l.id, l.toBill, l.isTopUp])).toEqual([
      ["design", 500, true],
      ["build", 6000, false],
      ["launch", 0, false],
    ]);
    expect(result).toMatchObject({ billedTotal: 4000, remaining: 6500, singleAllowed: false, perItemAllowed: true, thisBatch: 6500, heldBack: 0, canCreate: true });
  });

  it.each<[string, { mode: InvoiceMode; cost: number; phases: PhaseBillingRow[]; supported: boolean; ticked: string[] }, Record<string, unknown>]>([
    ["nothing billed yet", { mode: "whole", cost: 9000, phases: [row("a", 4000, 0), row("b", 5000, 0)], supported: true, ticked: [] }, { singleAllowed: true, canCreate: true }],
    ["single without a cost", { mode: "whole", cost: 0, phases: [row("a", 0, 0)], supported: true, ticked: [] }, { singleAllowed: true, canCreate: false, perItemAllowed: false }],
    ["one held back", { mode: "phases", cost: 9000, phases: [row("a", 4000, 0), row("b", 5000, 0)], supported: true, ticked: ["a"] }, { thisBatch: 4000, heldBack: 5000, heldBackCount: 1, canCreate: true }],
    ["a billed phase cannot be ticked", { mode: "phases", cost: 4000, phases: [row("a", 4000, 4000)], supported: true, ticked: ["a"] }, { perItemAllowed: false, selected: [], canCreate: false }],
    ["negative delta counts as nothing", { mode: "phases", cost: 100, phases: [row("a", 100, 0, -5)], supported: true, ticked: ["a"] }, { perItemAllowed: false, canCreate: false }],
    ["not supported", { mode: "whole", cost: 100, phases: [row("a", 100, 50)], supported: false, ticked: [] }, { singleAllowed: true, perItemAllowed: false, canCreate: true }],
  ])("%s", (_name, c, expected) => {
    const result = phasedAllowance({ mode: c.mode, estimatedCost: c.cost, phases: c.phases, supported: c.supported, ticked: new Set(c.ticked) });
    expect(result).toMatchObject(expected);
  });

  it("opens per phase while allowed, else single", () => {
    expect([initialPhasedMode(true), initialPhasedMode(false)]).toEqual(["phases", "whole"]);
  });
});

describe("generationRequest", () => {
  it.each<[InvoiceMode, string[], unknown]>([
    ["whole", ["x"], { mode: "whole" }],
    ["milestones", ["m1", "m2"], { mode: "milestones", milestoneIds: ["m1", "m2"] }],
    ["tm_actuals", [], { mode: "tm_actuals" }],
    ["phases", ["p1"], { mode: "phases", phaseIds: ["p1"] }],
  ])("%s", (mode, ids, expected) => {
    expect(generationRequest(mode, ids)).toEqual(expected);
  });
});
