// What an approval request for an invoice action carries: the change the
// approver's consent lets the service make, and the request that makes it.
// The targets name the invoices' own resource, /client-invoices/. Pure.
import type { PaymentUpdate } from "./payment";

export type ApprovalAsk = { payload: Record<string, unknown>; target: string };

export function sendApproval(invoiceId: string): ApprovalAsk {
  return { payload: { status: "sent" }, target: `PATCH /client-invoices/${invoiceId}` };
}

// The payment's own amount, the total it brings the invoice to and the
// status that total gives ("partial" unless it covers the invoice).
export function paymentApproval(invoiceId: string, amount: number, update: PaymentUpdate): ApprovalAsk {
  return {
    payload: { amount, paid_amount: update.paid_amount, status: update.status },
    target: `PATCH /client-invoices/${invoiceId}`,
  };
}

export function deleteApproval(invoiceId: string): ApprovalAsk {
  return { payload: { status: "deleted" }, target: `DELETE /client-invoices/${invoiceId}` };
}
