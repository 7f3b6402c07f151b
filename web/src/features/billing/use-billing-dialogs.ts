// Which of the billing page's dialogs and modals is open, and with what.
// All of it lives in memory and is lost when the page is left. The detail
// modals hold the identifier of their record; the page looks it up in the
// full lists on every render, so a modal follows its record through
// refetches.
import { useCallback, useState } from "react";

import type { InvoiceEditData, InvoiceFormValues } from "./invoice-form/invoice-draft";
import type { PendingConfirm } from "./pending-confirm";

export type InvoiceForm = { defaults?: Partial<InvoiceFormValues>; editData?: InvoiceEditData } | null;

export type BillingDialogs = {
  form: InvoiceForm;
  paymentId: string | null;
  invoiceId: string | null;
  transactionId: string | null;
  transactionForm: boolean;
  supportItem: { id: string; type: string } | null;
  exporting: boolean;
  generator: "wizard" | "support" | null;
  confirm: PendingConfirm | null;
};

const CLOSED: BillingDialogs = {
  form: null,
  paymentId: null,
  invoiceId: null,
  transactionId: null,
  transactionForm: false,
  supportItem: null,
  exporting: false,
  generator: null,
  confirm: null,
};

export function useBillingDialogs() {
  const [dialogs, setDialogs] = useState<BillingDialogs>(CLOSED);
  const set = useCallback((change: Partial<BillingDialogs>) => setDialogs((d) => ({ ...d, ...change })), []);
  return { dialogs, set };
}
