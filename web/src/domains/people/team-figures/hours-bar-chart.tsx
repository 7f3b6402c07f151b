// Stacked bars of the four states in hours (productive at the bottom), on an
// hours axis of round steps; the tooltip names the bar and lists each state
// floored to whole minutes. Used for the member and team comparisons and the
// breakdown of a period.
import { memo } from "react";
import { Bar, BarChart, CartesianGrid, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { HOUR_AXIS_TICK, hourAxisProps } from "../../../lib/hour-axis";
import { STATES, type StateHours } from "./performance-figures";
import { formatHoursFloor, STATE_COLOURS } from "./state-colours";

export type HoursBar = StateHours & { key: string; label: string; heading: string };

export type HoursBarChartProps = {
  bars: readonly HoursBar[];
  stateLabels: Record<(typeof STATES)[number], string>;
  ariaLabel: string;
  interval?: number | "preserveStartEnd";
  maxBarSize?: number;
  barCategoryGap?: string;
  height?: number;
};

const stackOf = (bar: StateHours) => bar.productive + bar.idle + bar.break + bar.overtime;

export const HoursBarChart = memo(function HoursBarChart({ bars, stateLabels, ariaLabel, interval = 0, maxBarSize = 40, barCategoryGap, height = 260 }: HoursBarChartProps) {
  return (
    <div style={{ height }} role="img" aria-label={ariaLabel}>
      <ResponsiveContainer width="100%" height="100%">
        <BarChart data={bars as HoursBar[]} margin={{ top: 8, right: 8, bottom: 0, left: 0 }} barCategoryGap={barCategoryGap}>
          <CartesianGrid stroke="var(--color-chart-grid)" strokeDasharray="3 3" vertical={false} />
          <XAxis dataKey="label" tick={HOUR_AXIS_TICK} tickLine={false} axisLine={false} interval={interval} minTickGap={4} />
          <YAxis {...hourAxisProps(Math.max(0, ...bars.map(stackOf)))} />
          <Tooltip content={<HoursTooltip stateLabels={stateLabels} />} cursor={{ fill: "var(--color-hover-strong)" }} />
          {STATES.map((state, i) => (
            <Bar
              key={state}
              dataKey={state}
              stackId="hours"
              fill={STATE_COLOURS[state]}
              radius={i === STATES.length - 1 ? [3, 3, 0, 0] : 0}
              maxBarSize={maxBarSize}
              isAnimationActive={false}
            />
          ))}
        </BarChart>
      </ResponsiveContainer>
    </div>
  );
});

type HoursTooltipProps = {
  stateLabels: Record<(typeof STATES)[number], string>;
  active?: boolean;
  payload?: readonly { payload?: HoursBar }[];
};

export function HoursTooltip({ stateLabels, active, payload }: HoursTooltipProps) {
  const bar = payload?.[0]?.payload;
  if (!active || !bar) return null;
  return (
    <div className="rounded border border-[var(--color-chart-tooltip-border)] bg-[var(--color-chart-tooltip-bg)] px-2.5 py-2 text-xs text-[var(--color-chart-tooltip-text)] shadow-sm">
      <p className="mb-1 font-medium">{bar.heading}</p>
      {STATES.map((state) => (
        <p key={state} className="flex items-center gap-2">
          <span aria-hidden="true" className="h-2.5 w-2.5" style={{ background: STATE_COLOURS[state] }} />
          <span className="flex-1">{`${stateLabels[state]}:`}</span>
          <span className="tabular-nums">{formatHoursFloor(bar[state])}</span>
        </p>
      ))}
    </div>
  );
}
