import { describe, expect, it } from "vitest";

import {
  hoursByRole,
  invoiceChipText,
  invoiceFacts,
  invoiceFigures,
  invoiceStatusOf,
  invoiceTotals,
  isAlreadyInvoiced,
  phaseBillingRows,
  resourceTM,
  validPhases,
  type ProjectInvoice,
} from "./invoice-figures";
import { invoiceKind, projectInvoices } from "../budget/invoice-facts";

describe("invoiceFigures", () => {
  it.each<[string, ProjectInvoice, ReturnType<typeof invoiceFigures>]>([
    ["tax from the gross", { subtotal: 1000, total_amount: 1200 }, { subtotal: 1000, gross: 1200, tax: 200, taxPercent: 20 }],
    ["only an amount", { amount: 500 }, { subtotal: 500, gross: 500, tax: 0, taxPercent: 0 }],
    ["stored tax wins", { subtotal: 1000, total_amount: 1300, tax_amount: 90 }, { subtotal: 1000, gross: 1300, tax: 90, taxPercent: 9 }],
    ["subtotal as text", { subtotal: "250", total_amount: 300 }, { subtotal: 250, gross: 300, tax: 50, taxPercent: 20 }],
    ["gross below subtotal gives no negative tax", { subtotal: 800, total_amount: 700 }, { subtotal: 800, gross: 700, tax: 0, taxPercent: 0 }],
    ["nothing at all", {}, { subtotal: 0, gross: 0, tax: 0, taxPercent: 0 }],
    ["tax on a zero subtotal has no per cent", { subtotal: 0, tax_amount: 10 }, { subtotal: 0, gross: 0, tax: 10, taxPercent: 0 }],
  ])("%s", (_name, invoice, expected) => {
    expect(invoiceFigures(invoice)).toEqual(expected);
  });

  it("sums subtotals and taxes against the estimated cost", () => {
    const invoices: ProjectInvoice[] = [{ subtotal: 1000, total_amount: 1200 }, { amount: 500 }];
    expect(invoiceTotals(invoices, 4000)).toEqual({ totalInvoiced: 1500, taxTotal: 200, grossTotal: 1700, leftToInvoice: 2500 });
    expect(invoiceTotals(invoices, 1000).leftToInvoice).toBe(0);
  });
});

describe("invoice status, kind and chip", () => {
  it.each([
    ["Paid", "paid"],
    [" SENT ", "sent"],
    [undefined, "draft"],
    ["void", "draft"],
    ["overdue", "overdue"],
  ])("status %s reads as %s", (status, expected) => {
    expect(invoiceStatusOf(status)).toBe(expected);
  });

  it.each<[ProjectInvoice, string]>([
    [{ milestone_id: "m1", line_items: [{ role: "Dev" }] }, "milestone"],
    [{ phase_id: "p1" }, "phase"],
    [{ line_items: [{ role: "Dev", quantity: 3 }] }, "tm"],
    [{ line_items: [{ role: "" }] }, "whole"],
    [{}, "whole"],
  ])("kind of %j is %s", (invoice, kind) => {
    expect(invoiceKind(invoice)).toBe(kind);
  });

  it("names an invoice by its number, else by the end of its id", () => {
    expect(invoiceChipText({ invoice_number: "INV-7", _id: "abcdef123456" })).toBe("INV-7");
    expect(invoiceChipText({ _id: "abcdef123456" })).toBe("#123456");
  });
});

describe("projectInvoices and facts", () => {
  const invoices: ProjectInvoice[] = [
    { _id: "a", project_ids: ["p1"], milestone_id: "m1", subtotal: 2500 },
    { _id: "b", project_ids: ["p2"], subtotal: 100 },
    { _id: "c", line_items: [{ project_id: "p1", role: "Dev", quantity: 2 }], subtotal: 200 },
    { _id: "d", project_ids: ["p1"], phase_id: "ph-gone", subtotal: 50 },
  ];

  it("keeps invoices that name the project in their ids or in a line", () => {
    expect(projectInvoices(invoices, "p1").map((i) => i._id)).toEqual(["a", "c", "d"]);
    expect(projectInvoices(invoices, "")).toEqual([]);
  });

  it("derives what has been billed", () => {
    const facts = invoiceFacts(projectInvoices(invoices, "p1"), ["m1", "m2"], 0);
    expect(facts).toMatchObject({
      wholeExists: false,
      tmExists: true,
      someMilestoneBilled: true,
      somePhaseBilled: true,
      hasMilestones: true,
      hasPhases: false,
      unbilledMilestoneIds: ["m2"],
      allMilestonesBilled: false,
      milestoneBilledSubtotal: 2500,
    });
    expect([...facts.billedPhaseIds]).toEqual(["ph-gone"]);
  });

  it.each<[string, string, ProjectInvoice[], string[], boolean]>([
    ["whole invoice", "resource", [{ subtotal: 1 }], [], true],
    ["simple, all milestones billed", "simple", [{ milestone_id: "m1" }], ["m1"], true],
    ["simple, no milestones", "simple", [], [], false],
    ["resource with T&M only", "resource", [{ line_items: [{ role: "Dev" }] }], [], false],
  ])("already invoiced: %s", (_name, type, list, milestones, expected) => {
    expect(isAlreadyInvoiced(type, invoiceFacts(list, milestones, 0), [])).toBe(expected);
  });

  it("a phased project is invoiced once every phase row is billed", () => {
    const facts = invoiceFacts([], [], 1);
    const billed = { id: "x", title: "X", amount: 1, billedAmount: 1, delta: 0, isBilled: true };
    expect(isAlreadyInvoiced("phased", facts, [billed])).toBe(true);
    expect(isAlreadyInvoiced("phased", facts, [billed, { ...billed, isBilled: false }])).toBe(false);
    expect(isAlreadyInvoiced("phased", facts, [])).toBe(false);
  });
});

describe("phaseBillingRows", () => {
  const resourcePhase = {
    id: "ph1",
    phase_name: "Build",
    budget_type: "resource",
    resources: [{ role: "Dev", rate: 50, hours: 10, quantity: 2 }],
  };
  const line = (quantity: number): ProjectInvoice => ({ phase_id: "ph1", subtotal: quantity * 50, line_items: [{ role: "Dev", quantity }] });

  it.each<[string, ProjectInvoice[], { delta: number; billedAmount: number; isBilled: boolean }]>([
    ["nothing billed", [], { delta: 1000, billedAmount: 0, isBilled: false }],
    ["15 of 20 seat-hours billed", [line(15)], { delta: 250, billedAmount: 750, isBilled: false }],
    ["all 20 billed", [line(15), line(5)], { delta: 0, billedAmount: 1000, isBilled: true }],
  ])("resource phase, %s", (_name, invoices, expected) => {
    const [row] = phaseBillingRows(validPhases([resourcePhase]), invoices);
    expect(row).toMatchObject({ id: "ph1", title: "Build", amount: 1000, ...expected });
  });

  it.each<[string, Record<string, unknown>, ProjectInvoice[], { amount: number; delta: number; isBilled: boolean }]>([
    ["fixed, unbilled", { estimated_cost: 3000 }, [], { amount: 3000, delta: 3000, isBilled: false }],
    ["fixed, repriced upwards after billing", { estimated_cost: 3500 }, [{ phase_id: "f", subtotal: 3000 }], { amount: 3500, delta: 500, isBilled: false }],
    ["fixed, billed in full", { estimated_cost: 3000 }, [{ phase_id: "f", subtotal: 3000 }], { amount: 3000, delta: 0, isBilled: true }],
    ["fixed, zero cost, nothing billed", {}, [], { amount: 0, delta: 0, isBilled: false }],
    ["resource kind without resources uses the cost", { budget_type: "resource", estimated_cost: 99.999 }, [], { amount: 100, delta: 100, isBilled: false }],
  ])("%s", (_name, fields, invoices, expected) => {
    const [row] = phaseBillingRows(validPhases([{ id: "f", phase_name: "Design", ...fields }]), invoices);
    expect(row).toMatchObject(expected);
  });

  it("skips phases without id or name and resources without role", () => {
    const phases = validPhases([
      { phase_name: "No id" },
      { id: "p", phase_name: "  " },
      { id: "ok", phase_name: "Ok", budget_type: "resource", resources: [{ rate: 10, hours: 5 }, { role_name: "QA", rate: 20, hours: 1 }] },
    ]);
    expect(phases.map((p) => p.id)).toEqual(["ok"]);
    expect(phaseBillingRows(phases, [])[0]).toMatchObject({ amount: 70, delta: 20 });
  });
});

describe("resourceTM", () => {
  const tasks = [
    { _id: "t1", resource_role: "Dev", actual_hours: 99 },
    { _id: "t2", resource_role: "Design", actual_hours: 4 },
    { _id: "t3", actual_hours: 7 },
  ];
  const subtasks = [
    { task_id: "t1", estimated_hours: 2, actual_hours: 3, resource_role: "QA" },
    { task_id: "t1", estimated_hours: 1, actual_hours: 5 },
    { task_id: "t2", estimated_hours: 0, actual_hours: 100, resource_role: "Dev" },
  ];

  it("counts subtask hours when the subtasks carry estimates, else the task's", () => {
    expect(Object.fromEntries(hoursByRole(tasks, subtasks))).toEqual({ QA: 3, Dev: 5, Design: 4 });
  });

  it("builds one row per role with what is left to bill", () => {
    const byResource = [
      { role: "Dev", rate: 100 },
      { role_name: " Design ", rate: 80 },
      { role: "PM", rate: 60, actual_hours: 2.5 },
    ];
    const tmInvoices: ProjectInvoice[] = [{ subtotal: 400.005, line_items: [{ role: "Dev", quantity: 4 }, { role: "Design", quantity: 6 }] }];
    expect(resourceTM(byResource, tasks, subtasks, tmInvoices)).toEqual({
      rows: [
        { role: "Dev", rate: 100, actualHours: 5, billedHours: 4, deltaHours: 1, billableNow: 100 },
        { role: "Design", rate: 80, actualHours: 4, billedHours: 6, deltaHours: 0, billableNow: 0 },
        { role: "PM", rate: 60, actualHours: 2.5, billedHours: 0, deltaHours: 2.5, billableNow: 150 },
      ],
      totalActualCost: 970,
      totalBilledSubtotal: 400.01,
      totalBillableNow: 250,
    });
  });

  it("has no rows without a resource list", () => {
    expect(resourceTM(undefined, tasks, subtasks, [])).toEqual({ rows: [], totalActualCost: 0, totalBilledSubtotal: 0, totalBillableNow: 0 });
  });
});
