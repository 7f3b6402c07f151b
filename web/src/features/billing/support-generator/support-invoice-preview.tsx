// The draft a support group would become: its tickets' lines at the
// period's VAT rate and currency.
import { useTranslation } from "react-i18next";

import { GeneratedInvoicePreview } from "../../../domains/billing/generation/generated-invoice-preview";
import { billedItemsOf, supportInvoiceBody, type SupportGroup } from "../../../domains/billing/generation/support-generation";
import { defaultDueDate, INVOICE_NUMBER_PLACEHOLDER, localDay } from "../../../domains/billing/invoice-draft";

export type SupportInvoicePreviewProps = { group: SupportGroup | null; onClose: () => void; taxRate: number; currency: string };

export function SupportInvoicePreview({ group, onClose, taxRate, currency }: SupportInvoicePreviewProps) {
  const { t } = useTranslation("billing");
  if (!group) return null;
  const today = localDay(new Date());
  const body = supportInvoiceBody(group.clientId, billedItemsOf(group), { taxRate, currency, taxLabel: t("actionVat"), issueDate: today, dueDate: defaultDueDate() });
  return (
    <GeneratedInvoicePreview
      body={body}
      issueDate={today}
      currency={currency}
      taxRate={taxRate}
      showZeroTax
      onClose={onClose}
      texts={{
        title: t("generateSupportInvoicesPreviewTitle", { client: group.client }),
        description: t("generateSupportInvoicesPreviewDesc"),
        close: t("closeLabel"),
        number: INVOICE_NUMBER_PLACEHOLDER,
        footnote: t("generateSupportInvoicesPreviewFootnote"),
      }}
    />
  );
}
