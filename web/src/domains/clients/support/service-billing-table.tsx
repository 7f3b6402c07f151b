// Every priced item of the client's support month: its date, kind, number
// and title, priority or change type, hours, amount with the calculation
// behind it, and billing status; a footer with the subtotal and what was
// written off.
import { format } from "date-fns";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatHours } from "../../../lib/format-duration";
import { dateTime, type ServiceBilling, type ServiceBillingRow } from "./service-billing";
import { InfoButton, TotalBreakdown, formatAmount } from "./service-billing-parts";
import { ToneBadge } from "../../../ui/status/tone-badge";

const CALC_KEYS = {
  incidentIncluded: "serviceBillingCalcIncidentIncluded",
  incidentOverage: "serviceBillingCalcIncidentOverage",
  incidentFlat: "serviceBillingCalcIncidentFlat",
  changeFlat: "serviceBillingCalcChangeFlat",
  changeEmergency: "serviceBillingCalcChangeEmergency",
  changeNormal: "serviceBillingCalcChangeNormal",
} as const;

const capitalised = (value: string) => value.charAt(0).toUpperCase() + value.slice(1);

function StatusChip({ row }: { row: ServiceBillingRow }) {
  const { t } = useTranslation("clients");
  if (row.isIncluded) return <ToneBadge tone="sage" size="xs" label={t("serviceBillingStatusIncluded")} />;
  if (row.billingStatus === "billed") return <ToneBadge tone="sage" size="xs" label={t("serviceBillingStatusBilled")} />;
  if (row.billingStatus === "written_off") return <ToneBadge tone="slate" size="xs" label={t("serviceBillingStatusWrittenOff")} />;
  return <ToneBadge tone="slate" size="xs" label={t("serviceBillingStatusUnbilled")} />;
}

export type ServiceBillingTableProps = { billing: ServiceBilling; currency: string; taxRate: number };

export function ServiceBillingTable({ billing, currency, taxRate }: ServiceBillingTableProps) {
  const { t } = useTranslation("clients");
  const money = (n: number) => formatAmount(n, currency);
  const day = (value: string) => {
    const at = dateTime(value);
    return at === null ? "—" : format(at, "MMM d", { locale: dateLocale() });
  };
  const calc = (row: ServiceBillingRow) => {
    const { kind, rate, hours, mult, total } = row.breakdown;
    return t(CALC_KEYS[kind], { amount: money(0), rate: money(rate), total: money(total), hours, mult });
  };
  const mix = (row: ServiceBillingRow) =>
    row.kind === "incident" ? row.mix || "—" : row.mix ? t(`serviceBillingChangeType_${row.mix}`, { defaultValue: capitalised(row.mix) }) : "—";
  const head = ["serviceBillingColDate", "serviceBillingColType", "serviceBillingColItem", "serviceBillingColMix", "serviceBillingColHours", "serviceBillingColBillable", "serviceBillingColStatus"];
  return (
    <div className="overflow-x-auto rounded-md border border-border">
      <table className="w-full min-w-[760px] text-sm">
        <thead className="bg-muted/40 text-xs text-muted-foreground">
          <tr>
            {head.map((key, i) => (
              <th key={key} className={cn("px-3 py-2 font-medium", i >= 4 ? "text-right" : "text-left")}>
                {t(key)}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {billing.rows.length === 0 ? (
            <tr>
              <td colSpan={7} className="px-3 py-6 text-center text-sm text-muted-foreground">
                {t("serviceBillingEmpty")}
              </td>
            </tr>
          ) : (
            billing.rows.map((row) => (
              <tr key={`${row.kind}-${row.id}`} data-item={row.number} className={cn("border-t border-border", row.billingStatus === "written_off" && "opacity-55")}>
                <td className="px-3 py-2 whitespace-nowrap text-muted-foreground tabular-nums">{day(row.date)}</td>
                <td className="px-3 py-2">
                  <ToneBadge
                    tone={row.kind === "incident" ? "dusty" : "plum"}
                    size="xs"
                    label={t(row.kind === "incident" ? "serviceBillingTypeIncident" : "serviceBillingTypeChange")}
                  />
                </td>
                <td className="max-w-72 px-3 py-2">
                  <span className="flex min-w-0 items-baseline gap-2">
                    <span className="shrink-0 font-mono text-xs text-muted-foreground">{row.number}</span>
                    <span className="truncate text-foreground">{row.title}</span>
                  </span>
                </td>
                <td className="px-3 py-2">
                  <ToneBadge tone={row.mixTone} size="xs" withDot={false} label={mix(row)} />
                </td>
                <td className="px-3 py-2 text-right text-muted-foreground tabular-nums">{row.hours === null ? "—" : formatHours(row.hours)}</td>
                <td className="px-3 py-2 text-right">
                  <span className="inline-flex items-center gap-1.5">
                    <span className={cn("font-mono tabular-nums", row.isIncluded ? "text-muted-foreground" : "text-foreground")}>{money(row.billableAmount)}</span>
                    <InfoButton
                      content={
                        <span className="flex flex-col gap-1">
                          <span className="font-semibold">{t(row.kind === "incident" ? "serviceBillingCalcIncidentLabel" : "serviceBillingCalcChangeLabel")}</span>
                          <span className="tabular-nums">{calc(row)}</span>
                        </span>
                      }
                    />
                  </span>
                </td>
                <td className="px-3 py-2 text-right">
                  <StatusChip row={row} />
                </td>
              </tr>
            ))
          )}
        </tbody>
        {billing.rows.length > 0 ? (
          <tfoot>
            <tr className="border-t border-border bg-muted/30 text-sm">
              <td colSpan={5} className="px-3 py-2 font-semibold text-foreground">
                {t("serviceBillingTotalLabel")}
                {billing.writtenOff > 0 ? (
                  <span className="font-normal text-muted-foreground"> · {t("serviceBillingWrittenOffNote", { amount: money(billing.writtenOff) })}</span>
                ) : null}
              </td>
              <td className="px-3 py-2 text-right">
                <span className="inline-flex items-center gap-1.5">
                  <span className="font-mono font-semibold text-foreground tabular-nums" data-testid="service-billing-subtotal">
                    {money(billing.subtotal)}
                  </span>
                  {billing.vat > 0 ? (
                    <InfoButton
                      content={<TotalBreakdown subtotal={billing.subtotal} vat={billing.vat} gross={billing.totalInclTax} taxRatePct={taxRate} currency={currency} />}
                    />
                  ) : null}
                </span>
              </td>
              <td />
            </tr>
          </tfoot>
        ) : null}
      </table>
    </div>
  );
}
