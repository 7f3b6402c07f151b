// A bar per team, for the leaders' headcount charts.
import { Bar, BarChart, CartesianGrid, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { axisTick, CHART_BAR, CHART_GRID, tooltipStyle } from "./chart-style";

export type TeamBar = { name: string; count: number };

// `label` names the chart, which the keyboard can step through.
export type TeamBarsProps = { bars: readonly TeamBar[]; seriesName: string; label: string };

export function TeamBars({ bars, seriesName, label }: TeamBarsProps) {
  return (
    <div className="h-[240px]">
      <ResponsiveContainer width="100%" height="100%">
        <BarChart data={[...bars]} margin={{ top: 8, right: 8, bottom: 0, left: 0 }} aria-label={label}>
          <CartesianGrid stroke={CHART_GRID} strokeDasharray="3 3" vertical={false} />
          <XAxis dataKey="name" tick={axisTick} tickLine={false} axisLine={false} interval={0} />
          <YAxis tick={axisTick} tickLine={false} axisLine={false} allowDecimals={false} width={32} />
          <Tooltip {...tooltipStyle} />
          <Bar dataKey="count" name={seriesName} fill={CHART_BAR} radius={[3, 3, 0, 0]} maxBarSize={48} isAnimationActive={false} />
        </BarChart>
      </ResponsiveContainer>
    </div>
  );
}
