import { describe, expect, it } from "vitest";

import type { SupportBillableItem } from "../../../domains/billing/support-items";
import { filterSupportItems, NO_FILTERS, supportCards, supportClients, taxBreakdown } from "./support-list";

const item = (fields: Partial<SupportBillableItem>): SupportBillableItem => ({
  id: "x", clientId: "c1", ticketNumber: "INC-1", type: "incident", client: "Harbor Foods", title: "Printer",
  hours: 0, rate: 0, amount: 0, currency: "EUR", billingStatus: "unbilled", closedDate: "2025-03-01", ...fields,
});

describe("the support tab's rows", () => {
  const items = [
    item({ id: "a", ticketNumber: "INC-0042" }),
    item({ id: "b", type: "change_request", ticketNumber: "CHG-7", clientId: "c2", client: "Northwind", billingStatus: "billed" }),
    item({ id: "c", title: "VPN drops", billingStatus: "written_off" }),
  ];
  it.each([
    ["nothing set", {}, ["a", "b", "c"]],
    ["a search ignoring case", { search: " inc-00 " }, ["a"]],
    ["a search of blanks", { search: "   " }, ["a", "b", "c"]],
    ["a search in the client name", { search: "north" }, ["b"]],
    ["a search in the title", { search: "vpn" }, ["c"]],
    ["the type", { type: "change_request" as const }, ["b"]],
    ["the billing status", { status: "written_off" as const }, ["c"]],
    ["the client", { client: "c1" }, ["a", "c"]],
  ])("keep %s", (_name, change, ids) => {
    expect(filterSupportItems(items, { ...NO_FILTERS, ...change }).map((i) => i.id)).toEqual(ids);
  });

  it("names each client once, under the first name seen", () => {
    expect(supportClients([...items, item({ clientId: "c2", client: "Other" })])).toEqual({ c1: "Harbor Foods", c2: "Northwind" });
  });
});

describe("the support tab's figures", () => {
  it("adds the cards per currency, written-off items in the total only", () => {
    const cards = supportCards([
      item({ amount: 100, hours: 1.5 }),
      item({ amount: 50, currency: "USD", billingStatus: "billed" }),
      item({ amount: 30, billingStatus: "written_off", hours: 1 }),
    ]);
    expect(cards.count).toBe(3);
    expect(cards.hours).toBe(2.5);
    expect([...cards.total]).toEqual([["EUR", 130], ["USD", 50]]);
    expect([...cards.billed]).toEqual([["USD", 50]]);
    expect(cards.billedCount).toBe(1);
    expect([...cards.unbilled]).toEqual([["EUR", 100]]);
  });

  it("breaks 150 left to invoice at 20 % into 30 tax and 180, leaving written-off and included rows out", () => {
    const breakdown = taxBreakdown([item({ amount: 100 }), item({ amount: 50 }), item({ amount: 0 }), item({ amount: 70, billingStatus: "written_off" })], 20);
    expect(breakdown).toEqual({ currency: "EUR", mixed: false, billed: null, left: { subtotal: 150, tax: 30, gross: 180 } });
  });

  it("keeps rows of another currency out of the breakdown and says so", () => {
    const breakdown = taxBreakdown([item({ amount: 100, billingStatus: "billed" }), item({ amount: 50, currency: "USD" })], 20);
    expect(breakdown).toEqual({ currency: "EUR", mixed: true, billed: { subtotal: 100, tax: 20, gross: 120 }, left: null });
  });
});
