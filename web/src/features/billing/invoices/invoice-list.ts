// The invoices tab's figures: the rows its search and filters keep, the four
// totals over the whole period, the total row, and the clients the listed
// invoices name. Money is added per currency, in cents, never across
// currencies. Pure.
import type { InvoiceView } from "../../../domains/billing/billing-views";
import { balanceCents, fromCents, totalsByCurrency } from "../../../domains/billing/money";

export const ALL = "all";

export type InvoiceFilters = { search: string; status: string; client: string };

export const NO_FILTERS: InvoiceFilters = { search: "", status: ALL, client: ALL };

export function isFiltered(filters: InvoiceFilters): boolean {
  return filters.search.trim() !== "" || filters.status !== ALL || filters.client !== ALL;
}

export function filterInvoices(invoices: readonly InvoiceView[], filters: InvoiceFilters): InvoiceView[] {
  const needle = filters.search.trim().toLowerCase();
  return invoices.filter(
    (invoice) =>
      (filters.status === ALL || invoice.status === filters.status) &&
      (filters.client === ALL || invoice.clientId === filters.client) &&
      (needle === "" || invoice.number.toLowerCase().includes(needle) || invoice.client.toLowerCase().includes(needle)),
  );
}

// What is still to be paid on one invoice; never below 0.
export const openBalance = (invoice: Pick<InvoiceView, "amount" | "paid">) => fromCents(balanceCents(invoice.amount, invoice.paid));

const currency = (invoice: InvoiceView) => invoice.currency;

export function invoiceCards(invoices: readonly InvoiceView[]) {
  const having = (...statuses: string[]) => invoices.filter((i) => statuses.includes(i.status));
  return {
    count: invoices.length,
    revenue: totalsByCurrency(having("paid"), (i) => i.amount, currency),
    outstanding: totalsByCurrency(having("sent", "partial"), (i) => i.amount - i.paid, currency),
    overdue: totalsByCurrency(having("overdue"), (i) => i.amount, currency),
  };
}

export function totalRow(rows: readonly InvoiceView[]) {
  const balance = totalsByCurrency(rows, openBalance, currency);
  return {
    amount: totalsByCurrency(rows, (i) => i.amount, currency),
    balance,
    hasBalance: [...balance.values()].some((total) => total !== 0),
  };
}

// Identifier → the first name the listed invoices give each client.
export function invoiceClients(invoices: readonly InvoiceView[]): Record<string, string> {
  const clients: Record<string, string> = {};
  for (const invoice of invoices) if (invoice.clientId && !(invoice.clientId in clients)) clients[invoice.clientId] = invoice.client;
  return clients;
}
