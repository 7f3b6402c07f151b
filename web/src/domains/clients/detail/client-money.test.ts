import { describe, expect, it } from "vitest";

import {
  computeClientFinancials,
  invoiceCollectedNet,
  invoiceGross,
  invoiceNet,
  invoiceVat,
  isCountedInvoice,
  openInvoiceSums,
  ownCurrencyFirst,
  readProjectBudget,
} from "./client-money";

describe("a project's budget structure", () => {
  it.each<[what: string, structure: unknown, expected: Partial<ReturnType<typeof readProjectBudget>>]>([
    ["missing", undefined, { billing: 0, costs: 0, budget: 0, profit: 0, margin: 0, currency: "EUR" }],
    ["not an object", 5000, { billing: 0, budget: 0, currency: "EUR" }],
    ["profit analysis first", { profit_analysis: { total_revenue: 1000, total_cost: 1200, currency: "USD" }, overall: { estimated_cost: 9 } }, { billing: 1000, costs: 1200, budget: 9, profit: -200, margin: -20, currency: "USD" }],
    ["a present 0 wins", { overall: { estimated_cost: 0 }, contract_terms: { contract_value: 5000 } }, { billing: 0, budget: 0, margin: 0 }],
    ["contract value", { contract_terms: { contract_value: 5000 }, currency: "GBP" }, { billing: 5000, budget: 5000, currency: "GBP" }],
    ["fixed rate bills, basic amount budgets", { billing_configuration: { fixed_project_rate: 800 }, basic: { amount: 600 } }, { billing: 800, budget: 600 }],
    ["budget falls back to billing", { billing_configuration: { fixed_project_rate: 800 } }, { billing: 800, budget: 800, margin: 100 }],
    ["a third of a margin rounds", { profit_analysis: { total_revenue: 300, total_cost: 100 } }, { profit: 200, margin: 67 }],
  ])("%s", (_what, structure, expected) => {
    expect(readProjectBudget(structure)).toMatchObject(expected);
  });
});

describe("invoice amounts", () => {
  it.each<[what: string, invoice: Record<string, unknown>, net: number, gross: number, vat: number, collected: number]>([
    ["paid with subtotal and tax", { status: "paid", subtotal: 1000, total_amount: 1200, tax_amount: 200 }, 1000, 1200, 200, 1000],
    ["partly paid: the paid share of the net", { status: "partially_paid", subtotal: 1000, total_amount: 1200, amount_paid: 600 }, 1000, 1200, 200, 500],
    ["partly paid beyond the total keeps to the net", { status: "PARTIALLY_PAID", subtotal: 1000, total_amount: 1200, amount_paid: 5000 }, 1000, 1200, 200, 1000],
    ["partly paid with nothing paid", { status: "partially_paid", subtotal: 1000, total_amount: 1200, amount_paid: 0 }, 1000, 1200, 200, 0],
    ["only an amount", { status: "sent", amount: 300 }, 300, 300, 0, 0],
    ["a zero subtotal falls to the amount", { status: "paid", subtotal: 0, amount: 250, total_amount: 300 }, 250, 300, 50, 250],
    ["texts and nonsense", { status: "draft", subtotal: "120.5", total_amount: "abc" }, 120.5, 120.5, 0, 0],
  ])("%s", (_what, invoice, net, gross, vat, collected) => {
    expect([invoiceNet(invoice), invoiceGross(invoice), invoiceVat(invoice), invoiceCollectedNet(invoice)]).toEqual([net, gross, vat, collected]);
  });

  it.each<[what: string, invoice: Record<string, unknown>, counted: boolean]>([
    ["a project id", { status: "draft", project_id: "p1" }, true],
    ["a list of projects", { status: "sent", project_ids: ["p1", "p2"] }, true],
    ["a line with a project", { status: "paid", line_items: [{ project_id: null }, { project_id: "p1" }] }, true],
    ["no project anywhere", { status: "paid", project_ids: [], line_items: [{ project_id: null }] }, false],
    ["cancelled", { status: "Cancelled", project_id: "p1" }, false],
  ])("an invoice with %s counts: %s", (_what, invoice, counted) => {
    expect(isCountedInvoice(invoice)).toBe(counted);
  });
});

describe("the client's financial summary", () => {
  const web = { _id: "p1", budget: { overall: { estimated_cost: 1000, currency: "EUR" } } };
  const app = { _id: "p2", budget_structure: { contract_terms: { contract_value: 250 }, currency: "USD" } };

  it("keeps euros and dollars apart; the single figures are the client's own currency", () => {
    const invoices = [
      { status: "partially_paid", project_id: "p1", subtotal: 1000, total_amount: 1200, amount_paid: 600, currency: "EUR" },
      { status: "paid", project_id: "p2", subtotal: 200, total_amount: 240, tax_amount: 40, currency: "USD" },
      { status: "paid", subtotal: 999, currency: "EUR" },
      { status: "cancelled", project_id: "p1", subtotal: 500, currency: "EUR" },
    ];
    const f = computeClientFinancials([web, app], invoices, { revenue_currency: "GBP" });
    expect(f).toMatchObject({
      currency: "EUR",
      totalBudget: 1000,
      totalInvoiced: 1000,
      totalVAT: 200,
      totalGross: 1200,
      totalCollected: 500,
      totalCollectedGross: 600,
      invoicedPct: 100,
      collectedPct: 50,
    });
    expect([...f.budgetByCurrency]).toEqual([["EUR", 1000], ["USD", 250]]);
    expect([...f.invoicedByCurrency]).toEqual([["EUR", 1000], ["USD", 200]]);
    expect([...f.collectedByCurrency]).toEqual([["EUR", 500], ["USD", 200]]);
    expect([...f.collectedGrossByCurrency]).toEqual([["EUR", 600], ["USD", 240]]);
  });

  it("a client without projects is in its revenue currency with nothing to compare", () => {
    const f = computeClientFinancials([], [{ status: "paid", subtotal: 100, project_id: "gone" }], { revenue_currency: "GBP" });
    expect(f).toMatchObject({ currency: "GBP", totalBudget: 0, totalInvoiced: 100, invoicedPct: 0, collectedPct: 100 });
    expect(f.budgetByCurrency.size).toBe(0);
  });

  it("an invoice without its own currency is in the client's", () => {
    const f = computeClientFinancials([web], [{ status: "sent", project_id: "p1", subtotal: 10.1 }, { status: "sent", project_id: "p1", subtotal: 20.2 }], {});
    expect([...f.invoicedByCurrency]).toEqual([["EUR", 30.3]]);
  });
});

describe("open invoices", () => {
  it("sums what is due per currency and names the first overdue one", () => {
    const open = openInvoiceSums(
      [
        { status: "sent", amount_due: 0, total_amount: 500, currency: "EUR" },
        { status: "overdue", invoice_number: "INV-7", total_amount: 300, currency: "EUR" },
        { status: "partially_paid", amount_due: 150, total_amount: 900, currency: "USD" },
        { status: "overdue", invoice_number: "INV-9", total_amount: "n/a", currency: "USD" },
        { status: "paid", total_amount: 1000, currency: "EUR" },
        { status: "draft", total_amount: 1000, currency: "EUR" },
      ],
      "EUR",
    );
    expect([...open.totals]).toEqual([["EUR", 300], ["USD", 150]]);
    expect([open.overdueCount, open.overdueRef]).toEqual([2, "INV-7"]);
  });

  it("none open is an empty sum", () => {
    expect(openInvoiceSums([{ status: "paid", total_amount: 1 }], "EUR")).toEqual({ totals: new Map(), overdueCount: 0, overdueRef: "" });
  });
});

describe("sums shown per currency", () => {
  it("put the client's own currency first", () => {
    const totals = new Map([["USD", 1], ["GBP", 2], ["EUR", 3]] as const);
    expect([...ownCurrencyFirst(totals, "GBP").keys()]).toEqual(["GBP", "EUR", "USD"]);
  });
});
