import { describe, expect, it } from "vitest";

import { clientNameOf, nameMap, toInvoiceView, toTransactionView, type ViewContext } from "./billing-views";

const ctx: ViewContext = {
  clientName: (id, fallback) => clientNameOf(new Map([["c1", "Harbor Foods"]]), true, "Deleted client", id, fallback),
  projectName: (id) => (id === "p1" ? "Loyalty app" : ""),
  currency: (code) => (["EUR", "USD", "GBP", "BGN"].includes(code) ? code : "EUR"),
  today: "2025-06-15",
};

describe("toInvoiceView", () => {
  it.each<[string, Record<string, unknown>, Partial<ReturnType<typeof toInvoiceView>>]>([
    ["billing field set", { amount: 1200, paid_amount: 400, status: "partial" }, { amount: 1200, paid: 400, status: "partial" }],
    ["other field set", { total_amount: 1200, amount_paid: 400, status: "partially_paid" }, { amount: 1200, paid: 400, status: "partial" }],
    ["paid without a paid amount", { amount: 500, status: "paid" }, { paid: 500 }],
    ["paid amount null", { amount: 500, status: "paid", paid_amount: null }, { paid: 0 }],
    ["no status", { amount: 10 }, { status: "draft", paid: 0 }],
    ["subtotal falls back to the amount", { amount: 80 }, { subtotal: 80 }],
    ["subtotal kept even when 0", { amount: 80, subtotal: 0 }, { subtotal: 0 }],
    ["unknown currency", { amount: 1, currency: "JPY" }, { currency: "EUR" }],
    ["dates cut at T, missing ones today in UTC", { issue_date: "2025-03-01T00:00:00.000Z" }, { issueDate: "2025-03-01", dueDate: "2025-06-15" }],
    ["number falls back to the id", { _id: "inv-9" }, { id: "inv-9", number: "inv-9" }],
    ["item count without lines", { items_count: 4 }, { items: 4 }],
    ["no lines and no count", {}, { items: 1 }],
  ])("%s", (_name, raw, expected) => {
    expect(toInvoiceView(raw, ctx)).toMatchObject(expected);
  });

  it("names the project of the first line that has one when the invoice lists none", () => {
    const view = toInvoiceView(
      { project_ids: [""], line_items: [{ description: "a" }, { description: "b", project_id: "p1", quantity: "2" }] },
      ctx,
    );
    expect(view.project).toBe("Loyalty app");
    expect(view.items).toBe(2);
    expect(view.lineItems[1]).toEqual({
      description: "b",
      quantity: 2,
      unit_price: 0,
      total_price: 0,
      project_id: "p1",
      source_item_id: null,
      source_item_type: null,
    });
  });

  it("keeps only sources that are records", () => {
    const view = toInvoiceView({ source_items: [null, "x", { item_type: "vendor_bill", item_id: "vb-1", amount: 90 }] }, ctx);
    expect(view.sourceItems).toEqual([{ item_type: "vendor_bill", item_id: "vb-1", amount: 90 }]);
  });

  it.each<[string, string | undefined, string]>([
    ["c1", undefined, "Harbor Foods"],
    ["c9", "Old Client Ltd", "Old Client Ltd"],
    ["c9", undefined, "Deleted client"],
    ["", undefined, ""],
  ])("client %s with fallback %s reads %s", (clientId, fallback, name) => {
    expect(toInvoiceView({ client_id: clientId, client_name: fallback }, ctx).client).toBe(name);
  });

  it("shows no name while the clients are loading", () => {
    expect(clientNameOf(new Map(), false, "Deleted client", "c9")).toBe("");
    expect(nameMap([{ _id: "c2" }, { id: "c3", name: "Birchwood" }], "Unknown")).toEqual(
      new Map([
        ["c2", "Unknown"],
        ["c3", "Birchwood"],
      ]),
    );
  });
});

describe("toTransactionView", () => {
  it.each<[Record<string, unknown>, string]>([
    [{ type: "credit" }, "income"],
    [{ type: "payment" }, "income"],
    [{ type: "adjustment" }, "expense"],
    [{ type: "refund" }, "refund"],
    [{ invoice_id: "inv-1" }, "income"],
    [{}, "expense"],
  ])("%j reads as %s", (raw, type) => {
    expect(toTransactionView(raw, ctx).type).toBe(type);
  });

  it("makes up a reference, reads unknown statuses as completed and has no client fallback", () => {
    const view = toTransactionView({ id: "65ab12cd34ef56", status: "cancelled", client_id: "c9", client_name: "Gone" }, ctx);
    expect(view).toMatchObject({ reference: "TXN-34EF56", status: "completed", client: "Deleted client", date: "2025-06-15", balance: 0 });
  });
});
