// The lines of the my-payroll payslip card: earnings, premium items,
// deductions and the net.
import { useTranslation } from "react-i18next";

import { formatHours } from "../../../lib/format-duration";
import type { PayslipItems } from "../../../domains/payroll/payslip-items";
import type { salaryLines } from "./my-payroll-figures";

type Lines = ReturnType<typeof salaryLines>;

function Line({ label, value, muted, bold }: { label: string; value: string; muted?: boolean; bold?: boolean }) {
  return (
    <div className={`flex justify-between gap-4 py-1 text-sm ${muted ? "text-muted-foreground" : ""} ${bold ? "font-semibold" : ""}`}>
      <span>{label}</span>
      <span className="tabular-nums">{value}</span>
    </div>
  );
}

export function PayslipCard({ hasSlip, lines, items, money, standardHours }: { hasSlip: boolean; lines: Lines; items: PayslipItems; money: (n: number) => string; standardHours: number }) {
  const { t } = useTranslation("payroll");
  const heading = "mt-3 text-xs font-semibold uppercase tracking-wide text-muted-foreground";
  return (
    <div>
      <div className="px-4 py-3">
        <Line label={t("baseSalaryLabel")} value={money(lines.base)} />
        <Line label={t("hourlyRateLabel")} value={money(lines.hourly)} muted />
        <Line label={t("standardHoursLabel")} value={`${standardHours} ${t("hrsShort")}`} muted />
        {lines.hoursWorked > 0 ? <Line label={t("hoursWorkedLabel")} value={`${Math.round(lines.hoursWorked * 100) / 100} ${t("hrsShort")}`} muted /> : null}
        {lines.premium > 0 || lines.additional > 0 ? (
          <>
            <h3 className={heading}>{t("premiumPayLabel")}</h3>
            {items.premiumItems.length > 0 ? (
              items.premiumItems.map((item, i) => (
                <Line
                  key={i}
                  label={item.hours ? `${item.name} (${formatHours(item.hours)}${item.rate !== null ? ` × ${item.rate}x` : ""})` : item.name}
                  value={`${item.amount >= 0 ? "+" : ""}${money(item.amount)}`}
                />
              ))
            ) : (
              <>
                {lines.premium > 0 ? <Line label={t("premiumPayLabel")} value={`+${money(lines.premium)}`} /> : null}
                {lines.additional > 0 ? <Line label={t("additionalPayLabel")} value={`+${money(lines.additional)}`} /> : null}
              </>
            )}
          </>
        ) : null}
        {hasSlip ? <Line label={t("grossSalaryLabel")} value={money(lines.gross)} bold /> : null}
        {lines.deductions > 0 ? (
          <>
            <h3 className={`${heading} flex items-center justify-between`}>
              <span>{t("deductionsHeader")}</span>
              <span className="inline-flex items-center gap-1 rounded-full border border-border px-2 py-0.5 normal-case">
                <span className="size-1.5 rounded-full" style={{ backgroundColor: "var(--color-break)" }} aria-hidden="true" />−{money(lines.deductions)}
              </span>
            </h3>
            {items.deductions.length > 0 ? (
              items.deductions.map((d, i) => <Line key={i} label={`${d.name}${d.code ? ` (${d.code})` : ""}${d.preTax ? ` · ${t("preTax")}` : ""}`} value={`−${money(d.amount)}`} />)
            ) : (
              <Line label={t("totalDeductionsLabel")} value={`−${money(lines.deductions)}`} />
            )}
          </>
        ) : null}
      </div>
      {hasSlip ? (
        <footer className="flex items-center justify-between rounded-b-lg bg-muted/60 px-4 py-3">
          <span className="flex items-center gap-2 font-medium">
            <span className="size-2 rounded-full" style={{ backgroundColor: "var(--color-sage)" }} aria-hidden="true" />
            {t("netSalaryLabel")}
          </span>
          <span className="text-2xl font-bold tabular-nums" data-testid="my-net">
            {money(lines.net)}
          </span>
        </footer>
      ) : null}
    </div>
  );
}
