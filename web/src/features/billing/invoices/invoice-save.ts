// Saving the invoice form: the body sent for a new invoice or an edit, and
// the records an edit stops billing. A line of the edited invoice that
// billed a record keeps that link only while its description is unchanged
// (an exact, case-sensitive match); the records whose lines are gone are
// the dropped sources, which the service returns to "unbilled" when it gets
// the shorter `source_items`. Amounts are rounded to cents here. Pure.
import { invoiceProjectId, type InvoiceView, type InvoiceViewSource } from "../../../domains/billing/billing-views";
import { invoiceTotals, roundedLine, type InvoiceLineItem, type InvoiceSourceItem } from "../../../domains/billing/invoice-draft";
import { isItemType, type ItemType } from "../../../domains/billing/vocabulary";
import type { InvoiceDraft, InvoiceEditData } from "../invoice-form/invoice-draft";

type SourceLink = { id: string; type: ItemType };

// Description → the record its line billed; a later line with the same
// description replaces an earlier one.
export function sourceMap(edited: InvoiceView | null | undefined): Map<string, SourceLink> {
  const map = new Map<string, SourceLink>();
  for (const line of edited?.lineItems ?? []) {
    if (line.source_item_id && isItemType(line.source_item_type)) {
      map.set(line.description, { id: line.source_item_id, type: line.source_item_type });
    }
  }
  return map;
}

export function linesToSend(draft: InvoiceDraft, map: ReadonlyMap<string, SourceLink>): InvoiceLineItem[] {
  return draft.lineItems.map((line) => {
    const link = map.get(line.description);
    return roundedLine({
      description: line.description,
      quantity: line.quantity,
      unit: line.unit,
      unit_price: line.unit_price,
      total_price: line.total_price,
      project_id: line.project_id ?? null,
      source_item_id: link?.id ?? null,
      source_item_type: link?.type ?? null,
    });
  });
}

export function keptSources(lines: readonly InvoiceLineItem[]): InvoiceSourceItem[] {
  return lines.flatMap((line) =>
    line.source_item_id && line.source_item_type
      ? [{ item_id: line.source_item_id, item_type: line.source_item_type, amount: line.total_price }]
      : [],
  );
}

export function droppedSources(edited: InvoiceView | null | undefined, kept: readonly InvoiceSourceItem[]): InvoiceViewSource[] {
  const keptPairs = new Set(kept.map((s) => `${s.item_type}\u0000${s.item_id}`));
  return (edited?.sourceItems ?? []).filter(
    (s) => s.item_type && s.item_id && !keptPairs.has(`${s.item_type}\u0000${s.item_id}`),
  );
}

export type InvoiceSave = {
  body: Record<string, unknown>;
  dropped: InvoiceViewSource[];
};

// The body and the dropped sources for a draft; `edited` is the invoice
// being edited, none for a new one.
export function invoiceSave(draft: InvoiceDraft, edited: InvoiceView | null | undefined, defaultCurrency: string): InvoiceSave {
  const lines = linesToSend(draft, sourceMap(edited));
  const kept = keptSources(lines);
  const totals = invoiceTotals(
    lines.map((l) => l.total_price),
    draft.taxRate,
  );
  const body: Record<string, unknown> = {
    client_id: draft.clientId,
    currency: edited?.currency ?? defaultCurrency,
    amount: totals.amount,
    status: "draft",
    ...(draft.dueDate ? { due_date: draft.dueDate } : {}),
    ...(draft.issueDate ? { issue_date: draft.issueDate } : {}),
    line_items: lines,
    subtotal: totals.subtotal,
    tax_rate: draft.taxRate,
    tax_amount: totals.taxAmount,
    tax_label: draft.taxLabel,
    notes: draft.notes.trim() ? draft.notes : null,
    ...(edited && edited.sourceItems.length > 0 ? { source_items: kept } : {}),
  };
  return { body, dropped: edited ? droppedSources(edited, kept) : [] };
}

// What the form opens with when an invoice is edited: its stored lines,
// units, totals and tax label.
export function editDataOf(invoice: InvoiceView): InvoiceEditData {
  const projectId = invoiceProjectId(invoice.project_ids, invoice.lineItems);
  return {
    id: invoice.id,
    number: invoice.number,
    clientId: invoice.clientId,
    currency: invoice.currency,
    issueDate: invoice.issueDate,
    dueDate: invoice.dueDate,
    taxRate: invoice.taxRate,
    taxLabel: invoice.taxLabel,
    ...(projectId ? { projectId } : {}),
    ...(invoice.notes ? { notes: invoice.notes } : {}),
    lineItems: invoice.lineItems.map((line) => ({
      description: line.description,
      quantity: line.quantity,
      unit: line.unit || "hours",
      unitPrice: line.unit_price,
      totalPrice: line.total_price,
    })),
  };
}

// The new-invoice form a duplicate opens: the same client, today's issue
// date, no due date; the lines start from the form's own.
export function duplicateDefaults(invoice: Pick<InvoiceView, "clientId">, today: string) {
  return { client: invoice.clientId, issueDate: today, dueDate: "" };
}
