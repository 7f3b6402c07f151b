// Revenue, costs and net profit month by month as three smooth lines.
import { useTranslation } from "react-i18next";
import { CartesianGrid, Line, LineChart, ReferenceLine, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { ChartPlaceholder } from "../../ui/blocks/chart-placeholder";
import { axisTick, COLORS } from "./profit-colors";
import type { PlRow } from "./profit-loss-bar-chart";

export type ProfitTrendChartProps = { data: readonly PlRow[]; formatShort: (value: number) => string };

export function ProfitTrendChart({ data, formatShort }: ProfitTrendChartProps) {
  const { t } = useTranslation("profit");
  if (data.length === 0) return <ChartPlaceholder title={t("chartNoData")} heightClass="h-[300px]" variant="lines" />;
  const lines = [
    { key: "revenue", color: COLORS.revenue, name: t("legendRevenue") },
    { key: "costs", color: COLORS.costs, name: t("legendCosts") },
    { key: "profit", color: COLORS.profit, name: t("legendNetProfit") },
  ];
  return (
    <div style={{ height: 300 }}>
      <ResponsiveContainer width="100%" height="100%">
        <LineChart data={[...data]} margin={{ top: 8, right: 12, bottom: 0, left: 0 }}>
          <CartesianGrid vertical={false} stroke={COLORS.grid} strokeDasharray="3 3" />
          <XAxis dataKey="month" tick={axisTick} tickLine={false} axisLine={false} />
          <YAxis tick={axisTick} tickLine={false} axisLine={false} width={56} tickFormatter={(v: number) => formatShort(v)} />
          <ReferenceLine y={0} stroke="var(--color-border-strong)" />
          <Tooltip
            formatter={(value) => formatShort(Number(value))}
            contentStyle={{ background: "var(--color-chart-tooltip-bg)", border: "1px solid var(--color-chart-tooltip-border)", borderRadius: 4, fontSize: 12 }}
          />
          {lines.map((l) => (
            <Line key={l.key} type="monotone" dataKey={l.key} name={l.name} stroke={l.color} strokeWidth={2.5} dot={{ r: 4, fill: l.color }} activeDot={{ r: 6 }} />
          ))}
        </LineChart>
      </ResponsiveContainer>
    </div>
  );
}
