// The draft a generator's group would become, before it is created: its
// lines, totals and dates, with the number the service assigns left open.
// Each generator passes the body it would send and its own texts.
import { FileText } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { formatMoney } from "../../../lib/money-format";
import { shortDate } from "../dates";
import type { DraftInvoiceBody } from "../invoice-draft";
import { AccentBadge } from "../modal-parts";
import { unitLabelKey } from "../vocabulary";

export type GeneratedInvoicePreviewProps = {
  body: DraftInvoiceBody;
  issueDate: string;
  currency: string;
  taxRate: number;
  // Whether the VAT line shows when the draft charges none.
  showZeroTax: boolean;
  texts: { title: string; description: string; close: string; number: string; footnote?: string };
  onClose: () => void;
};

const GRID = "grid grid-cols-[minmax(160px,1fr)_60px_70px_85px_95px] gap-2";

export function GeneratedInvoicePreview({ body, issueDate, currency, taxRate, showZeroTax, texts, onClose }: GeneratedInvoicePreviewProps) {
  const { t } = useTranslation("billing");
  const money = (n: number) => formatMoney(n, currency);
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={texts.title}
      description={texts.description}
      footer={
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {texts.close}
        </button>
      }
    >
      <div className="flex flex-col gap-3 text-sm">
        <div className="flex flex-wrap items-center gap-3 rounded-md bg-muted px-3 py-2">
          <FileText aria-hidden="true" className="h-4 w-4" />
          <span className="font-mono text-xs">{texts.number}</span>
          <span className="text-xs text-muted-foreground">{`${t("issueDateLabel")}: ${shortDate(issueDate)}`}</span>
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
          {showZeroTax || body.tax_amount > 0 ? (
            <span className="flex justify-between"><span>{t("breakdownVATWithRateLabel", { rate: taxRate })}</span><span className="tabular-nums">+ {money(body.tax_amount)}</span></span>
          ) : null}
          <span className="flex justify-between font-semibold"><span>{t("totalText")}</span><span className="tabular-nums">{money(body.amount)}</span></span>
        </div>
        {texts.footnote ? <p className="text-xs text-muted-foreground">{texts.footnote}</p> : null}
      </div>
    </Modal>
  );
}
