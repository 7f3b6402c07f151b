import { describe, expect, it } from "vitest";

import type { TransactionView } from "../../../domains/billing/billing-views";
import { filterTransactions, netOfRows, NO_FILTERS, runningBalances, transactionActionsFor, transactionCards } from "./transaction-list";

const tx = (fields: Partial<TransactionView>): TransactionView => ({
  id: "t", clientId: "c1", client: "Harbor Foods", invoice_id: null, date: "2025-03-01", reference: "TXN-1000", description: "Payment",
  type: "income", amount: 0, balance: 0, currency: "EUR", status: "completed", paymentMethod: "bank_transfer", ...fields,
});

describe("transaction figures", () => {
  const rows = [tx({ id: "a", amount: 1000 }), tx({ id: "b", type: "expense", amount: 200 }), tx({ id: "c", type: "refund", amount: 50 }), tx({ id: "d", type: "transfer", amount: 300 })];
  it("shows income 1000, expenses 200 and net 750 on the cards, +1050 on the total row", () => {
    const cards = transactionCards(rows);
    expect([cards.count, [...cards.income], [...cards.expenses], [...cards.net]]).toEqual([4, [["EUR", 1000]], [["EUR", 200]], [["EUR", 750]]]);
    expect([...netOfRows(rows)]).toEqual([["EUR", 1050]]);
  });

  it("keeps currencies apart", () => {
    expect([...netOfRows([tx({ amount: 10 }), tx({ amount: 5, currency: "USD", type: "expense" })])]).toEqual([["EUR", 10], ["USD", -5]]);
  });

  it("runs each currency's balance over completed entries, oldest first", () => {
    const balances = runningBalances([
      tx({ id: "late", date: "2025-03-05", amount: 100 }),
      tx({ id: "early", date: "2025-03-01", amount: 1000 }),
      tx({ id: "pending", date: "2025-03-03", type: "expense", amount: 40, status: "pending" }),
      tx({ id: "fee", date: "2025-03-04", type: "expense", amount: 12.5 }),
      tx({ id: "usd", date: "2025-03-02", amount: 7, currency: "USD" }),
    ]);
    expect(Object.fromEntries(balances)).toEqual({ early: 1000, usd: 7, pending: 1000, fee: 987.5, late: 1087.5 });
  });
});

describe("transaction rows", () => {
  const rows = [tx({ id: "a", reference: "TXN-0001" }), tx({ id: "b", type: "refund", status: "pending", clientId: "c2", client: "Northwind", description: "Refund of a deposit" })];
  it.each([
    ["a search ignoring case", { search: "txn-0" }, ["a"]],
    ["a search in the description", { search: "DEPOSIT" }, ["b"]],
    ["a search in the client", { search: "north" }, ["b"]],
    ["the type", { type: "refund" }, ["b"]],
    ["the status", { status: "completed" }, ["a"]],
    ["the client", { client: "c1" }, ["a"]],
  ])("keep %s", (_name, change, ids) => {
    expect(filterTransactions(rows, { ...NO_FILTERS, ...change }).map((r) => r.id)).toEqual(ids);
  });

  it.each([
    ["pending", ["complete", "fail", "delete"]],
    ["completed", []],
    ["failed", []],
  ])("a %s entry offers %j", (status, actions) => {
    expect(transactionActionsFor(status)).toEqual(actions);
  });
});
