// The trends: revenue, costs and net profit month by month, the best and
// worst month with their margins, the average month and the period's sums.
import { Calendar, Trophy, TriangleAlert } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { formatMoney } from "../../lib/money-format";
import { firstWord } from "./profit-period";
import { formatProfitShort } from "./profit-format";
import { marginText, roundHalfUp } from "./profit-numbers";
import { COLORS, figures } from "./profit-colors";
import { LegendSwatch, MonthHighlightCard, ProfitPanel } from "./profit-widgets";
import { marginIsNegative, type MonthFigures, type ProfitReportView } from "./profit-report";
import { ProfitTrendChart } from "./profit-trend-chart";

export function ProfitTrendsTab({ data }: { data: ProfitReportView }) {
  const { t } = useTranslation("profit");
  const money = (value: number) => formatMoney(value, data.currency);
  const count = data.monthlyData.length;
  const avgRevenue = count ? roundHalfUp(data.totalRevenue / count) : 0;
  const sub = (m: MonthFigures) => `${t("profitColon")} ${money(m.profit)} (${marginText(m.profit, m.revenue)}% ${t("marginLabel")})`;
  return (
    <div data-tour="profit-trends-chart" className="flex flex-col gap-4">
      <ProfitPanel
        title={t("monthlyPnLTrend")}
        aside={
          <>
            <LegendSwatch color={COLORS.revenue} label={t("legendRevenue")} />
            <LegendSwatch color={COLORS.costs} label={t("legendCosts")} />
            <LegendSwatch color={COLORS.profit} label={t("legendNetProfit")} />
          </>
        }
      >
        <ProfitTrendChart data={data.monthlyData.map((m) => ({ ...m, month: firstWord(m.month) }))} formatShort={(v) => formatProfitShort(v, data.currency)} />
      </ProfitPanel>
      <div className="grid gap-4 @min-[720px]/page:grid-cols-3">
        <MonthHighlightCard icon={Trophy} color={COLORS.revenue} label={t("bestMonth")} value={data.bestMonth.month} sub={sub(data.bestMonth)} subTone="positive" />
        <MonthHighlightCard icon={TriangleAlert} color={COLORS.costs} label={t("worstMonth")} value={data.worstMonth.month} sub={sub(data.worstMonth)} subTone="negative" />
        <MonthHighlightCard icon={Calendar} color={COLORS.average} label={t("avgMonthlyProfit")} value={money(data.avgMonthlyProfit)} sub={`${t("revenueAvg")} ${money(avgRevenue)}`} subTone="muted" />
      </div>
      <ProfitPanel title={t("periodSummary")} aside={<span className="text-xs text-muted-foreground">{data.periodLabel}</span>}>
        <dl className={cn("flex flex-col gap-2 text-sm")}>
          <SummaryLine label={t("revenueLabel")} value={money(data.totalRevenue)} />
          <SummaryLine label={t("costsLabel")} value={money(data.totalCosts)} />
          <div className="border-t border-border pt-2">
            <SummaryLine bold label={t("netProfit")} value={money(data.totalProfit)} color={data.totalProfit < 0 ? COLORS.costs : COLORS.revenue} />
          </div>
          <SummaryLine label={t("profitMargin")} value={`${data.profitMargin}%`} color={marginIsNegative(data.profitMargin) ? COLORS.costs : COLORS.revenue} />
        </dl>
      </ProfitPanel>
    </div>
  );
}

function SummaryLine({ label, value, color, bold = false }: { label: string; value: string; color?: string; bold?: boolean }) {
  return (
    <div className={cn("flex items-center justify-between gap-4", bold && "font-bold")}>
      <dt>{label}</dt>
      <dd className={figures} style={color ? { color } : undefined}>
        {value}
      </dd>
    </div>
  );
}
