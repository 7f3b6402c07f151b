// The draft an expense group would become, before it is created: its lines,
// its sources' VAT and its dates, with the number the service assigns left
// open.
import { FileText } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { formatMoney } from "../../../lib/money-format";
import { shortDate } from "../../billing/dates";
import { defaultDueDate, localDay } from "../../billing/invoice-draft";
import { AccentBadge } from "../../billing/modal-parts";
import { unitLabelKey } from "../../billing/vocabulary";
import { billedExpenseItems, expenseInvoiceBody, type ExpenseGroup, type ExpenseSourceType } from "./expense-generation";

export type ExpenseInvoicePreviewProps = { type: ExpenseSourceType; group: ExpenseGroup | null; onClose: () => void };

const GRID = "grid grid-cols-[minmax(160px,1fr)_60px_70px_85px_95px] gap-2";

export function ExpenseInvoicePreview({ type, group, onClose }: ExpenseInvoicePreviewProps) {
  const { t } = useTranslation(["expenses", "billing"]);
  if (!group) return null;
  const today = localDay(new Date());
  const body = expenseInvoiceBody(type, group, billedExpenseItems(group), { taxLabel: t("billing:actionVat"), issueDate: today, dueDate: defaultDueDate() });
  const money = (n: number) => formatMoney(n, group.currency);
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t("expenseGeneratePreviewTitle", { client: group.clientName })}
      description={t("expenseGeneratePreviewDesc")}
      footer={
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("closeLabel")}
        </button>
      }
    >
      <div className="flex flex-col gap-3 text-sm">
        <div className="flex flex-wrap items-center gap-3 rounded-md bg-muted px-3 py-2">
          <FileText aria-hidden="true" className="h-4 w-4" />
          <span className="font-mono text-xs">{t("expenseGeneratePreviewNumberPlaceholder")}</span>
          <span className="text-xs text-muted-foreground">{`${t("billing:issueDateLabel")}: ${shortDate(today)}`}</span>
          <span className="text-xs text-muted-foreground">{`${t("billing:dueDateLabel")}: ${shortDate(body.due_date)}`}</span>
          <AccentBadge accent="slate">{t("billing:invStatusDraft")}</AccentBadge>
        </div>
        <div className="overflow-x-auto">
          <div role="table" className="min-w-[560px]">
            <div role="row" className={`${GRID} border-b border-border pb-1 text-[11px] font-semibold text-muted-foreground uppercase`}>
              <span role="columnheader">{t("billing:descriptionText")}</span>
              <span role="columnheader" className="text-right">{t("billing:qtyText")}</span>
              <span role="columnheader">{t("billing:unitText")}</span>
              <span role="columnheader" className="text-right">{t("billing:priceText")}</span>
              <span role="columnheader" className="text-right">{t("billing:totalText")}</span>
            </div>
            {body.line_items.map((line) => {
              const key = unitLabelKey(line.unit);
              return (
                <div role="row" key={line.source_item_id ?? line.description} className={`${GRID} border-b border-border py-1.5`}>
                  <span role="cell" className="truncate" title={line.description}>{line.description}</span>
                  <span role="cell" className="text-right tabular-nums">{line.quantity}</span>
                  <span role="cell">{key ? t(`billing:${key}`) : line.unit}</span>
                  <span role="cell" className="text-right tabular-nums">{money(line.unit_price)}</span>
                  <span role="cell" className="text-right tabular-nums">{money(line.total_price)}</span>
                </div>
              );
            })}
          </div>
        </div>
        <div className="ml-auto flex w-64 flex-col gap-1">
          <span className="flex justify-between"><span>{t("billing:subtotalText")}</span><span className="tabular-nums">{money(body.subtotal)}</span></span>
          {body.tax_amount > 0 ? (
            <span className="flex justify-between"><span>{t("billing:breakdownVATWithRateLabel", { rate: body.tax_rate })}</span><span className="tabular-nums">+ {money(body.tax_amount)}</span></span>
          ) : null}
          <span className="flex justify-between font-semibold"><span>{t("billing:totalText")}</span><span className="tabular-nums">{money(body.amount)}</span></span>
        </div>
      </div>
    </Modal>
  );
}
