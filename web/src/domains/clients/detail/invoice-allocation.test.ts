import { describe, expect, it } from "vitest";

import { allocateInvoicesToProjects, financialTotals, projectFinancialRows } from "./invoice-allocation";

const sumsOf = (invoices: Record<string, unknown>[]) =>
  Object.fromEntries([...allocateInvoicesToProjects(invoices, "EUR")].map(([id, byCurrency]) => [id, Object.fromEntries(byCurrency)]));

describe("invoices allocated to projects", () => {
  it("a partly paid invoice of one project adds its paid share", () => {
    expect(sumsOf([{ status: "partially_paid", project_ids: ["p1"], subtotal: 1000, tax_amount: 200, total_amount: 1200, amount_paid: 600 }])).toEqual({
      p1: { EUR: { invoiced: 1000, vat: 200, gross: 1200, collected: 500, collectedVAT: 100, collectedGross: 600 } },
    });
  });

  it("a paid invoice of two projects goes line by line; a line without tax takes gross minus net", () => {
    expect(
      sumsOf([
        {
          status: "paid",
          total_amount: 221,
          currency: "USD",
          line_items: [
            { project_id: "p1", amount: 100, total_amount: 121 },
            { project_id: "p2", total_price: 100, tax_amount: 20, total_amount: 120 },
            { project_id: null, amount: 50 },
          ],
        },
      ]),
    ).toEqual({
      p1: { USD: { invoiced: 100, vat: 21, gross: 121, collected: 100, collectedVAT: 21, collectedGross: 121 } },
      p2: { USD: { invoiced: 100, vat: 20, gross: 120, collected: 100, collectedVAT: 20, collectedGross: 120 } },
    });
  });

  it("a partly paid invoice of lines shares the payment over the lines' total", () => {
    expect(
      sumsOf([
        { status: "partially_paid", amount_paid: 100, line_items: [{ project_id: "p1", amount: 100, total_amount: 100 }, { project_id: "p2", amount: 100, total_amount: 100 }] },
      ]),
    ).toEqual({
      p1: { EUR: { invoiced: 100, vat: 0, gross: 100, collected: 50, collectedVAT: 0, collectedGross: 50 } },
      p2: { EUR: { invoiced: 100, vat: 0, gross: 100, collected: 50, collectedVAT: 0, collectedGross: 50 } },
    });
  });

  it.each<[what: string, invoice: Record<string, unknown>]>([
    ["cancelled, whatever its lines", { status: "cancelled", project_id: "p1", subtotal: 100, line_items: [{ project_id: "p1", amount: 100 }] }],
    ["of two projects without lines", { status: "sent", project_ids: ["p1", "p2"], subtotal: 100 }],
    ["of no project", { status: "paid", subtotal: 100 }],
  ])("an invoice %s lands nowhere", (_what, invoice) => {
    expect(sumsOf([invoice])).toEqual({});
  });

  it("one project invoiced in two currencies keeps both", () => {
    const allocation = allocateInvoicesToProjects(
      [
        { status: "sent", project_id: "p1", subtotal: 100, currency: "EUR" },
        { status: "paid", project_id: "p1", subtotal: 40, currency: "USD" },
      ],
      "EUR",
    );
    const rows = projectFinancialRows([{ _id: "p1", name: "Web shop", budget: { overall: { estimated_cost: 1000 } } }, { id: "p2", name: "Idle" }], allocation);
    expect(rows.map((r) => [r.name, r.budget, r.currency, r.amounts.map((a) => [a.currency, a.invoiced, a.collected, a.outstanding])])).toEqual([
      ["Web shop", 1000, "EUR", [["EUR", 100, 0, 100], ["USD", 40, 40, 0]]],
      ["Idle", 0, "EUR", [["EUR", 0, 0, 0]]],
    ]);
    const totals = financialTotals(rows);
    expect([...totals.budget]).toEqual([["EUR", 1000]]);
    expect(totals.amounts.map((a) => [a.currency, a.invoiced, a.outstanding])).toEqual([["EUR", 100, 100], ["USD", 40, 0]]);
  });
});
