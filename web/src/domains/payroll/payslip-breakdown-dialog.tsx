// `PayslipBreakdownDialog`: one stored payslip in full, over the page, from
// the company tab and the team payroll dialog. Names of items are shown
// through the system labels; the minus sign is the minus character.
import { Building2, Receipt, TrendingDown, TrendingUp, Wallet } from "lucide-react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../api/records/system-labels";
import { formatMoney } from "../../lib/money-format";
import { Modal } from "../../ui/dialogs/modal";
import { BadgeDot } from "../../ui/status/badge-dot";
import { HourTiles, hoursSectionShows, premiumItemText, signedPlus } from "./breakdown-parts";
import { payslipItemsOf, payslipStatusAccent } from "./payslip-items";
import { amountOf, payslipCurrency, type PayslipRecord } from "./vocabulary";

const ACCENTS = {
  sage: "var(--color-sage)",
  amber: "var(--color-idle)",
  terracotta: "var(--color-break)",
  slate: "var(--color-slate)",
  dusty: "var(--color-dusty)",
} as const;

export type PayslipBreakdownDialogProps = { open: boolean; onClose: () => void; slip: PayslipRecord | null | undefined; employeeName?: string };

function Line({ label, value, icon: Icon, muted, bold }: { label: string; value: string; icon?: typeof Wallet; muted?: boolean; bold?: boolean }) {
  return (
    <div className={`flex items-center justify-between gap-4 py-1 text-sm ${muted ? "text-muted-foreground" : ""} ${bold ? "rounded bg-muted/60 px-2 font-semibold" : ""}`}>
      <span className="flex items-center gap-2">
        {Icon ? <Icon className="size-3.5" aria-hidden="true" /> : null}
        {label}
      </span>
      <span className="tabular-nums">{value}</span>
    </div>
  );
}

export function PayslipBreakdownDialog({ open, onClose, slip, employeeName }: PayslipBreakdownDialogProps) {
  const { t } = useTranslation("payroll");
  if (!open || !slip) return null;
  const cur = payslipCurrency(slip);
  const money = (n: number) => formatMoney(n, cur);
  const items = payslipItemsOf(slip);
  const status = slip.status || "pending";
  const deductions = amountOf(slip, "total_deductions");
  const cost = amountOf(slip, "total_cost_to_company");
  const hours = hoursSectionShows(slip);
  const heading = "mt-4 mb-1 text-xs font-semibold uppercase tracking-wide text-muted-foreground";
  const anything = hours || items.premiumItems.length > 0 || items.deductions.length > 0 || items.employerCosts.length > 0;
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={
        <span className="flex items-center gap-2">
          <Receipt className="size-4" aria-hidden="true" />
          {employeeName ? t("payslipFor", { name: employeeName }) : t("payslipBreakdown")}
        </span>
      }
      description={slip.period_start ? t("payslipPeriodDesc", { start: slip.period_start.slice(0, 10), end: (slip.period_end ?? "").slice(0, 10) }) : undefined}
      headerBelow={
        <div className="flex flex-wrap items-center gap-2 text-xs">
          {employeeName ? (
            <span className="max-w-[220px] truncate rounded border border-border px-2 py-0.5 font-mono" title={employeeName}>
              {employeeName}
            </span>
          ) : null}
          <span className="inline-flex items-center gap-1.5 rounded-full border border-border px-2 py-0.5" data-status={status}>
            <BadgeDot color={ACCENTS[payslipStatusAccent(status)]} size="sm" />
            {translateSystemLabel(status, "status")}
          </span>
        </div>
      }
    >
      <div data-testid="payslip-dialog">
        <h4 className={heading}>{t("netSalary")}</h4>
        <div className="rounded-lg border border-border p-3">
          <div className="flex items-center justify-between">
            <span className="flex items-center gap-2 text-sm">
              <Wallet className="size-4" aria-hidden="true" />
              {t("netPay")}
            </span>
            <span className="text-2xl font-bold tabular-nums">{money(amountOf(slip, "net_salary"))}</span>
          </div>
          <div className="mt-2 grid grid-cols-2 gap-2 text-sm">
            <Line label={t("grossSalary")} value={money(amountOf(slip, "gross_salary"))} />
            <Line label={t("deductions")} value={deductions > 0 ? `−${money(deductions)}` : "—"} />
          </div>
          {cost > 0 ? <Line icon={Building2} label={t("totalCostToCompany")} value={money(cost)} muted /> : null}
        </div>
        {hours ? (
          <>
            <h4 className={heading}>{t("hoursBreakdown")}</h4>
            <HourTiles slip={slip} cols="grid-cols-2 sm:grid-cols-4" />
          </>
        ) : null}
        <h4 className={heading}>{t("earnings")}</h4>
        <Line icon={Wallet} label={t("baseSalary")} value={money(amountOf(slip, "base_salary"))} />
        {amountOf(slip, "hourly_rate") > 0 ? <Line label={t("hourlyRate")} value={money(amountOf(slip, "hourly_rate"))} muted /> : null}
        {amountOf(slip, "total_premium_pay") > 0 ? <Line icon={TrendingUp} label={t("premiumPay")} value={`+${money(amountOf(slip, "total_premium_pay"))}`} /> : null}
        {amountOf(slip, "additional_pay") > 0 ? <Line label={t("additionalPay")} value={`+${money(amountOf(slip, "additional_pay"))}`} /> : null}
        <Line label={t("grossSalary")} value={money(amountOf(slip, "gross_salary"))} bold />
        {items.premiumItems.length > 0 ? (
          <>
            <h4 className={heading}>{t("premiumPayItems")}</h4>
            {items.premiumItems.map((item, i) => (
              <Line key={i} label={premiumItemText(item, translateSystemLabel(item.name, "payrollComponent"))} value={signedPlus(item.amount, money(item.amount))} />
            ))}
          </>
        ) : null}
        {items.deductions.length > 0 ? (
          <>
            <h4 className={`${heading} flex justify-between`}>
              <span>{t("deductions")}</span>
              <span>−{money(deductions)}</span>
            </h4>
            {items.deductions.map((d, i) => (
              <Line
                key={i}
                icon={TrendingDown}
                label={`${translateSystemLabel(d.name, "payrollComponent")}${d.code ? ` (${d.code})` : ""}${d.preTax ? ` · ${t("preTax")}` : ""}`}
                value={`−${money(d.amount)}`}
              />
            ))}
          </>
        ) : null}
        {items.employerCosts.length > 0 ? (
          <>
            <h4 className={`${heading} flex justify-between`}>
              <span>{t("employerCosts")}</span>
              <span>{money(amountOf(slip, "total_employer_costs"))}</span>
            </h4>
            {items.employerCosts.map((d, i) => (
              <Line key={i} icon={Building2} label={`${translateSystemLabel(d.name, "payrollComponent")}${d.code ? ` (${d.code})` : ""}`} value={money(d.amount)} muted />
            ))}
          </>
        ) : null}
        {!anything ? <p className="mt-4 text-sm text-muted-foreground">{t("noBreakdownAvailable")}</p> : null}
      </div>
    </Modal>
  );
}
