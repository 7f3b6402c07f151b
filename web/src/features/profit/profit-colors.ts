// The profit screens' colours, from the theme's tokens so both themes apply.
import { ArrowDownRight, ArrowUpRight, BarChart3, type LucideIcon } from "lucide-react";

import type { Trend } from "./profit-report";

export const COLORS = {
  revenue: "var(--color-productive)",
  costs: "var(--color-break)",
  profit: "var(--color-foreground)",
  average: "var(--color-dusty)",
  margin: "var(--color-idle)",
  clients: "var(--color-sage)",
  muted: "var(--color-muted-foreground)",
  grid: "var(--color-chart-grid)",
  axis: "var(--color-chart-axis)",
} as const;

// Categories and clients in lists take these by position, then again.
export const CHART_SERIES_COLORS = [
  "var(--color-productive)",
  "var(--color-dusty)",
  "var(--color-idle)",
  "var(--color-overtime)",
  "var(--color-break)",
  "var(--color-sage)",
  "var(--color-amber)",
  "var(--color-slate)",
] as const;

export function seriesColor(index: number): string {
  return CHART_SERIES_COLORS[index % CHART_SERIES_COLORS.length] ?? CHART_SERIES_COLORS[0];
}

export const TREND_STYLES: Readonly<Record<Trend, { color: string; labelKey: string; icon: LucideIcon }>> = {
  up: { color: "var(--color-productive)", labelKey: "trendingUp", icon: ArrowUpRight },
  down: { color: "var(--color-break)", labelKey: "trendingDown", icon: ArrowDownRight },
  stable: { color: "var(--color-slate)", labelKey: "stable", icon: BarChart3 },
};

// A colour's light wash behind an icon or a pill in that colour.
export const wash = (color: string) => `color-mix(in srgb, ${color} 14%, transparent)`;

// A stat card's icon in a colour on its wash.
export const statTile = (color: string) => ({ iconColor: color, iconBg: wash(color) });

// Amounts in the monospace face with tabular figures.
export const figures = "font-mono tabular-nums";

export const axisTick = { fill: COLORS.axis, fontSize: 11 } as const;

export const tooltipBox =
  "rounded border border-[var(--color-chart-tooltip-border)] bg-[var(--color-chart-tooltip-bg)] px-2.5 py-2 text-xs text-[var(--color-chart-tooltip-text)] shadow-sm";
