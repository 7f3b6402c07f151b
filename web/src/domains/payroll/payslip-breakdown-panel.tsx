// `PayslipBreakdownPanel`: a payslip in full, unfolded under its row in the
// payslip list. Names show as stored; the minus sign is a hyphen.
import { useTranslation } from "react-i18next";

import { formatMoney } from "../../lib/money-format";
import { HourTiles, hoursSectionShows, premiumItemText, signedPlus } from "./breakdown-parts";
import { payslipItemsOf } from "./payslip-items";
import { amountOf, payslipCurrency, type PayslipRecord } from "./vocabulary";

const GREEN = "#6B9A6E";
const RED = "#B56B5B";

function Row({ label, value, color, bold }: { label: string; value: string; color?: string; bold?: boolean }) {
  return (
    <div className={`flex justify-between gap-4 text-sm ${bold ? "font-semibold" : ""}`}>
      <span>{label}</span>
      <span className="tabular-nums" style={color ? { color } : undefined}>
        {value}
      </span>
    </div>
  );
}

export function PayslipBreakdownPanel({ slip }: { slip: PayslipRecord }) {
  const { t } = useTranslation("payroll");
  const cur = payslipCurrency(slip);
  const money = (n: number) => formatMoney(n, cur);
  const items = payslipItemsOf(slip);
  const premium = amountOf(slip, "total_premium_pay");
  const additional = amountOf(slip, "additional_pay");
  const cost = amountOf(slip, "total_cost_to_company");
  const employerTotal = amountOf(slip, "total_employer_costs");
  const heading = "text-xs font-semibold uppercase tracking-wide text-muted-foreground";
  return (
    <div className="grid gap-4 bg-muted/40 px-4 py-3 md:grid-cols-2" data-testid="payslip-panel">
      <section className="space-y-1">
        <h4 className={heading}>{t("earnings")}</h4>
        <Row label={t("baseSalary")} value={money(amountOf(slip, "base_salary"))} />
        {premium > 0 ? <Row label={t("premiumPay")} value={money(premium)} color={GREEN} /> : null}
        {additional > 0 ? <Row label={t("additionalPay")} value={money(additional)} color={GREEN} /> : null}
        <hr className="border-border" />
        <Row label={t("grossSalary")} value={money(amountOf(slip, "gross_salary"))} bold />
      </section>
      {hoursSectionShows(slip) ? (
        <section className="space-y-1">
          <h4 className={heading}>{t("hoursBreakdown")}</h4>
          <HourTiles slip={slip} cols="grid-cols-2" />
        </section>
      ) : null}
      {items.premiumItems.length > 0 ? (
        <section className="space-y-1">
          <h4 className={heading}>{t("premiumPayItems")}</h4>
          {items.premiumItems.map((item, i) => (
            <Row key={i} label={premiumItemText(item, item.name)} value={signedPlus(item.amount, money(item.amount))} color={item.amount < 0 ? RED : GREEN} />
          ))}
        </section>
      ) : null}
      {items.deductions.length > 0 ? (
        <section className="space-y-1">
          <h4 className={`${heading} flex justify-between`} style={{ color: RED }}>
            <span>{t("employeeDeductionsSection")}</span>
            <span>-{money(amountOf(slip, "total_deductions"))}</span>
          </h4>
          {items.deductions.map((d, i) => (
            <Row key={i} label={`${d.name}${d.code ? ` (${d.code})` : ""}${d.preTax ? ` · ${t("preTax")}` : ""}`} value={`-${money(d.amount)}`} color={RED} />
          ))}
        </section>
      ) : null}
      {items.employerCosts.length > 0 ? (
        <section className="space-y-1">
          <h4 className={`${heading} flex justify-between`}>
            <span>{t("employerCosts")}</span>
            <span>{money(employerTotal)}</span>
          </h4>
          {items.employerCosts.map((d, i) => (
            <Row key={i} label={`${d.name}${d.code ? ` (${d.code})` : ""}`} value={money(d.amount)} />
          ))}
        </section>
      ) : null}
      <section className="md:col-span-2">
        <div className="flex items-baseline justify-between">
          <span className="font-medium">{t("netSalary")}</span>
          <span className="text-xl font-bold tabular-nums" style={{ color: GREEN }}>
            {money(amountOf(slip, "net_salary"))}
          </span>
        </div>
        {cost > 0 ? (
          <div className="flex justify-between text-xs text-muted-foreground">
            <span>{t("totalCostToCompany")}</span>
            <span>{money(cost)}</span>
          </div>
        ) : null}
      </section>
    </div>
  );
}
