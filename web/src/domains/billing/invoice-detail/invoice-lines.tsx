// The main column of the invoice detail: its lines and the totals box.
import { useTranslation } from "react-i18next";

import { TableHeaderRow } from "../../../ui/blocks/table-header-row";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { SectionLabel } from "../modal-parts";
import type { InvoiceView } from "../billing-views";
import { MINUS, unitLabelKey } from "../vocabulary";
import { balanceOf, lineTotal, shownSubtotal } from "./invoice-figures";

const COLUMNS = "grid grid-cols-[minmax(160px,1fr)_60px_72px_80px_90px] gap-3";

export function InvoiceLines({ invoice }: { invoice: InvoiceView }) {
  const { t } = useTranslation(["billing", "common"]);
  const money = (n: number) => formatMoney(n, invoice.currency);
  const balance = balanceOf(invoice);
  return (
    <div className="space-y-4">
      <section>
        <SectionLabel>{t("sectionLineItems")}</SectionLabel>
        <div className="overflow-x-auto rounded-md border border-border">
          <div role="table" aria-label={t("sectionLineItems")} className="min-w-[540px]">
            <TableHeaderRow size="compact" className={cn(COLUMNS, "px-3")}>
              <span role="columnheader">{t("descriptionText")}</span>
              <span role="columnheader" className="text-right">{t("qtyText")}</span>
              <span role="columnheader" className="text-center">{t("unitText")}</span>
              <span role="columnheader" className="text-right">{t("priceText")}</span>
              <span role="columnheader" className="text-right">{t("totalText")}</span>
            </TableHeaderRow>
            {invoice.lineItems.map((line, index) => {
              const unitKey = unitLabelKey(line.unit);
              return (
                <div role="row" key={index} className={cn(COLUMNS, "border-b border-border px-3 py-2 text-sm last:border-b-0")}>
                  <span role="cell" className="min-w-0 break-words text-foreground">{line.description}</span>
                  <span role="cell" className="text-right tabular-nums">{line.quantity}</span>
                  <span role="cell" className="truncate text-center text-muted-foreground">{unitKey ? t(unitKey) : (line.unit ?? "")}</span>
                  <span role="cell" className="text-right tabular-nums">{money(line.unit_price)}</span>
                  <span role="cell" className="text-right font-medium tabular-nums">{money(lineTotal(line))}</span>
                </div>
              );
            })}
          </div>
        </div>
        {invoice.lineItems.length === 0 ? <p className="mt-2 text-sm text-muted-foreground">{t("noLineItemsRecorded")}</p> : null}
      </section>
      <dl className="ml-auto w-full max-w-xs space-y-1.5 rounded-md border border-border bg-muted/30 p-3 text-sm">
        <Row label={t("subtotalText")} value={money(shownSubtotal(invoice))} />
        {invoice.taxAmount > 0 ? <Row label={t("taxText")} value={money(invoice.taxAmount)} /> : null}
        <div className="border-t border-border pt-1.5">
          <Row label={t("totalText")} value={money(invoice.amount)} strong />
        </div>
        {invoice.paid > 0 ? <Row label={t("paidText")} value={`${MINUS}${money(invoice.paid)}`} className="text-[#4CAF50]" /> : null}
        {balance > 0 ? (
          <div className="border-t border-dashed border-border pt-1.5">
            <Row label={t("balanceDueText")} value={money(balance)} className="font-semibold text-[#FFC107]" />
          </div>
        ) : null}
      </dl>
    </div>
  );
}

function Row({ label, value, strong = false, className }: { label: string; value: string; strong?: boolean; className?: string }) {
  return (
    <div className={cn("flex items-baseline justify-between gap-3", className)}>
      <dt className={strong ? "font-semibold text-foreground" : "text-muted-foreground"}>{label}</dt>
      <dd className={cn("tabular-nums", strong && "text-lg font-semibold text-foreground")}>{value}</dd>
    </div>
  );
}
