// Every dialog and modal of the billing page, each opened by the page's
// dialog state and closed by its own close action, which clears what opened
// it. The detail modals find their record in the full lists, so a link from
// one finds records outside the period; while a record is briefly missing
// after a change, the last one found stays shown.
import { useCallback, useRef } from "react";
import { useTranslation } from "react-i18next";

import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { ExportSetupDialog } from "../../ui/export/export-setup-dialog";
import { BillableItemDetailModal } from "../../domains/billing/billable-item-detail-modal";
import type { InvoiceView, TransactionView } from "../../domains/billing/billing-views";
import type { SupportBillableItem } from "../../domains/billing/support-items";
import { InvoiceDetailModal } from "../../domains/billing/invoice-detail/invoice-detail-modal";
import { TransactionDetailModal } from "../../domains/billing/transaction-detail-modal";
import { exportSetup, type ExportRecords, type ExportTab } from "./billing-export";
import { ClientInvoiceWizard } from "./invoice-wizard/client-invoice-wizard";
import { InvoiceFormDialog } from "./invoice-form/invoice-form-dialog";
import { RecordPaymentDialog } from "./invoices/record-payment-dialog";
import type { useInvoiceHandlers } from "./invoices/use-invoice-handlers";
import { GenerateSupportInvoicesDialog } from "./support-generator/generate-support-invoices-dialog";
import type { SupportBilling } from "./support/use-support-billing";
import { TransactionFormDialog } from "./transactions/transaction-form-dialog";
import type { useTransactionHandlers } from "./transactions/use-transaction-handlers";
import type { BillingData } from "./use-billing-data";
import type { BillingDialogs } from "./use-billing-dialogs";

export type BillingDialogsHostProps = {
  data: BillingData;
  dialogs: BillingDialogs;
  set: (change: Partial<BillingDialogs>) => void;
  handlers: ReturnType<typeof useInvoiceHandlers>;
  canEditInvoices: boolean;
  exportTab: ExportTab | null;
  periodRecords: ExportRecords;
  support: SupportBilling;
  periodLabel: string;
  // The ledger's actions, for those who may edit transactions.
  ledger: ReturnType<typeof useTransactionHandlers> | null;
};

// The record with the identifier, or the last one found while it is missing.
function useKept<T extends { id: string }>(list: readonly T[], id: string | null): T | null {
  const kept = useRef<T | null>(null);
  const found = id ? list.find((r) => r.id === id) : undefined;
  if (!id) kept.current = null;
  else if (found) kept.current = found;
  return kept.current;
}

export function BillingDialogsHost({ data, dialogs, set, handlers, canEditInvoices, exportTab, periodRecords, support, periodLabel, ledger }: BillingDialogsHostProps) {
  const { t } = useTranslation(["billing", "common"]);
  const confirmed = useRef(false);
  const invoice = useKept<InvoiceView>(data.invoices, dialogs.invoiceId);
  const transaction = useKept<TransactionView>(data.transactions, dialogs.transactionId);
  const supportItem = useKept<SupportBillableItem>(support.all, dialogs.supportItem?.id ?? null);
  const paying = dialogs.paymentId ? (data.invoices.find((i) => i.id === dialogs.paymentId) ?? null) : null;
  const edited = dialogs.form?.editData;
  const confirm = dialogs.confirm;
  const setup = exportTab ? exportSetup(exportTab, periodRecords, t) : null;
  const nameOf = data.clientName;
  const wizardClientName = useCallback((id: string) => nameOf(id, "") || undefined, [nameOf]);

  // A transaction's related invoice, found by identifier or number.
  const openInvoiceOf = (ref: string) => {
    const target = data.invoices.find((i) => i.id === ref || i.number === ref);
    if (target) set({ transactionId: null, invoiceId: target.id });
  };

  return (
    <>
      <InvoiceDetailModal
        open={Boolean(dialogs.invoiceId)}
        onClose={() => set({ invoiceId: null })}
        invoice={invoice}
        {...(canEditInvoices ? handlers.detail : {})}
      />
      <TransactionDetailModal
        open={Boolean(dialogs.transactionId)}
        onClose={() => set({ transactionId: null })}
        transaction={transaction}
        onViewInvoice={openInvoiceOf}
        {...(ledger ? ledger.detail : {})}
      />
      {ledger ? (
        <TransactionFormDialog open={dialogs.transactionForm} onClose={() => set({ transactionForm: false })} onSubmit={ledger.submit} defaultCurrency={data.defaults.currency} />
      ) : null}
      <RecordPaymentDialog open={Boolean(paying)} invoice={paying} onClose={() => set({ paymentId: null })} onSubmit={handlers.submitPayment} />
      <InvoiceFormDialog
        open={dialogs.form !== null}
        onClose={() => set({ form: null })}
        onSubmit={handlers.submitForm}
        {...(dialogs.form?.defaults ? { defaultValues: dialogs.form.defaults } : {})}
        {...(edited ? { editData: edited } : {})}
        currency={edited?.currency ?? data.defaults.currency}
      />
      <ConfirmDialog
        open={confirm !== null}
        title={confirm?.title ?? ""}
        description={confirm?.description}
        confirmLabel={confirm?.confirmLabel}
        variant={confirm?.variant ?? "danger"}
        onConfirm={() => {
          confirmed.current = true;
          confirm?.run();
        }}
        onClose={() => {
          if (!confirmed.current) confirm?.onDismiss?.();
          confirmed.current = false;
          set({ confirm: null });
        }}
      />
      <BillableItemDetailModal
        open={Boolean(dialogs.supportItem)}
        onClose={() => set({ supportItem: null })}
        item={supportItem}
        defaultTaxRate={data.defaults.taxRate}
        {...(canEditInvoices ? { onStatusChange: support.handlers.onDetailStatusChange } : {})}
      />
      <GenerateSupportInvoicesDialog
        open={dialogs.generator === "support"}
        onClose={() => set({ generator: null })}
        supportItems={periodRecords.support}
        periodLabel={periodLabel}
        defaultTaxRate={data.defaults.taxRate}
        defaultCurrency={data.defaults.currency}
      />
      <ClientInvoiceWizard
        open={dialogs.generator === "wizard"}
        onClose={() => set({ generator: null })}
        defaultCurrency={data.defaults.currency}
        lists={data.lists}
        tickets={support.all}
        clientName={wizardClientName}
        companyTaxRate={data.defaults.taxRate}
      />
      {setup ? (
        <ExportSetupDialog open={dialogs.exporting} onClose={() => set({ exporting: false })} setup={setup} />
      ) : null}
    </>
  );
}
