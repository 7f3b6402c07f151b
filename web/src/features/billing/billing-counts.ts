// Figures the billing page works out over all loaded records, whatever the
// period: how many records are waiting to be invoiced from billable items,
// and why invoicing is blocked. Pure.
import type { BillingReadiness } from "../../domains/billing/readiness";

type Raw = Record<string, unknown>;

const hasClient = (r: Raw) => typeof r.client_id === "string" ? r.client_id !== "" : r.client_id != null;

export type BillableLists = {
  vendorBills: readonly Raw[];
  operatingExpenses: readonly Raw[];
  companyAssets: readonly Raw[];
  incidents: readonly Raw[];
  changeRequests: readonly Raw[];
};

const billableExpense = (r: Raw) => r.is_billable_to_client === true && r.billing_status !== "billed" && hasClient(r);
// A written-off ticket is settled without an invoice: it no longer waits.
const openTicket = (r: Raw) =>
  r.billing_status !== "not_billable" && r.billing_status !== "billed" && r.billing_status !== "written_off" && hasClient(r);

export function unbilledCount(lists: BillableLists): number {
  return (
    lists.vendorBills.filter(billableExpense).length +
    lists.operatingExpenses.filter(billableExpense).length +
    lists.companyAssets.filter(billableExpense).length +
    lists.incidents.filter((r) => openTicket(r) && r.status !== "cancelled").length +
    lists.changeRequests.filter((r) => openTicket(r) && r.status !== "cancelled" && r.status !== "rejected").length
  );
}

// The text of a count badge.
export const badgeCount = (count: number) => (count > 99 ? "99+" : String(count));

// The issue keys that block invoicing, none while the settings load or are
// complete.
export function blockingIssues(readiness: BillingReadiness): BillingReadiness["issues"] | null {
  if (readiness.isLoading || readiness.isReady || readiness.issues.length === 0) return null;
  return readiness.issues;
}
