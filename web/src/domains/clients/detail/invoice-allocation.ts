// Which project an invoice's money belongs to, for the financial tab's
// breakdown: an invoice of one project goes to it whole; one of several
// projects goes line by line to the projects its lines name. Each project's
// sums are kept per currency, so an invoice in dollars never lands in a
// column of euros. Pure.
import type { CurrencyCode } from "../../../lib/money-currency";
import { normalizeCurrency, type CurrencyTotals } from "../../../lib/money-format";
import {
  amountOf,
  invoiceCollectedNet,
  invoiceCurrency,
  invoiceGross,
  invoiceNet,
  invoiceStatus,
  invoiceVat,
  projectBudgetOf,
  type InvoiceLike,
} from "./client-money";

type Loose = Record<string, unknown>;

export type ProjectInvoiceSums = {
  invoiced: number;
  vat: number;
  gross: number;
  collected: number;
  collectedVAT: number;
  collectedGross: number;
};

const SUM_FIELDS = ["invoiced", "vat", "gross", "collected", "collectedVAT", "collectedGross"] as const;

export const emptySums = (): ProjectInvoiceSums => ({ invoiced: 0, vat: 0, gross: 0, collected: 0, collectedVAT: 0, collectedGross: 0 });

// Project id, then currency.
export type InvoiceAllocation = Map<string, Map<CurrencyCode, ProjectInvoiceSums>>;

const cents = (amount: number) => Math.round(amount * 100);
const clamp = (value: number, full: number) => Math.min(Math.max(value, 0), Math.max(full, 0));
const firstNonZero = (...values: unknown[]) => values.map(amountOf).find((n) => n !== 0) ?? 0;
const idOf = (value: unknown): string => (typeof value === "string" || typeof value === "number" ? String(value) : "");
const objOf = (value: unknown): Loose => (value && typeof value === "object" && !Array.isArray(value) ? (value as Loose) : {});

function singleProject(invoice: InvoiceLike): string {
  const own = idOf(invoice.project_id);
  if (own) return own;
  const ids = Array.isArray(invoice.project_ids) ? invoice.project_ids : [];
  return ids.length === 1 ? idOf(ids[0]) : "";
}

function add(allocation: InvoiceAllocation, projectId: string, currency: CurrencyCode, part: ProjectInvoiceSums) {
  const byCurrency = allocation.get(projectId) ?? new Map<CurrencyCode, ProjectInvoiceSums>();
  const sums = byCurrency.get(currency) ?? emptySums();
  for (const field of SUM_FIELDS) sums[field] = (cents(sums[field]) + cents(part[field])) / 100;
  byCurrency.set(currency, sums);
  allocation.set(projectId, byCurrency);
}

function wholeInvoice(invoice: InvoiceLike): ProjectInvoiceSums {
  const status = invoiceStatus(invoice);
  const vat = invoiceVat(invoice);
  const gross = invoiceGross(invoice);
  const paid = amountOf(invoice.amount_paid);
  let collectedVAT = 0;
  let collectedGross = 0;
  if (status === "paid") {
    collectedVAT = vat;
    collectedGross = gross;
  } else if (status === "partially_paid" && gross > 0 && paid > 0) {
    collectedVAT = clamp(vat * Math.min(1, paid / gross), vat);
    collectedGross = paid;
  }
  return { invoiced: invoiceNet(invoice), vat, gross, collected: invoiceCollectedNet(invoice), collectedVAT, collectedGross };
}

function lineParts(invoice: InvoiceLike): Array<[string, ProjectInvoiceSums]> {
  const lines = Array.isArray(invoice.line_items) ? invoice.line_items.map(objOf) : [];
  const status = invoiceStatus(invoice);
  const linesTotal = lines.reduce((sum, line) => sum + firstNonZero(line.total_amount, line.amount), 0);
  const paid = status === "paid" ? invoiceGross(invoice) : status === "partially_paid" ? amountOf(invoice.amount_paid) : 0;
  const share = status === "partially_paid" && paid > 0 && linesTotal > 0 ? Math.min(1, paid / linesTotal) : 0;
  const parts: Array<[string, ProjectInvoiceSums]> = [];
  for (const line of lines) {
    const projectId = idOf(line.project_id);
    if (!projectId) continue;
    const net = firstNonZero(line.amount, line.total_price);
    const gross = firstNonZero(line.total_amount) || net;
    const vat = firstNonZero(line.tax_amount) || Math.max(0, (cents(gross) - cents(net)) / 100);
    const part = { invoiced: net, vat, gross, collected: 0, collectedVAT: 0, collectedGross: 0 };
    if (status === "paid") Object.assign(part, { collected: net, collectedVAT: vat, collectedGross: gross });
    else if (share > 0) Object.assign(part, { collected: clamp(net * share, net), collectedVAT: clamp(vat * share, vat), collectedGross: clamp(gross * share, gross) });
    parts.push([projectId, part]);
  }
  return parts;
}

export function allocateInvoicesToProjects(invoices: readonly InvoiceLike[], fallbackCurrency: CurrencyCode): InvoiceAllocation {
  const allocation: InvoiceAllocation = new Map();
  for (const invoice of invoices) {
    if (invoiceStatus(invoice) === "cancelled") continue;
    const currency = invoiceCurrency(invoice, fallbackCurrency);
    const project = singleProject(invoice);
    if (project) add(allocation, project, currency, wholeInvoice(invoice));
    else for (const [projectId, part] of lineParts(invoice)) add(allocation, projectId, currency, part);
  }
  return allocation;
}

export type ProjectAmounts = ProjectInvoiceSums & { currency: CurrencyCode; outstanding: number; outstandingVAT: number; outstandingGross: number };

export type ProjectFinancialRow = { id: string; name: string; budget: number; currency: CurrencyCode; amounts: ProjectAmounts[] };

const rest = (full: number, part: number) => Math.max(0, (cents(full) - cents(part)) / 100);

export const withOutstanding = (currency: CurrencyCode, sums: ProjectInvoiceSums): ProjectAmounts => ({
  ...sums,
  currency,
  outstanding: rest(sums.invoiced, sums.collected),
  outstandingVAT: rest(sums.vat, sums.collectedVAT),
  outstandingGross: rest(sums.gross, sums.collectedGross),
});

// One row per production project, in the order given; a project without
// invoices shows zeros in its budget currency.
export function projectFinancialRows(projects: readonly unknown[], allocation: InvoiceAllocation): ProjectFinancialRow[] {
  return projects.map((raw) => {
    const p = objOf(raw);
    const id = idOf(p.id) || idOf(p._id);
    const money = projectBudgetOf(p);
    const currency = normalizeCurrency(money.currency);
    const byCurrency = allocation.get(id);
    const amounts = byCurrency && byCurrency.size > 0 ? [...byCurrency].map(([code, sums]) => withOutstanding(code, sums)) : [withOutstanding(currency, emptySums())];
    return { id, name: typeof p.name === "string" ? p.name : "", budget: money.budget, currency, amounts };
  });
}

export type FinancialTotals = { budget: CurrencyTotals; amounts: ProjectAmounts[] };

const AMOUNT_FIELDS = [...SUM_FIELDS, "outstanding", "outstandingVAT", "outstandingGross"] as const;

// The rows added up field by field, each currency on its own.
export function financialTotals(rows: readonly ProjectFinancialRow[]): FinancialTotals {
  const budget = new Map<CurrencyCode, number>();
  const totals = new Map<CurrencyCode, ProjectAmounts>();
  for (const row of rows) {
    budget.set(row.currency, (cents(budget.get(row.currency) ?? 0) + cents(row.budget)) / 100);
    for (const amount of row.amounts) {
      const total = totals.get(amount.currency) ?? withOutstanding(amount.currency, emptySums());
      for (const field of AMOUNT_FIELDS) total[field] = (cents(total[field]) + cents(amount[field])) / 100;
      totals.set(amount.currency, total);
    }
  }
  return { budget, amounts: [...totals.values()] };
}
