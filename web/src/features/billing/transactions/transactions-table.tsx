// The transactions tab's table: one row per entry with its signed amount in
// its own currency, its running balance, status and method, and, for those
// who may edit, the actions of a pending entry; a sticky total row with the
// net of the rows shown per currency.
import { format } from "date-fns";
import { CheckCircle2, Eye, Trash2, XCircle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { iconButton } from "../../../ui/design/recipes";
import type { TransactionView } from "../../../domains/billing/billing-views";
import { calendarDate } from "../../../domains/billing/dates";
import { AccentBadge } from "../../../domains/billing/modal-parts";
import { MINUS, paymentMethodKey, storedWords, transactionStatusStyle, transactionTypeStyle } from "../../../domains/billing/vocabulary";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatMoney } from "../../../lib/money-format";
import { netOfRows, runningBalances, transactionActionsFor, type TransactionAction } from "./transaction-list";

export type TransactionRowHandlers = { onMarkCompleted: (id: string) => void; onMarkFailed: (id: string) => void; onDelete: (id: string) => void };

const GRID = "grid grid-cols-[110px_120px_minmax(200px,1.5fr)_100px_130px_120px_110px_120px_130px] items-center gap-3 px-4";
const AMOUNT_COLOR = { income: "text-productive", transfer: "text-productive", expense: "text-break", refund: "text-idle" } as const;
const ACTIONS: Readonly<Record<TransactionAction, { key: string; icon: typeof Eye; run: keyof TransactionRowHandlers; danger?: true }>> = {
  complete: { key: "actionMarkCompleted", icon: CheckCircle2, run: "onMarkCompleted" },
  fail: { key: "actionMarkFailed", icon: XCircle, run: "onMarkFailed" },
  delete: { key: "actionDelete", icon: Trash2, run: "onDelete", danger: true },
};

export function TransactionsTable({ rows, canEdit, onView, handlers }: { rows: readonly TransactionView[]; canEdit: boolean; onView: (tx: TransactionView) => void; handlers: TransactionRowHandlers }) {
  const { t } = useTranslation("billing");
  const balances = runningBalances(rows);
  const net = [...netOfRows(rows)];
  const day = (text: string) => {
    const date = calendarDate(text);
    return date ? format(date, "MMM dd, yyyy", { locale: dateLocale() }) : text;
  };
  return (
    <div data-tour="billing-transactions" className="max-h-[calc(100vh-280px)] overflow-auto rounded-md border border-border bg-card">
      <div role="table" aria-label={t("tabTransactions")} className="min-w-[1230px]">
        <div role="row" className={cn(GRID, "sticky top-0 z-10 border-b border-border bg-muted py-2 text-[10px] font-semibold tracking-wide text-muted-foreground uppercase")}>
          {["columnDateHeader", "columnRefHeader", "columnDescriptionHeader", "columnTypeHeader", "columnAmountHeader", "columnBalanceHeader", "columnStatusHeader", "columnMethodHeader"].map((key) => (
            <span role="columnheader" key={key} className={key === "columnAmountHeader" || key === "columnBalanceHeader" ? "text-right" : undefined}>{t(key)}</span>
          ))}
          <span role="columnheader" />
        </div>
        {rows.length === 0 ? <p className="px-4 py-10 text-center text-sm text-muted-foreground">{t("noTransactionsMatch")}</p> : null}
        {rows.map((tx) => {
          const type = transactionTypeStyle(tx.type);
          const status = transactionStatusStyle(tx.status);
          const method = paymentMethodKey(tx.paymentMethod);
          return (
            <div role="row" key={tx.id} className={cn(GRID, "border-b border-border py-2.5 text-sm hover:bg-muted/40")}>
              <span role="cell" className="text-muted-foreground">{day(tx.date)}</span>
              <span role="cell" className="truncate font-mono text-xs" title={tx.reference}>{tx.reference}</span>
              <span role="cell" className="truncate" title={tx.description}>{tx.description}</span>
              <span role="cell"><AccentBadge accent={type.accent}>{t(type.labelKey)}</AccentBadge></span>
              <span role="cell" className={cn("text-right font-medium tabular-nums", AMOUNT_COLOR[tx.type])}>{`${type.sign}${formatMoney(tx.amount, tx.currency)}`}</span>
              <span role="cell" className="text-right tabular-nums text-muted-foreground">{formatMoney(balances.get(tx.id) ?? 0, tx.currency)}</span>
              <span role="cell"><AccentBadge accent={status.accent}>{t(status.labelKey)}</AccentBadge></span>
              <span role="cell" className="truncate">{method ? t(method) : storedWords(tx.paymentMethod)}</span>
              <span role="cell" className="flex items-center justify-end gap-1">
                <button type="button" className={iconButton} aria-label={t("viewTransactionLabel", { reference: tx.reference })} onClick={() => onView(tx)}>
                  <Eye aria-hidden="true" className="h-4 w-4" />
                </button>
                {canEdit
                  ? transactionActionsFor(tx.status).map((id) => {
                      const action = ACTIONS[id];
                      const Icon = action.icon;
                      return (
                        <button key={id} type="button" className={cn(iconButton, action.danger && "text-destructive")} aria-label={t(action.key)} title={t(action.key)} onClick={() => handlers[action.run](tx.id)}>
                          <Icon aria-hidden="true" className="h-4 w-4" />
                        </button>
                      );
                    })
                  : null}
              </span>
            </div>
          );
        })}
        {rows.length > 0 ? (
          <div role="row" className={cn(GRID, "sticky bottom-0 border-t border-border bg-muted py-2.5 text-sm font-semibold")}>
            <span role="cell">{t("totalLabel")}</span>
            <span role="cell" className="col-span-3 font-normal text-muted-foreground">{`${rows.length} ${t(rows.length === 1 ? "transactionSingular" : "transactionPlural")}`}</span>
            <span role="cell" className="flex flex-col items-end tabular-nums">
              {net.map(([code, amount]) => (
                <span key={code} className={amount >= 0 ? "text-productive" : "text-break"}>{`${amount >= 0 ? "+" : MINUS}${formatMoney(Math.abs(amount), code)}`}</span>
              ))}
            </span>
            <span role="cell" className="col-span-4" />
          </div>
        ) : null}
      </div>
    </div>
  );
}

