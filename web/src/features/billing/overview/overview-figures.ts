// The billing overview's figures over the period's invoices and ledger
// entries. Money is added per currency and never across currencies: the
// cards show one total per currency, and the charts and the collection
// rate, which need a single scale, count the display currency's records
// only. A month's income is the money the ledger received in it (its
// completed income entries), so a payment recorded on an invoice is not
// counted twice as an invoice and as its ledger entry. Pure.
import { format } from "date-fns";
import type { Locale } from "date-fns";

import type { InvoiceView, TransactionView } from "../../../domains/billing/billing-views";
import { calendarDate } from "../../../domains/billing/dates";
import { balanceCents, fromCents, toCents, totalsByCurrency } from "../../../domains/billing/money";
import { INVOICE_STATUS_STYLES, type Accent } from "../../../domains/billing/vocabulary";

const paidPart = (i: InvoiceView) => (i.status === "paid" ? i.amount : i.status === "partial" ? i.paid : 0);

export function overviewCards(invoices: readonly InvoiceView[], displayCurrency: string) {
  const cur = (i: InvoiceView) => i.currency;
  const open = invoices.filter((i) => i.status === "sent" || i.status === "partial");
  const overdue = invoices.filter((i) => i.status === "overdue");
  const outstanding = [
    ...open.map((i) => ({ currency: i.currency, amount: fromCents(balanceCents(i.amount, i.paid)) })),
    ...overdue.map((i) => ({ currency: i.currency, amount: i.amount })),
  ];
  const own = invoices.filter((i) => i.currency === displayCurrency && i.status !== "cancelled" && i.status !== "draft");
  const billedCents = own.reduce((sum, i) => sum + toCents(i.amount), 0);
  const collectedCents = own.reduce((sum, i) => sum + toCents(paidPart(i)), 0);
  return {
    revenue: totalsByCurrency(invoices.filter((i) => toCents(paidPart(i)) !== 0), paidPart, cur),
    outstanding: totalsByCurrency(outstanding, (o) => o.amount, (o) => o.currency),
    overdue: totalsByCurrency(overdue, (i) => i.amount, cur),
    overdueCount: overdue.length,
    collectionRate: billedCents > 0 ? (collectedCents / billedCents) * 100 : 0,
  };
}

export type MonthBucket = { key: string; label: string; income: number; expenses: number };

// A value axis tick in thousands: whole thousands plainly, others with one
// decimal, so a scale below 1,000 does not read 1k three times.
export function thousandsTick(symbol: string, value: number): string {
  const k = value / 1000;
  return `${symbol}${Number.isInteger(k) ? k.toFixed(0) : k.toFixed(1)}k`;
}

// The current month and the five before it, oldest first.
export function monthBuckets(transactions: readonly TransactionView[], displayCurrency: string, now: Date, locale?: Locale): MonthBucket[] {
  const buckets: MonthBucket[] = [];
  for (let back = 5; back >= 0; back -= 1) {
    const month = new Date(now.getFullYear(), now.getMonth() - back, 1);
    buckets.push({ key: format(month, "yyyy-MM"), label: format(month, "MMM ''yy", locale ? { locale } : undefined), income: 0, expenses: 0 });
  }
  const byKey = new Map(buckets.map((b) => [b.key, b]));
  for (const tx of transactions) {
    if (tx.currency !== displayCurrency) continue;
    const date = calendarDate(tx.date);
    const bucket = date ? byKey.get(format(date, "yyyy-MM")) : undefined;
    if (!bucket) continue;
    if (tx.type === "income" && tx.status === "completed") bucket.income = fromCents(toCents(bucket.income) + toCents(tx.amount));
    if (tx.type === "expense") bucket.expenses = fromCents(toCents(bucket.expenses) + toCents(tx.amount));
  }
  return buckets;
}

export type StatusSlice = { status: string; name: string; count: number; share: number; accent: Accent | null };

export function statusSlices(invoices: readonly InvoiceView[]): StatusSlice[] {
  const counts = new Map<string, number>();
  for (const i of invoices) counts.set(i.status, (counts.get(i.status) ?? 0) + 1);
  return [...counts]
    .map(([status, count]) => ({
      status,
      name: status.charAt(0).toUpperCase() + status.slice(1),
      count,
      share: Math.round((count / invoices.length) * 100),
      accent: Object.hasOwn(INVOICE_STATUS_STYLES, status) ? INVOICE_STATUS_STYLES[status as keyof typeof INVOICE_STATUS_STYLES].accent : null,
    }))
    .sort((a, b) => b.count - a.count);
}

// The six clients that paid most, in the display currency, by client name.
export function revenueByClient(invoices: readonly InvoiceView[], displayCurrency: string): { name: string; revenue: number }[] {
  const totals = new Map<string, number>();
  for (const i of invoices) {
    if (i.currency !== displayCurrency) continue;
    const paid = toCents(paidPart(i));
    if (paid === 0) continue;
    const name = i.client || "Unknown";
    totals.set(name, (totals.get(name) ?? 0) + paid);
  }
  return [...totals]
    .map(([name, cents]) => ({ name, revenue: fromCents(cents) }))
    .sort((a, b) => b.revenue - a.revenue)
    .slice(0, 6);
}

// The change of the newest month's income against the month before, in percent.
export function monthChange(buckets: readonly MonthBucket[]): number {
  const current = buckets.at(-1)?.income ?? 0;
  const previous = buckets.at(-2)?.income ?? 0;
  return previous > 0 ? ((current - previous) / previous) * 100 : 0;
}
