import { describe, expect, it } from "vitest";

import type { InvoiceView, TransactionView } from "../../../domains/billing/billing-views";
import { monthBuckets, monthChange, overviewCards, revenueByClient, statusSlices, thousandsTick } from "./overview-figures";

const inv = (status: string, amount: number, paid = 0, fields: Partial<InvoiceView> = {}) => ({ status, amount, paid, currency: "EUR", client: "Harbor Foods", ...fields }) as InvoiceView;
const tx = (type: TransactionView["type"], amount: number, date: string, fields: Partial<TransactionView> = {}) => ({ type, amount, date, currency: "EUR", status: "completed", ...fields }) as TransactionView;

describe("overviewCards", () => {
  it("reads revenue 1200, outstanding 1000 and a collection rate of 54.5 %", () => {
    const cards = overviewCards([inv("paid", 1000, 1000), inv("partial", 500, 200), inv("sent", 300), inv("overdue", 400), inv("draft", 700)], "EUR");
    expect([...cards.revenue]).toEqual([["EUR", 1200]]);
    expect([...cards.outstanding]).toEqual([["EUR", 1000]]);
    expect([...cards.overdue]).toEqual([["EUR", 400]]);
    expect(cards.overdueCount).toBe(1);
    expect(cards.collectionRate.toFixed(1)).toBe("54.5");
  });

  it.each([
    ["only drafts and cancelled invoices", [inv("draft", 100), inv("cancelled", 50)]],
    ["active invoices of amount 0", [inv("sent", 0)]],
    ["no invoice", []],
  ])("gives a rate of 0 with %s", (_name, invoices) => {
    expect(overviewCards(invoices, "EUR").collectionRate).toBe(0);
  });

  it.each([[0, "€0k"], [250, "€0.3k"], [2000, "€2k"]])("writes the tick %d as %s", (v, text) => {
    expect(thousandsTick("€", v)).toBe(text);
  });

  it("keeps each currency apart, leaves unpaid currencies out of revenue and rates the display currency only", () => {
    const cards = overviewCards([inv("paid", 100, 100), inv("paid", 50, 50, { currency: "USD" }), inv("sent", 100), inv("sent", 70, 0, { currency: "GBP" })], "EUR");
    expect([...cards.revenue]).toEqual([["EUR", 100], ["USD", 50]]);
    expect(cards.collectionRate).toBe(50);
  });
});

describe("monthly buckets", () => {
  const now = new Date(2025, 2, 15);
  it("places completed income and expenses of the display currency by month, oldest first", () => {
    const buckets = monthBuckets(
      [tx("income", 500, "2025-03-02"), tx("income", 400, "2025-02-10"), tx("income", 99, "2025-03-03", { status: "pending" }), tx("expense", 120, "2025-03-05"), tx("refund", 50, "2025-03-05"), tx("income", 70, "2025-03-05", { currency: "USD" }), tx("income", 9, "2024-01-01")],
      "EUR",
      now,
    );
    expect(buckets.map((b) => [b.label, b.income, b.expenses])).toEqual([
      ["Oct '24", 0, 0], ["Nov '24", 0, 0], ["Dec '24", 0, 0], ["Jan '25", 0, 0], ["Feb '25", 400, 0], ["Mar '25", 500, 120],
    ]);
    expect(monthChange(buckets)).toBe(25);
  });

  it("reads a change of 0 when the month before had no income", () => {
    expect(monthChange(monthBuckets([tx("income", 500, "2025-03-02")], "EUR", now))).toBe(0);
  });
});

describe("status and client breakdowns", () => {
  it("counts statuses, largest first, ties in first-seen order", () => {
    const slices = statusSlices([inv("sent", 1), inv("paid", 1), inv("paid", 1), inv("weird", 1)]);
    expect(slices.map((s) => [s.name, s.count, s.share, s.accent])).toEqual([["Paid", 2, 50, "sage"], ["Sent", 1, 25, "dusty"], ["Weird", 1, 25, null]]);
  });

  it("adds a client's paid and part-paid invoices: 800 and 150 make 950", () => {
    expect(revenueByClient([inv("paid", 800, 800), inv("partial", 500, 150), inv("sent", 300), inv("paid", 10, 10, { client: "" })], "EUR")).toEqual([
      { name: "Harbor Foods", revenue: 950 },
      { name: "Unknown", revenue: 10 },
    ]);
  });
});
