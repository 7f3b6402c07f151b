// The support invoice generator's run: the tickets of each client group,
// marked billed by their own kind's request. Tickets held after a failed
// patch are remembered for as long as the billing page is open.
import { useTranslation } from "react-i18next";

import { useCreateClientInvoice } from "../../../api/resources/clients/client-invoices";
import { useUpdateChangeRequest, useUpdateIncident } from "../../../api/resources/clients/support";
import { billedItemsOf, isChargeableGroup, supportInvoiceBody, type SupportGroup } from "../../../domains/billing/generation/support-generation";
import { useGenerationRun } from "../../../domains/billing/generation/use-generation-run";
import type { SupportBillableItem } from "../../../domains/billing/support-items";

export type GenerationSettings = { taxRate: number; currency: string };

export function useSupportGeneration({ taxRate, currency }: GenerationSettings) {
  const { t } = useTranslation("billing");
  const create = useCreateClientInvoice();
  const updateIncident = useUpdateIncident();
  const updateChange = useUpdateChangeRequest();
  return useGenerationRun<SupportGroup, SupportBillableItem>({
    isChargeable: isChargeableGroup,
    billedItems: billedItemsOf,
    clientIdOf: (group) => group.clientId,
    body: (group, items, dates) => supportInvoiceBody(group.clientId, items, { taxRate, currency, taxLabel: t("actionVat"), ...dates }),
    create: (body) => create.mutateAsync(body),
    patch: (item, data) => (item.type === "incident" ? updateIncident : updateChange).mutateAsync({ id: item.id, data }),
    failureLog: "Failed to create support invoice for client",
    texts: {
      notReady: () => t("errorBillingNotReady"),
      madeNumbers: (numbers) => t("supportInvoicesMadeNumbers", { numbers }),
      created: (count) => t("toastSupportInvoicesCreated", { count }),
      partial: (created, failed) => t("toastSupportInvoicesPartial", { created, failed }),
      failed: () => t("toastSupportInvoicesFailed"),
    },
  });
}
