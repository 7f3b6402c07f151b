// The record in which a new client invoice and the records it bills are
// written to the service, and the dates a billing dialog fills in. Every
// amount of the body is rounded to cents here, once, whatever the dialog
// computed: the stored invoice never carries a fraction of a cent, and its
// amount is exactly its subtotal plus its tax. The service gives the
// invoice its id and number. Pure.
import { localDayText } from "../../lib/local-day";
import { fromCents, toCents } from "./money";
import type { ItemType } from "./vocabulary";

export type InvoiceLineItem = {
  description: string;
  quantity: number;
  unit: string;
  unit_price: number;
  total_price: number;
  project_id: string | null;
  source_item_id?: string | null;
  source_item_type?: ItemType | null;
};

export type InvoiceSourceItem = { item_id: string; item_type: ItemType; amount: number };

export type DraftInvoiceBody = {
  client_id: string;
  issue_date: string;
  due_date: string;
  subtotal: number;
  tax_rate: number;
  tax_amount: number;
  tax_label: string;
  amount: number;
  currency: string;
  status: "draft";
  line_items: InvoiceLineItem[];
  source_items: InvoiceSourceItem[];
  notes: string | null;
};

export type InvoiceTotals = { subtotal: number; taxAmount: number; amount: number };

// Subtotal, tax and total of lines, in cents: each line's total first, then
// the tax on their sum.
export function invoiceTotals(lineTotals: readonly number[], taxRate: number): InvoiceTotals {
  const subtotal = lineTotals.reduce((sum, total) => sum + toCents(total), 0);
  const rate = Number.isFinite(taxRate) ? taxRate : 0;
  const tax = Math.round((subtotal * rate) / 100);
  return { subtotal: fromCents(subtotal), taxAmount: fromCents(tax), amount: fromCents(subtotal + tax) };
}

export function roundedLine(line: InvoiceLineItem): InvoiceLineItem {
  return { ...line, total_price: fromCents(toCents(line.total_price)) };
}

export type DraftInvoiceInput = {
  clientId: string;
  issueDate: string;
  dueDate: string;
  taxRate: number;
  taxLabel: string;
  currency: string;
  lines: readonly InvoiceLineItem[];
  sources: readonly InvoiceSourceItem[];
  notes?: string | null;
};

export function draftInvoiceBody(input: DraftInvoiceInput): DraftInvoiceBody {
  const lines = input.lines.map(roundedLine);
  const totals = invoiceTotals(
    lines.map((line) => line.total_price),
    input.taxRate,
  );
  const notes = input.notes?.trim() ? input.notes : null;
  return {
    client_id: input.clientId,
    issue_date: input.issueDate,
    due_date: input.dueDate,
    subtotal: totals.subtotal,
    tax_rate: input.taxRate,
    tax_amount: totals.taxAmount,
    tax_label: input.taxLabel,
    amount: totals.amount,
    currency: input.currency,
    status: "draft",
    line_items: lines,
    source_items: input.sources.map((source) => ({ ...source, amount: fromCents(toCents(source.amount)) })),
    notes,
  };
}

// Shown where a preview would name the invoice before the service numbers it.
export const INVOICE_NUMBER_PLACEHOLDER = "INV-XXXX (assigned on create)";

// The issue date a dialog fills in: the calendar date of this instant in
// UTC, which near midnight can differ from the local date.
export function utcToday(now: Date = new Date()): string {
  return now.toISOString().slice(0, 10);
}

// A local calendar date written "yyyy-MM-dd".
export const localDay = localDayText;

// The default due date: the local date 30 days ahead.
export function defaultDueDate(now: Date = new Date(), days = 30): string {
  return localDay(new Date(now.getFullYear(), now.getMonth(), now.getDate() + days));
}
