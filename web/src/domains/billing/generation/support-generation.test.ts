import { describe, expect, it } from "vitest";

import type { SupportBillableItem } from "../support-items";
import { billedItemsOf, billedPatch, createdInvoiceOf, includedCount, isChargeableGroup, planGroup, runOutcome, supportGroups, supportInvoiceBody, supportLine } from "./support-generation";

const item = (fields: Partial<SupportBillableItem>): SupportBillableItem => ({
  id: "x", clientId: "c1", ticketNumber: "1", type: "incident", client: "Harbor Foods", title: "Printer",
  hours: 0, rate: 0, amount: 0, currency: "EUR", billingStatus: "unbilled", closedDate: "2025-03-01", ...fields,
});

describe("supportGroups", () => {
  const items = [
    item({ id: "i1", clientId: "c2", client: "Zeta", amount: 150 }),
    item({ id: "i2", clientId: "c2", client: "Zeta", amount: 150 }),
    item({ id: "c1", clientId: "c1", client: "Alpha", type: "change_request", hours: 0, amount: 0 }),
    item({ id: "w", clientId: "c1", client: "Alpha", amount: 99, billingStatus: "written_off" }),
    item({ id: "b", clientId: "c1", client: "Alpha", amount: 99, billingStatus: "billed" }),
    item({ id: "n", clientId: "", client: "", amount: 99 }),
  ];
  it("groups only unbilled items with a client, by client name", () => {
    const groups = supportGroups(items);
    expect(groups.map((g) => [g.client, g.incidents.length, g.changes.length, g.subtotal, isChargeableGroup(g)])).toEqual([
      ["Alpha", 0, 1, 0, false],
      ["Zeta", 2, 0, 300, true],
    ]);
  });

  it("bills only items with an amount, counting the others as included", () => {
    const [group] = supportGroups([item({ id: "i", amount: 150 }), item({ id: "c", type: "change_request", amount: 0, hours: 2 })]);
    expect(billedItemsOf(group!).map((i) => i.id)).toEqual(["i"]);
    expect(includedCount(group!)).toBe(1);
    expect(group!.totalHours).toBe(2);
  });
});

describe("supportLine", () => {
  it.each([
    ["INC-0042 keeps its prefix", item({ ticketNumber: "INC-0042", amount: 150 }), { description: "INC-0042: Printer", quantity: 1, unit: "incident", unit_price: 150, total_price: 150 }],
    ["42 gets one", item({ ticketNumber: "42", amount: 150 }), { description: "INC-42: Printer", quantity: 1, unit: "incident" }],
    ["a flat change", item({ type: "change_request", ticketNumber: "17", pricingMode: "flat", hours: 4, rate: 500, amount: 500 }), { description: "CHG-17: Printer", quantity: 1, unit: "change", unit_price: 500, total_price: 500 }],
    ["a per-hour change", item({ type: "change_request", ticketNumber: "CHG-3", pricingMode: "per_hour", hours: 3, rate: 90, amount: 270 }), { description: "CHG-3: Printer", quantity: 3, unit: "hours", unit_price: 90, total_price: 270, source_item_type: "change_request" }],
  ])("%s", (_name, ticket, expected) => {
    expect(supportLine(ticket)).toMatchObject({ project_id: null, source_item_id: ticket.id, ...expected });
  });
});

describe("supportInvoiceBody", () => {
  it("sends 333.33 at 20 % as tax 66.67 and amount 400", () => {
    const body = supportInvoiceBody("c1", [item({ id: "a", amount: 333.33 })], { taxRate: 20, taxLabel: "VAT", currency: "EUR", issueDate: "2025-03-01", dueDate: "2025-03-31" });
    expect(body).toMatchObject({ client_id: "c1", subtotal: 333.33, tax_rate: 20, tax_amount: 66.67, amount: 400, status: "draft", notes: null });
    expect(body.source_items).toEqual([{ item_id: "a", item_type: "incident", amount: 333.33 }]);
  });
});

describe("patches and runs", () => {
  const now = new Date("2025-03-01T10:00:00Z");
  it("marks a record billed with its invoice, leaving empty fields out", () => {
    expect(billedPatch({ id: "inv-1", number: "INV-7" }, now)).toEqual({ billing_status: "billed", invoice_id: "inv-1", invoice_number: "INV-7", billed_at: "2025-03-01T10:00:00.000Z" });
    expect(billedPatch(createdInvoiceOf({ _id: "inv-2" }), now)).toEqual({ billing_status: "billed", invoice_id: "inv-2", billed_at: "2025-03-01T10:00:00.000Z" });
  });

  it("retries only the patches of tickets already on an invoice", () => {
    const held = new Map([["a", { id: "inv-1", number: "INV-1" }]]);
    const plan = planGroup([item({ id: "a" }), item({ id: "b" })], held);
    expect(plan.retry).toEqual([{ invoice: { id: "inv-1", number: "INV-1" }, items: [item({ id: "a" })] }]);
    expect(plan.fresh.map((i) => i.id)).toEqual(["b"]);
  });

  it.each([
    [3, 0, "all_created"],
    [2, 1, "partial"],
    [0, 3, "none_created"],
  ] as const)("%d created and %d failed end as %s", (created, failed, outcome) => {
    expect(runOutcome(created, failed)).toBe(outcome);
  });
});
