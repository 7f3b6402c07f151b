// One draft invoice gathered from everything a client still owes: its
// billable vendor bills, operating expenses and assets and its unbilled
// support tickets, grouped per client, the lines and totals of a chosen
// selection, and which records are still to be marked billed once the
// invoice exists. Tickets arrive priced by the support pricing, so an
// incident costs here what it costs in the support tab. An invoice holds one
// currency: a selection of several is refused, never added up. Pure.
import { normalizeCurrency } from "../../../lib/money-format";
import { fromCents, toCents } from "../money";
import { draftInvoiceBody, invoiceTotals, type DraftInvoiceBody, type InvoiceLineItem, type InvoiceSourceItem, type InvoiceTotals } from "../invoice-draft";
import type { SupportBillableItem } from "../support-items";
import type { ItemType } from "../vocabulary";
import { supportLine } from "./support-generation";

type Raw = Record<string, unknown>;

export type WizardBill = { id: string; vendorName: string; billNumber: string; amount: number; vatRate: number; vatAmount: number; dueDate: string; clientId: string; currency: string };
export type WizardExpense = { id: string; description: string; amount: number; date: string; clientId: string; projectId: string | null; currency: string };
export type WizardAsset = { id: string; description: string; purchasePrice: number; assetType: string; clientId: string; currency: string };

export type ClientBillables = {
  id: string;
  name: string;
  bills: WizardBill[];
  expenses: WizardExpense[];
  tickets: SupportBillableItem[];
  assets: WizardAsset[];
  totalAmount: number;
  totalCount: number;
};

export type WizardLists = { vendorBills: readonly Raw[]; operatingExpenses: readonly Raw[]; companyAssets: readonly Raw[] };

const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const num = (v: unknown): number => (typeof v === "number" && Number.isFinite(v) ? v : Number(v) || 0);
const idOf = (r: Raw) => text(r.id) || text(r._id);
const currencyOf = (r: Raw) => normalizeCurrency(text(r.currency) || "EUR");
const datePart = (v: unknown) => text(v).split("T")[0] ?? "";

// A record billable to its client and not yet on an invoice.
export const isWizardExpenseSource = (r: Raw) => r.is_billable_to_client === true && r.billing_status !== "billed" && text(r.client_id) !== "";

export const selectionKey = (type: ItemType, id: string) => `${type}-${id}`;

export function clientBillables(lists: WizardLists, tickets: readonly SupportBillableItem[], nameOf: (clientId: string) => string | undefined): ClientBillables[] {
  const groups = new Map<string, ClientBillables>();
  const groupOf = (clientId: string) => {
    let group = groups.get(clientId);
    if (!group) {
      group = { id: clientId, name: nameOf(clientId) ?? "Unknown Client", bills: [], expenses: [], tickets: [], assets: [], totalAmount: 0, totalCount: 0 };
      groups.set(clientId, group);
    }
    return group;
  };
  const count = (group: ClientBillables, amount: number) => {
    group.totalAmount = fromCents(toCents(group.totalAmount) + toCents(amount));
    group.totalCount += 1;
  };
  for (const r of lists.vendorBills.filter(isWizardExpenseSource)) {
    const bill: WizardBill = {
      id: idOf(r), vendorName: text(r.vendor_name), billNumber: text(r.bill_number), amount: num(r.amount), vatRate: num(r.vat_rate),
      vatAmount: num(r.vat_amount), dueDate: datePart(r.due_date), clientId: text(r.client_id), currency: currencyOf(r),
    };
    const group = groupOf(bill.clientId);
    group.bills.push(bill);
    count(group, bill.amount);
  }
  for (const r of lists.operatingExpenses.filter(isWizardExpenseSource)) {
    const expense: WizardExpense = {
      id: idOf(r), description: text(r.description) || text(r.name), amount: num(r.amount), date: datePart(r.expense_date),
      clientId: text(r.client_id), projectId: text(r.project_id) || null, currency: currencyOf(r),
    };
    const group = groupOf(expense.clientId);
    group.expenses.push(expense);
    count(group, expense.amount);
  }
  // Incidents first, then changes; written-off and billed tickets are settled.
  const open = tickets.filter((t) => t.billingStatus === "unbilled" && t.clientId !== "");
  for (const ticket of [...open.filter((t) => t.type === "incident"), ...open.filter((t) => t.type !== "incident")]) {
    const group = groupOf(ticket.clientId);
    group.tickets.push(ticket);
    count(group, ticket.amount);
  }
  for (const r of lists.companyAssets.filter(isWizardExpenseSource)) {
    const asset: WizardAsset = {
      id: idOf(r), description: text(r.description) || text(r.name), purchasePrice: num(r.purchase_price),
      assetType: text(r.asset_type) || "Hardware", clientId: text(r.client_id), currency: currencyOf(r),
    };
    const group = groupOf(asset.clientId);
    group.assets.push(asset);
    count(group, asset.purchasePrice);
  }
  // Sort is stable, so equal totals keep the order their clients were met.
  return [...groups.values()].sort((a, b) => b.totalAmount - a.totalAmount);
}

// One checked record: its type, id, amount, currency and invoice line.
export type WizardEntry = { key: string; type: ItemType; id: string; amount: number; currency: string; label: string; line: InvoiceLineItem };

export type LineTexts = { expensePrefix: string; assetPrefix: string };

const unitLine = (description: string, amount: number, type: ItemType, id: string, projectId: string | null = null): InvoiceLineItem => ({
  description, quantity: 1, unit: "units", unit_price: amount, total_price: amount, project_id: projectId, source_item_id: id, source_item_type: type,
});

// Every record of the group as an entry, in line order: bills, expenses,
// tickets, assets.
export function groupEntries(group: ClientBillables, texts: LineTexts): WizardEntry[] {
  return [
    ...group.bills.map((b) => {
      const label = `VB-${b.billNumber}: ${b.vendorName}`;
      return { key: selectionKey("vendor_bill", b.id), type: "vendor_bill" as const, id: b.id, amount: b.amount, currency: b.currency, label, line: unitLine(label, b.amount, "vendor_bill", b.id) };
    }),
    ...group.expenses.map((e) => {
      const label = `${texts.expensePrefix} ${e.description}`;
      return { key: selectionKey("operating_expense", e.id), type: "operating_expense" as const, id: e.id, amount: e.amount, currency: e.currency, label, line: unitLine(label, e.amount, "operating_expense", e.id, e.projectId) };
    }),
    ...group.tickets.map((t) => {
      const line = supportLine(t);
      return { key: selectionKey(t.type, t.id), type: t.type, id: t.id, amount: t.amount, currency: normalizeCurrency(t.currency || null), label: line.description, line };
    }),
    ...group.assets.map((a) => {
      const label = `${texts.assetPrefix} ${a.description} (${a.assetType})`;
      return { key: selectionKey("asset", a.id), type: "asset" as const, id: a.id, amount: a.purchasePrice, currency: a.currency, label, line: unitLine(label, a.purchasePrice, "asset", a.id) };
    }),
  ];
}

export const checkedEntries = (entries: readonly WizardEntry[], selected: ReadonlySet<string>) => entries.filter((e) => selected.has(e.key));

// The currencies of the checked records, in the order first met.
export const entryCurrencies = (entries: readonly WizardEntry[]) => [...new Set(entries.map((e) => e.currency))];

export const selectionTotals = (entries: readonly WizardEntry[], taxRate: number): InvoiceTotals =>
  invoiceTotals(entries.map((e) => e.amount), Number.isFinite(taxRate) ? taxRate : 0);

// A typed tax rate: empty is 0; anything that is no number or lies outside
// 0 to 100 is refused (null), as on the invoice form.
export function wizardTaxRate(typed: string): number | null {
  const trimmed = typed.trim().replace(",", ".");
  const rate = trimmed === "" ? 0 : Number(trimmed);
  return Number.isFinite(rate) && rate >= 0 && rate <= 100 ? rate : null;
}

// The company's rate, 0 included (a zero-VAT company bills no VAT); 20 only
// while there is none, as on the rest of the billing page.
export const wizardDefaultTaxRate = (companyRate: unknown) =>
  typeof companyRate === "number" && Number.isFinite(companyRate) && companyRate >= 0 && companyRate <= 100 ? companyRate : 20;

export type WizardBodyInput = { clientId: string; issueDate: string; dueDate: string; taxRate: number; taxLabel: string; currency: string; notes: string };

export function wizardInvoiceBody(entries: readonly WizardEntry[], input: WizardBodyInput): DraftInvoiceBody {
  const sources: InvoiceSourceItem[] = entries.map((e) => ({ item_id: e.id, item_type: e.type, amount: e.amount }));
  return draftInvoiceBody({ ...input, lines: entries.map((e) => e.line), sources });
}

// Why the selection cannot become an invoice, or null when it can.
export type WizardBlock = { reason: "nothing_checked" } | { reason: "mixed_currency"; currencies: string[] } | { reason: "tax_rate" } | { reason: "due_date" };

export function wizardBlock(entries: readonly WizardEntry[], taxRate: number | null, dueDate: string): WizardBlock | null {
  if (entries.length === 0) return { reason: "nothing_checked" };
  const currencies = entryCurrencies(entries);
  if (currencies.length > 1) return { reason: "mixed_currency", currencies };
  if (taxRate === null) return { reason: "tax_rate" };
  if (!/^\d{4}-\d{2}-\d{2}$/.test(dueDate)) return { reason: "due_date" };
  return null;
}

// The entries whose "billed" patch did not succeed, from the settled
// results of the patches sent for `sent`, in the same order.
export function unmarkedAfter<T>(sent: readonly T[], results: readonly PromiseSettledResult<unknown>[]): T[] {
  return sent.filter((_, at) => results[at]?.status !== "fulfilled");
}
