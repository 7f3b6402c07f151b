// How the records an invoice bills follow its changes: sending approves the
// vendor bills and operating expenses behind it, full payment marks them
// paid and reimbursed, cancelling or deleting releases every record it had
// marked billed. A bill already paid or an expense already reimbursed is
// never moved back, and a record whose state is not known (its list did
// not load) is left alone except to be marked paid. The plan is a list of
// writes, run one after another by the page. Pure.
import type { InvoiceViewSource } from "../../../domains/billing/billing-views";
import { isItemType, type ItemType } from "../../../domains/billing/vocabulary";

export type CascadeEvent = "sent" | "paid" | "cancelled" | "deleted";

// The state of a source record as its list holds it.
export type SourceState = { status?: unknown; reimbursement_status?: unknown; billing_status?: unknown };

export type CascadeWrite = { itemType: ItemType; id: string; body: Record<string, string> };

type Lookup = (itemType: ItemType, id: string) => SourceState | undefined;

function writeFor(event: CascadeEvent, itemType: ItemType, state: SourceState | undefined): Record<string, string> | null {
  const settled = state?.status === "paid" || state?.reimbursement_status === "reimbursed";
  if (event === "paid") {
    if (itemType === "vendor_bill") return { status: "paid" };
    if (itemType === "operating_expense") return { reimbursement_status: "reimbursed" };
    return null;
  }
  if (!state) return null;
  if (event === "sent") {
    if (settled) return null;
    if (itemType === "vendor_bill") return { status: "approved" };
    if (itemType === "operating_expense") return { reimbursement_status: "approved" };
    return null;
  }
  if (state.billing_status !== "billed") return null;
  if (itemType === "vendor_bill") return settled ? { billing_status: "unbilled" } : { billing_status: "unbilled", status: "draft" };
  if (itemType === "operating_expense") {
    return settled ? { billing_status: "unbilled" } : { billing_status: "unbilled", reimbursement_status: "pending" };
  }
  return { billing_status: "unbilled" };
}

export function cascadePlan(event: CascadeEvent, sources: readonly InvoiceViewSource[], stateOf: Lookup): CascadeWrite[] {
  const writes: CascadeWrite[] = [];
  for (const source of sources) {
    if (!isItemType(source.item_type) || !source.item_id) continue;
    const body = writeFor(event, source.item_type, stateOf(source.item_type, source.item_id));
    if (body) writes.push({ itemType: source.item_type, id: source.item_id, body });
  }
  return writes;
}
