// The small pieces of the client's financial tab: a key figure card, the
// "what is this?" button with its rich hint, an amount whose VAT and gross
// show on hover, a key and value line, and an invoice's status chip.
import { HelpCircle, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { card, focusRing } from "../../../ui/design/recipes";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { ToneBadge } from "../../../ui/status/tone-badge";
import { wholePct } from "./client-money";

// `formatMoney` of a finite amount (else 0) in the normalised currency.
export const formatAmount = (amount: number, currency?: string | null) => formatMoney(Number.isFinite(amount) ? amount : 0, normalizeCurrency(currency));

export function InfoTooltipButton({ content, maxWidth = 320 }: { content: ReactNode; maxWidth?: number }) {
  const { t } = useTranslation("clients");
  return (
    <Tooltip variant="rich" maxWidth={maxWidth} content={content}>
      <button type="button" aria-label={t("whatIsThisLabel")} className={cn(focusRing, "inline-flex rounded-full text-muted-foreground hover:text-foreground")}>
        <HelpCircle aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
    </Tooltip>
  );
}

export function TooltipBody({ icon: Icon, title, body }: { icon?: LucideIcon; title: string; body: ReactNode }) {
  return (
    <span className="flex flex-col gap-1">
      <span className="flex items-center gap-1.5 font-semibold text-foreground">
        {Icon ? <Icon aria-hidden="true" className="h-3.5 w-3.5" /> : null}
        {title}
      </span>
      <span className="whitespace-pre-line text-muted-foreground">{body}</span>
    </span>
  );
}

export type FinancialKpiCardProps = { icon: LucideIcon; label: string; value: ReactNode; sub?: ReactNode; highlight?: boolean; tooltip?: ReactNode };

export function FinancialKpiCard({ icon: Icon, label, value, sub, highlight = false, tooltip }: FinancialKpiCardProps) {
  return (
    <div className={cn(card, "flex min-w-0 flex-col gap-1.5 px-4 py-3", highlight && "border-primary bg-primary/[0.04]")}>
      <div className="flex items-center gap-2">
        <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-md bg-muted text-muted-foreground">
          <Icon aria-hidden="true" className="h-4 w-4" />
        </span>
        <span className="truncate text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{label}</span>
        {tooltip ? <InfoTooltipButton content={tooltip} /> : null}
      </div>
      <div className={cn("text-xl font-bold break-words tabular-nums", highlight ? "text-primary" : "text-foreground")}>{value}</div>
      {sub ? <p className="truncate text-xs text-muted-foreground">{sub}</p> : null}
    </div>
  );
}

export type AmountBreakdownCellProps = { currency: string; subtotal: number; vat: number; gross: number; title: string; className?: string };

export function AmountBreakdownCell({ currency, subtotal, vat, gross, title, className }: AmountBreakdownCellProps) {
  const { t } = useTranslation("clients");
  const rate = subtotal > 0 && vat > 0 ? wholePct(vat, subtotal) : 0;
  const detail = vat > 0 || gross > subtotal;
  return (
    <span className={cn("inline-flex items-center justify-end gap-1 tabular-nums", className)}>
      {formatAmount(subtotal, currency)}
      {detail ? (
        <InfoTooltipButton
          maxWidth={280}
          content={
            <span className="flex flex-col gap-1.5">
              <span className="font-semibold text-foreground">{title}</span>
              <span className="grid grid-cols-[auto_auto] gap-x-4 gap-y-0.5 tabular-nums">
                <span>{t("breakdownSubtotalLabel")}</span>
                <span className="text-right">{formatAmount(subtotal, currency)}</span>
                <span>{rate > 0 ? t("breakdownVATWithRateLabel", { rate }) : t("breakdownVATLabel")}</span>
                <span className="text-right">+ {formatAmount(vat, currency)}</span>
                <span className="border-t border-border pt-0.5 font-semibold">{t("breakdownGrossLabel")}</span>
                <span className="border-t border-border pt-0.5 text-right font-semibold">= {formatAmount(gross, currency)}</span>
              </span>
            </span>
          }
        />
      ) : null}
    </span>
  );
}

export function KeyValueLine({ k, v, warn = false }: { k: string; v: ReactNode; warn?: boolean }) {
  return (
    <div className="flex items-center justify-between gap-3 text-sm">
      <span className="text-muted-foreground">{k}</span>
      <span className="font-medium tabular-nums" style={warn ? { color: "var(--color-terracotta)" } : undefined}>
        {v}
      </span>
    </div>
  );
}

const INVOICE_TONES: Readonly<Record<string, string>> = {
  paid: "sage",
  overdue: "terracotta",
  sent: "dusty",
  partially_paid: "amber",
  cancelled: "slate",
  viewed: "plum",
};

export const invoiceTone = (status: string) => INVOICE_TONES[status] ?? "slate";

export function InvoiceStatusChip({ status }: { status: string }) {
  const { t } = useTranslation("clients");
  const key = status.toLowerCase();
  return <ToneBadge tone={invoiceTone(key)} label={t(`invoiceStatus_${key}`, { defaultValue: key.replace(/_/g, " ") })} size="xs" />;
}
