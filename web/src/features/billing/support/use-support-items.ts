// Every support ticket the billing page may invoice, priced at its client's
// rates and, once billed, at its invoice line's price. The clients, tiers
// and company settings come from their shared queries; until they arrive a
// ticket is priced as if its client had no rates.
import { useMemo } from "react";

import { useClientTiers } from "../../../api/resources/clients/client-tiers";
import { useClients } from "../../../api/resources/clients/clients";
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { listOf } from "../../../api/resources/rest-resource";
import { billedLines, repriceBilled, toSupportItems, type SupportBillableItem } from "../../../domains/billing/support-items";
import { resolveSupportPricing, supportRatesByClient } from "../../../domains/billing/support-pricing";
import { companySettingsRecord } from "../../../domains/company/finance-readiness";
import type { BillingData } from "../use-billing-data";

type Raw = Record<string, unknown>;
const rows = (data: unknown): Raw[] => listOf<Raw>(data).filter((r) => r !== null && typeof r === "object");

export function useSupportItems(data: BillingData): SupportBillableItem[] {
  const clientName = data.clientName;
  const clients = useClients().data;
  const tiers = useClientTiers().data;
  const settings = useCompanySettings().data;
  const { incidents, changeRequests } = data.lists;
  const currency = data.defaults.currency;
  const rates = useMemo(() => {
    const company = companySettingsRecord(settings) as Raw | null;
    return supportRatesByClient(rows(clients), rows(tiers), (client) => resolveSupportPricing(company, client), currency);
  }, [clients, tiers, settings, currency]);
  const lines = useMemo(() => billedLines(data.invoices), [data.invoices]);
  return useMemo(
    () => repriceBilled(toSupportItems(incidents, changeRequests, { rates, clientName, defaultCurrency: currency }), lines),
    [incidents, changeRequests, rates, clientName, currency, lines],
  );
}
