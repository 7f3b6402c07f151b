// The value axis of a chart of hours: round steps from 0 past the largest
// value, labelled as durations, no tick marks or axis line.
import { formatHoursValue, hourAxisTicks } from "./hour-chart";

export const HOUR_AXIS_TICK = { fill: "var(--color-chart-axis)", fontSize: 11 } as const;

export function hourAxisProps(maxHours: number) {
  const ticks = hourAxisTicks(maxHours);
  return {
    tick: HOUR_AXIS_TICK,
    tickLine: false,
    axisLine: false,
    width: 52,
    ticks,
    domain: [0, ticks[ticks.length - 1] ?? 1],
    tickFormatter: (v: number) => formatHoursValue(v),
  };
}
