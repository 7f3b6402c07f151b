// The wizard's one write: the invoice is created once, then every checked
// record is marked billed. When some of those patches fail, the invoice is
// remembered with the records still to mark, and the next click only sends
// their patches again: a second click never makes a second invoice for the
// same records.
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { useCreateClientInvoice } from "../../../api/resources/clients/client-invoices";
import { useUpdateChangeRequest, useUpdateIncident } from "../../../api/resources/clients/support";
import { useUpdateCompanyAsset, useUpdateOperatingExpense, useUpdateVendorBill } from "../../../api/resources/company/finance";
import { isBillingNotReady } from "../../../domains/billing/failure";
import { unmarkedAfter, wizardInvoiceBody, type WizardBodyInput, type WizardEntry } from "../../../domains/billing/generation/client-invoice";
import { createdInvoiceOf, type CreatedInvoice } from "../../../domains/billing/generation/support-generation";
import type { ItemType } from "../../../domains/billing/vocabulary";
import { toast } from "../../../ui/toast/toast-store";

// `lines`: how many lines the invoice made holds, for the closing toast.
export type PendingMarks = { invoice: CreatedInvoice; entries: WizardEntry[]; lines: number };

export function useWizardCreation() {
  const { t } = useTranslation("billing");
  const create = useCreateClientInvoice();
  const updates: Record<ItemType, { mutateAsync: (v: { id: string; data: Record<string, unknown> }) => Promise<unknown> }> = {
    vendor_bill: useUpdateVendorBill(),
    operating_expense: useUpdateOperatingExpense(),
    asset: useUpdateCompanyAsset(),
    incident: useUpdateIncident(),
    change_request: useUpdateChangeRequest(),
  };
  const [submitting, setSubmitting] = useState(false);
  const busy = useRef(false);
  const [pending, setPending] = useState<PendingMarks | null>(null);

  // Marks the entries billed; true when every patch succeeded.
  const mark = async (invoice: CreatedInvoice, entries: readonly WizardEntry[], lines: number): Promise<boolean> => {
    const results = await Promise.allSettled(entries.map((e) => updates[e.type].mutateAsync({ id: e.id, data: { billing_status: "billed" } })));
    const left = unmarkedAfter(entries, results);
    setPending(left.length > 0 ? { invoice, entries: left, lines } : null);
    if (left.length > 0) toast.error(t("wizMarkBilledFailedToast", { number: invoice.number || invoice.id, count: left.length }));
    return left.length === 0;
  };

  // Creates the invoice (or, after a partial failure, retries the marks);
  // true when the wizard may close.
  const submit = async (entries: readonly WizardEntry[], input: WizardBodyInput, lineCount: number): Promise<boolean> => {
    if (busy.current) return false;
    busy.current = true;
    setSubmitting(true);
    try {
      let invoice = pending?.invoice;
      if (!invoice) {
        try {
          invoice = createdInvoiceOf(await create.mutateAsync(wizardInvoiceBody(entries, input)));
        } catch (error) {
          toast.error(t(isBillingNotReady(error) ? "errorBillingNotReady" : "failedToCreateInvoiceToast"));
          return false;
        }
      }
      const lines = pending ? pending.lines : lineCount;
      const done = await mark(invoice, pending ? pending.entries : entries, lines);
      if (done) toast.success(t("invoiceCreatedWithLineItemsToast", { count: lines }));
      return done;
    } finally {
      busy.current = false;
      setSubmitting(false);
    }
  };

  return { submit, submitting, pending };
}
