import { describe, expect, it } from "vitest";

import type { BudgetPhase, ResourceLine } from "./budget-record";
import { resourceLineFromDraft, withEstimatedCost, withPhases, withResourceLines, withSummary, type BudgetChange } from "./budget-writes";

// Parts no editor owns must travel through every write unchanged.
const UNOWNED = {
  contract_terms: { contract_value: 900, payment_terms: "Net 30 days" },
  expense_categories: [{ name: "Travel" }],
  profit_analysis: null,
  basic: { amount: 5000, currency: "EUR" },
};
const STORED = {
  ...UNOWNED,
  overall: { estimated_cost: 1000, estimated_hours: 20, actual_cost: 5, currency: "EUR" },
  billing: { hourly_rate: 50, invoice_frequency: "milestone", currency: "EUR" },
  by_resource: [{ role: "Dev", quantity: 1, rate: 50, estimated_hours: 20 }],
  by_phase: [{ id: "x", phase_name: "Old", estimated_cost: 1000 }],
};

const line = (role: string, quantity: number, rate: number, hours: number): ResourceLine => ({
  role,
  quantity,
  rate,
  currency: "EUR",
  estimated_hours: hours,
  estimated_cost: rate * hours,
  actual_hours: 1,
  actual_cost: rate,
});

const phase = (over: Partial<BudgetPhase>): BudgetPhase => ({
  id: "p",
  phase_name: "Build",
  start_date: "",
  end_date: "",
  budget_type: "fixed",
  estimated_cost: 0,
  actual_cost: 0,
  currency: "EUR",
  ...over,
});

describe("budget writes", () => {
  it.each<[string, BudgetChange, Record<string, unknown>]>([
    [
      "summary with a new cost drops the manual rate",
      withSummary(2000, 30),
      {
        overall: { estimated_cost: 2000, estimated_hours: 30, actual_cost: 5, currency: "EUR" },
        billing: { hourly_rate: 0, invoice_frequency: "milestone", currency: "EUR" },
      },
    ],
    ["summary with the same cost keeps the rate", withSummary(1000, 40), { overall: { estimated_cost: 1000, estimated_hours: 40, actual_cost: 5, currency: "EUR" } }],
    [
      "resource lines set the totals and the currency",
      withResourceLines([line("Dev", 2, 80, 100), line("QA", 1, 40, 10)], "USD"),
      {
        by_resource: [line("Dev", 2, 80, 100), line("QA", 1, 40, 10)],
        overall: { estimated_cost: 8400, estimated_hours: 110, actual_cost: 5, currency: "USD" },
      },
    ],
    [
      "phases with seat hours set the hours budget",
      withPhases(
        [phase({ id: "a", estimated_cost: 500 }), phase({ id: "b", budget_type: "resource", estimated_cost: 3200, resources: [{ role: "Dev", rate: 40, hours: 20, quantity: 2, currency: "EUR" }] })],
        "EUR",
      ),
      {
        by_phase: [phase({ id: "a", estimated_cost: 500 }), phase({ id: "b", budget_type: "resource", estimated_cost: 3200, resources: [{ role: "Dev", rate: 40, hours: 20, quantity: 2, currency: "EUR" }] })],
        overall: { estimated_cost: 3700, estimated_hours: 40, actual_cost: 5, currency: "EUR" },
      },
    ],
    [
      "fixed phases only keep the hours budget",
      withPhases([phase({ id: "a", estimated_cost: 700 })], "EUR"),
      { by_phase: [phase({ id: "a", estimated_cost: 700 })], overall: { estimated_cost: 700, estimated_hours: 20, actual_cost: 5, currency: "EUR" } },
    ],
    ["proposed budget sets only the estimate", withEstimatedCost(5000), { overall: { estimated_cost: 5000, estimated_hours: 20, actual_cost: 5, currency: "EUR" } }],
  ])("%s", (_name, change, replaced) => {
    expect(change(structuredClone(STORED))).toEqual({ ...STORED, ...replaced });
  });

  it("does not change the record it was given", () => {
    const stored = structuredClone(STORED);
    withSummary(1, 1)(stored);
    withPhases([], "EUR")(stored);
    expect(stored).toEqual(STORED);
  });

  it("starts a record for a project that had none", () => {
    expect(withSummary(300, 6)({})).toEqual({ overall: { estimated_cost: 300, estimated_hours: 6 } });
    expect(withPhases([], "GBP")({})).toEqual({ by_phase: [], overall: { estimated_cost: 0, estimated_hours: 0, currency: "GBP" } });
  });

  it("gives every phase without an id one, and keeps the others", () => {
    const next = withPhases([phase({ id: "" }), phase({ id: "keep" })], "EUR")({});
    const ids = (next.by_phase as BudgetPhase[]).map((p) => p.id);
    expect(ids[0]).toMatch(/\S{8,}/);
    expect(ids[1]).toBe("keep");
  });

  it.each<[string, ResourceLine | undefined, ResourceLine]>([
    ["a new line", undefined, { role: "Dev", quantity: 3, rate: 60, currency: "BGN", estimated_hours: 99, estimated_cost: 5940, actual_hours: 0, actual_cost: 0 }],
    ["an edited line carries its actuals", { ...line("Old", 3, 10, 100), currency: "USD" }, { role: "Dev", quantity: 3, rate: 60, currency: "USD", estimated_hours: 99, estimated_cost: 5940, actual_hours: 1, actual_cost: 10 }],
  ])("line from a row draft: %s", (_name, stored, expected) => {
    expect(resourceLineFromDraft({ role: "  Dev ", quantity: 3, rate: 60, hours: 33 }, stored, "BGN")).toEqual(expected);
  });
});
