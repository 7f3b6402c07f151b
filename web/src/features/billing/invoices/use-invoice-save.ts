// Saving the invoice form as a new draft or as an edit. An edit that drops
// lines billed from support work asks first; confirming saves, closing the
// question discards the edit. Resolves true once the form may close (saved,
// or the edit discarded) and false when the save failed, so the form keeps
// what was typed.
import { useCallback, useRef } from "react";
import { useTranslation } from "react-i18next";

import { useCreateClientInvoice, useUpdateClientInvoice } from "../../../api/resources/clients/client-invoices";
import type { InvoiceView } from "../../../domains/billing/billing-views";
import { creationFailureKey } from "../../../domains/billing/failure";
import { toast } from "../../../ui/toast/toast-store";
import type { InvoiceDraft } from "../invoice-form/invoice-draft";
import type { AskConfirm } from "../pending-confirm";
import { invoiceSave } from "./invoice-save";
import { useLatest } from "./use-latest";

export type SaveDeps = { invoices: readonly InvoiceView[]; defaultCurrency: string; ask: AskConfirm };

export type SaveInvoice = (draft: InvoiceDraft, editedId: string | null) => Promise<boolean>;

export function useInvoiceSave({ invoices, defaultCurrency, ask }: SaveDeps): SaveInvoice {
  const { t } = useTranslation("billing");
  const create = useCreateClientInvoice();
  const update = useUpdateClientInvoice();
  const latest = useLatest(invoices);
  const running = useRef(false);

  return useCallback(
    async (draft, editedId) => {
      if (running.current) return false;
      const edited = editedId ? (latest.current.find((i) => i.id === editedId) ?? null) : null;
      const { body, dropped } = invoiceSave(draft, edited, defaultCurrency);
      const run = async (): Promise<boolean> => {
        running.current = true;
        try {
          if (!editedId) {
            await create.mutateAsync(body);
            toast.success(t("toastInvoiceCreatedDraft"));
          } else {
            await update.mutateAsync({ id: editedId, data: body });
            toast.success(t("toastInvoiceUpdated"));
            if (dropped.length > 0) toast.info(t("toastSourceItemsReverted", { count: dropped.length }));
          }
          return true;
        } catch (error) {
          toast.error(t(editedId ? "toastFailedUpdateInvoice" : creationFailureKey(error, "toastFailedCreateInvoice")));
          return false;
        } finally {
          running.current = false;
        }
      };
      if (!editedId || dropped.length === 0) return run();
      return new Promise<boolean>((resolve) => {
        ask({
          title: t("supportCascadeConfirmTitle"),
          description: t("supportCascadeConfirmDesc", { count: dropped.length }),
          confirmLabel: t("supportCascadeConfirmBtn"),
          variant: "warning",
          run: () => void run().then(resolve),
          onDismiss: () => resolve(true),
        });
      });
    },
    [latest, defaultCurrency, create, update, ask, t],
  );
}
