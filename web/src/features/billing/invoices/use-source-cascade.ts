// Runs the follow-up writes of an invoice's change on the records it bills,
// one after another in the order of its sources, after the invoice's own
// change has succeeded. A failed write is passed over silently: it neither
// stops the others nor undoes the invoice's change.
import { useCallback } from "react";

import { useUpdateChangeRequest, useUpdateIncident } from "../../../api/resources/clients/support";
import { useUpdateCompanyAsset, useUpdateOperatingExpense, useUpdateVendorBill } from "../../../api/resources/company/finance";
import type { InvoiceView } from "../../../domains/billing/billing-views";
import type { ItemType } from "../../../domains/billing/vocabulary";
import { cascadePlan, type CascadeEvent, type SourceState } from "./source-cascade";

type Writer = (variables: { id: string; data: Record<string, string> }) => Promise<unknown>;

export function useSourceCascade(stateOf: (type: ItemType, id: string) => SourceState | undefined) {
  const bills = useUpdateVendorBill();
  const expenses = useUpdateOperatingExpense();
  const incidents = useUpdateIncident();
  const changes = useUpdateChangeRequest();
  const assets = useUpdateCompanyAsset();

  return useCallback(
    async (event: CascadeEvent, invoice: Pick<InvoiceView, "sourceItems">) => {
      const writers: Record<ItemType, Writer> = {
        vendor_bill: bills.mutateAsync,
        operating_expense: expenses.mutateAsync,
        incident: incidents.mutateAsync,
        change_request: changes.mutateAsync,
        asset: assets.mutateAsync,
      };
      for (const write of cascadePlan(event, invoice.sourceItems, stateOf)) {
        try {
          await writers[write.itemType]({ id: write.id, data: write.body });
        } catch {
          // Passed over: the next record still follows the invoice.
        }
      }
    },
    [bills.mutateAsync, expenses.mutateAsync, incidents.mutateAsync, changes.mutateAsync, assets.mutateAsync, stateOf],
  );
}
