// Draft invoices generated from unbilled support work: one group per client,
// its lines and totals, the patch that marks each billed ticket, and how a
// run ended. A group whose invoice was created but some of whose tickets
// could not be marked billed is not invoiced again on a second run: those
// tickets are held against the invoice already made, and the run only
// retries their patches. Pure.
import { fromCents, toCents } from "../money";
import { draftInvoiceBody, type DraftInvoiceBody, type InvoiceLineItem, type InvoiceSourceItem } from "../invoice-draft";
import type { SupportBillableItem } from "../support-items";

export type SupportGroup = {
  clientId: string;
  client: string;
  incidents: SupportBillableItem[];
  changes: SupportBillableItem[];
  subtotal: number;
  totalHours: number;
};

export function supportGroups(items: readonly SupportBillableItem[]): SupportGroup[] {
  const groups = new Map<string, SupportGroup>();
  for (const item of items) {
    if (item.billingStatus !== "unbilled" || !item.clientId) continue;
    let group = groups.get(item.clientId);
    if (!group) {
      group = { clientId: item.clientId, client: item.client, incidents: [], changes: [], subtotal: 0, totalHours: 0 };
      groups.set(item.clientId, group);
    }
    (item.type === "incident" ? group.incidents : group.changes).push(item);
    group.subtotal = fromCents(toCents(group.subtotal) + toCents(item.amount));
    group.totalHours += item.hours;
  }
  return [...groups.values()].sort((a, b) => a.client.localeCompare(b.client));
}

export const isChargeableGroup = (group: SupportGroup) => group.subtotal > 0;

// The group's tickets that go on its invoice: those with a charge.
export const billedItemsOf = (group: SupportGroup) => [...group.incidents, ...group.changes].filter((item) => item.amount > 0);
export const includedCount = (group: SupportGroup) => group.incidents.length + group.changes.length - billedItemsOf(group).length;

const prefixed = (prefix: string, number: string) => (number.startsWith(prefix) ? number : `${prefix}${number}`);

export function supportLine(item: SupportBillableItem): InvoiceLineItem {
  const base = { total_price: item.amount, project_id: null, source_item_id: item.id };
  if (item.type === "incident") {
    return { description: `${prefixed("INC-", item.ticketNumber)}: ${item.title}`, quantity: 1, unit: "incident", unit_price: item.amount, ...base, source_item_type: "incident" };
  }
  const flat = item.pricingMode === "flat";
  return {
    description: `${prefixed("CHG-", item.ticketNumber)}: ${item.title}`,
    quantity: flat ? 1 : item.hours,
    unit: flat ? "change" : "hours",
    unit_price: flat ? item.amount : item.rate,
    ...base,
    source_item_type: "change_request",
  };
}

export const sourceOf = (item: SupportBillableItem): InvoiceSourceItem => ({ item_id: item.id, item_type: item.type, amount: item.amount });

export type GroupInvoiceInput = { taxRate: number; taxLabel: string; currency: string; issueDate: string; dueDate: string };

export function supportInvoiceBody(clientId: string, items: readonly SupportBillableItem[], input: GroupInvoiceInput): DraftInvoiceBody {
  return draftInvoiceBody({
    clientId,
    issueDate: input.issueDate,
    dueDate: input.dueDate,
    taxRate: input.taxRate,
    taxLabel: input.taxLabel,
    currency: input.currency,
    lines: items.map(supportLine),
    sources: items.map(sourceOf),
  });
}

export type CreatedInvoice = { id: string; number: string };

// Marks one record billed on the invoice; an empty id or number is left out.
export function billedPatch(invoice: CreatedInvoice, now: Date): Record<string, string> {
  return {
    billing_status: "billed",
    ...(invoice.id ? { invoice_id: invoice.id } : {}),
    ...(invoice.number ? { invoice_number: invoice.number } : {}),
    billed_at: now.toISOString(),
  };
}

export function createdInvoiceOf(reply: unknown): CreatedInvoice {
  const record = reply && typeof reply === "object" ? (reply as Record<string, unknown>) : {};
  const text = (v: unknown) => (typeof v === "string" || typeof v === "number" ? String(v) : "");
  return { id: text(record.id) || text(record._id), number: text(record.invoice_number) };
}

// What one group's pass must do: tickets already on an invoice made by an
// earlier run only need their patch again; the rest need a new invoice.
export type GroupPlan<T = SupportBillableItem> = { retry: { invoice: CreatedInvoice; items: T[] }[]; fresh: T[] };

export function planGroup<T extends { id: string }>(items: readonly T[], held: ReadonlyMap<string, CreatedInvoice>, keyOf: (item: T) => string = (item) => item.id): GroupPlan<T> {
  const retry = new Map<string, { invoice: CreatedInvoice; items: T[] }>();
  const fresh: T[] = [];
  for (const item of items) {
    const invoice = held.get(keyOf(item));
    if (!invoice) {
      fresh.push(item);
      continue;
    }
    const entry = retry.get(invoice.id) ?? { invoice, items: [] };
    entry.items.push(item);
    retry.set(invoice.id, entry);
  }
  return { retry: [...retry.values()], fresh };
}

export type RunOutcome = "all_created" | "partial" | "none_created";

export function runOutcome(created: number, failed: number): RunOutcome {
  if (failed === 0) return "all_created";
  return created > 0 ? "partial" : "none_created";
}
