// The ledger's actions: a pending entry marked completed or failed, or
// deleted after a confirmation (or, in the approval band, a request filed
// instead), from the list and from the entry's detail; and a new entry
// typed by hand. One click is one request: an entry whose change is still
// on its way ignores another.
import { useCallback, useRef } from "react";
import { useTranslation } from "react-i18next";

import { useCreateTransaction, useDeleteTransaction, useUpdateTransaction } from "../../../api/resources/company/finance";
import { useApprovalGate } from "../../../domains/people/approval-gate/use-approval-gate";
import { toast } from "../../../ui/toast/toast-store";
import type { AskConfirm } from "../pending-confirm";
import { transactionBody, type NewTransaction } from "./transaction-form";

export type TransactionHandlerDeps = { ask: AskConfirm; closeDetail: () => void };

export function useTransactionHandlers({ ask, closeDetail }: TransactionHandlerDeps) {
  const { t } = useTranslation("billing");
  const update = useUpdateTransaction();
  const remove = useDeleteTransaction();
  const create = useCreateTransaction();
  const gate = useApprovalGate({ entityType: "transaction", action: "delete" });
  const busy = useRef(new Set<string>());

  const once = useCallback(async (id: string, work: () => Promise<void>) => {
    if (busy.current.has(id)) return;
    busy.current.add(id);
    try {
      await work();
    } finally {
      busy.current.delete(id);
    }
  }, []);

  const setStatus = useCallback(
    (id: string, status: "completed" | "failed", done: () => void) =>
      once(id, async () => {
        try {
          await update.mutateAsync({ id, data: { status } });
          done();
        } catch {
          toast.error(t("toastFailedUpdateTransaction"));
        }
      }),
    [once, update, t],
  );

  const deleteEntry = useCallback(
    async (id: string, description: string, before?: () => void) => {
      if (gate.band !== "direct") {
        before?.();
        await gate.requestApproval(id, { status: "deleted" }, `DELETE /transactions/${id}`);
        return;
      }
      before?.();
      ask({
        title: t("deleteTransactionTitle"),
        description,
        confirmLabel: t("deleteLabel"),
        variant: "danger",
        run: () =>
          void once(id, async () => {
            try {
              await remove.mutateAsync(id);
              toast.success(t("toastTransactionDeleted"));
            } catch {
              toast.error(t("toastFailedDeleteTransaction"));
            }
          }),
      });
    },
    [gate, ask, once, remove, t],
  );

  const rowHandlers = {
    onMarkCompleted: (id: string) => void setStatus(id, "completed", () => toast.success(t("toastTransactionMarkedCompleted"))),
    onMarkFailed: (id: string) => void setStatus(id, "failed", () => toast.warning(t("toastTransactionMarkedFailed"))),
    onDelete: (id: string) => void deleteEntry(id, t("deleteTransactionDesc")),
  };

  const detail = {
    onStatusChange: (id: string, status: "completed" | "failed") =>
      void setStatus(id, status, () => {
        toast.success(t("toastTransactionStatusChanged", { action: t(status === "completed" ? "actionCompleted" : "toastMarkedAsFailed") }));
        closeDetail();
      }),
    onDelete: (id: string) => void deleteEntry(id, t("deleteTransactionDescShort"), closeDetail),
  };

  const submit = useCallback(
    async (entry: NewTransaction) => {
      try {
        await create.mutateAsync(transactionBody(entry));
        toast.success(t("toastTransactionRecorded", { ref: entry.reference }));
      } catch {
        toast.error(t("toastFailedCreateTransaction"));
        throw new Error("not recorded");
      }
    },
    [create, t],
  );

  return { rowHandlers, detail, submit };
}
