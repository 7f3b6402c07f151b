// What the invoice detail works out for display: each line's total, the
// subtotal when the record has none, the balance and the share collected,
// the project shown and the actions each status offers. Pure.
import { formatDistanceStrict, startOfDay } from "date-fns";

import type { InvoiceView, InvoiceViewLine } from "../billing-views";
import { calendarDate } from "../dates";
import { fromCents, sumAmounts, toCents } from "../money";

// A stored line total of 0 is read as quantity × unit price.
export function lineTotal(line: Pick<InvoiceViewLine, "total_price" | "quantity" | "unit_price">): number {
  return line.total_price !== 0 ? line.total_price : line.quantity * line.unit_price;
}

export function shownSubtotal(invoice: Pick<InvoiceView, "subtotal" | "lineItems">): number {
  return invoice.subtotal !== 0 ? invoice.subtotal : sumAmounts(invoice.lineItems.map(lineTotal));
}

// Negative when more was paid than billed.
export function balanceOf(invoice: Pick<InvoiceView, "amount" | "paid">): number {
  return fromCents(toCents(invoice.amount) - toCents(invoice.paid));
}

export function collectedShare(invoice: Pick<InvoiceView, "amount" | "paid">): number {
  return invoice.amount > 0 ? (invoice.paid / invoice.amount) * 100 : 0;
}

export type DetailActionId = "edit" | "markSent" | "recordPayment" | "markOverdue" | "cancel" | "duplicate" | "delete";

const BY_STATUS: Readonly<Record<string, readonly DetailActionId[]>> = {
  draft: ["edit", "markSent", "duplicate", "delete"],
  sent: ["recordPayment", "markOverdue", "cancel", "duplicate"],
  partial: ["recordPayment", "markOverdue", "duplicate"],
  overdue: ["recordPayment", "cancel", "duplicate"],
  paid: ["duplicate"],
};

export function detailActionsFor(status: string): readonly DetailActionId[] {
  return Object.hasOwn(BY_STATUS, status) ? (BY_STATUS[status] ?? []) : [];
}

// "3 days overdue": the time since the due date in English words, counted
// in whole calendar days up to today.
export function overdueText(dueDate: string, now: Date = new Date()): string {
  const due = calendarDate(dueDate);
  return due ? `${formatDistanceStrict(due, startOfDay(now))} overdue` : "";
}
