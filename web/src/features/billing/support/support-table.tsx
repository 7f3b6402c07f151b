// The support tab's table: one row per billable ticket with its price, its
// billing status (or "Included" with the reason it costs nothing), the
// invoice that billed it and its one action; a sticky header and a sticky
// total row whose breakdown shows the tax on what was billed and on what is
// left to invoice.
import { Ban, Eye, FileText, Info, RotateCcw, Shield, Wrench } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { Tooltip } from "../../../ui/blocks/tooltip";
import { iconButton } from "../../../ui/design/recipes";
import { AccentBadge } from "../../../domains/billing/modal-parts";
import { isIncluded, supportItemActionsFor, type SupportBillableItem } from "../../../domains/billing/support-items";
import { billingStatusStyle } from "../../../domains/billing/vocabulary";
import { totalsByCurrency } from "../../../domains/billing/money";
import { cn } from "../../../lib/cn";
import { formatHours } from "../../../lib/format-duration";
import { formatCurrencyTotals, formatMoney } from "../../../lib/money-format";
import { BILLING_ROW, BillingTableFrame } from "../billing-table-frame";
import { taxBreakdown, type TaxBlock } from "./support-list";

export type SupportRowHandlers = { onWriteOff: (id: string) => void; onRestoreToUnbilled: (id: string) => void };

export type SupportTableProps = {
  rows: readonly SupportBillableItem[];
  onView: (item: SupportBillableItem) => void;
  handlers: SupportRowHandlers;
  onViewInvoiceById: (invoiceId: string) => void;
  taxRate: number;
};

const GRID =
  "grid grid-cols-[120px_70px_minmax(140px,1fr)_minmax(200px,1.6fr)_80px_110px_130px_150px_130px_80px] items-center gap-3 px-4";

const REASON_KEYS = {
  no_hours: "supportNoChargeReasonNoHours",
  incident: "supportNoChargeReasonIncidentNoRate",
  change_request: "supportNoChargeReasonChangeNoRate",
} as const;

function reasonKey(item: SupportBillableItem): string {
  return item.noChargeReason === "no_hours" ? REASON_KEYS.no_hours : REASON_KEYS[item.type];
}

// A "what is this?" button whose rich tooltip explains a figure.
function Hint({ content }: { content: ReactNode }) {
  const { t } = useTranslation("billing");
  return (
    <Tooltip variant="rich" content={content}>
      <button type="button" aria-label={t("whatIsThisLabel")} className="inline-flex text-muted-foreground hover:text-foreground">
        <Info aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
    </Tooltip>
  );
}

function TypeCell({ item }: { item: SupportBillableItem }) {
  return item.type === "incident" ? (
    <span className="flex items-center gap-1 text-xs font-semibold"><Shield aria-hidden="true" className="h-3.5 w-3.5 text-break" />INC</span>
  ) : (
    <span className="flex items-center gap-1 text-xs font-semibold"><Wrench aria-hidden="true" className="h-3.5 w-3.5 text-dusty" />CR</span>
  );
}

function StatusCell({ item }: { item: SupportBillableItem }) {
  const { t } = useTranslation(["billing", "support"]);
  if (isIncluded(item)) {
    return (
      <span className="flex items-center gap-1">
        <AccentBadge accent="teal">{t("supportNoChargeBadge")}</AccentBadge>
        <Hint
          content={
            <span className="flex max-w-[300px] flex-col gap-1">
              <span className="font-semibold">{t("supportNoChargeTooltipTitle")}</span>
              <span>{t(reasonKey(item))}</span>
            </span>
          }
        />
      </span>
    );
  }
  const style = billingStatusStyle(item.billingStatus);
  return <AccentBadge accent={style.accent}>{t(style.labelKey)}</AccentBadge>;
}

function Block({ title, block, rate, currency }: { title: string; block: TaxBlock; rate: number; currency: string }) {
  const { t } = useTranslation("billing");
  const money = (n: number) => formatMoney(n, currency);
  return (
    <span className="flex flex-col gap-0.5">
      <span className="font-semibold">{title}</span>
      <span className="flex justify-between gap-4"><span>{t("breakdownSubtotalLabel")}</span><span className="tabular-nums">{money(block.subtotal)}</span></span>
      <span className="flex justify-between gap-4"><span>{t("breakdownVATWithRateLabel", { rate })}</span><span className="tabular-nums">+ {money(block.tax)}</span></span>
      <span className="flex justify-between gap-4"><span>{t("breakdownGrossLabel")}</span><span className="tabular-nums">= {money(block.gross)}</span></span>
    </span>
  );
}

function Breakdown({ rows, rate }: { rows: readonly SupportBillableItem[]; rate: number }) {
  const { t } = useTranslation("billing");
  const breakdown = taxBreakdown(rows, rate);
  if (!breakdown.billed && !breakdown.left) return null;
  return (
    <Hint
      content={
        <span className="flex max-w-[320px] flex-col gap-2 text-xs">
          <span className="font-semibold">{t("supportTotalsBreakdownTitle")}</span>
          {breakdown.billed ? <Block title={t("supportTotalsBilledLabel")} block={breakdown.billed} rate={rate} currency={breakdown.currency} /> : null}
          {breakdown.left ? <Block title={t("supportTotalsLeftLabel")} block={breakdown.left} rate={rate} currency={breakdown.currency} /> : null}
          {breakdown.mixed ? <span className="text-muted-foreground">{t("supportTotalsCurrencyNote", { currency: breakdown.currency })}</span> : null}
        </span>
      }
    />
  );
}

export function SupportTable({ rows, onView, handlers, onViewInvoiceById, taxRate }: SupportTableProps) {
  const { t } = useTranslation("billing");
  const hours = rows.reduce((sum, r) => sum + r.hours, 0);
  return (
    <BillingTableFrame
      label={t("tabSupport")}
      grid={GRID}
      tableClassName="min-w-[1330px]"
      columns={[
        { key: "ticket", label: t("ticketNumberColumn") },
        { key: "type", label: t("columnTypeHeader") },
        { key: "client", label: t("columnClientHeader") },
        { key: "description", label: t("columnDescriptionHeader") },
        { key: "hours", label: t("columnHoursHeader"), right: true },
        { key: "rate", label: t("columnRateHeader"), right: true },
        { key: "amount", label: t("columnAmountHeader"), right: true },
        { key: "status", label: t("columnStatusHeader") },
        { key: "invoice", label: t("columnInvoiceHeader") },
      ]}
      emptyText={t("noBillableItemsMatch")}
      rowCount={rows.length}
      total={
        <>
          <span role="cell">{t("totalLabel")}</span>
          <span role="cell" className="col-span-3 font-normal text-muted-foreground">{t("supportRowCount", { count: rows.length })}</span>
          <span role="cell" className="text-right tabular-nums">{formatHours(hours)}</span>
          <span role="cell" />
          <span role="cell" className="flex items-center justify-end gap-1 tabular-nums">
            {formatCurrencyTotals(totalsByCurrency(rows, (r) => r.amount, (r) => r.currency))}
            <Breakdown rows={rows} rate={taxRate} />
          </span>
          <span role="cell" />
          <span role="cell" />
          <span role="cell" />
        </>
      }
    >
      {rows.map((item) => {
        const money = (n: number) => formatMoney(n, item.currency);
        const [action] = supportItemActionsFor(item.billingStatus);
        return (
          <div role="row" key={`${item.type}-${item.id}`} className={cn(GRID, BILLING_ROW)}>
            <span role="cell" className="truncate font-mono text-xs">{item.ticketNumber}</span>
            <span role="cell"><TypeCell item={item} /></span>
            <span role="cell" className="truncate">{item.client}</span>
            <span role="cell" className="truncate text-muted-foreground" title={item.title}>{item.title}</span>
            <span role="cell" className="text-right tabular-nums">{formatHours(item.hours)}</span>
            <span role="cell" className="flex flex-col items-end tabular-nums">
              {money(item.rate)}
              {item.type === "change_request" ? (
                <span className="text-[10px] text-muted-foreground">{t(item.pricingMode === "flat" ? "rateFlatTag" : "ratePerHourTag")}</span>
              ) : null}
            </span>
            <span role="cell" className="text-right font-medium tabular-nums">{money(item.amount)}</span>
            <span role="cell"><StatusCell item={item} /></span>
            <span role="cell">
              {item.billingStatus === "billed" && item.invoiceId && item.invoiceNumber ? (
                <button type="button" title={item.invoiceNumber} className="inline-flex items-center gap-1 rounded-md border border-border px-1.5 py-0.5 font-mono text-xs hover:bg-muted" onClick={() => onViewInvoiceById(item.invoiceId ?? "")}>
                  <FileText aria-hidden="true" className="h-3 w-3" />
                  {item.invoiceNumber}
                </button>
              ) : (
                "—"
              )}
            </span>
            <span role="cell" className="flex items-center justify-end gap-1">
              <button type="button" className={iconButton} aria-label={t("viewItemLabel", { number: item.ticketNumber })} onClick={() => onView(item)}>
                <Eye aria-hidden="true" className="h-4 w-4" />
              </button>
              {action === "write_off" ? (
                <button type="button" className={cn(iconButton, "text-destructive")} aria-label={t("actionWriteOff")} title={t("actionWriteOff")} onClick={() => handlers.onWriteOff(item.id)}>
                  <Ban aria-hidden="true" className="h-4 w-4" />
                </button>
              ) : null}
              {action === "restore" ? (
                <button type="button" className={iconButton} aria-label={t("actionRestoreToUnbilled")} title={t("actionRestoreToUnbilled")} onClick={() => handlers.onRestoreToUnbilled(item.id)}>
                  <RotateCcw aria-hidden="true" className="h-4 w-4" />
                </button>
              ) : null}
              {!action ? <span className="w-8" /> : null}
            </span>
          </div>
        );
      })}
    </BillingTableFrame>
  );
}
