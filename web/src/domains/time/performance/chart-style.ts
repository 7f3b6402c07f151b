// Colours and axis settings of the performance charts, from the design
// tokens so both themes apply.
import type { SummaryState } from "./performance-summary";

export const STATE_COLORS: Record<SummaryState, string> = {
  productive: "var(--color-productive)",
  idle: "var(--color-idle)",
  break: "var(--color-break)",
  overtime: "var(--color-overtime)",
};

export const CHART_GRID = "var(--color-chart-grid)";
export const CHART_AXIS = "var(--color-chart-axis)";
export const CHART_TEXT = "var(--color-chart-stroke)";
export const axisTick = { fill: CHART_AXIS, fontSize: 11 } as const;

export const tooltipBox =
  "rounded border border-[var(--color-chart-tooltip-border)] bg-[var(--color-chart-tooltip-bg)] px-2.5 py-2 text-xs text-[var(--color-chart-tooltip-text)] shadow-sm";
