import { describe, expect, it } from "vitest";

import type { ExpenseBillableItem } from "../figures";
import { billedExpenseItems, expenseGroups, expenseInvoiceBody, expenseLine, expenseSourceType, expenseSummary, includedExpenseCount, isChargeableExpenseGroup } from "./expense-generation";

const item = (fields: Partial<ExpenseBillableItem>): ExpenseBillableItem => ({
  id: "x", clientId: "c1", clientName: "Harbor", itemNumber: "PR-1", title: "Print House", amount: 100, vatRate: 20, vatAmount: 20, billingStatus: "unbilled", currency: "EUR", ...fields,
});
const INPUT = { taxLabel: "VAT", issueDate: "2025-05-01", dueDate: "2025-05-31" };

describe("expenseGroups", () => {
  it("groups unbilled items with a client per client and VAT rate, by name then rate", () => {
    const groups = expenseGroups([
      item({ id: "u", currency: "USD" }),
      item({ id: "a", vatRate: 20, vatAmount: 20 }),
      item({ id: "b", vatRate: 9, vatAmount: 9 }),
      item({ id: "c", vatRate: 0, vatAmount: 0, amount: 50 }),
      item({ id: "d", clientId: "c2", clientName: "Birch", vatRate: -3, vatAmount: 0, amount: 10 }),
      item({ id: "e", billingStatus: "billed" }),
      item({ id: "f", clientId: "" }),
    ]);
    expect(groups.map((g) => [g.groupKey, g.items.map((i) => i.id), g.subtotal, g.vatAmount, g.totalAmount])).toEqual([
      ["c2:0:EUR", ["d"], 10, 0, 10],
      ["c1:0:EUR", ["c"], 50, 0, 50],
      ["c1:9:EUR", ["b"], 100, 9, 109],
      ["c1:20:EUR", ["a"], 100, 20, 120],
      ["c1:20:USD", ["u"], 100, 20, 120],
    ]);
  });

  it("skips a group of only zero amounts and bills only a group's items with an amount", () => {
    const [zero, mixed] = expenseGroups([item({ id: "z", clientName: "Alpha", clientId: "c0", amount: 0, vatAmount: 0 }), item({ id: "p" }), item({ id: "q", amount: 0, vatAmount: 0 })]);
    expect([isChargeableExpenseGroup(zero!), isChargeableExpenseGroup(mixed!)]).toEqual([false, true]);
    expect([billedExpenseItems(mixed!).map((i) => i.id), includedExpenseCount(mixed!)]).toEqual([["p"], 1]);
    expect(expenseSummary([zero!, mixed!])).toEqual({ total: new Map([["EUR", 120]]), items: 1, clients: 1, invoices: 1 });
  });
});

describe("expenseLine", () => {
  it.each([
    ["vendor_bill", "VB-PR-1: Print House"],
    ["operating_expense", "EXP: Print House"],
    ["asset", "ASSET: Print House"],
    ["anything else", "ASSET: Print House"],
  ])("a %s line", (type, text) => {
    const line = expenseLine(expenseSourceType(type), item({ projectId: "p1" }));
    expect(line).toEqual({ description: text, quantity: 1, unit: "units", unit_price: 100, total_price: 100, project_id: "p1", source_item_id: "x", source_item_type: expenseSourceType(type) });
  });
});

describe("expenseInvoiceBody", () => {
  it("carries the group's rate and its sources' own VAT, not the rate applied anew", () => {
    const [group] = expenseGroups([item({ id: "a", amount: 33.33, vatRate: 20, vatAmount: 6.67 }), item({ id: "b", amount: 33.33, vatRate: 20, vatAmount: 6.67 })]);
    const body = expenseInvoiceBody("vendor_bill", group!, billedExpenseItems(group!), INPUT);
    expect([body.subtotal, body.tax_rate, body.tax_amount, body.amount, body.currency]).toEqual([66.66, 20, 13.34, 80, "EUR"]);
    expect(body.source_items).toEqual([{ item_id: "a", item_type: "vendor_bill", amount: 33.33 }, { item_id: "b", item_type: "vendor_bill", amount: 33.33 }]);
  });

  it("gives a group without VAT a rate and tax of 0", () => {
    const [group] = expenseGroups([item({ vatRate: 0, vatAmount: 0, currency: "USD" })]);
    const body = expenseInvoiceBody("operating_expense", group!, group!.items, INPUT);
    expect([body.tax_rate, body.tax_amount, body.amount, body.notes, body.currency]).toEqual([0, 0, 100, null, "USD"]);
  });
});
