// Colours and axis settings shared by the dashboard's charts, from the design
// tokens so both themes apply.
export const CHART_GRID = "var(--color-chart-grid)";
export const CHART_AXIS = "var(--color-chart-axis)";
export const CHART_REVENUE = "var(--color-sage)";
export const CHART_PROFIT = "var(--color-dusty)";
export const CHART_BAR = "var(--color-teal)";

export const axisTick = { fill: CHART_AXIS, fontSize: 11 } as const;

export const tooltipStyle = {
  contentStyle: {
    background: "var(--color-chart-tooltip-bg)",
    border: "1px solid var(--color-chart-tooltip-border)",
    borderRadius: 4,
    color: "var(--color-chart-tooltip-text)",
    fontSize: 12,
  },
  labelStyle: { color: "var(--color-chart-tooltip-text)" },
  itemStyle: { color: "var(--color-chart-tooltip-text)" },
  cursor: { fill: "var(--color-hover-strong)" },
} as const;
