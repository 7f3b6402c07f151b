// The stacked bars of the four states per bucket, in hours floored to whole
// minutes. An edited bucket gets a bold "*" above its bar and the chart a
// footnote; the tooltip names the bucket and, when edited, says so.
import { useTranslation } from "react-i18next";
import { Bar, CartesianGrid, ComposedChart, Line, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { hourAxisProps } from "../../../lib/hour-axis";
import { floorToMinute, formatTooltipHours } from "../../../lib/hour-chart";
import { axisTick, CHART_GRID, CHART_TEXT, STATE_COLORS, tooltipBox } from "./chart-style";
import { SUMMARY_STATES, type BucketRow, type SummaryState } from "./performance-summary";

type ChartRow = Record<SummaryState, number> & { label: string; name: string; edited: boolean; marker: number | null };

export function chartRows(rows: readonly BucketRow[]): ChartRow[] {
  return rows.map((r) => {
    const hours = {
      productive: floorToMinute(r.productive / 3600),
      idle: floorToMinute(r.idle / 3600),
      break: floorToMinute(r.break / 3600),
      overtime: floorToMinute(r.overtime / 3600),
    };
    const top = hours.productive + hours.idle + hours.break + hours.overtime;
    return { ...hours, label: r.label, name: r.tooltipLabel ?? r.label, edited: r.edited, marker: r.edited ? top : null };
  });
}

export type BreakdownChartProps = { rows: readonly BucketRow[]; label: string; height?: number };

export function BreakdownChart({ rows, label, height = 260 }: BreakdownChartProps) {
  const { t } = useTranslation("performance");
  const data = chartRows(rows);
  const anyEdited = data.some((d) => d.edited);
  return (
    <figure className="flex flex-col gap-1">
      <div style={{ height }}>
        <ResponsiveContainer width="100%" height="100%">
          <ComposedChart data={data} margin={{ top: 16, right: 8, bottom: 0, left: 0 }} aria-label={label}>
            <CartesianGrid stroke={CHART_GRID} strokeDasharray="3 3" vertical={false} />
            <XAxis dataKey="label" tick={axisTick} tickLine={false} axisLine={false} interval="preserveStartEnd" minTickGap={4} />
            <YAxis {...hourAxisProps(Math.max(0, ...data.map((d) => d.productive + d.idle + d.break + d.overtime)))} />
            <Tooltip content={<BucketTooltip />} cursor={{ fill: "var(--color-hover-strong)" }} />
            {SUMMARY_STATES.map((state, i) => (
              <Bar
                key={state}
                dataKey={state}
                name={t(`state.${state}`)}
                stackId="time"
                fill={STATE_COLORS[state]}
                radius={i === SUMMARY_STATES.length - 1 ? [3, 3, 0, 0] : 0}
                maxBarSize={40}
                isAnimationActive={false}
              />
            ))}
            {anyEdited ? (
              <Line
                dataKey="marker"
                stroke="none"
                isAnimationActive={false}
                activeDot={false}
                legendType="none"
                tooltipType="none"
                dot={(props: { cx?: number; cy?: number; index?: number; payload?: ChartRow }) =>
                  props.payload?.edited && props.cx !== undefined && props.cy !== undefined ? (
                    <text key={props.index} x={props.cx} y={props.cy - 4} textAnchor="middle" fontWeight={700} fontSize={13} fill={CHART_TEXT}>
                      *
                    </text>
                  ) : (
                    <g key={props.index} />
                  )
                }
              />
            ) : null}
          </ComposedChart>
        </ResponsiveContainer>
      </div>
      {anyEdited ? (
        <figcaption className="text-xs text-muted-foreground">
          <span className="font-bold text-foreground">*</span> {t("editedMarker")}
        </figcaption>
      ) : null}
    </figure>
  );
}

type TooltipProps = { active?: boolean; payload?: readonly { payload?: ChartRow }[] };

function BucketTooltip({ active, payload }: TooltipProps) {
  const { t } = useTranslation("performance");
  const row = payload?.[0]?.payload;
  if (!active || !row) return null;
  return (
    <div className={tooltipBox}>
      <p className="mb-1 font-medium">{row.name}</p>
      {SUMMARY_STATES.map((state) => (
        <p key={state} className="flex items-center gap-2">
          <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ background: STATE_COLORS[state] }} />
          <span className="flex-1">{t(`state.${state}`)}</span>
          <span className="tabular-nums">{formatTooltipHours(row[state])}</span>
        </p>
      ))}
      {row.edited ? <p className="mt-1 italic">* {t("editedMarker")}</p> : null}
    </div>
  );
}
