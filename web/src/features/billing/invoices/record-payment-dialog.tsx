// `RecordPaymentDialog`: one payment on an invoice, at most its balance.
// The amount starts as the balance; submitting waits for the page, so the
// button stays disabled while the payment is being recorded, and a failed
// payment keeps the amount typed.
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { field, fieldError } from "../../../ui/design/recipes";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import type { InvoiceView } from "../../../domains/billing/billing-views";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { balanceDue, paymentProblem } from "./payment";

export type RecordPaymentDialogProps = {
  open: boolean;
  onClose: () => void;
  onSubmit: (amount: number) => Promise<boolean> | boolean | void;
  invoice: InvoiceView | null | undefined;
};

export function RecordPaymentDialog(props: RecordPaymentDialogProps) {
  if (!props.open || !props.invoice) return null;
  // A new invoice starts a new form, its amount the balance.
  return <PaymentForm key={props.invoice.id} {...props} invoice={props.invoice} />;
}

function PaymentForm({ onClose, onSubmit, invoice }: RecordPaymentDialogProps & { invoice: InvoiceView }) {
  const { t } = useTranslation(["billing", "common"]);
  const balance = balanceDue(invoice);
  const money = (n: number) => formatMoney(n, invoice.currency);
  const [text, setText] = useState(() => balance.toFixed(2));
  const [problem, setProblem] = useState<string | null>(null);
  const [submitting, setSubmitting] = useState(false);

  const submit = async () => {
    if (submitting) return;
    const amount = text.trim() === "" ? Number.NaN : Number(text);
    const found = paymentProblem(amount, invoice);
    if (found) {
      setProblem(found === "tooSmall" ? t("paymentAmountTooSmall") : t("paymentAmountAboveBalance", { balance: money(balance) }));
      return;
    }
    setProblem(null);
    setSubmitting(true);
    try {
      if ((await onSubmit(amount)) !== false) onClose();
    } finally {
      setSubmitting(false);
    }
  };

  return (
    <FormDialog
      open
      onClose={onClose}
      size="sm"
      title={t("dialogRecordPaymentTitle")}
      description={t("recordingPaymentFor", { number: invoice.number })}
      formId="record-payment"
      noValidate
      formClassName="space-y-4"
      onSubmit={(e) => {
        e.preventDefault();
        void submit();
      }}
      submitting={submitting}
      submittingLabel={t("recordingLoading")}
      submitLabel={t("recordPaymentBtn")}
    >
      <dl className="space-y-1.5 rounded-md border border-border bg-muted/30 p-3 text-sm">
        <Line label={t("invoiceText")} value={<span className="font-mono">{invoice.number}</span>} />
        <Line label={t("clientText")} value={invoice.client} />
        <Line label={t("totalText")} value={<span className="tabular-nums">{money(invoice.amount)}</span>} />
        <Line label={t("paidText")} value={<span className="tabular-nums text-[#4CAF50]">{money(invoice.paid)}</span>} />
        <div className="border-t border-border pt-1.5">
          <Line label={t("balanceDueText")} value={<span className="font-semibold tabular-nums text-[#FFC107]">{money(balance)}</span>} />
        </div>
      </dl>
      <div>
        <label htmlFor="payment-amount" className="mb-1 block text-sm font-medium text-foreground">
          {t("paymentAmountLabel")} <span className="text-destructive">*</span>
        </label>
        <input
          id="payment-amount"
          type="number"
          step="0.01"
          inputMode="decimal"
          placeholder="0.00"
          className={cn(field, problem && fieldError)}
          value={text}
          aria-invalid={problem ? true : undefined}
          aria-describedby={problem ? "payment-amount-problem" : undefined}
          onChange={(e) => setText(e.target.value)}
        />
        {problem ? (
          <p id="payment-amount-problem" role="alert" className="mt-1 text-xs text-destructive">
            {problem}
          </p>
        ) : null}
      </div>
    </FormDialog>
  );
}

function Line({ label, value }: { label: string; value: ReactNode }) {
  return (
    <div className="flex items-baseline justify-between gap-3">
      <dt className="text-muted-foreground">{label}</dt>
      <dd className="text-right">{value}</dd>
    </div>
  );
}
