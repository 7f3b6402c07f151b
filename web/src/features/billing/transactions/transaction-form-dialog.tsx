// `TransactionFormDialog`: a new ledger entry typed by hand. The form starts
// from its defaults each time the dialog opens; a submit that breaks a rule
// sends nothing and shows each message under its field. The page sends the
// entry; the dialog closes once it is handed over.
import { CreditCard } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useClientInvoices } from "../../../api/resources/clients/client-invoices";
import { useClients } from "../../../api/resources/clients/clients";
import { listOf } from "../../../api/resources/rest-resource";
import { field, fieldError } from "../../../ui/design/recipes";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { Modal } from "../../../ui/dialogs/modal";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { Select } from "../../../ui/selects/select";
import { cn } from "../../../lib/cn";
import { currencySymbol, normalizeCurrency } from "../../../lib/money-format";
import { drawReference, emptyTransactionForm, formErrors, FORM_PAYMENT_METHODS, type NewTransaction, type TransactionFormValues } from "./transaction-form";

export type TransactionFormDialogProps = {
  open: boolean;
  onClose: () => void;
  onSubmit: (entry: NewTransaction) => Promise<void>;
  defaultCurrency: string;
};

type Raw = Record<string, unknown>;
const text = (v: unknown) => (typeof v === "string" || typeof v === "number" ? String(v) : "");
const METHOD_KEYS: Readonly<Record<string, string>> = { bank_transfer: "actionBankTransfer", credit_card: "actionCreditCard", stripe: "actionStripe", cash: "actionCash", check: "actionCheck", other: "actionOther" };
const TYPE_KEYS = { income: "actionIncome", expense: "actionExpense", refund: "actionRefund", transfer: "actionTransfer" } as const;

function Field({ id, label, error, children }: { id: string; label: string; error: string | undefined; children: React.ReactNode }) {
  return (
    <div>
      <label htmlFor={id} className="mb-1 block text-sm font-medium">{label}<span className="ml-0.5 text-destructive">*</span></label>
      {children}
      {error ? <p className="mt-1 text-xs text-destructive">{error}</p> : null}
    </div>
  );
}

export function TransactionFormDialog(props: TransactionFormDialogProps) {
  // Mounted per opening, so every opening starts from the defaults.
  return props.open ? <OpenForm {...props} /> : null;
}

function OpenForm({ onClose, onSubmit, defaultCurrency }: TransactionFormDialogProps) {
  const { t } = useTranslation(["billing", "common"]);
  const [values, setValues] = useState<TransactionFormValues>(() => emptyTransactionForm());
  const [errors, setErrors] = useState<ReturnType<typeof formErrors>>({});
  const [submitting, setSubmitting] = useState(false);
  const invoices = listOf<Raw>(useClientInvoices().data);
  const clients = listOf<Raw>(useClients().data);
  const currency = normalizeCurrency(defaultCurrency);
  // A changed field drops its message; the next submit checks it again.
  const set = (change: Partial<TransactionFormValues>) => {
    setValues((v) => ({ ...v, ...change }));
    setErrors((e) => Object.fromEntries(Object.entries(e).filter(([key]) => !(key in change))));
  };

  const submit = async () => {
    const found = formErrors(values);
    setErrors(found);
    if (Object.keys(found).length > 0 || submitting) return;
    setSubmitting(true);
    try {
      await onSubmit({ ...values, reference: drawReference(), currency });
      onClose();
    } catch {
      // Not recorded: the page said so, and what was typed stays.
    } finally {
      setSubmitting(false);
    }
  };

  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("dialogNewTransactionTitle")}
      description={t("dialogRecordANewFinancialTransactionDesc")}
      footer={
        <CancelConfirmActions
          onCancel={onClose}
          onConfirm={() => void submit()}
          confirmDisabled={submitting}
          confirmLabel={submitting ? t("creatingLoading") : t("createTransactionBtn")}
        />
      }
    >
      <section className="flex flex-col gap-3">
        <h3 className="flex items-center gap-2 text-sm font-semibold"><CreditCard aria-hidden="true" className="h-4 w-4" />{t("dialogTransactionDetailsTitle")}</h3>
        <div className="grid grid-cols-2 gap-3">
          <Field id="tx-invoice" label={t("invoiceText")} error={errors.invoiceId}>
            <Select id="tx-invoice" value={values.invoiceId} placeholder={t("actionSelectInvoice")} onChange={(invoiceId) => set({ invoiceId })}
              options={[{ value: "", label: t("actionSelectInvoice") }, ...invoices.map((i) => ({ value: text(i.id) || text(i._id), label: text(i.invoice_number) || text(i.id) || text(i._id) }))]} />
          </Field>
          <Field id="tx-client" label={t("clientText")} error={errors.clientId}>
            <Select id="tx-client" value={values.clientId} placeholder={t("actionSelectClient")} onChange={(clientId) => set({ clientId })}
              options={[{ value: "", label: t("actionSelectClient") }, ...clients.map((c) => ({ value: text(c.id) || text(c._id), label: text(c.name) || "Unknown" }))]} />
          </Field>
          <Field id="tx-type" label={t("columnTypeHeader")} error={errors.type}>
            <Select id="tx-type" value={values.type} onChange={(type) => set({ type: type as TransactionFormValues["type"] })}
              options={Object.entries(TYPE_KEYS).map(([value, key]) => ({ value, label: t(key) }))} />
          </Field>
          <Field id="tx-date" label={t("dateLabel")} error={errors.date}>
            <DatePicker id="tx-date" value={values.date} onChange={(date) => set({ date })} />
          </Field>
        </div>
        <Field id="tx-description" label={t("descriptionLabel")} error={errors.description}>
          <input id="tx-description" className={cn(field, errors.description && fieldError)} placeholder={t("descriptionOfTheTransactionPlaceholder")} value={values.description} onChange={(e) => set({ description: e.target.value })} />
        </Field>
        <div className="grid grid-cols-2 gap-3">
          <Field id="tx-amount" label={t("amountLabel")} error={errors.amount}>
            <div className="relative">
              <span className="pointer-events-none absolute top-1/2 left-3 -translate-y-1/2 text-sm text-muted-foreground">{currencySymbol(currency)}</span>
              <input id="tx-amount" type="number" step="0.01" placeholder="0.00" className={cn(field, "pl-8", errors.amount && fieldError)} value={values.amount} onChange={(e) => set({ amount: e.target.value })} />
            </div>
          </Field>
          <Field id="tx-method" label={t("paymentMethodLabel")} error={errors.paymentMethod}>
            <Select id="tx-method" value={values.paymentMethod} onChange={(paymentMethod) => set({ paymentMethod })}
              options={FORM_PAYMENT_METHODS.map((m) => ({ value: m, label: t(METHOD_KEYS[m] ?? m) }))} />
          </Field>
        </div>
      </section>
    </Modal>
  );
}
