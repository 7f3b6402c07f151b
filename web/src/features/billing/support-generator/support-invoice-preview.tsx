// The draft a support group would become, before it is created: its lines,
// totals and dates, with the number the service assigns left open.
import { FileText } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { shortDate } from "../../../domains/billing/dates";
import { billedItemsOf, supportInvoiceBody, type SupportGroup } from "../../../domains/billing/generation/support-generation";
import { defaultDueDate, INVOICE_NUMBER_PLACEHOLDER, localDay } from "../../../domains/billing/invoice-draft";
import { AccentBadge } from "../../../domains/billing/modal-parts";
import { unitLabelKey } from "../../../domains/billing/vocabulary";
import { formatMoney } from "../../../lib/money-format";

export type SupportInvoicePreviewProps = { group: SupportGroup | null; onClose: () => void; taxRate: number; currency: string };

const GRID = "grid grid-cols-[minmax(160px,1fr)_60px_70px_85px_95px] gap-2";

export function SupportInvoicePreview({ group, onClose, taxRate, currency }: SupportInvoicePreviewProps) {
  const { t } = useTranslation("billing");
  if (!group) return null;
  const today = localDay(new Date());
  const body = supportInvoiceBody(group.clientId, billedItemsOf(group), { taxRate, currency, taxLabel: t("actionVat"), issueDate: today, dueDate: defaultDueDate() });
  const money = (n: number) => formatMoney(n, currency);
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t("generateSupportInvoicesPreviewTitle", { client: group.client })}
      description={t("generateSupportInvoicesPreviewDesc")}
      footer={
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("closeLabel")}
        </button>
      }
    >
      <div className="flex flex-col gap-3 text-sm">
        <div className="flex flex-wrap items-center gap-3 rounded-md bg-muted px-3 py-2">
          <FileText aria-hidden="true" className="h-4 w-4" />
          <span className="font-mono text-xs">{INVOICE_NUMBER_PLACEHOLDER}</span>
          <span className="text-xs text-muted-foreground">{`${t("issueDateLabel")}: ${shortDate(today)}`}</span>
          <span className="text-xs text-muted-foreground">{`${t("dueDateLabel")}: ${shortDate(body.due_date)}`}</span>
          <AccentBadge accent="slate">{t("invStatusDraft")}</AccentBadge>
        </div>
        <div className="overflow-x-auto">
          <div role="table" className="min-w-[560px]">
            <div role="row" className={`${GRID} border-b border-border pb-1 text-[11px] font-semibold text-muted-foreground uppercase`}>
              <span role="columnheader">{t("descriptionText")}</span>
              <span role="columnheader" className="text-right">{t("qtyText")}</span>
              <span role="columnheader">{t("unitText")}</span>
              <span role="columnheader" className="text-right">{t("priceText")}</span>
              <span role="columnheader" className="text-right">{t("totalText")}</span>
            </div>
            {body.line_items.map((line) => {
              const key = unitLabelKey(line.unit);
              return (
                <div role="row" key={line.source_item_id ?? line.description} className={`${GRID} border-b border-border py-1.5`}>
                  <span role="cell" className="truncate" title={line.description}>{line.description}</span>
                  <span role="cell" className="text-right tabular-nums">{line.quantity}</span>
                  <span role="cell">{key ? t(key) : line.unit}</span>
                  <span role="cell" className="text-right tabular-nums">{money(line.unit_price)}</span>
                  <span role="cell" className="text-right tabular-nums">{money(line.total_price)}</span>
                </div>
              );
            })}
          </div>
        </div>
        <div className="ml-auto flex w-64 flex-col gap-1">
          <span className="flex justify-between"><span>{t("subtotalText")}</span><span className="tabular-nums">{money(body.subtotal)}</span></span>
          <span className="flex justify-between"><span>{t("breakdownVATWithRateLabel", { rate: taxRate })}</span><span className="tabular-nums">+ {money(body.tax_amount)}</span></span>
          <span className="flex justify-between font-semibold"><span>{t("totalText")}</span><span className="tabular-nums">{money(body.amount)}</span></span>
        </div>
        <p className="text-xs text-muted-foreground">{t("generateSupportInvoicesPreviewFootnote")}</p>
      </div>
    </Modal>
  );
}
