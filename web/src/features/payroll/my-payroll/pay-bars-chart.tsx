// Four bars per group (base, premium, deductions, net) in the payroll
// colours, with amounts in one currency; the value axis in thousands. With
// `stacked` base and premium stand in one bar, as parts of the gross.
import { Bar, BarChart, CartesianGrid, Legend, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { useTranslation } from "react-i18next";

import { PAYROLL_CHART_COLORS, thousandsTick } from "../../../domains/payroll/vocabulary";
import { formatMoney } from "../../../lib/money-format";

export type PayBar = { label: string; base: number; premium: number; deductions: number; net: number };

export function PayBarsChart({ data, currency, height, barSize, decimals, stacked = false }: { data: readonly PayBar[]; currency: string; height: number; barSize: number; decimals: 0 | 1; stacked?: boolean }) {
  const { t } = useTranslation("payroll");
  const series = [
    { key: "base", name: t("chartBaseSalary"), color: PAYROLL_CHART_COLORS.base },
    { key: "premium", name: t("chartPremiumPay"), color: PAYROLL_CHART_COLORS.premium },
    { key: "deductions", name: t("chartDeductions"), color: PAYROLL_CHART_COLORS.deductions },
    { key: "net", name: t("chartNetPay"), color: PAYROLL_CHART_COLORS.net },
  ];
  return (
    <div style={{ height }}>
      <ResponsiveContainer width="100%" height="100%">
        <BarChart data={[...data]}>
          <CartesianGrid strokeDasharray="3 3" stroke="var(--color-border)" vertical={false} />
          <XAxis dataKey="label" tick={{ fontSize: 11 }} />
          <YAxis tickFormatter={(v: number) => thousandsTick(v, decimals)} tick={{ fontSize: 11 }} width={44} />
          <Tooltip formatter={(value) => formatMoney(Number(value) || 0, currency)} />
          <Legend wrapperStyle={{ fontSize: 12 }} />
          {series.map((s) => (
            <Bar key={s.key} dataKey={s.key} name={s.name} fill={s.color} maxBarSize={barSize} {...(stacked && (s.key === "base" || s.key === "premium") ? { stackId: "gross" } : {})} />
          ))}
        </BarChart>
      </ResponsiveContainer>
    </div>
  );
}
