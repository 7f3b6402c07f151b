// The invoice's status actions from the list and the detail modal: send,
// mark overdue, cancel and delete, with their confirmations, the approval
// step of the guarded ones and the records billed by the invoice following
// it. One click is one request: an action on an invoice whose change is
// still on its way is ignored.
import { useCallback } from "react";
import { useTranslation } from "react-i18next";

import { useDeleteClientInvoice, useUpdateClientInvoice } from "../../../api/resources/clients/client-invoices";
import type { InvoiceView } from "../../../domains/billing/billing-views";
import { refusalMessage } from "../../../domains/billing/failure";
import { useApprovalGate } from "../../../domains/people/approval-gate/use-approval-gate";
import { toast } from "../../../ui/toast/toast-store";
import type { AskConfirm } from "../pending-confirm";
import { deleteApproval, sendApproval, type ApprovalAsk } from "./approval-requests";
import type { CascadeEvent } from "./source-cascade";
import { useLatest } from "./use-latest";
import { useOneChangePerRecord } from "../use-one-change-per-record";

export type InvoiceStatusDeps = {
  invoices: readonly InvoiceView[];
  canEdit: boolean;
  ask: AskConfirm;
  cascade: (event: CascadeEvent, invoice: Pick<InvoiceView, "sourceItems">) => Promise<void>;
  closeDetail: () => void;
};

type Gate = ReturnType<typeof useApprovalGate>;

// True when the gate took the action over (a request was filed, or refused).
async function gated(gate: Gate, invoiceId: string, ask: ApprovalAsk): Promise<boolean> {
  if (gate.band === "direct") return false;
  await gate.requestApproval(invoiceId, ask.payload, ask.target);
  return true;
}

export function useInvoiceStatus({ invoices, canEdit, ask, cascade, closeDetail }: InvoiceStatusDeps) {
  const { t } = useTranslation("billing");
  const update = useUpdateClientInvoice();
  const remove = useDeleteClientInvoice();
  const sendGate = useApprovalGate({ entityType: "invoice", action: "send" });
  const deleteGate = useApprovalGate({ entityType: "invoice", action: "delete" });
  const latest = useLatest(invoices);

  const find = useCallback((id: string) => latest.current.find((invoice) => invoice.id === id), [latest]);

  const once = useOneChangePerRecord();

  const setStatus = useCallback(
    (id: string, status: string, after: { ok: () => void; failKey: string; follow?: CascadeEvent }) =>
      once(id, async () => {
        const invoice = find(id);
        try {
          await update.mutateAsync({ id, data: { status } });
        } catch {
          toast.error(t(after.failKey));
          return;
        }
        after.ok();
        if (after.follow && invoice) void cascade(after.follow, invoice);
      }),
    [once, find, update, cascade, t],
  );

  const markSent = async (id: string) => {
    if (await gated(sendGate, id, sendApproval(id))) return;
    await setStatus(id, "sent", { ok: () => toast.success(t("toastInvoiceMarkedSent")), failKey: "toastFailedUpdateInvoice", follow: "sent" });
  };

  const markOverdue = async (id: string) => {
    if (!canEdit) {
      toast.error(t("toastNoPermissionMarkOverdue"));
      return;
    }
    await setStatus(id, "overdue", { ok: () => toast.warning(t("toastInvoiceMarkedOverdue")), failKey: "toastFailedUpdateInvoice" });
  };

  const cancelConfirm = (run: () => void) =>
    ask({ title: t("cancelInvoiceTitle"), description: t("cancelInvoiceDesc"), confirmLabel: t("cancelInvoiceBtn"), variant: "danger", run });

  const cancel = (id: string) =>
    cancelConfirm(() => {
      void setStatus(id, "cancelled", { ok: () => toast.warning(t("toastInvoiceCancelled")), failKey: "toastFailedCancelInvoice", follow: "cancelled" });
    });

  const deleteNow = (id: string) =>
    once(id, async () => {
      const invoice = find(id);
      try {
        await remove.mutateAsync(id);
      } catch (error) {
        console.error("Failed to delete invoice", error);
        const said = refusalMessage(error);
        toast.error(said ? `${t("toastFailedDeleteInvoice")}: ${said}` : t("toastFailedDeleteInvoice"));
        return;
      }
      toast.success(t("toastInvoiceDeleted"));
      if (invoice) void cascade("deleted", invoice);
    });

  const deleteInvoice = async (id: string, fromDetail = false) => {
    if (fromDetail) closeDetail();
    if (await gated(deleteGate, id, deleteApproval(id))) return;
    ask({
      title: t(fromDetail ? "deleteInvoiceConfirmTitle" : "deleteInvoiceTitle"),
      description: t(fromDetail ? "deleteInvoiceConfirmDesc" : "deleteInvoiceDesc"),
      confirmLabel: t("deleteLabel"),
      variant: "danger",
      run: () => void deleteNow(id),
    });
  };

  // The detail modal's own status menu: its toasts name the change, and
  // the detail closes once it is made.
  const changeFromDetail = async (id: string, status: "sent" | "overdue" | "cancelled") => {
    if (status === "sent" && (await gated(sendGate, id, sendApproval(id)))) {
      closeDetail();
      return;
    }
    const actionKey = { sent: "invoiceActionMarkedSent", overdue: "invoiceActionMarkedOverdue", cancelled: "invoiceActionCancelled" }[status];
    const run = () =>
      void setStatus(id, status, {
        ok: () => {
          toast.success(t("toastInvoiceStatusChanged", { action: t(actionKey) }));
          closeDetail();
        },
        failKey: "toastFailedUpdateInvoice",
        ...(status === "overdue" ? {} : { follow: status }),
      });
    // Cancelling moves the billed records back: it asks first, as the list does.
    if (status === "cancelled") cancelConfirm(run);
    else run();
  };

  return { markSent, markOverdue, cancel, deleteInvoice, changeFromDetail };
}
