// The support tab's part of the billing page: every ticket priced, the
// period's share of them, how many of those wait to be invoiced with a
// charge, and the write-off and restore actions.
import { useCallback, useMemo } from "react";

import { isChargeable } from "../../../domains/billing/support-items";
import { inPeriod, type PeriodBounds } from "../billing-period";
import type { PendingConfirm } from "../pending-confirm";
import type { BillingData } from "../use-billing-data";
import type { BillingDialogs } from "../use-billing-dialogs";
import { useSupportHandlers } from "./use-support-handlers";
import { useSupportItems } from "./use-support-items";

export function useSupportBilling(data: BillingData, bounds: PeriodBounds, canEdit: boolean, set: (change: Partial<BillingDialogs>) => void) {
  const all = useSupportItems(data);
  const { start, end } = bounds;
  const period = useMemo(() => all.filter((item) => inPeriod(item.closedDate, { start, end })), [all, start, end]);
  const chargeable = useMemo(() => period.filter(isChargeable).length, [period]);
  const ask = useCallback((confirm: PendingConfirm) => set({ confirm }), [set]);
  const closeDetail = useCallback(() => set({ supportItem: null }), [set]);
  const handlers = useSupportHandlers({ items: all, canEdit, ask, closeDetail });
  return { all, period, chargeable, handlers };
}

export type SupportBilling = ReturnType<typeof useSupportBilling>;
