// Writing a support item off and bringing it back, from the support tab and
// from the item's detail. Each needs edit on `billing.invoices`; without it
// the user is told and nothing is sent. One click is one request: an item
// whose change is still on its way ignores another.
import { useCallback, useRef } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateChangeRequest, useUpdateIncident } from "../../../api/resources/clients/support";
import type { SupportBillableItem } from "../../../domains/billing/support-items";
import { toast } from "../../../ui/toast/toast-store";
import { useLatest } from "../invoices/use-latest";
import type { AskConfirm } from "../pending-confirm";

export type SupportHandlerDeps = {
  items: readonly SupportBillableItem[];
  canEdit: boolean;
  ask: AskConfirm;
  closeDetail: () => void;
};

type Target = "written_off" | "unbilled";

export function useSupportHandlers({ items, canEdit, ask, closeDetail }: SupportHandlerDeps) {
  const { t } = useTranslation("billing");
  const updateIncident = useUpdateIncident();
  const updateChange = useUpdateChangeRequest();
  const latest = useLatest(items);
  const busy = useRef(new Set<string>());

  // Sets the item's billing status; true when the service took it.
  const setStatus = useCallback(
    async (id: string, status: Target): Promise<boolean | null> => {
      const item = latest.current.find((i) => i.id === id);
      if (!item || busy.current.has(id)) return null;
      busy.current.add(id);
      try {
        const update = item.type === "incident" ? updateIncident : updateChange;
        await update.mutateAsync({ id, data: { billing_status: status } });
        return true;
      } catch {
        return false;
      } finally {
        busy.current.delete(id);
      }
    },
    [latest, updateIncident, updateChange],
  );

  const allowed = useCallback(() => {
    if (!canEdit) toast.error(t("toastNoPermissionAction"));
    return canEdit;
  }, [canEdit, t]);

  const onWriteOff = useCallback(
    (id: string) => {
      if (!allowed()) return;
      ask({
        title: t("writeOffTitle"),
        description: t("writeOffDesc"),
        confirmLabel: t("writeOffBtn"),
        variant: "warning",
        run: () =>
          void setStatus(id, "written_off").then((done) => {
            if (done === true) toast.warning(t("toastItemWrittenOff"));
            if (done === false) toast.error(t("toastFailedWriteOff"));
          }),
      });
    },
    [allowed, ask, setStatus, t],
  );

  const onRestoreToUnbilled = useCallback(
    (id: string) => {
      if (!allowed()) return;
      void setStatus(id, "unbilled").then((done) => {
        if (done === true) toast.success(t("toastItemRestoredToUnbilled"));
        if (done === false) toast.error(t("toastFailedUpdateItem"));
      });
    },
    [allowed, setStatus, t],
  );

  // From the item's detail: no confirmation, and the detail closes on success.
  const onDetailStatusChange = useCallback(
    (id: string, status: Target) => {
      if (!allowed()) return;
      void setStatus(id, status).then((done) => {
        if (done === false) toast.error(t("toastFailedUpdateItem"));
        if (done !== true) return;
        toast.success(t("toastItemStatusChanged", { action: t(status === "written_off" ? "itemActionWrittenOff" : "itemActionRestoredUnbilled") }));
        closeDetail();
      });
    },
    [allowed, setStatus, t, closeDetail],
  );

  return { rowHandlers: { onWriteOff, onRestoreToUnbilled }, onDetailStatusChange };
}
