// The owner's revenue trend: revenue and profit by month, in the display
// currency.
import { CartesianGrid, Legend, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { formatMoney, formatMoneyCompact } from "../../lib/money-format";
import { ChartLegend } from "./chart-legend";
import { axisTick, CHART_GRID, CHART_PROFIT, CHART_REVENUE, tooltipStyle } from "./chart-style";
import type { TrendPoint } from "./profit-figures";

export type RevenueTrendChartProps = {
  points: TrendPoint[];
  currency: string;
  label: string;
  revenueName: string;
  profitName: string;
};

export function RevenueTrendChart({ points, currency, label, revenueName, profitName }: RevenueTrendChartProps) {
  return (
    <div className="h-[240px]">
      <ResponsiveContainer width="100%" height="100%">
        <LineChart data={points} margin={{ top: 8, right: 8, bottom: 0, left: 0 }} aria-label={label}>
          <CartesianGrid stroke={CHART_GRID} strokeDasharray="3 3" vertical={false} />
          <XAxis dataKey="month" tick={axisTick} tickLine={false} axisLine={false} />
          <YAxis tick={axisTick} tickLine={false} axisLine={false} width={64} tickFormatter={(v: number) => formatMoneyCompact(v, currency)} />
          <Tooltip {...tooltipStyle} formatter={(v) => formatMoney(Number(v), currency)} />
          <Legend content={<ChartLegend />} itemSorter={null} />
          <Line type="monotone" dataKey="revenue" name={revenueName} stroke={CHART_REVENUE} strokeWidth={2} dot={false} isAnimationActive={false} />
          <Line type="monotone" dataKey="profit" name={profitName} stroke={CHART_PROFIT} strokeWidth={2} dot={false} isAnimationActive={false} />
        </LineChart>
      </ResponsiveContainer>
    </div>
  );
}
