import { describe, expect, it } from "vitest";

import type { BudgetPhase, BudgetRecord, ResourceLine } from "./budget-record";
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

// The resource phase the phase cases share: two developers for 20 hours
// each at 40 an hour. A fresh copy each call, so no case reads another's.
const seatedPhase = () => phase({ id: "b", budget_type: "resource", estimated_cost: 3200, resources: [{ role: "Dev", rate: 40, hours: 20, quantity: 2, currency: "EUR" }] });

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
      "phases replacing the ones the cost was the sum of set the cost",
      withPhases([phase({ id: "a", estimated_cost: 500 }), seatedPhase()], "EUR"),
      {
        by_phase: [phase({ id: "a", estimated_cost: 500 }), seatedPhase()],
        overall: { estimated_cost: 3700, estimated_hours: 60, actual_cost: 5, currency: "EUR" },
      },
    ],
    [
      "phases with seat hours move the hours budget by theirs",
      withPhases([phase({ id: "x", estimated_cost: 1000 }), seatedPhase()], "EUR"),
      {
        by_phase: [phase({ id: "x", estimated_cost: 1000 }), seatedPhase()],
        overall: { estimated_cost: 4200, estimated_hours: 60, actual_cost: 5, currency: "EUR" },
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

  // What an edit of a list leaves the project's totals at: the sums of the
  // new list, plus whatever the stored total held beyond the old list's sum.
  const designer = (rate: number, hours: number): ResourceLine => ({ ...line("Designer", 1, rate, hours), actual_hours: 0, actual_cost: 0 });
  const totals = (cost: number, hours: number) => ({ estimated_cost: cost, estimated_hours: hours, currency: "GBP" });
  it.each<[string, BudgetRecord, BudgetChange, { estimated_cost: number; estimated_hours: number }]>([
    [
      "a rate edit of a line without hours keeps a total the lines do not explain",
      { overall: totals(96000, 1200), by_resource: [{ role: "Designer", rate: 70, actual_hours: 0 }, { role: "Developer", rate: 90 }] },
      withResourceLines([{ ...designer(75, 0), currency: "GBP" }, { ...line("Developer", 1, 90, 0), actual_hours: 0, actual_cost: 0, currency: "GBP" }], "GBP"),
      totals(96000, 1200),
    ],
    [
      "a line's growth moves a total above the lines by that much",
      { overall: totals(96000, 1200), by_resource: [designer(70, 36)] },
      withResourceLines([designer(70, 46)], "GBP"),
      totals(96700, 1210),
    ],
    ["a total not priced yet becomes the lines' sum", { overall: totals(0, 0), by_resource: [designer(70, 36)] }, withResourceLines([designer(75, 36)], "GBP"), totals(2700, 36)],
    ["a total behind the lines becomes their sum", { overall: totals(100, 1), by_resource: [designer(70, 36)] }, withResourceLines([designer(70, 40)], "GBP"), totals(2800, 40)],
    [
      "the first phase of an unbroken budget adds to it",
      { overall: totals(3500, 0) },
      withPhases([phase({ id: "a", estimated_cost: 1000, currency: "GBP" })], "GBP"),
      totals(4500, 0),
    ],
    [
      "giving the stored phases ids leaves the totals as they were",
      { overall: totals(5000, 80), by_phase: [{ phase_name: "Build", estimated_cost: 3000 }] },
      withPhases([phase({ id: "", estimated_cost: 3000, currency: "GBP" })], "GBP"),
      totals(5000, 80),
    ],
    [
      "a resource phase's extra seat hours add to the hours budget",
      { overall: totals(4000, 100), by_phase: [phase({ id: "a", budget_type: "resource", estimated_cost: 4000, resources: [{ role: "Dev", rate: 40, hours: 50, quantity: 2, currency: "GBP" }] })] },
      withPhases([phase({ id: "a", budget_type: "resource", estimated_cost: 4800, resources: [{ role: "Dev", rate: 40, hours: 60, quantity: 2, currency: "GBP" }] })], "GBP"),
      totals(4800, 120),
    ],
  ])("totals: %s", (_name, stored, change, expected) => {
    const { overall } = change(structuredClone(stored));
    expect(overall).toMatchObject(expected);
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
