// The display records of the billing screens, built once from the service's
// invoice and transaction records so every tab and modal reads the same
// figures. An invoice comes with one of two field sets: `amount`,
// `paid_amount` and the status "partial", or (as other screens of the
// service write it) `total_amount`, `amount_paid` and "partially_paid";
// both read alike here. Pure: names and currencies come from the caller.
import { numericOr } from "../../lib/finite-number";
import type { TransactionType } from "./vocabulary";

export type InvoiceViewLine = {
  description: string;
  quantity: number;
  unit?: string;
  unit_price: number;
  total_price: number;
  project_id: string | null;
  source_item_id: string | null;
  source_item_type: string | null;
};

export type InvoiceViewSource = { item_type: string; item_id: string; amount?: number };

export type InvoiceView = {
  id: string;
  number: string;
  client: string;
  clientId: string;
  project: string;
  project_ids: string[];
  issueDate: string;
  dueDate: string;
  amount: number;
  subtotal: number;
  taxRate: number;
  taxAmount: number;
  taxLabel: string;
  paid: number;
  currency: string;
  status: string;
  items: number;
  lineItems: InvoiceViewLine[];
  paymentMethod: string | null;
  sourceItems: InvoiceViewSource[];
  notes: string;
};

export type TransactionView = {
  id: string;
  clientId: string;
  client: string;
  invoice_id: string | null;
  date: string;
  reference: string;
  description: string;
  type: TransactionType;
  amount: number;
  balance: number;
  currency: string;
  status: "completed" | "pending" | "failed";
  paymentMethod: string;
};

export type ViewContext = {
  // The client's name for an identifier, with the record's own name as
  // fallback (see clientNameOf).
  clientName: (clientId: string, fallback?: string) => string;
  // A project's name, empty when unknown.
  projectName: (projectId: string) => string;
  // The currency a record's code is shown in (missing codes included).
  currency: (code: string) => string;
  // Today's date in UTC, for records without a date.
  today: string;
};

type Raw = Record<string, unknown>;

const text = (value: unknown): string =>
  typeof value === "string" ? value : typeof value === "number" ? String(value) : "";
const textOrNull = (value: unknown): string | null => {
  const t = text(value);
  return t === "" ? null : t;
};
const datePart = (value: unknown, today: string): string => {
  const t = text(value);
  return t ? (t.split("T")[0] ?? today) : today;
};
const isRecord = (value: unknown): value is Raw => value !== null && typeof value === "object" && !Array.isArray(value);
const recordId = (record: Raw): string => text(record.id) || text(record._id);

export function invoiceAmount(raw: Raw): number {
  return "amount" in raw && raw.amount != null ? numericOr(raw.amount) : numericOr(raw.total_amount);
}

export function invoiceStatus(raw: Raw): string {
  const status = text(raw.status);
  if (status === "") return "draft";
  return status === "partially_paid" ? "partial" : status;
}

export function invoicePaid(raw: Raw): number {
  if ("paid_amount" in raw) return numericOr(raw.paid_amount);
  if ("amount_paid" in raw) return numericOr(raw.amount_paid);
  return invoiceStatus(raw) === "paid" ? invoiceAmount(raw) : 0;
}

function viewLine(raw: Raw): InvoiceViewLine {
  const unit = text(raw.unit);
  return {
    description: text(raw.description),
    quantity: numericOr(raw.quantity),
    ...(unit ? { unit } : {}),
    unit_price: numericOr(raw.unit_price),
    total_price: numericOr(raw.total_price),
    project_id: textOrNull(raw.project_id),
    source_item_id: textOrNull(raw.source_item_id),
    source_item_type: textOrNull(raw.source_item_type),
  };
}

// The invoice's project: the first named in `project_ids`, else that of
// the first line that names one.
export function invoiceProjectId(projectIds: readonly string[], lines: readonly InvoiceViewLine[]): string | null {
  return projectIds.find((id) => id !== "") ?? lines.find((line) => line.project_id)?.project_id ?? null;
}

export function toInvoiceView(raw: Raw, ctx: ViewContext): InvoiceView {
  const lines = Array.isArray(raw.line_items) ? raw.line_items.filter(isRecord).map(viewLine) : [];
  const projectIds = Array.isArray(raw.project_ids) ? raw.project_ids.map(text) : [];
  const projectId = invoiceProjectId(projectIds, lines);
  const amount = invoiceAmount(raw);
  const clientId = text(raw.client_id);
  const itemsCount = numericOr(raw.items_count);
  return {
    id: recordId(raw),
    number: text(raw.invoice_number) || recordId(raw),
    client: ctx.clientName(clientId, text(raw.client_name)),
    clientId,
    project: projectId ? ctx.projectName(projectId) : "",
    project_ids: projectIds,
    issueDate: datePart(raw.issue_date, ctx.today),
    dueDate: datePart(raw.due_date, ctx.today),
    amount,
    subtotal: raw.subtotal != null ? numericOr(raw.subtotal) : amount,
    taxRate: numericOr(raw.tax_rate),
    taxAmount: numericOr(raw.tax_amount),
    taxLabel: text(raw.tax_label),
    paid: invoicePaid(raw),
    currency: ctx.currency(text(raw.currency)),
    status: invoiceStatus(raw),
    items: lines.length > 0 ? lines.length : itemsCount > 0 ? itemsCount : 1,
    lineItems: lines,
    paymentMethod: textOrNull(raw.payment_method),
    sourceItems: Array.isArray(raw.source_items)
      ? raw.source_items.filter(isRecord).map((source) => ({
          item_type: text(source.item_type),
          item_id: text(source.item_id),
          ...(source.amount != null ? { amount: numericOr(source.amount) } : {}),
        }))
      : [],
    notes: text(raw.notes),
  };
}

const KNOWN_TYPES: readonly string[] = ["income", "expense", "refund", "transfer"];

// Older records carry "payment", "credit" and "adjustment"; an entry with no
// known type is income when it pays an invoice.
export function transactionType(raw: Raw): TransactionType {
  const stored = text(raw.type);
  if (KNOWN_TYPES.includes(stored)) return stored as TransactionType;
  if (stored === "payment" || stored === "credit") return "income";
  if (stored === "adjustment") return "expense";
  return text(raw.invoice_id) ? "income" : "expense";
}

export function toTransactionView(raw: Raw, ctx: ViewContext): TransactionView {
  const id = recordId(raw);
  const status = text(raw.status);
  const clientId = text(raw.client_id);
  return {
    id,
    clientId,
    client: ctx.clientName(clientId),
    invoice_id: textOrNull(raw.invoice_id),
    date: datePart(raw.transaction_date, ctx.today),
    reference: text(raw.reference) || `TXN-${id.slice(-6).toUpperCase()}`,
    description: text(raw.description),
    type: transactionType(raw),
    amount: numericOr(raw.amount),
    // The running balance is the transactions tab's to work out.
    balance: 0,
    currency: ctx.currency(text(raw.currency)),
    status: status === "pending" || status === "failed" ? status : "completed",
    paymentMethod: text(raw.payment_method),
  };
}

export type NamedRecord = { id?: unknown; _id?: unknown; name?: unknown };

// Identifier → name of a list of clients or projects.
export function nameMap(records: readonly NamedRecord[], missing: string): Map<string, string> {
  const names = new Map<string, string>();
  for (const record of records) {
    const id = text(record.id) || text(record._id);
    if (id) names.set(id, text(record.name) || missing);
  }
  return names;
}

// The name shown for a client: its name when the list has it; else the
// record's own name; else, once the list has loaded, "Deleted client";
// else (still loading) nothing.
export function clientNameOf(
  names: ReadonlyMap<string, string>,
  loaded: boolean,
  deletedLabel: string,
  clientId: string,
  fallback?: string,
): string {
  const known = names.get(clientId);
  if (known !== undefined) return known;
  if (fallback) return fallback;
  return clientId !== "" && loaded ? deletedLabel : "";
}
