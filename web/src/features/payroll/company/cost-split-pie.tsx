// The month's payroll cost as a donut of its slices, amounts in one currency.
import { Cell, Legend, Pie, PieChart, ResponsiveContainer, Tooltip } from "recharts";
import { useTranslation } from "react-i18next";

import { PAYROLL_CHART_COLORS } from "../../../domains/payroll/vocabulary";
import { formatMoney } from "../../../lib/money-format";
import type { CostSlice } from "./cost-split";

const COLOUR: Record<CostSlice["key"], string> = {
  baseSalary: PAYROLL_CHART_COLORS.base,
  premiumPay: PAYROLL_CHART_COLORS.premium,
  deductions: PAYROLL_CHART_COLORS.deductions,
  netPay: PAYROLL_CHART_COLORS.net,
};

type Shown = { name: string; value: number; colour: string };

function SliceTooltip({ active, payload, currency }: { active?: boolean; payload?: readonly { payload?: Shown }[]; currency: string }) {
  const slice = payload?.[0]?.payload;
  if (!active || !slice) return null;
  return (
    <div className="rounded border border-border bg-card px-2.5 py-1.5 text-xs shadow-sm" style={{ color: slice.colour }}>
      {`${slice.name}: ${formatMoney(slice.value, currency)}`}
    </div>
  );
}

export function CostSplitPie({ slices, currency }: { slices: readonly CostSlice[]; currency: string }) {
  const { t } = useTranslation("payroll");
  if (slices.length === 0) {
    return <p className="flex h-[280px] items-center justify-center text-sm text-muted-foreground">{t("noDataForPeriod")}</p>;
  }
  const data: Shown[] = slices.map((s) => ({ name: t(s.key), value: s.value, colour: COLOUR[s.key] }));
  return (
    <div style={{ height: 280 }} role="img" aria-label={t("payrollCostBreakdown")}>
      <ResponsiveContainer width="100%" height="100%">
        <PieChart>
          <Pie data={data} dataKey="value" nameKey="name" innerRadius={60} outerRadius={100} paddingAngle={3} cornerRadius={4} isAnimationActive={false}>
            {data.map((d) => (
              <Cell key={d.name} fill={d.colour} />
            ))}
          </Pie>
          <Tooltip content={<SliceTooltip currency={currency} />} />
          <Legend verticalAlign="bottom" wrapperStyle={{ fontSize: 12 }} />
        </PieChart>
      </ResponsiveContainer>
    </div>
  );
}
