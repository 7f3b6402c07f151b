// The support tab's figures and rows: the four cards over every item of the
// period, the filters of the table, and the total row's tax breakdown of
// what was billed and what is left to invoice. Money of several currencies
// is added per currency on the cards and the total row; the breakdown adds
// one currency only and says which. Pure.
import { toCents, fromCents, totalsByCurrency } from "../../../domains/billing/money";
import type { SupportBillableItem, SupportBillingStatus } from "../../../domains/billing/support-items";
import type { SupportItemType } from "../../../domains/billing/vocabulary";

export const ALL = "all";

export type SupportFilters = {
  search: string;
  type: SupportItemType | typeof ALL;
  status: SupportBillingStatus | typeof ALL;
  client: string;
};

export const NO_FILTERS: SupportFilters = { search: "", type: ALL, status: ALL, client: ALL };

export const isFiltered = (f: SupportFilters) => f.search.trim() !== "" || f.type !== ALL || f.status !== ALL || f.client !== ALL;

export function filterSupportItems(items: readonly SupportBillableItem[], f: SupportFilters): SupportBillableItem[] {
  const needle = f.search.trim().toLowerCase();
  return items.filter(
    (item) =>
      (f.type === ALL || item.type === f.type) &&
      (f.status === ALL || item.billingStatus === f.status) &&
      (f.client === ALL || item.clientId === f.client) &&
      (needle === "" || [item.ticketNumber, item.client, item.title].some((field) => field.toLowerCase().includes(needle))),
  );
}

export function supportCards(items: readonly SupportBillableItem[]) {
  const amount = (i: SupportBillableItem) => i.amount;
  const currency = (i: SupportBillableItem) => i.currency;
  const billed = items.filter((i) => i.billingStatus === "billed");
  return {
    count: items.length,
    hours: items.reduce((sum, i) => sum + i.hours, 0),
    total: totalsByCurrency(items, amount, currency),
    billed: totalsByCurrency(billed, amount, currency),
    billedCount: billed.length,
    unbilled: totalsByCurrency(items.filter((i) => i.billingStatus === "unbilled"), amount, currency),
  };
}

export type TaxBlock = { subtotal: number; tax: number; gross: number };

const block = (amounts: readonly number[], rate: number): TaxBlock | null => {
  const cents = amounts.reduce((sum, a) => sum + toCents(a), 0);
  if (cents <= 0) return null;
  const tax = Math.round((cents * rate) / 100);
  return { subtotal: fromCents(cents), tax: fromCents(tax), gross: fromCents(cents + tax) };
};

// The breakdown over the rows shown, in the first row's currency; rows of
// another currency are left out of it rather than added as if they were
// the same money.
export function taxBreakdown(rows: readonly SupportBillableItem[], rate: number) {
  const currency = rows[0]?.currency ?? "";
  const same = rows.filter((r) => r.currency === currency);
  return {
    currency,
    mixed: same.length !== rows.length,
    billed: block(same.filter((r) => r.billingStatus === "billed").map((r) => r.amount), rate),
    left: block(same.filter((r) => r.billingStatus === "unbilled" && r.amount > 0).map((r) => r.amount), rate),
  };
}

// The clients of the items, each once under the first name seen.
export function supportClients(items: readonly SupportBillableItem[]): Record<string, string> {
  const seen: Record<string, string> = {};
  for (const item of items) if (item.clientId && !(item.clientId in seen)) seen[item.clientId] = item.client;
  return seen;
}
