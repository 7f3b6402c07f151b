import { describe, expect, it } from "vitest";

import { toInvoiceView } from "../../../domains/billing/billing-views";
import type { InvoiceDraft } from "../invoice-form/invoice-draft";
import { duplicateDefaults, editDataOf, invoiceSave, sourceMap } from "./invoice-save";

const ctx = { clientName: () => "Harbor Foods", projectName: () => "", currency: (c: string) => c || "EUR", today: "2025-06-15" };

const supportInvoice = toInvoiceView(
  {
    id: "inv-7",
    invoice_number: "INV-4007",
    client_id: "c1",
    currency: "GBP",
    tax_rate: 20,
    tax_label: "VAT",
    notes: "Net 30",
    line_items: [
      { description: "INC-12 Outage", quantity: 1, unit: "incident", unit_price: 99.98, total_price: 99.98, source_item_id: "inc-12", source_item_type: "incident" },
      { description: "CHG-3 Upgrade", quantity: 2.5, unit: "change", unit_price: 80, total_price: 200, source_item_id: "cr-3", source_item_type: "change_request" },
      { description: "Travel", quantity: 1, unit: "fixed", unit_price: 40, total_price: 40 },
    ],
    source_items: [
      { item_type: "incident", item_id: "inc-12", amount: 99.98 },
      { item_type: "change_request", item_id: "cr-3", amount: 200 },
    ],
  },
  ctx,
);

const draftOf = (lines: InvoiceDraft["lineItems"], taxRate = 20): InvoiceDraft => {
  const subtotal = lines.reduce((s, l) => s + l.total_price, 0);
  return {
    clientId: "c1",
    client: "Harbor Foods",
    issueDate: "2025-06-01",
    dueDate: "",
    lineItems: lines,
    subtotal,
    taxRate,
    taxAmount: (subtotal * taxRate) / 100,
    taxLabel: "VAT",
    amount: subtotal * (1 + taxRate / 100),
    paid: 0,
    status: "draft",
    items: lines.length,
    project_ids: [],
    notes: "",
  };
};

const line = (description: string, quantity: number, unit_price: number, unit = "hours", total_price = quantity * unit_price) => ({
  description,
  quantity,
  unit,
  unit_price,
  total_price,
});

describe("saving the invoice form", () => {
  it("sends a new invoice rounded to cents, in the default currency, without sources or an empty due date", () => {
    const { body, dropped } = invoiceSave(draftOf([line("Licence", 0.333, 10.01)]), null, "EUR");
    expect(body).toEqual({
      client_id: "c1",
      currency: "EUR",
      amount: 4,
      status: "draft",
      issue_date: "2025-06-01",
      line_items: [
        { description: "Licence", quantity: 0.333, unit: "hours", unit_price: 10.01, total_price: 3.33, project_id: null, source_item_id: null, source_item_type: null },
      ],
      subtotal: 3.33,
      tax_rate: 20,
      tax_amount: 0.67,
      tax_label: "VAT",
      notes: null,
    });
    expect(dropped).toEqual([]);
  });

  it("keeps the links of unchanged descriptions and drops the rest", () => {
    const draft = draftOf([line("INC-12 Outage", 1, 99.98, "incident"), line("CHG-3 upgrade", 2.5, 80, "change", 200), line("Travel", 1, 40, "fixed")]);
    const { body, dropped } = invoiceSave(draft, supportInvoice, "EUR");
    expect(body.currency).toBe("GBP");
    expect(body.source_items).toEqual([{ item_id: "inc-12", item_type: "incident", amount: 99.98 }]);
    expect(dropped).toEqual([{ item_type: "change_request", item_id: "cr-3", amount: 200 }]);
  });

  it("lets a later line of the same description take the link", () => {
    const twice = { ...supportInvoice, lineItems: [...supportInvoice.lineItems, { ...supportInvoice.lineItems[1]!, description: "INC-12 Outage" }] };
    expect(sourceMap(twice).get("INC-12 Outage")).toEqual({ id: "cr-3", type: "change_request" });
  });

  it("sends no source list for an edit of an invoice that had none", () => {
    const plain = { ...supportInvoice, sourceItems: [] };
    expect(invoiceSave(draftOf([line("Travel", 1, 40)]), plain, "EUR").body).not.toHaveProperty("source_items");
  });

  it("opens an edit with the stored units, totals, tax label and notes", () => {
    expect(editDataOf(supportInvoice)).toMatchObject({
      id: "inv-7",
      number: "INV-4007",
      clientId: "c1",
      currency: "GBP",
      taxRate: 20,
      taxLabel: "VAT",
      notes: "Net 30",
      lineItems: [
        { description: "INC-12 Outage", quantity: 1, unit: "incident", unitPrice: 99.98, totalPrice: 99.98 },
        { description: "CHG-3 Upgrade", quantity: 2.5, unit: "change", unitPrice: 80, totalPrice: 200 },
        { description: "Travel", quantity: 1, unit: "fixed", unitPrice: 40, totalPrice: 40 },
      ],
    });
  });

  it("duplicates only the client, issued today and with no due date", () => {
    expect(duplicateDefaults(supportInvoice, "2025-06-15")).toEqual({ client: "c1", issueDate: "2025-06-15", dueDate: "" });
  });
});
