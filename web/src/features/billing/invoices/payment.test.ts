import { describe, expect, it } from "vitest";

import { paymentApproval } from "./approval-requests";
import { balanceDue, paymentLedgerEntry, paymentProblem, paymentUpdate, type PayableInvoice } from "./payment";

const NOW = "2025-06-15T10:00:00.000Z";
const invoice = (amount: number, paid: number): PayableInvoice => ({
  id: "inv-1",
  number: "INV-1041",
  clientId: "c1",
  amount,
  paid,
  currency: "EUR",
  paymentMethod: null,
});

describe("a payment", () => {
  it.each<[string, PayableInvoice, number, string | null, Record<string, unknown> | null]>([
    ["the balance pays in full", invoice(1000, 400), 600, null, { paid_amount: 1000, status: "paid", paid_date: NOW }],
    ["part of it is partial", invoice(1000, 400), 250, null, { paid_amount: 650, status: "partial" }],
    ["a cent over is refused", invoice(1000, 400), 600.01, "overBalance", null],
    ["nothing is refused", invoice(1000, 400), 0, "tooSmall", null],
    ["less than a cent is refused", invoice(1000, 400), 0.004, "tooSmall", null],
    ["not a number is refused", invoice(1000, 400), Number.NaN, "tooSmall", null],
    ["the exact balance after 33.37", invoice(100.1, 33.37), 66.73, null, { paid_amount: 100.1, status: "paid", paid_date: NOW }],
    ["an overdue invoice paid in part", invoice(500, 0), 100, null, { paid_amount: 100, status: "partial" }],
  ])("%s", (_name, inv, amount, problem, update) => {
    expect(paymentProblem(amount, inv)).toBe(problem);
    if (update) expect(paymentUpdate(inv, amount, NOW)).toEqual(update);
  });

  it("shows the balance in cents", () => {
    expect(balanceDue(invoice(100.1, 33.37))).toBe(66.73);
    expect(balanceDue(invoice(100, 150))).toBe(0);
  });

  it("records income in the invoice's currency, by bank transfer unless the invoice says otherwise", () => {
    expect(paymentLedgerEntry(invoice(1000, 0), 250, NOW)).toEqual({
      invoice_id: "inv-1",
      client_id: "c1",
      amount: 250,
      currency: "EUR",
      type: "income",
      description: "Payment for invoice INV-1041",
      transaction_date: NOW,
      payment_method: "bank_transfer",
      status: "completed",
    });
    expect(paymentLedgerEntry({ ...invoice(1000, 0), paymentMethod: "stripe" }, 1, NOW).payment_method).toBe("stripe");
  });

  it("asks approval for the status the payment gives, on the invoices' own resource", () => {
    const update = paymentUpdate(invoice(1000, 0), 400, NOW);
    expect(paymentApproval("inv-1", 400, update)).toEqual({
      payload: { amount: 400, paid_amount: 400, status: "partial" },
      target: "PATCH /client-invoices/inv-1",
    });
  });
});
