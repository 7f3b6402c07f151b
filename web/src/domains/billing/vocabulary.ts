// The words every billing screen shares: invoice statuses, transaction types
// and statuses, the kinds of records an invoice bills and their billing
// statuses, the units of invoice lines and the payment methods, each with
// its text key and accent. A value outside a table reads as the table's
// fallback row. Keys are in the `billing` namespace unless they name
// another. Pure data and lookups.
import {
  ArrowDownRight,
  ArrowLeftRight,
  ArrowUpRight,
  RefreshCw,
  Shield,
  Wrench,
  type LucideIcon,
} from "lucide-react";

// The palette colours that badges, dots and the modals' top bars are drawn in.
export type Accent = "sage" | "terracotta" | "amber" | "dusty" | "slate" | "teal";

export const INVOICE_STATUSES = ["draft", "sent", "paid", "partial", "overdue", "cancelled"] as const;
export type InvoiceStatus = (typeof INVOICE_STATUSES)[number];

export type StatusStyle = { labelKey: string; accent: Accent };

export const INVOICE_STATUS_STYLES: Readonly<Record<InvoiceStatus, StatusStyle>> = {
  draft: { labelKey: "invStatusDraft", accent: "slate" },
  sent: { labelKey: "invStatusSent", accent: "dusty" },
  paid: { labelKey: "invStatusPaid", accent: "sage" },
  partial: { labelKey: "invStatusPartial", accent: "amber" },
  overdue: { labelKey: "invStatusOverdue", accent: "terracotta" },
  cancelled: { labelKey: "invStatusCancelled", accent: "slate" },
};

function pick<K extends string, V>(table: Readonly<Record<K, V>>, value: unknown, fallback: K): V {
  return typeof value === "string" && Object.hasOwn(table, value) ? table[value as K] : table[fallback];
}

export function invoiceStatusStyle(status: unknown): StatusStyle {
  return pick(INVOICE_STATUS_STYLES, status, "draft");
}

export const TRANSACTION_TYPES = ["income", "expense", "refund", "transfer"] as const;
export type TransactionType = (typeof TRANSACTION_TYPES)[number];

// The minus is the typographic minus sign, not a hyphen.
export const MINUS = "\u2212";

export type TransactionTypeStyle = StatusStyle & { sign: "+" | typeof MINUS; icon: LucideIcon };

export const TRANSACTION_TYPE_STYLES: Readonly<Record<TransactionType, TransactionTypeStyle>> = {
  income: { labelKey: "txTypeIncome", accent: "sage", sign: "+", icon: ArrowUpRight },
  expense: { labelKey: "txTypeExpense", accent: "terracotta", sign: MINUS, icon: ArrowDownRight },
  refund: { labelKey: "txTypeRefund", accent: "amber", sign: MINUS, icon: RefreshCw },
  transfer: { labelKey: "txTypeTransfer", accent: "dusty", sign: "+", icon: ArrowLeftRight },
};

export function transactionTypeStyle(type: unknown): TransactionTypeStyle {
  return pick(TRANSACTION_TYPE_STYLES, type, "income");
}

export const TRANSACTION_STATUSES = ["completed", "pending", "failed"] as const;
export type TransactionStatus = (typeof TRANSACTION_STATUSES)[number];

export const TRANSACTION_STATUS_STYLES: Readonly<Record<TransactionStatus, StatusStyle>> = {
  completed: { labelKey: "common:statusCompleted", accent: "sage" },
  pending: { labelKey: "common:statusPending", accent: "amber" },
  failed: { labelKey: "common:statusFailed", accent: "terracotta" },
};

export function transactionStatusStyle(status: unknown): StatusStyle {
  return pick(TRANSACTION_STATUS_STYLES, status, "completed");
}

// The records an invoice can bill; the same words in `item_type` of its
// sources and `source_item_type` of its lines.
export const ITEM_TYPES = ["incident", "change_request", "vendor_bill", "operating_expense", "asset"] as const;
export type ItemType = (typeof ITEM_TYPES)[number];

export function isItemType(value: unknown): value is ItemType {
  return typeof value === "string" && (ITEM_TYPES as readonly string[]).includes(value);
}

export const BILLING_STATUSES = ["unbilled", "billed", "written_off", "not_billable"] as const;
export type BillingStatus = (typeof BILLING_STATUSES)[number];

export type SupportItemType = "incident" | "change_request";

export const SUPPORT_ITEM_TYPE_STYLES: Readonly<Record<SupportItemType, StatusStyle & { icon: LucideIcon }>> = {
  incident: { labelKey: "support:actionIncident", accent: "terracotta", icon: Shield },
  change_request: { labelKey: "support:actionChangeRequest", accent: "dusty", icon: Wrench },
};

export function supportItemTypeStyle(type: unknown) {
  return pick(SUPPORT_ITEM_TYPE_STYLES, type, "incident");
}

export const BILLING_STATUS_STYLES: Readonly<Record<"unbilled" | "billed" | "written_off", StatusStyle>> = {
  unbilled: { labelKey: "support:actionUnbilled", accent: "amber" },
  billed: { labelKey: "support:actionBilled", accent: "sage" },
  written_off: { labelKey: "support:actionWrittenOff", accent: "slate" },
};

export function billingStatusStyle(status: unknown): StatusStyle {
  return pick(BILLING_STATUS_STYLES, status, "unbilled");
}

// The units the invoice form offers, and the two that support lines carry.
export const INVOICE_UNITS = ["hours", "days", "months", "units", "fixed"] as const;
export type InvoiceUnit = (typeof INVOICE_UNITS)[number];
const LABELLED_UNITS: readonly string[] = [...INVOICE_UNITS, "incident", "change"];

export function isInvoiceUnit(value: unknown): value is InvoiceUnit {
  return typeof value === "string" && (INVOICE_UNITS as readonly string[]).includes(value);
}

// The key of a unit's label, or null for a unit shown as it is.
export function unitLabelKey(unit: unknown): string | null {
  return typeof unit === "string" && LABELLED_UNITS.includes(unit) ? `unitLabel_${unit}` : null;
}

const PAYMENT_METHODS: readonly string[] = ["bank_transfer", "credit_card", "cash", "check", "stripe", "paypal", "other"];

// The key of a payment method's label, or null for a method shown in words.
export function paymentMethodKey(method: unknown): string | null {
  return typeof method === "string" && PAYMENT_METHODS.includes(method) ? `paymentMethod_${method}` : null;
}

// A stored word as plain words: "bank_transfer" reads "bank transfer".
export function storedWords(value: string | null | undefined): string {
  return (value ?? "").replace(/_/g, " ");
}

// The same with capital initials, as the invoice detail writes a method.
export function titleWords(value: string | null | undefined): string {
  return storedWords(value)
    .split(" ")
    .map((word) => (word ? word.charAt(0).toUpperCase() + word.slice(1) : word))
    .join(" ");
}
