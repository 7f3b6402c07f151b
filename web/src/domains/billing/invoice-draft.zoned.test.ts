// Runs under several time zones (see scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import { defaultDueDate, draftInvoiceBody, invoiceTotals, utcToday } from "./invoice-draft";

describe("draftInvoiceBody", () => {
  it("rounds every amount to cents and keeps the total equal to subtotal plus tax", () => {
    const body = draftInvoiceBody({
      clientId: "c1",
      issueDate: "2025-03-10",
      dueDate: "2025-04-09",
      taxRate: 20,
      taxLabel: "VAT",
      currency: "EUR",
      lines: [
        { description: "INC-1 Outage", quantity: 2.5, unit: "incident", unit_price: 39.99, total_price: 99.975, project_id: null },
        { description: "Licence", quantity: 0.333, unit: "units", unit_price: 10.01, total_price: 0.333 * 10.01, project_id: "p1" },
      ],
      sources: [{ item_id: "inc-1", item_type: "incident", amount: 99.975 }],
      notes: "  ",
    });
    expect(body.line_items.map((l) => l.total_price)).toEqual([99.98, 3.33]);
    expect(body).toMatchObject({ subtotal: 103.31, tax_amount: 20.66, amount: 123.97, status: "draft", notes: null });
    expect(body.source_items).toEqual([{ item_id: "inc-1", item_type: "incident", amount: 99.98 }]);
  });

  it("takes a tax rate of 0 as 0 %", () => {
    expect(invoiceTotals([100, 50], 0)).toEqual({ subtotal: 150, taxAmount: 0, amount: 150 });
  });
});

describe("billing dates", () => {
  it("issues on the UTC date and falls due 30 local days later", () => {
    const instant = new Date("2025-03-01T23:30:00.000Z");
    expect(utcToday(instant)).toBe("2025-03-01");
    const local = new Date(2025, 2, 1, 12, 0);
    expect(defaultDueDate(local)).toBe("2025-03-31");
    // Across the spring clock change of both hemispheres' zones.
    expect(defaultDueDate(new Date(2026, 2, 20, 0, 30))).toBe("2026-04-19");
  });
});
