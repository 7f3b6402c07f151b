// Each month as one row: its costs to the left of zero and its revenue to
// the right, on a symmetric axis whose ticks read as positive amounts.
import { useTranslation } from "react-i18next";
import { Bar, BarChart, CartesianGrid, ReferenceArea, ReferenceLine, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { ChartPlaceholder } from "../../ui/blocks/chart-placeholder";
import { plAxisReach, plChartHeight } from "./chart-geometry";
import { axisTick, COLORS, figures, tooltipBox } from "./profit-colors";

export type PlRow = { month: string; revenue: number; costs: number; profit: number };

export type ProfitLossBarChartProps = { data: readonly PlRow[]; formatShort: (value: number) => string };

type ChartRow = PlRow & { costBar: number; revenueBar: number };

export function ProfitLossBarChart({ data, formatShort }: ProfitLossBarChartProps) {
  const { t } = useTranslation("profit");
  if (data.length === 0) return <ChartPlaceholder title={t("chartNoData")} heightClass="h-[280px]" />;
  const reach = plAxisReach(data);
  // A hair off zero keeps each 3 px sliver on its own side of the zero line.
  const hair = reach * 1e-9;
  const rows: ChartRow[] = data.map((d) => ({ ...d, costBar: -Math.max(d.costs, hair), revenueBar: Math.max(d.revenue, hair) }));
  return (
    <div style={{ height: plChartHeight(data.length) }}>
      <ResponsiveContainer width="100%" height="100%">
        <BarChart data={rows} layout="vertical" stackOffset="sign" barCategoryGap="32%" margin={{ top: 4, right: 12, bottom: 0, left: 0 }}>
          <ReferenceArea x1={-reach} x2={0} fill={COLORS.costs} fillOpacity={0.04} ifOverflow="extendDomain" />
          <ReferenceArea x1={0} x2={reach} fill={COLORS.revenue} fillOpacity={0.04} ifOverflow="extendDomain" />
          <CartesianGrid horizontal={false} stroke={COLORS.grid} strokeDasharray="3 3" />
          <XAxis type="number" domain={[-reach, reach]} tick={axisTick} tickLine={false} axisLine={false} tickFormatter={(v: number) => formatShort(Math.abs(v))} />
          <YAxis type="category" dataKey="month" width={56} tickLine={false} axisLine={false} tick={{ fill: "var(--color-foreground)", fontSize: 13, fontWeight: 500 }} />
          <ReferenceLine x={0} stroke="var(--color-border-strong)" strokeWidth={1.5} />
          <Tooltip cursor={{ fill: "var(--color-hover)" }} content={<PlTooltip formatShort={formatShort} />} />
          <Bar dataKey="costBar" stackId="pl" fill={COLORS.costs} radius={[4, 0, 0, 4]} minPointSize={3} name={t("legendCosts")} />
          <Bar dataKey="revenueBar" stackId="pl" fill={COLORS.revenue} radius={[0, 4, 4, 0]} minPointSize={3} name={t("legendRevenue")} />
        </BarChart>
      </ResponsiveContainer>
    </div>
  );
}

type TooltipProps = { active?: boolean; payload?: readonly { payload?: ChartRow }[]; formatShort: (value: number) => string };

function PlTooltip({ active, payload, formatShort }: TooltipProps) {
  const { t } = useTranslation("profit");
  const row = payload?.[0]?.payload;
  if (!active || !row) return null;
  const negative = row.profit < 0;
  return (
    <div className={tooltipBox}>
      <p className="mb-1 font-bold">{row.month}</p>
      <Line color={COLORS.revenue} label={t("legendRevenue")} value={formatShort(row.revenue)} />
      <Line color={COLORS.costs} label={t("legendCosts")} value={formatShort(row.costs)} />
      <div className="mt-1 flex items-center justify-between gap-4 border-t border-border pt-1">
        <span>{t("legendNetProfit")}</span>
        <span className={figures} style={{ color: negative ? COLORS.costs : COLORS.revenue }}>
          {`${negative ? "" : "+"}${formatShort(row.profit)}`}
        </span>
      </div>
    </div>
  );
}

function Line({ color, label, value }: { color: string; label: string; value: string }) {
  return (
    <div className="flex items-center justify-between gap-4">
      <span className="inline-flex items-center gap-1.5">
        <span aria-hidden="true" className="h-2 w-2 rounded-sm" style={{ background: color }} />
        {label}
      </span>
      <span className={figures}>{value}</span>
    </div>
  );
}
