import { describe, expect, it } from "vitest";

import type { SupportBillableItem } from "../support-items";
import {
  checkedEntries,
  clientBillables,
  groupEntries,
  selectionTotals,
  unmarkedAfter,
  wizardBlock,
  wizardDefaultTaxRate,
  wizardInvoiceBody,
  wizardTaxRate,
  type WizardLists,
} from "./client-invoice";

const ticket = (fields: Partial<SupportBillableItem>): SupportBillableItem => ({
  id: "t", clientId: "c1", ticketNumber: "1", type: "incident", client: "Harbor", title: "Printer",
  hours: 0, rate: 0, amount: 0, currency: "EUR", billingStatus: "unbilled", closedDate: "", ...fields,
});
const names = new Map([["c1", "Harbor"], ["c2", "Birch"], ["c3", "Cedar"]]);
const nameOf = (id: string) => names.get(id);
const billable = { is_billable_to_client: true };
const noLists: WizardLists = { vendorBills: [], operatingExpenses: [], companyAssets: [] };
const TEXTS = { expensePrefix: "Expense:", assetPrefix: "Asset:" };

describe("clientBillables", () => {
  it("offers only billable, unbilled records with a client, and neither written-off nor billed tickets", () => {
    const lists: WizardLists = {
      vendorBills: [
        { _id: "b1", ...billable, client_id: "c1", amount: 100 },
        { _id: "b2", ...billable, client_id: "c1", amount: 100, billing_status: "billed" },
        { _id: "b3", is_billable_to_client: false, client_id: "c1", amount: 100 },
        { _id: "b4", ...billable, amount: 100 },
      ],
      operatingExpenses: [{ id: "e1", ...billable, client_id: "c1", amount: 20, billing_status: "written_off" }],
      companyAssets: [{ id: "a1", ...billable, client_id: "c1", purchase_price: 400 }],
    };
    const tickets = [ticket({ id: "w", billingStatus: "written_off", amount: 90 }), ticket({ id: "b", billingStatus: "billed", amount: 90 }), ticket({ id: "i", amount: 90 })];
    const [group, ...rest] = clientBillables(lists, tickets, nameOf);
    expect(rest).toEqual([]);
    expect([group!.bills.map((b) => b.id), group!.expenses.map((e) => e.id), group!.tickets.map((t) => t.id), group!.assets.map((a) => a.id)]).toEqual([["b1"], ["e1"], ["i"], ["a1"]]);
    expect([group!.totalAmount, group!.totalCount]).toEqual([610, 4]);
  });

  it("orders clients by total, largest first; equal totals keep the order their clients were met", () => {
    const lists: WizardLists = {
      ...noLists,
      vendorBills: [{ id: "b", ...billable, client_id: "c2", amount: 50 }],
      operatingExpenses: [{ id: "e", ...billable, client_id: "c3", amount: 50 }],
    };
    const groups = clientBillables(lists, [ticket({ id: "i", clientId: "c1", amount: 120 }), ticket({ id: "u", clientId: "c9", amount: 1 })], nameOf);
    expect(groups.map((g) => [g.name, g.totalAmount])).toEqual([["Harbor", 120], ["Birch", 50], ["Cedar", 50], ["Unknown Client", 1]]);
  });

  it("lists incidents before changes and reads the fallbacks of a record", () => {
    const lists: WizardLists = { ...noLists, companyAssets: [{ id: "a", ...billable, client_id: "c1", description: "Tablet", purchase_price: 420 }] };
    const [group] = clientBillables(lists, [ticket({ id: "c", type: "change_request" }), ticket({ id: "i" })], nameOf);
    expect(group!.tickets.map((t) => t.id)).toEqual(["i", "c"]);
    expect(group!.assets[0]).toMatchObject({ assetType: "Hardware", currency: "EUR" });
  });
});

describe("the lines of a selection", () => {
  const lists: WizardLists = {
    vendorBills: [{ id: "b", ...billable, client_id: "c1", bill_number: "PR-1", vendor_name: "Print House", amount: 1000, vat_rate: 20, vat_amount: 200, currency: "EUR" }],
    operatingExpenses: [{ id: "e", ...billable, client_id: "c1", description: "Courier", amount: 24, project_id: "p1", currency: "EUR" }],
    companyAssets: [{ id: "a", ...billable, client_id: "c1", description: "Tablet", asset_type: "hardware", purchase_price: 420, currency: "EUR" }],
  };
  const tickets = [
    ticket({ id: "i", ticketNumber: "INC-0042", title: "Checkout down", amount: 95, rate: 95 }),
    ticket({ id: "c", type: "change_request", ticketNumber: "17", title: "Hotfix", hours: 2.5, rate: 120, amount: 300, pricingMode: "per_hour" }),
    ticket({ id: "f", type: "change_request", ticketNumber: "CHG-18", title: "Menu", hours: 4, rate: 500, amount: 500, pricingMode: "flat" }),
  ];
  const [group] = clientBillables(lists, tickets, nameOf);
  const entries = groupEntries(group!, TEXTS);

  it.each([
    ["a bill at its net amount", "vendor_bill-b", { description: "VB-PR-1: Print House", quantity: 1, unit: "units", unit_price: 1000, total_price: 1000, project_id: null }],
    ["an expense with its project", "operating_expense-e", { description: "Expense: Courier", unit: "units", total_price: 24, project_id: "p1" }],
    ["an incident keeps its prefix", "incident-i", { description: "INC-0042: Checkout down", quantity: 1, unit: "incident", unit_price: 95 }],
    ["a change per hour", "change_request-c", { description: "CHG-17: Hotfix", quantity: 2.5, unit: "hours", unit_price: 120, total_price: 300 }],
    ["a flat change", "change_request-f", { description: "CHG-18: Menu", quantity: 1, unit: "change", unit_price: 500, total_price: 500 }],
    ["an asset with its type", "asset-a", { description: "Asset: Tablet (hardware)", unit: "units", total_price: 420 }],
  ])("%s", (_, key, line) => {
    expect(entries.find((e) => e.key === key)?.line).toMatchObject(line);
  });

  it("puts bills, expenses, tickets and assets in that order, each line naming its source", () => {
    const body = wizardInvoiceBody(entries, { clientId: "c1", issueDate: "2025-05-01", dueDate: "2025-05-31", taxRate: 20, taxLabel: "VAT", currency: "EUR", notes: "" });
    expect(body.line_items.map((l) => [l.source_item_type, l.source_item_id])).toEqual([
      ["vendor_bill", "b"], ["operating_expense", "e"], ["incident", "i"], ["change_request", "c"], ["change_request", "f"], ["asset", "a"],
    ]);
    expect(body.source_items[0]).toEqual({ item_id: "b", item_type: "vendor_bill", amount: 1000 });
    expect([body.subtotal, body.tax_amount, body.amount, body.notes, body.status]).toEqual([2339, 467.8, 2806.8, null, "draft"]);
  });

  it("bills only what is checked", () => {
    expect(checkedEntries(entries, new Set(["asset-a", "incident-i"])).map((e) => e.id)).toEqual(["i", "a"]);
  });
});

describe("selectionTotals", () => {
  const entry = (amount: number) => ({ key: String(amount), type: "incident" as const, id: "x", amount, currency: "EUR", label: "", line: {} as never });
  it.each([
    ["99.98 at 20 %", [99.98], 20, { subtotal: 99.98, taxAmount: 20, amount: 119.98 }],
    ["333.33 at 20 %", [333.33], 20, { subtotal: 333.33, taxAmount: 66.67, amount: 400 }],
    ["a rate of 0", [100, 50.5], 0, { subtotal: 150.5, taxAmount: 0, amount: 150.5 }],
    ["binary remainders add in cents", [0.1, 0.2], 0, { subtotal: 0.3, taxAmount: 0, amount: 0.3 }],
  ])("%s", (_, amounts, rate, totals) => {
    expect(selectionTotals(amounts.map(entry), rate)).toEqual(totals);
  });
});

describe("the tax rate", () => {
  it.each([
    ["20", 20], ["9,5", 9.5], ["0", 0], ["", 0], ["100", 100], ["100.01", null], ["-5", null], ["150", null], ["abc", null],
  ])("typed %j reads %j", (typed, rate) => {
    expect(wizardTaxRate(typed)).toBe(rate);
  });

  it.each([[9, 9], [0, 0], [undefined, 20], ["15", 20], [150, 20]])("a company rate of %j starts the wizard at %j", (company, rate) => {
    expect(wizardDefaultTaxRate(company)).toBe(rate);
  });
});

describe("wizardBlock", () => {
  const entry = (currency: string) => ({ key: currency, type: "vendor_bill" as const, id: currency, amount: 1, currency, label: "", line: {} as never });
  it.each([
    ["nothing checked", [], 20, "2025-05-01", { reason: "nothing_checked" }],
    ["two currencies, named", [entry("USD"), entry("EUR"), entry("USD")], 20, "2025-05-01", { reason: "mixed_currency", currencies: ["USD", "EUR"] }],
    ["a refused tax rate", [entry("EUR")], null, "2025-05-01", { reason: "tax_rate" }],
    ["no due date", [entry("EUR")], 20, "", { reason: "due_date" }],
    ["one currency, a rate and a date", [entry("EUR"), entry("EUR")], 0, "2025-05-01", null],
  ])("%s", (_, entries, rate, due, block) => {
    expect(wizardBlock(entries, rate, due)).toEqual(block);
  });
});

describe("unmarkedAfter", () => {
  it("keeps the records whose patch failed, in order", () => {
    const results: PromiseSettledResult<unknown>[] = [
      { status: "fulfilled", value: {} },
      { status: "rejected", reason: new Error("503") },
      { status: "fulfilled", value: {} },
      { status: "rejected", reason: new Error("409") },
    ];
    expect(unmarkedAfter(["a", "b", "c", "d"], results)).toEqual(["b", "d"]);
  });
});
