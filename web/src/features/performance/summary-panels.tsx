// The three panels under the stat cards: how the time splits over the four
// states (a donut), each state as a bar with its share, and the metrics
// (productivity rate, hours, most active hour, streak).
import { useTranslation } from "react-i18next";
import { Cell, Pie, PieChart, ResponsiveContainer } from "recharts";

import { STATE_COLORS } from "../../domains/time/performance/chart-style";
import { SUMMARY_STATES, type PerformanceSummary, type SummaryState } from "../../domains/time/performance/performance-summary";
import type { PerformancePeriod } from "../../domains/time/performance/performance-period";
import { floorToMinute, formatHoursValue } from "../../lib/hour-chart";
import { hoursText } from "../../domains/time/performance/hours-text";
import { activeHourText, rating, shares } from "./metrics";
import { Panel } from "./panel";

const secondsOf = (s: PerformanceSummary, state: SummaryState) =>
  ({ productive: s.productiveSeconds, idle: s.idleSeconds, break: s.breakSeconds, overtime: s.overtimeSeconds })[state];

export function DistributionPanel({ summary }: { summary: PerformanceSummary }) {
  const { t } = useTranslation("performance");
  const slices = SUMMARY_STATES.map((state) => ({ state, hours: floorToMinute(secondsOf(summary, state) / 3600) })).filter((s) => s.hours > 0);
  const percent = shares(slices.map((s) => s.hours));
  const shownSum = slices.reduce((a, s) => a + s.hours, 0);
  return (
    <Panel title={t("timeDistribution")}>
      <div className="relative h-[180px]">
        <ResponsiveContainer width="100%" height="100%">
          <PieChart aria-label={t("timeDistribution")}>
            <Pie
              data={slices.length > 0 ? slices : [{ state: "none", hours: 1 }]}
              dataKey="hours"
              nameKey="state"
              innerRadius="62%"
              outerRadius="90%"
              stroke="none"
              isAnimationActive={false}
            >
              {(slices.length > 0 ? slices : [{ state: "none" as const, hours: 1 }]).map((s) => (
                <Cell key={s.state} fill={s.state === "none" ? "var(--color-muted)" : STATE_COLORS[s.state]} />
              ))}
            </Pie>
          </PieChart>
        </ResponsiveContainer>
        <div className="pointer-events-none absolute inset-0 flex flex-col items-center justify-center">
          <span className="text-lg font-semibold tabular-nums text-foreground">{formatHoursValue(shownSum)}</span>
          <span className="text-xs text-muted-foreground">{t("total")}</span>
        </div>
      </div>
      <ul className="mt-3 flex flex-col gap-1.5 text-sm">
        {slices.map((s, i) => (
          <li key={s.state} className="flex items-center gap-2">
            <span aria-hidden="true" className="h-2.5 w-2.5 rounded-full" style={{ background: STATE_COLORS[s.state] }} />
            <span className="flex-1 text-foreground">{t(`state.${s.state}`)}</span>
            <span className="tabular-nums text-muted-foreground">{`${formatHoursValue(s.hours)} · ${percent[i]}%`}</span>
          </li>
        ))}
      </ul>
    </Panel>
  );
}

export function CategoriesPanel({ summary }: { summary: PerformanceSummary }) {
  const { t } = useTranslation("performance");
  const total = summary.totalSeconds;
  return (
    <Panel title={t("timeCategories")}>
      <ul className="flex flex-col gap-3 text-sm">
        {SUMMARY_STATES.map((state) => {
          const seconds = secondsOf(summary, state);
          const share = total > 0 ? Math.min(100, Math.round((seconds / total) * 100)) : 0;
          return (
            <li key={state} className="flex flex-col gap-1">
              <div className="flex items-center justify-between gap-2">
                <span className="text-foreground">{t(`state.${state}`)}</span>
                <span className="tabular-nums text-muted-foreground">{`${hoursText(seconds)} · ${share}%`}</span>
              </div>
              <div className="h-2 overflow-hidden rounded-full bg-muted">
                <div className="h-full rounded-full" style={{ width: `${share}%`, background: STATE_COLORS[state] }} />
              </div>
            </li>
          );
        })}
      </ul>
      <p className="mt-4 flex justify-between border-t border-border pt-3 text-sm font-medium text-foreground">
        <span>{t("total")}</span>
        <span className="tabular-nums">{hoursText(total)}</span>
      </p>
    </Panel>
  );
}

export function MetricsPanel({ summary, period }: { summary: PerformanceSummary; period: PerformancePeriod }) {
  const { t } = useTranslation("performance");
  const rate = summary.productivityRate;
  const streak = summary.streak;
  const rows: [string, string][] = [
    [period === "day" ? t("hoursTracked") : t("averageDailyHours"), hoursText(period === "day" ? summary.totalSeconds : summary.avgDailySeconds)],
    [t("mostActiveHour"), summary.mostActiveHour === null ? t("noFigure") : activeHourText(summary.mostActiveHour)],
    [t("productiveStreak"), streak === null ? t("noFigure") : t(streak === 1 ? "dayCount" : "dayCountPlural", { count: streak })],
  ];
  return (
    <Panel title={t("performanceMetrics")}>
      <div className="flex items-center gap-4">
        <div
          role="img"
          aria-label={`${t("productivityRate")}: ${rate}%`}
          className="relative flex h-20 w-20 shrink-0 items-center justify-center rounded-full"
          style={{ background: `conic-gradient(var(--color-productive) ${rate * 3.6}deg, var(--color-muted) 0deg)` }}
        >
          <span className="flex h-16 w-16 items-center justify-center rounded-full bg-card text-lg font-semibold tabular-nums text-foreground">
            {`${rate}%`}
          </span>
        </div>
        <div>
          <p className="text-xs text-muted-foreground">{t("productivityRate")}</p>
          <p className="text-sm font-semibold text-foreground">{t(rating(rate))}</p>
        </div>
      </div>
      <dl className="mt-4 flex flex-col gap-2 text-sm">
        {rows.map(([term, value]) => (
          <div key={term} className="flex justify-between gap-2">
            <dt className="text-muted-foreground">{term}</dt>
            <dd className="tabular-nums text-foreground">{value}</dd>
          </div>
        ))}
      </dl>
    </Panel>
  );
}
