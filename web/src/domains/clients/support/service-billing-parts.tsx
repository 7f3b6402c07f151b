// The pieces of the client's service billing: the month navigation, the
// figure cards, the "?" button with its rich tooltip and the total
// breakdown (subtotal, VAT, total incl. tax).
import { format } from "date-fns";
import { HelpCircle, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { card, focusRing } from "../../../ui/design/recipes";
import { MonthPicker } from "../../../ui/pickers/month-picker";
import { StepNavigator } from "../../../ui/pickers/step-navigator";

export const formatAmount = (amount: number, currency: string) => formatMoney(Number.isFinite(amount) ? amount : 0, normalizeCurrency(currency));

export type ServiceBillingMonthNavProps = {
  periodDate: Date;
  onChange: (date: Date) => void;
  onPrev: () => void;
  onNext: () => void;
  onReset: () => void;
  canGoNext: boolean;
  isCurrentMonth: boolean;
};

export function ServiceBillingMonthNav({ periodDate, onChange, onPrev, onNext, onReset, canGoNext, isCurrentMonth }: ServiceBillingMonthNavProps) {
  const { t } = useTranslation("clients");
  return (
    <div className="flex items-center gap-2">
      <StepNavigator
        previousLabel={t("serviceBillingPrevMonth")}
        nextLabel={t("serviceBillingNextMonth")}
        onPrevious={onPrev}
        onNext={onNext}
        nextDisabled={!canGoNext}
        className="flex items-center gap-1.5"
        triggerClassName={cn(
          focusRing,
          "inline-flex h-9 min-w-[130px] items-center justify-center gap-2 rounded-md border border-border bg-card px-3 text-sm font-medium text-foreground hover:bg-muted",
        )}
        picker={(close) => (
          <MonthPicker
            value={periodDate}
            mode="past"
            onClose={close}
            onChange={(date) => {
              onChange(date);
              close();
            }}
          />
        )}
      >
        <span className="tabular-nums">{format(periodDate, "LLLL yyyy", { locale: dateLocale() })}</span>
      </StepNavigator>
      {isCurrentMonth ? null : (
        <button type="button" className={cn(focusRing, "rounded px-1.5 py-1 text-[11px] font-semibold tracking-wide text-primary uppercase hover:underline")} onClick={onReset}>
          {t("serviceBillingResetMonth")}
        </button>
      )}
    </div>
  );
}

export function InfoButton({ content }: { content: ReactNode }) {
  const { t } = useTranslation("clients");
  return (
    <Tooltip variant="rich" maxWidth={320} content={content}>
      <button type="button" aria-label={t("whatIsThisLabel")} className={cn(focusRing, "inline-flex rounded-full text-muted-foreground hover:text-foreground")}>
        <HelpCircle aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
    </Tooltip>
  );
}

export type TotalBreakdownProps = { subtotal: number; vat: number; gross: number; taxRatePct: number; currency: string };

export function TotalBreakdown({ subtotal, vat, gross, taxRatePct, currency }: TotalBreakdownProps) {
  const { t } = useTranslation("clients");
  return (
    <span className="flex min-w-52 flex-col gap-1.5">
      <span className="font-semibold">{t("serviceBillingTotalBreakdownTitle")}</span>
      <span className="grid grid-cols-[1fr_auto] gap-x-4 gap-y-1 text-xs tabular-nums">
        <span>{t("breakdownSubtotalLabel")}</span>
        <span className="text-right">{formatAmount(subtotal, currency)}</span>
        <span>{t("breakdownVATWithRateLabel", { rate: taxRatePct })}</span>
        <span className="text-right">+ {formatAmount(vat, currency)}</span>
        <span className="col-span-2 h-px bg-border" />
        <span className="font-semibold">{t("breakdownGrossLabel")}</span>
        <span className="text-right font-semibold">= {formatAmount(gross, currency)}</span>
      </span>
    </span>
  );
}

export type ServiceBillingKpiCardProps = {
  icon: LucideIcon;
  label: string;
  primary: string;
  secondary?: string;
  tertiary?: string;
  highlight?: boolean;
  breakdownTooltip?: TotalBreakdownProps;
};

export function ServiceBillingKpiCard({ icon: Icon, label, primary, secondary, tertiary, highlight = false, breakdownTooltip }: ServiceBillingKpiCardProps) {
  return (
    <section aria-label={label} className={cn(card, "flex min-w-0 flex-col gap-1 p-4", highlight && "border-primary bg-primary/[0.04]")}>
      <div className="flex items-center gap-2">
        <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-md border border-border bg-muted/50 text-muted-foreground">
          <Icon aria-hidden="true" className="h-3.5 w-3.5" />
        </span>
        <span className="min-w-0 truncate text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{label}</span>
        {breakdownTooltip ? <InfoButton content={<TotalBreakdown {...breakdownTooltip} />} /> : null}
      </div>
      <p className={cn("truncate text-2xl font-bold tabular-nums", highlight ? "text-primary" : "text-foreground")}>{primary}</p>
      {secondary ? <p className="truncate text-xs text-muted-foreground">{secondary}</p> : null}
      {tertiary ? <p className="truncate text-xs text-muted-foreground">{tertiary}</p> : null}
    </section>
  );
}
