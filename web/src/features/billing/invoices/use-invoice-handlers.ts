// The billing page's invoice handlers, wired to its dialogs: the list's row
// actions, the detail modal's callbacks, the payment and the form's save.
import { useCallback } from "react";

import type { InvoiceView } from "../../../domains/billing/billing-views";
import { utcToday } from "../../../domains/billing/invoice-draft";
import type { InvoiceDraft } from "../invoice-form/invoice-draft";
import type { AskConfirm } from "../pending-confirm";
import type { BillingData } from "../use-billing-data";
import type { BillingDialogs } from "../use-billing-dialogs";
import { duplicateDefaults, editDataOf } from "./invoice-save";
import type { InvoiceRowHandlers } from "./invoice-table";
import { useInvoicePayment } from "./use-invoice-payment";
import { useInvoiceSave } from "./use-invoice-save";
import { useInvoiceStatus } from "./use-invoice-status";
import { useSourceCascade } from "./use-source-cascade";

export type InvoiceHandlerDeps = {
  data: BillingData;
  canEdit: boolean;
  dialogs: BillingDialogs;
  set: (change: Partial<BillingDialogs>) => void;
};

export function useInvoiceHandlers({ data, canEdit, dialogs, set }: InvoiceHandlerDeps) {
  const ask: AskConfirm = useCallback((confirm) => set({ confirm }), [set]);
  const closeDetail = useCallback(() => set({ invoiceId: null }), [set]);
  const cascade = useSourceCascade(data.sourceState);
  const status = useInvoiceStatus({ invoices: data.invoices, canEdit, ask, cascade, closeDetail });
  const detailId = dialogs.invoiceId;
  const recordPayment = useInvoicePayment({
    invoices: data.invoices,
    cascade,
    closeDetailOf: (id) => {
      if (detailId === id) closeDetail();
    },
  });
  const save = useInvoiceSave({ invoices: data.invoices, defaultCurrency: data.defaults.currency, ask });

  const edit = (invoice: InvoiceView) => set({ form: { editData: editDataOf(invoice) } });
  const duplicate = (invoice: InvoiceView) => set({ form: { defaults: duplicateDefaults(invoice, utcToday()) } });

  const rowHandlers: InvoiceRowHandlers = {
    edit,
    markSent: (invoice) => void status.markSent(invoice.id),
    recordPayment: (invoice) => set({ paymentId: invoice.id }),
    markOverdue: (invoice) => void status.markOverdue(invoice.id),
    duplicate,
    cancel: (invoice) => status.cancel(invoice.id),
    delete: (invoice) => void status.deleteInvoice(invoice.id),
  };

  const detail = {
    onEdit: (invoice: InvoiceView) => {
      closeDetail();
      edit(invoice);
    },
    onStatusChange: (id: string, next: "sent" | "overdue" | "cancelled") => void status.changeFromDetail(id, next),
    onRecordPayment: (invoice: InvoiceView) => set({ invoiceId: null, paymentId: invoice.id }),
    onDuplicate: (invoice: InvoiceView) => {
      closeDetail();
      duplicate(invoice);
    },
    onDelete: (id: string) => void status.deleteInvoice(id, true),
  };

  const submitPayment = (amount: number) => (dialogs.paymentId ? recordPayment(dialogs.paymentId, amount) : Promise.resolve(true));
  const submitForm = (draft: InvoiceDraft) => save(draft, dialogs.form?.editData?.id ?? null);

  return { rowHandlers, detail, submitPayment, submitForm };
}
