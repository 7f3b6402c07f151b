// Small stateless pieces the project pages share with the later pages: a
// plain progress bar, the dot and chip of an uptime monitor, the two
// page-layout class sets, and the detail line and code chip of ui/blocks.
import type { Monitor } from "../../../api/records/clients";
import { cn } from "../../../lib/cn";
import { MONITOR_STATUS_COLORS, monitorStatus } from "../../../domains/projects/formatters";
import { useMonitorLabel, useMonitorSummary } from "../../../domains/projects/monitor-summary";
import { ProgressTrack } from "../../../ui/blocks/progress-track";

export { useMonitorSummary };
export { CodeChip, LabeledValue } from "../../../ui/blocks/labeled-value";

// The register's tables need every pixel of a small window, so the column
// is not held to a reading width.
export const PAGE_WIDTH_CLASS =
  "mx-auto w-full max-w-[1800px] @min-[1100px]/page:flex-1 @min-[1100px]/page:flex @min-[1100px]/page:flex-col";
export const PAGE_FILL_CLASS = "@min-[1100px]/page:flex-1 @min-[1100px]/page:flex @min-[1100px]/page:flex-col";

// Literal class names, so the style build sees every colour.
const TONE_FILL: Record<string, string> = {
  primary: "bg-primary",
  sage: "bg-sage",
  amber: "bg-amber",
  terracotta: "bg-terracotta",
  slate: "bg-slate",
  dusty: "bg-dusty",
  plum: "bg-plum",
  teal: "bg-teal",
};

export function progressPercent(value: unknown, max: unknown): number {
  const v = typeof value === "number" && Number.isFinite(value) ? value : 0;
  const m = typeof max === "number" && Number.isFinite(max) ? max : 0;
  if (m <= 0) return 0;
  return Math.min(100, Math.max(0, (v / m) * 100));
}

export function ProgressBar({ value, max, tone = "primary" }: { value: number; max: number; tone?: string }) {
  const percent = progressPercent(value, max);
  return (
    <ProgressTrack
      percent={percent}
      valueNow={Math.round(percent)}
      className="h-2"
      fillClassName={cn("transition-[width] duration-300", TONE_FILL[tone] ?? TONE_FILL.primary)}
    />
  );
}

const DOT_FILL: Record<string, string> = { sage: "bg-sage", terracotta: "bg-terracotta", slate: "bg-slate" };

export function MonitorDot({ check, className }: { check: Monitor | null | undefined; className?: string }) {
  const summary = useMonitorSummary(check);
  if (!check) return null;
  const colour = MONITOR_STATUS_COLORS[monitorStatus(check)];
  return (
    <span title={summary} className={cn("inline-flex shrink-0", className)}>
      <span aria-hidden="true" className={cn("h-2 w-2 rounded-full", DOT_FILL[colour])} />
      <span className="sr-only">{summary}</span>
    </span>
  );
}

export function MonitorChip({ check }: { check: Monitor }) {
  const summary = useMonitorSummary(check);
  const labelOf = useMonitorLabel();
  const colour = MONITOR_STATUS_COLORS[monitorStatus(check)];
  return (
    <span title={summary} className="inline-flex max-w-full items-center gap-1.5 rounded-full border border-border px-2 py-0.5 text-xs">
      <span aria-hidden="true" className={cn("h-1.5 w-1.5 shrink-0 rounded-full", DOT_FILL[colour])} />
      <span className="min-w-0 truncate text-foreground">{check.label || check.target}</span>
      <span className="shrink-0 text-muted-foreground">{labelOf(check)}</span>
    </span>
  );
}
