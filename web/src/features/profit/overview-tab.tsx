// The overview: the period's four figures, the months' profit-and-loss bars
// and the best, lowest and average month.
import { Activity, DollarSign, Percent, TrendingDown, TrendingUp, Trophy, TriangleAlert } from "lucide-react";
import { useTranslation } from "react-i18next";

import { formatMoney } from "../../lib/money-format";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { formatProfitShort } from "./profit-format";
import { COLORS, statTile } from "./profit-colors";
import { LegendSwatch, MonthHighlightCard, ProfitPanel } from "./profit-widgets";
import { ProfitLossBarChart } from "./profit-loss-bar-chart";
import type { ProfitReportView } from "./profit-report";

export function ProfitOverviewTab({ data }: { data: ProfitReportView }) {
  const { t } = useTranslation("profit");
  const money = (value: number) => formatMoney(value, data.currency);
  const rows = data.plSummary.map((row, i) => ({ ...row, profit: data.monthlyData[i]?.profit ?? row.revenue - row.costs }));
  return (
    <div className="flex flex-col gap-4">
      <StatGrid data-tour="profit-stats">
        <StatCard title={t("netProfit")} value={money(data.totalProfit)} subtitle={data.periodLabel} icon={DollarSign} {...statTile(data.totalProfit < 0 ? COLORS.costs : COLORS.revenue)} />
        <StatCard title={t("revenue")} value={money(data.totalRevenue)} subtitle={t("totalEarned")} icon={TrendingUp} {...statTile(COLORS.revenue)} />
        <StatCard title={t("totalCosts")} value={money(data.totalCosts)} subtitle={t("allExpenses")} icon={TrendingDown} {...statTile(COLORS.costs)} />
        <StatCard title={t("profitMargin")} value={`${data.profitMargin}%`} subtitle={t("revenueToProfit")} icon={Percent} {...statTile(COLORS.margin)} />
      </StatGrid>
      <ProfitPanel
        data-tour="profit-charts"
        title={t("profitLossSummary")}
        aside={
          <>
            <LegendSwatch color={COLORS.revenue} label={t("legendRevenue")} />
            <LegendSwatch color={COLORS.costs} label={t("legendCosts")} />
          </>
        }
      >
        <ProfitLossBarChart data={rows} formatShort={(v) => formatProfitShort(v, data.currency)} />
      </ProfitPanel>
      <div data-tour="profit-breakdown" className="grid gap-4 @min-[720px]/page:grid-cols-3">
        <MonthHighlightCard icon={Trophy} color={COLORS.revenue} label={t("bestMonth")} value={data.bestMonth.month} sub={`${t("profitLabel")}: ${money(data.bestMonth.profit)}`} subTone="positive" />
        <MonthHighlightCard icon={TriangleAlert} color={COLORS.costs} label={t("lowestMonth")} value={data.worstMonth.month} sub={`${t("profitLabel")}: ${money(data.worstMonth.profit)}`} subTone="negative" />
        <MonthHighlightCard icon={Activity} color={COLORS.average} label={t("averageMonthlyProfit")} value={money(data.avgMonthlyProfit)} sub={data.periodLabel} subTone="muted" />
      </div>
    </div>
  );
}
