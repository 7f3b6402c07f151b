// The invoices tab's table: one row per invoice with its status and, for
// users who may edit invoices, its actions; a sticky header and a sticky
// total row that adds each currency apart.
import { format } from "date-fns";
import { Eye } from "lucide-react";
import { useTranslation } from "react-i18next";

import { ActionsMenu } from "../../../ui/blocks/actions-menu";
import { iconButton } from "../../../ui/design/recipes";
import type { InvoiceView } from "../../../domains/billing/billing-views";
import { AccentBadge } from "../../../domains/billing/modal-parts";
import { invoiceStatusStyle } from "../../../domains/billing/vocabulary";
import { calendarDate } from "../../../domains/billing/dates";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatCurrencyTotals, formatMoney } from "../../../lib/money-format";
import { BILLING_ROW, BillingTableFrame } from "../billing-table-frame";
import { invoiceActionsFor, type InvoiceActionId } from "./invoice-actions";
import { openBalance, totalRow } from "./invoice-list";

export type InvoiceRowHandlers = Record<InvoiceActionId, (invoice: InvoiceView) => void>;

export type InvoiceTableProps = {
  rows: readonly InvoiceView[];
  canEdit: boolean;
  onView: (invoice: InvoiceView) => void;
  handlers: InvoiceRowHandlers;
};

const GRID = "grid grid-cols-[130px_minmax(150px,1.4fr)_minmax(130px,1fr)_80px_80px_130px_120px_130px_84px] items-center gap-3 px-4";

// "Mar 04" in the interface language.
function shortDay(text: string): string {
  const date = calendarDate(text);
  return date ? format(date, "MMM dd", { locale: dateLocale() }) : text;
}

export function InvoiceTable({ rows, canEdit, onView, handlers }: InvoiceTableProps) {
  const { t } = useTranslation("billing");
  const totals = totalRow(rows);
  const count = `${rows.length} ${t(rows.length === 1 ? "invoiceSingular" : "invoicePlural")}`;
  return (
    <BillingTableFrame
      data-tour="billing-invoices"
      label={t("tabInvoices")}
      grid={GRID}
      tableClassName="min-w-[1140px]"
      columns={[
        { key: "number", label: t("invoiceNumberColumn") },
        { key: "client", label: t("columnClientHeader") },
        { key: "project", label: t("columnProjectHeader") },
        { key: "issued", label: t("columnIssuedHeader") },
        { key: "due", label: t("columnDueHeader") },
        { key: "amount", label: t("columnAmountHeader"), right: true },
        { key: "balance", label: t("columnBalanceHeader"), right: true },
        { key: "status", label: t("columnStatusHeader") },
      ]}
      emptyText={t("noInvoicesMatch")}
      rowCount={rows.length}
      total={
        <>
          <span role="cell">{t("totalLabel")}</span>
          <span role="cell" className="font-normal text-muted-foreground">{count}</span>
          <span role="cell" />
          <span role="cell" />
          <span role="cell" />
          <span role="cell" className="text-right tabular-nums">{formatCurrencyTotals(totals.amount)}</span>
          <span role="cell" className={cn("text-right tabular-nums", totals.hasBalance && "text-idle")}>
            {totals.hasBalance ? formatCurrencyTotals(totals.balance) : "—"}
          </span>
          <span role="cell" />
          <span role="cell" />
        </>
      }
    >
      {rows.map((invoice) => {
        const style = invoiceStatusStyle(invoice.status);
        const balance = openBalance(invoice);
        const actions = invoiceActionsFor(invoice.status).map((action) => ({
          label: t(action.labelKey),
          icon: action.icon,
          onClick: () => handlers[action.id](invoice),
          ...(action.danger ? { variant: "danger" as const } : {}),
        }));
        return (
          <div role="row" key={invoice.id} className={cn(GRID, BILLING_ROW)}>
            <span role="cell" className="truncate font-mono text-xs text-foreground" title={invoice.number}>{invoice.number}</span>
            <span role="cell" className="truncate">{invoice.client}</span>
            <span role="cell" className="truncate text-muted-foreground">{invoice.project || "—"}</span>
            <span role="cell" className="text-muted-foreground">{shortDay(invoice.issueDate)}</span>
            <span role="cell" className="text-muted-foreground">{shortDay(invoice.dueDate)}</span>
            <span role="cell" className="text-right font-medium tabular-nums">{formatMoney(invoice.amount, invoice.currency)}</span>
            <span role="cell" className={cn("text-right tabular-nums", balance > 0 ? "text-idle" : "text-muted-foreground")}>
              {balance > 0 ? formatMoney(balance, invoice.currency) : "—"}
            </span>
            <span role="cell">
              <AccentBadge accent={style.accent}>{t(style.labelKey)}</AccentBadge>
            </span>
            <span role="cell" className="flex items-center justify-end gap-1">
              <button type="button" className={iconButton} aria-label={t("viewInvoiceLabel", { number: invoice.number })} onClick={() => onView(invoice)}>
                <Eye aria-hidden="true" className="h-4 w-4" />
              </button>
              {canEdit ? <ActionsMenu actions={actions} bordered /> : null}
            </span>
          </div>
        );
      })}
    </BillingTableFrame>
  );
}
