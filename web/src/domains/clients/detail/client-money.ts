// A client's money as its page shows it: the budget of each project, the
// amount rules of an invoice (pre-tax, gross, VAT, collected), and the
// client's financial summary over its production projects and invoices.
// Sums are kept per currency: an invoice in dollars is never added to one in
// euros, and a single figure is the one of the client's own currency. Each
// sum is added in whole cents. Pure.
import { numericOr } from "../../../lib/finite-number";
import { CURRENCY_CODES, isKnownCurrency, type CurrencyCode } from "../../../lib/money-currency";
import { normalizeCurrency, type CurrencyTotals } from "../../../lib/money-format";

type Loose = Record<string, unknown>;

const obj = (value: unknown): Loose | null => (value && typeof value === "object" && !Array.isArray(value) ? (value as Loose) : null);
const present = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);
const text = (value: unknown): string => (typeof value === "string" ? value : "");

// An amount as the service may send it: a number or a numeric text; anything
// else counts as 0.
export const amountOf = (value: unknown): number => numericOr(value);

// The first of the values that is above 0 ("else" skips a 0 here).
const firstNonZero = (...values: unknown[]): number => {
  for (const value of values) {
    const n = amountOf(value);
    if (n !== 0) return n;
  }
  return 0;
};

const toCents = (amount: number) => Math.round(amount * 100);
const fromCents = (cents: number) => cents / 100;

// A whole per cent, halves rounded up; nothing to compare with is 0 %.
export const wholePct = (part: number, whole: number): number => (whole > 0 ? Math.round((part / whole) * 100) : 0);

export type ProjectBudget = { billing: number; costs: number; budget: number; profit: number; margin: number; currency: string };

const NO_BUDGET: ProjectBudget = { billing: 0, costs: 0, budget: 0, profit: 0, margin: 0, currency: "EUR" };

// A project's money from the first budget part that states each figure; a
// present 0 wins over the parts after it.
export function readProjectBudget(structure: unknown): ProjectBudget {
  const s = obj(structure);
  if (!s) return { ...NO_BUDGET };
  const profit = obj(s.profit_analysis) ?? {};
  const overall = obj(s.overall) ?? {};
  const basic = obj(s.basic) ?? {};
  const billingConfig = obj(s.billing_configuration) ?? {};
  const contract = obj(s.contract_terms) ?? {};
  const billing =
    present(profit.total_revenue) ??
    present(overall.estimated_cost) ??
    present(contract.contract_value) ??
    present(billingConfig.fixed_project_rate) ??
    present(basic.amount) ??
    0;
  const costs = present(profit.total_cost) ?? present(overall.actual_cost) ?? 0;
  const budget = present(overall.estimated_cost) ?? present(contract.contract_value) ?? present(basic.amount) ?? billing;
  const gain = fromCents(toCents(billing) - toCents(costs));
  return {
    billing,
    costs,
    budget,
    profit: gain,
    margin: billing > 0 ? Math.round((gain / billing) * 100) : 0,
    currency: text(profit.currency) || text(overall.currency) || text(s.currency) || "EUR",
  };
}

// The budget structure of a project record: `budget_structure`, else `budget`.
export function projectBudgetOf(project: unknown): ProjectBudget {
  const p = obj(project) ?? {};
  return readProjectBudget(obj(p.budget_structure) ? p.budget_structure : p.budget);
}

export type InvoiceLike = Loose;

export const invoiceStatus = (invoice: InvoiceLike): string => text(invoice.status).toLowerCase();

export const invoiceNet = (invoice: InvoiceLike): number => firstNonZero(invoice.subtotal, invoice.amount);

export function invoiceGross(invoice: InvoiceLike): number {
  return firstNonZero(invoice.total_amount, invoice.amount) || invoiceNet(invoice);
}

export function invoiceVat(invoice: InvoiceLike): number {
  const tax = amountOf(invoice.tax_amount);
  if (tax > 0) return tax;
  return Math.max(0, fromCents(toCents(invoiceGross(invoice)) - toCents(invoiceNet(invoice))));
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

// The pre-tax part of what was paid: all of it for a paid invoice, the paid
// share of a partly paid one.
export function invoiceCollectedNet(invoice: InvoiceLike): number {
  const status = invoiceStatus(invoice);
  const net = invoiceNet(invoice);
  if (status === "paid") return net;
  if (status !== "partially_paid") return 0;
  const gross = invoiceGross(invoice);
  const paid = amountOf(invoice.amount_paid);
  if (gross <= 0 || paid <= 0) return 0;
  return clamp(fromCents(Math.round((toCents(net) * paid) / gross)), 0, net);
}

// What was paid of an invoice, tax included.
export function invoiceCollectedGross(invoice: InvoiceLike): number {
  const status = invoiceStatus(invoice);
  if (status === "paid") return invoiceGross(invoice);
  if (status === "partially_paid") return amountOf(invoice.amount_paid);
  return 0;
}

const lineItemsOf = (invoice: InvoiceLike): Loose[] => (Array.isArray(invoice.line_items) ? invoice.line_items.map((l) => obj(l) ?? {}) : []);
const hasId = (value: unknown) => (typeof value === "string" && value !== "") || typeof value === "number";

// An invoice that bills project work: it names a project, or one of its
// lines does.
export function isProjectInvoice(invoice: InvoiceLike): boolean {
  if (hasId(invoice.project_id)) return true;
  if (Array.isArray(invoice.project_ids) && invoice.project_ids.length > 0) return true;
  return lineItemsOf(invoice).some((line) => hasId(line.project_id));
}

export const isCountedInvoice = (invoice: InvoiceLike): boolean => invoiceStatus(invoice) !== "cancelled" && isProjectInvoice(invoice);

// The currency an invoice is kept in: its own, else the client's.
export const invoiceCurrency = (invoice: InvoiceLike, fallback: CurrencyCode): CurrencyCode =>
  isKnownCurrency(invoice.currency) ? invoice.currency : fallback;

// Amounts added per currency in whole cents.
export function addUp<T>(items: readonly T[], amount: (item: T) => number, currency: (item: T) => CurrencyCode): CurrencyTotals {
  const cents = new Map<CurrencyCode, number>();
  for (const item of items) {
    const code = currency(item);
    cents.set(code, (cents.get(code) ?? 0) + toCents(amount(item)));
  }
  return new Map([...cents].map(([code, total]) => [code, fromCents(total)]));
}

// The client's own currency first, the others after it in their usual order.
export function ownCurrencyFirst(totals: CurrencyTotals, own: string): CurrencyTotals {
  const rank = (code: string) => (code === own ? -1 : CURRENCY_CODES.indexOf(code as CurrencyCode));
  return new Map([...totals].sort(([a], [b]) => rank(a) - rank(b)));
}

export type ClientFinancials = {
  // The single figures are those in `currency`; the maps hold every currency.
  totalBudget: number;
  totalInvoiced: number;
  totalVAT: number;
  totalGross: number;
  totalCollected: number;
  totalCollectedGross: number;
  invoicedPct: number;
  collectedPct: number;
  currency: CurrencyCode;
  budgetByCurrency: CurrencyTotals;
  invoicedByCurrency: CurrencyTotals;
  vatByCurrency: CurrencyTotals;
  grossByCurrency: CurrencyTotals;
  collectedByCurrency: CurrencyTotals;
  collectedGrossByCurrency: CurrencyTotals;
};

// The client's own currency: that of its first production project's budget,
// else its revenue currency.
export function clientCurrency(productionProjects: readonly unknown[], client: Loose): CurrencyCode {
  const first = productionProjects[0];
  return normalizeCurrency(first === undefined ? text(client.revenue_currency) : projectBudgetOf(first).currency);
}

export function computeClientFinancials(productionProjects: readonly unknown[], invoices: readonly InvoiceLike[], client: Loose): ClientFinancials {
  const currency = clientCurrency(productionProjects, client);
  const budgets = productionProjects.map(projectBudgetOf);
  const counted = invoices.filter(isCountedInvoice);
  const codeOf = (invoice: InvoiceLike) => invoiceCurrency(invoice, currency);
  const budgetByCurrency = addUp(budgets, (b) => b.budget, (b) => normalizeCurrency(b.currency));
  const invoicedByCurrency = addUp(counted, invoiceNet, codeOf);
  const collectedByCurrency = addUp(counted, invoiceCollectedNet, codeOf);
  const own = (totals: CurrencyTotals) => totals.get(currency) ?? 0;
  // Percentages compare amounts of the same currency only.
  return {
    totalBudget: own(budgetByCurrency),
    totalInvoiced: own(invoicedByCurrency),
    totalVAT: own(addUp(counted, invoiceVat, codeOf)),
    totalGross: own(addUp(counted, invoiceGross, codeOf)),
    totalCollected: own(collectedByCurrency),
    totalCollectedGross: own(addUp(counted, invoiceCollectedGross, codeOf)),
    invoicedPct: wholePct(own(invoicedByCurrency), own(budgetByCurrency)),
    collectedPct: wholePct(own(collectedByCurrency), own(invoicedByCurrency)),
    currency,
    budgetByCurrency,
    invoicedByCurrency,
    vatByCurrency: addUp(counted, invoiceVat, codeOf),
    grossByCurrency: addUp(counted, invoiceGross, codeOf),
    collectedByCurrency,
    collectedGrossByCurrency: addUp(counted, invoiceCollectedGross, codeOf),
  };
}

const OPEN_STATUSES = new Set(["sent", "overdue", "partially_paid"]);

export type OpenInvoices = { totals: CurrencyTotals; overdueCount: number; overdueRef: string };

// What the client still owes: the amount due of every sent, overdue or
// partly paid invoice (its total when it states no amount due), per currency.
export function openInvoiceSums(invoices: readonly InvoiceLike[], fallback: CurrencyCode): OpenInvoices {
  const open = invoices.filter((invoice) => OPEN_STATUSES.has(invoiceStatus(invoice)));
  const overdue = invoices.filter((invoice) => invoiceStatus(invoice) === "overdue");
  return {
    totals: addUp(
      open,
      (invoice) => amountOf(invoice.amount_due !== undefined && invoice.amount_due !== null ? invoice.amount_due : invoice.total_amount),
      (invoice) => invoiceCurrency(invoice, fallback),
    ),
    overdueCount: overdue.length,
    overdueRef: overdue[0] ? text(overdue[0].invoice_number) : "",
  };
}
