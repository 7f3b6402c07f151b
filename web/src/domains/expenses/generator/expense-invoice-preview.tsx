// The draft an expense group would become: its lines at its sources' VAT
// rate and currency.
import { useTranslation } from "react-i18next";

import { GeneratedInvoicePreview } from "../../billing/generation/generated-invoice-preview";
import { defaultDueDate, localDay } from "../../billing/invoice-draft";
import { billedExpenseItems, expenseInvoiceBody, type ExpenseGroup, type ExpenseSourceType } from "./expense-generation";

export type ExpenseInvoicePreviewProps = { type: ExpenseSourceType; group: ExpenseGroup | null; onClose: () => void };

export function ExpenseInvoicePreview({ type, group, onClose }: ExpenseInvoicePreviewProps) {
  const { t } = useTranslation(["expenses", "billing"]);
  if (!group) return null;
  const today = localDay(new Date());
  const body = expenseInvoiceBody(type, group, billedExpenseItems(group), { taxLabel: t("billing:actionVat"), issueDate: today, dueDate: defaultDueDate() });
  return (
    <GeneratedInvoicePreview
      body={body}
      issueDate={today}
      currency={group.currency}
      taxRate={body.tax_rate}
      showZeroTax={false}
      onClose={onClose}
      texts={{
        title: t("expenseGeneratePreviewTitle", { client: group.clientName }),
        description: t("expenseGeneratePreviewDesc"),
        close: t("closeLabel"),
        number: t("expenseGeneratePreviewNumberPlaceholder"),
      }}
    />
  );
}
