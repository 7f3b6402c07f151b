// Recording a payment: the approval step, the invoice's new total paid and
// status worked out in cents from the freshest copy of the invoice, its
// ledger entry, and the records it bills following a full payment. A
// second payment is refused while one is on its way, and the accepted
// total goes into the cached lists at once, so the next payment starts from
// it.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useRef } from "react";
import { useTranslation } from "react-i18next";

import { keepInvoiceChange, useUpdateClientInvoice } from "../../../api/resources/clients/client-invoices";
import { useCreateTransaction } from "../../../api/resources/company/finance";
import type { InvoiceView } from "../../../domains/billing/billing-views";
import { useApprovalGate } from "../../../domains/people/approval-gate/use-approval-gate";
import { formatMoney } from "../../../lib/money-format";
import { toast } from "../../../ui/toast/toast-store";
import { paymentApproval } from "./approval-requests";
import { paymentLedgerEntry, paymentUpdate } from "./payment";
import type { CascadeEvent } from "./source-cascade";
import { useLatest } from "./use-latest";

export type PaymentDeps = {
  invoices: readonly InvoiceView[];
  cascade: (event: CascadeEvent, invoice: Pick<InvoiceView, "sourceItems">) => Promise<void>;
  // Closes the invoice detail when it shows this invoice.
  closeDetailOf: (invoiceId: string) => void;
};

// Whether the dialog may close: the payment was recorded or handed to an
// approver; false keeps what was typed for another try.
export type RecordPayment = (invoiceId: string, amount: number) => Promise<boolean>;

export function useInvoicePayment({ invoices, cascade, closeDetailOf }: PaymentDeps): RecordPayment {
  const { t } = useTranslation("billing");
  const queryClient = useQueryClient();
  const update = useUpdateClientInvoice();
  const ledger = useCreateTransaction();
  const gate = useApprovalGate({ entityType: "invoice", action: "mark_paid" });
  const latest = useLatest(invoices);
  const running = useRef(false);

  return useCallback(
    async (invoiceId, amount) => {
      if (running.current) return false;
      const invoice = latest.current.find((i) => i.id === invoiceId);
      if (!invoice) return false;
      const now = new Date().toISOString();
      const change = paymentUpdate(invoice, amount, now);
      if (gate.band !== "direct") {
        const request = paymentApproval(invoice.id, amount, change);
        return gate.requestApproval(invoice.id, request.payload, request.target);
      }
      running.current = true;
      try {
        await update.mutateAsync({ id: invoice.id, data: change });
      } catch {
        toast.error(t("toastFailedRecordPayment"));
        return false;
      } finally {
        running.current = false;
      }
      keepInvoiceChange(queryClient, invoice.id, change);
      toast.success(t("toastPaymentRecorded", { amount: formatMoney(amount, invoice.currency) }));
      closeDetailOf(invoice.id);
      if (change.status === "paid") void cascade("paid", invoice);
      ledger.mutateAsync(paymentLedgerEntry(invoice, amount, now)).then(
        () => toast.success(t("toastTransactionAutoCreated")),
        () => toast.error(t("toastPaymentRecordedFailedTx")),
      );
      return true;
    },
    [latest, gate, update, queryClient, t, closeDetailOf, cascade, ledger],
  );
}
