// Everything the billing page reads, each list once through its shared
// query, and the display records built from them: every invoice and
// transaction as the tabs and modals show it, the client and project names,
// the company's billing defaults and the figures over all records. A list
// that fails to load counts as empty; the page stays usable with the rest.
import { useMemo } from "react";

import { useClientInvoices } from "../../api/resources/clients/client-invoices";
import { useClients } from "../../api/resources/clients/clients";
import { useChangeRequests, useIncidents } from "../../api/resources/clients/support";
import { useCompanySettings } from "../../api/resources/company/company-settings";
import { useCompanyAssets, useOperatingExpenses, useTransactions, useVendorBills } from "../../api/resources/company/finance";
import { listOf } from "../../api/resources/rest-resource";
import { useProjects } from "../../api/resources/work/projects";
import { clientNameOf, nameMap, toInvoiceView, toTransactionView, type ViewContext } from "../../domains/billing/billing-views";
import { utcToday } from "../../domains/billing/invoice-draft";
import type { ItemType } from "../../domains/billing/vocabulary";
import { companySettingsRecord } from "../../domains/company/finance-readiness";
import { normalizeCurrency } from "../../lib/money-format";
import { unbilledCount } from "./billing-counts";
import type { SourceState } from "./invoices/source-cascade";

type Raw = Record<string, unknown>;

const rows = (data: unknown): Raw[] => listOf<Raw>(data).filter((r) => r !== null && typeof r === "object");
const idOf = (r: Raw) => String(r.id ?? r._id ?? "");

export type BillingDefaults = { taxRate: number; currency: string };

// The page's defaults: a stored rate of 0 is a 0 % rate, only a missing one
// gives 20; an unknown or missing currency is the display currency.
export function billingDefaults(settings: Raw | null): BillingDefaults {
  const rate = settings?.default_tax_rate;
  const currency = typeof settings?.default_currency === "string" ? settings.default_currency : "";
  return { taxRate: typeof rate === "number" && Number.isFinite(rate) && rate >= 0 ? rate : 20, currency: normalizeCurrency(currency || null) };
}

export type BillingData = ReturnType<typeof useBillingData>;

// `deletedLabel` names a client that is no longer in the clients list.
export function useBillingData(deletedLabel: string) {
  const invoicesQuery = useClientInvoices();
  const transactionsQuery = useTransactions();
  const incidents = useIncidents().data;
  const changeRequests = useChangeRequests().data;
  const vendorBills = useVendorBills().data;
  const operatingExpenses = useOperatingExpenses().data;
  const companyAssets = useCompanyAssets().data;
  const clientsQuery = useClients();
  const projects = useProjects().data;
  const settings = useCompanySettings().data;

  const defaults = useMemo(() => billingDefaults(companySettingsRecord(settings) as Raw | null), [settings]);
  const clientNames = useMemo(() => nameMap(rows(clientsQuery.data), "Unknown"), [clientsQuery.data]);
  const clientsLoaded = clientsQuery.isSuccess;
  const projectNames = useMemo(() => nameMap(rows(projects), ""), [projects]);

  const ctx = useMemo<ViewContext>(
    () => ({
      clientName: (id, fallback) => clientNameOf(clientNames, clientsLoaded, deletedLabel, id, fallback),
      projectName: (id) => projectNames.get(id) ?? "",
      currency: (code) => normalizeCurrency(code || defaults.currency),
      today: utcToday(),
    }),
    [clientNames, clientsLoaded, deletedLabel, projectNames, defaults.currency],
  );

  const invoices = useMemo(() => rows(invoicesQuery.data).map((raw) => toInvoiceView(raw, ctx)), [invoicesQuery.data, ctx]);
  const transactions = useMemo(() => rows(transactionsQuery.data).map((raw) => toTransactionView(raw, ctx)), [transactionsQuery.data, ctx]);

  const lists = useMemo(
    () => ({
      vendorBills: rows(vendorBills),
      operatingExpenses: rows(operatingExpenses),
      companyAssets: rows(companyAssets),
      incidents: rows(incidents),
      changeRequests: rows(changeRequests),
    }),
    [vendorBills, operatingExpenses, companyAssets, incidents, changeRequests],
  );

  // The state of each record an invoice may bill, for the follow-up writes.
  const sourceState = useMemo(() => {
    const byType: Record<ItemType, Map<string, SourceState>> = {
      vendor_bill: new Map(lists.vendorBills.map((r) => [idOf(r), r])),
      operating_expense: new Map(lists.operatingExpenses.map((r) => [idOf(r), r])),
      asset: new Map(lists.companyAssets.map((r) => [idOf(r), r])),
      incident: new Map(lists.incidents.map((r) => [idOf(r), r])),
      change_request: new Map(lists.changeRequests.map((r) => [idOf(r), r])),
    };
    return (type: ItemType, id: string) => byType[type].get(id);
  }, [lists]);

  return {
    invoices,
    transactions,
    invoicesFailed: invoicesQuery.isError,
    retryInvoices: () => void invoicesQuery.refetch(),
    loading: invoicesQuery.isLoading,
    defaults,
    unbilled: useMemo(() => unbilledCount(lists), [lists]),
    lists,
    clientName: ctx.clientName,
    sourceState,
  };
}
