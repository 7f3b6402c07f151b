import { describe, expect, it } from "vitest";

import type { BudgetPhase } from "./budget-record";
import { billedMilestones, billedPhases, invoiceKind, phaseBillingStates, projectInvoices, showsDivergence, type BillingInvoice } from "./invoice-facts";

const fixed = (id: string, cost: number): BudgetPhase => ({
  id,
  phase_name: id,
  start_date: "",
  end_date: "",
  budget_type: "fixed",
  estimated_cost: cost,
  actual_cost: 0,
  currency: "EUR",
});
const byRole = (id: string, rate: number, hours: number, quantity = 1): BudgetPhase => ({
  ...fixed(id, rate * hours * quantity),
  budget_type: "resource",
  resources: [{ role: "Dev", rate, hours, quantity, currency: "EUR" }],
});
const invoice = (phaseId: string, subtotal: number, devHours?: number): BillingInvoice => ({
  project_ids: ["p1"],
  phase_id: phaseId,
  subtotal,
  line_items: devHours === undefined ? [] : [{ role: "Dev", quantity: devHours }],
});

describe("invoice facts", () => {
  it("counts an invoice as the project's by its list or by one of its lines", () => {
    const invoices: BillingInvoice[] = [
      { _id: "a", project_ids: ["p1", "p2"] },
      { _id: "b", project_ids: [], line_items: [{ project_id: "p1" }] },
      { _id: "c", project_ids: ["p2"], line_items: [{ project_id: "p2" }] },
      { _id: "d", line_items: [{ project_id: { $oid: "p1" } }] },
    ];
    expect(projectInvoices(invoices, "p1").map((i) => i._id)).toEqual(["a", "b", "d"]);
  });

  it.each<[string, BillingInvoice, string]>([
    ["milestone", { milestone_id: "m1", line_items: [{ role: "Dev" }] }, "milestone"],
    ["phase", { phase_id: "ph1" }, "phase"],
    ["time and materials", { line_items: [{ description: "x" }, { role: "Dev" }] }, "tm"],
    ["whole project", { line_items: [{ description: "x" }] }, "whole"],
  ])("kind of a %s invoice", (_name, inv, kind) => {
    expect(invoiceKind(inv)).toBe(kind);
  });

  it("collects distinct billed milestones and phases, removed phases included", () => {
    const invoices: BillingInvoice[] = [{ milestone_id: "m1" }, { milestone_id: "m1" }, { phase_id: "gone" }, { phase_id: "a" }];
    expect([...billedMilestones(invoices)]).toEqual(["m1"]);
    expect([...billedPhases(invoices)]).toEqual(["gone", "a"]);
  });

  it.each<[string, BudgetPhase, BillingInvoice[], number | undefined]>([
    ["fixed phase raised after invoicing", fixed("a", 1200), [invoice("a", 1000)], 200],
    ["fixed phase lowered after invoicing", fixed("a", 800), [invoice("a", 1000)], -200],
    ["two invoices add up", fixed("a", 1000), [invoice("a", 600), invoice("a", 400)], 0],
    ["resource phase billed in full at an older rate", byRole("a", 100, 10), [invoice("a", 800, 10)], 200],
    ["resource phase half billed at today's rate", byRole("a", 100, 10), [invoice("a", 500, 5)], 0],
    ["planned hours fell below the billed ones", byRole("a", 100, 4), [invoice("a", 1000, 10)], -600],
    ["float dust is no change", fixed("a", 0.1 + 0.2), [invoice("a", 0.3)], 0],
    ["not invoiced has no billing state", fixed("a", 500), [invoice("b", 500)], undefined],
    ["a zero invoice has no billing state", fixed("a", 500), [invoice("a", 0)], undefined],
  ])("divergence: %s", (_name, phase, invoices, divergence) => {
    expect(phaseBillingStates([phase], invoices).get("a")?.divergence).toBe(divergence);
  });

  it.each<[number, boolean]>([
    [0.004, false],
    [-0.01, true],
    [0.01, true],
  ])("a divergence of %d shows: %s", (divergence, shown) => {
    expect(showsDivergence({ billed: 1, divergence })).toBe(shown);
  });
});
