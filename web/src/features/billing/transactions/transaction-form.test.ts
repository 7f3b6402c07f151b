import { describe, expect, it } from "vitest";

import { drawReference, emptyTransactionForm, formErrors, transactionBody } from "./transaction-form";

describe("the new-transaction form", () => {
  const valid = { ...emptyTransactionForm(new Date("2025-03-01T23:30:00Z")), invoiceId: "inv-1", clientId: "c1", description: "Bank fee", amount: "12.50" };

  it("starts with today's UTC date, income and a bank transfer", () => {
    expect(emptyTransactionForm(new Date("2025-03-01T23:30:00Z"))).toMatchObject({ date: "2025-03-01", type: "income", paymentMethod: "bank_transfer" });
  });

  it.each([
    ["a description of two characters", { description: "ab" }, "description", "Description must be at least 3 characters"],
    ["an amount of 0", { amount: "0" }, "amount", "Amount must be > 0"],
    ["an empty amount", { amount: "" }, "amount", "Amount must be > 0"],
    ["no invoice", { invoiceId: "" }, "invoiceId", "Invoice is required"],
    ["no client", { clientId: "" }, "clientId", "Client is required"],
  ])("refuses %s", (_name, change, field, message) => {
    expect(formErrors({ ...valid, ...change })).toEqual({ [field]: message });
  });

  it("stores an expense as pending with the form's date", () => {
    expect(formErrors({ ...valid, type: "expense" })).toEqual({});
    expect(transactionBody({ ...valid, type: "expense", reference: "TXN-1234", currency: "EUR" })).toEqual({
      invoice_id: "inv-1", client_id: "c1", type: "expense", amount: 12.5, currency: "EUR", description: "Bank fee", transaction_date: "2025-03-01", payment_method: "bank_transfer", status: "pending",
    });
  });

  it.each([[0, "TXN-1000"], [0.99999, "TXN-9999"]])("draws a reference from 1000 to 9999 (%d)", (r, ref) => {
    expect(drawReference(() => r)).toBe(ref);
  });
});
