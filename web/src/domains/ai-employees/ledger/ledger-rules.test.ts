import { describe, expect, it } from "vitest";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { formatEuroCents } from "../tiers";
import { ledgerFigures, ledgerTotals, meterPercent, modelRows, monthChoices, monthKey, raiseCapEntry } from "./ledger-rules";

const record = (ai: AiEmployee["ai"]): AiEmployee => ({ id: "ai-1", name: "Vega", ai });

describe("ledgerTotals", () => {
  it("reads missing and unreadable figures as 0", () => {
    expect(ledgerTotals({ totals: { cost_cents_list: "12", tokens: { m: { input: 5 }, n: null } } })).toEqual({
      costCents: 0,
      activeSeconds: 0,
      tokens: [["m", { input: 5, cached_input: 0, output: 0 }], ["n", { input: 0, cached_input: 0, output: 0 }]],
      computeSeconds: 0,
      steps: 0,
    });
    expect(ledgerTotals(undefined).tokens).toEqual([]);
  });
});

describe("ledgerFigures", () => {
  const totals = (activeSeconds: number, costCents: number) => ({ ...ledgerTotals(undefined), activeSeconds, costCents });
  it.each([
    // name, active seconds, cost, ai sub-record, expected subset
    ["within the allowance", 36_000, 10_000, { included_active_hours: 40, monthly_cap_cents: 64_900 }, { overageHours: 0, hoursPercent: 25, remainingCents: 54_900, capReached: false }],
    ["no allowance: all overage, measured against 1 h", 1800, 0, { monthly_cap_cents: 100 }, { includedHours: 0, overageHours: 0.5, hoursPercent: 50 }],
    ["a cap of 0 is reached with no cost", 0, 0, { monthly_cap_cents: 0 }, { capVisible: true, capReached: true, costPercent: 0, remainingCents: 0 }],
    ["cost over the cap", 0, 70_000, { monthly_cap_cents: 64_900 }, { capReached: true, costPercent: 100, remainingCents: 0 }],
    ["a hidden cap", 0, 5_000, { included_active_hours: 40 }, { capVisible: false, capReached: false, remainingCents: 0, costCents: 5_000 }],
  ] as const)("%s", (_name, seconds, cost, ai, expected) => {
    expect(ledgerFigures(totals(seconds, cost), record({ ...ai }))).toMatchObject(expected);
  });

  it("tests the overage unrounded: a hair over the allowance is overage", () => {
    const figures = ledgerFigures(totals(144_144, 0), record({ included_active_hours: 40 }));
    expect([figures.usedHours.toFixed(1), figures.overageHours > 0, figures.overageHours.toFixed(1), figures.hoursPercent]).toEqual(["40.0", true, "0.0", 100]);
  });

  it("keeps a meter between 0 and 100", () => {
    expect([meterPercent(-5, 10), meterPercent(5, 10), meterPercent(50, 10), meterPercent(5, 0)]).toEqual([0, 50, 100, 0]);
  });

  it.each([
    [64_900, "€649.00"],
    [123_456_789, "€1,234,567.89"],
    [1249.6, "€12.50"],
    [0, "€0.00"],
  ])("%d cents show as %s", (cents, text) => {
    expect(formatEuroCents(cents)).toBe(text);
  });
});

describe("modelRows", () => {
  it("puts text models first, each part by input plus output, keeping ties in the service's order", () => {
    const counts = (input: number, output: number) => ({ input, cached_input: 1, output });
    const rows = modelRows([
      ["fal:flux", counts(0, 2_500_000)],
      ["small", counts(10, 10)],
      ["big", counts(900, 100)],
      ["tie", counts(15, 5)],
      ["fal:tiny", counts(0, 400_000)],
    ]);
    expect(rows.map((row) => [row.model, row.image])).toEqual([["big", false], ["small", false], ["tie", false], ["fal:flux", true], ["fal:tiny", true]]);
    expect(rows[3]?.megapixels).toBe(3);
    expect(rows[4]?.megapixels).toBe(0);
  });
});

describe("month choices", () => {
  it("lists this month and the 11 before it, newest first, across a year", () => {
    const keys = monthChoices(new Date(2026, 1, 28, 23, 59)).map(monthKey);
    expect(keys).toHaveLength(12);
    expect(keys.slice(0, 3)).toEqual(["2026-02", "2026-01", "2025-12"]);
    expect(keys.at(-1)).toBe("2025-03");
  });

  it("takes the local month at its first minute", () => {
    expect(monthKey(monthChoices(new Date(2026, 2, 1, 0, 0))[0] as Date)).toBe("2026-03");
  });
});

describe("raiseCapEntry", () => {
  it.each([
    ["above the cap with a reason", "700", "Launch", 64_900, 70_000, true],
    ["12.5 euros is 1250 cents", "12.5", "x", 1000, 1250, true],
    ["the current cap", "649", "Launch", 64_900, 64_900, false],
    ["lower", "600", "Launch", 64_900, 60_000, false],
    ["a blank reason", "700", "   ", 64_900, 70_000, false],
    ["an empty entry", "", "Launch", 0, Number.NaN, false],
    ["not a number", "abc", "Launch", 0, Number.NaN, false],
    ["infinite", "1e400", "Launch", 0, Number.POSITIVE_INFINITY, false],
  ])("%s", (_name, euros, reason, current, cents, valid) => {
    const entry = raiseCapEntry(euros, reason, current);
    expect([entry.newCapCents, entry.valid]).toEqual([cents, valid]);
  });

  it("trims the reason it sends", () => {
    expect(raiseCapEntry("10", "  More campaigns \n", 0).reason).toBe("More campaigns");
  });
});
