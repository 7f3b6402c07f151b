// Draft invoices generated from billable bills, expenses or assets: one
// group per client, VAT rate and currency, so each invoice carries the VAT
// of its sources and never adds two currencies, its lines and totals, and the record of which of the items to
// bill. The run itself (one create per group, then its patches, retries
// holding items already on an invoice) is the support generator's, shared
// through the billing domain. Pure.
import { draftInvoiceBody, type DraftInvoiceBody, type InvoiceLineItem } from "../../billing/invoice-draft";
import { normalizeCurrency, type CurrencyTotals } from "../../../lib/money-format";
import { fromCents, toCents, totalsByCurrency } from "../../billing/money";
import type { ItemType } from "../../billing/vocabulary";
import type { ExpenseBillableItem } from "../figures";

export type ExpenseSourceType = "vendor_bill" | "operating_expense" | "asset";

// "vendor_bill" and "operating_expense" as given; any other value is assets.
export const expenseSourceType = (value: string): ExpenseSourceType => (value === "vendor_bill" || value === "operating_expense" ? value : "asset");

export type ExpenseGroup = {
  groupKey: string;
  clientId: string;
  clientName: string;
  vatRate: number;
  currency: string;
  items: ExpenseBillableItem[];
  subtotal: number;
  vatAmount: number;
  totalAmount: number;
};

const rateOf = (item: ExpenseBillableItem) => (Number.isFinite(item.vatRate) && item.vatRate > 0 ? item.vatRate : 0);
const vatOf = (item: ExpenseBillableItem) => (Number.isFinite(item.vatAmount) ? item.vatAmount : 0);

export function expenseGroups(items: readonly ExpenseBillableItem[]): ExpenseGroup[] {
  const groups = new Map<string, ExpenseGroup>();
  for (const item of items) {
    if (item.billingStatus !== "unbilled" || !item.clientId) continue;
    const rate = rateOf(item);
    const currency = normalizeCurrency(item.currency || "EUR");
    const groupKey = `${item.clientId}:${rate}:${currency}`;
    let group = groups.get(groupKey);
    if (!group) {
      group = { groupKey, clientId: item.clientId, clientName: item.clientName, vatRate: rate, currency, items: [], subtotal: 0, vatAmount: 0, totalAmount: 0 };
      groups.set(groupKey, group);
    }
    group.items.push(item);
    group.subtotal = fromCents(toCents(group.subtotal) + toCents(item.amount));
    group.vatAmount = fromCents(toCents(group.vatAmount) + toCents(vatOf(item)));
    group.totalAmount = fromCents(toCents(group.subtotal) + toCents(group.vatAmount));
  }
  return [...groups.values()].sort((a, b) => a.clientName.localeCompare(b.clientName) || a.vatRate - b.vatRate || a.currency.localeCompare(b.currency));
}

export const isChargeableExpenseGroup = (group: ExpenseGroup) => group.subtotal > 0;
export const billedExpenseItems = (group: ExpenseGroup) => group.items.filter((item) => item.amount > 0);
export const includedExpenseCount = (group: ExpenseGroup) => group.items.length - billedExpenseItems(group).length;

function description(type: ExpenseSourceType, item: ExpenseBillableItem): string {
  if (type === "vendor_bill") return `VB-${item.itemNumber}: ${item.title}`;
  return type === "operating_expense" ? `EXP: ${item.title}` : `ASSET: ${item.title}`;
}

export function expenseLine(type: ExpenseSourceType, item: ExpenseBillableItem): InvoiceLineItem {
  return {
    description: description(type, item),
    quantity: 1,
    unit: "units",
    unit_price: item.amount,
    total_price: item.amount,
    project_id: item.projectId ?? null,
    source_item_id: item.id,
    source_item_type: type satisfies ItemType,
  };
}

export type ExpenseInvoiceInput = { taxLabel: string; issueDate: string; dueDate: string };

// The VAT is the sum of the billed sources' own VAT, not the rate applied
// anew, so the invoice shows the VAT the bills themselves show; a retry that
// bills part of a group carries only that part's VAT.
export function expenseInvoiceBody(type: ExpenseSourceType, group: ExpenseGroup, items: readonly ExpenseBillableItem[], input: ExpenseInvoiceInput): DraftInvoiceBody {
  const body = draftInvoiceBody({
    clientId: group.clientId,
    issueDate: input.issueDate,
    dueDate: input.dueDate,
    taxRate: group.vatRate,
    taxLabel: input.taxLabel,
    currency: group.currency,
    lines: items.map((item) => expenseLine(type, item)),
    sources: items.map((item) => ({ item_id: item.id, item_type: type, amount: item.amount })),
  });
  const tax = items.reduce((sum, item) => sum + toCents(vatOf(item)), 0);
  return { ...body, tax_amount: fromCents(tax), amount: fromCents(toCents(body.subtotal) + tax) };
}

// The figures of the dialog's footer over the chargeable groups, the total
// per currency.
export function expenseSummary(groups: readonly ExpenseGroup[]): { total: CurrencyTotals; items: number; clients: number; invoices: number } {
  const chargeable = groups.filter(isChargeableExpenseGroup);
  return {
    total: totalsByCurrency(chargeable, (g) => g.totalAmount, (g) => g.currency),
    items: chargeable.reduce((sum, g) => sum + billedExpenseItems(g).length, 0),
    clients: new Set(chargeable.map((g) => g.clientId)).size,
    invoices: chargeable.length,
  };
}
