// A payment on an invoice: whether the amount may be taken, the change it
// makes to the invoice and the ledger entry that records it. Everything is
// compared and added in whole cents, so paying exactly the shown balance is
// always accepted. The page sends the new total paid, not the increment,
// computed from the freshest copy of the invoice it holds. Pure.
import { balanceCents, fromCents, toCents } from "../../../domains/billing/money";

export type PayableInvoice = { id: string; number: string; clientId: string; amount: number; paid: number; currency: string; paymentMethod: string | null };

export type PaymentProblem = "tooSmall" | "overBalance";

// What is left to pay, as an amount.
export function balanceDue(invoice: Pick<PayableInvoice, "amount" | "paid">): number {
  return fromCents(balanceCents(invoice.amount, invoice.paid));
}

export function paymentProblem(amount: number, invoice: Pick<PayableInvoice, "amount" | "paid">): PaymentProblem | null {
  if (!Number.isFinite(amount) || toCents(amount) < 1) return "tooSmall";
  return toCents(amount) > balanceCents(invoice.amount, invoice.paid) ? "overBalance" : null;
}

export type PaymentUpdate = { paid_amount: number; status: "paid" | "partial"; paid_date?: string };

export function paymentUpdate(invoice: Pick<PayableInvoice, "amount" | "paid">, amount: number, nowIso: string): PaymentUpdate {
  const paidCents = toCents(invoice.paid) + toCents(amount);
  const paid = paidCents >= toCents(invoice.amount);
  return { paid_amount: fromCents(paidCents), status: paid ? "paid" : "partial", ...(paid ? { paid_date: nowIso } : {}) };
}

export function paymentLedgerEntry(invoice: PayableInvoice, amount: number, nowIso: string) {
  return {
    invoice_id: invoice.id,
    client_id: invoice.clientId,
    amount: fromCents(toCents(amount)),
    currency: invoice.currency,
    type: "income",
    description: `Payment for invoice ${invoice.number}`,
    transaction_date: nowIso,
    payment_method: invoice.paymentMethod || "bank_transfer",
    status: "completed",
  };
}
