// The revenue tab: the period's revenue, clients and concentration, clients
// ranked by revenue, the months' revenue and the revenue sources.
import { ArrowUpRight, Target, TrendingUp, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { formatMoney } from "../../lib/money-format";
import { focusRing } from "../../ui/design/recipes";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { MonthlyStackedColumns } from "./monthly-stacked-columns";
import { formatProfitShort } from "./profit-format";
import { COLORS, figures, seriesColor, statTile } from "./profit-colors";
import { ProfitPanel } from "./profit-widgets";
import type { ClientRevenue, ProfitReportView, RevenueSource } from "./profit-report";
import { RevenueSourcesTable } from "./revenue-sources-table";
import { revenueFigures } from "./revenue-figures";

export type ProfitRevenueTabProps = {
  data: ProfitReportView;
  onRevenueSourceClick: (source: RevenueSource) => void;
  onClientClick: (client: ClientRevenue) => void;
};

export function ProfitRevenueTab({ data, onRevenueSourceClick, onClientClick }: ProfitRevenueTabProps) {
  const { t } = useTranslation("profit");
  const money = (value: number) => formatMoney(value, data.currency);
  const f = revenueFigures(data, t("legendRevenue"), COLORS.revenue);
  return (
    <div data-tour="profit-revenue-chart" className="flex flex-col gap-4">
      <StatGrid cols={3}>
        <StatCard title={t("totalRevenue")} value={money(f.revenueTotal)} subtitle={data.periodLabel} icon={TrendingUp} {...statTile(COLORS.revenue)} />
        <StatCard title={t("activeClients")} value={String(data.revenueByClient.length)} subtitle={data.periodLabel} icon={Users} {...statTile(COLORS.clients)} />
        <StatCard title={t("topClientShare")} value={`${f.topShare}%`} subtitle={t("concentrationRisk")} icon={Target} {...statTile(COLORS.margin)} />
      </StatGrid>
      <div className="grid gap-4 @min-[900px]/page:grid-cols-[1.4fr_1fr]">
        <ProfitPanel title={t("revenueByClient")} aside={<span className="text-xs text-muted-foreground">{t("clientsCount", { count: f.ranked.length })}</span>}>
          {f.ranked.length === 0 ? (
            <p className="py-6 text-center text-sm text-muted-foreground">{t("chartNoData")}</p>
          ) : (
            <ul className="flex flex-col gap-1">
              {f.ranked.map((client, rank) => (
                <li key={client.id}>
                  <button
                    type="button"
                    className={cn(focusRing, "flex w-full items-center gap-3 rounded px-1.5 py-1 text-left text-sm hover:bg-muted")}
                    onClick={() => onClientClick(client)}
                  >
                    <span className="w-[140px] shrink-0 truncate">{client.name}</span>
                    <span className="relative h-[22px] min-w-0 flex-1 overflow-hidden rounded bg-muted">
                      <span
                        data-bar=""
                        className="absolute inset-y-0 left-0 flex items-center rounded px-1.5 text-[11px] font-medium text-white"
                        style={{ width: `${f.topValue > 0 ? (client.value / f.topValue) * 100 : 0}%`, background: seriesColor(rank), opacity: 0.88 }}
                      >
                        {f.revenueTotal > 0 ? `${Math.round((client.value / f.revenueTotal) * 100)}%` : ""}
                      </span>
                    </span>
                    <span className={cn("shrink-0", figures)}>{money(client.value)}</span>
                    <ArrowUpRight aria-hidden="true" className="h-4 w-4 shrink-0" style={{ color: COLORS.revenue }} />
                  </button>
                </li>
              ))}
            </ul>
          )}
        </ProfitPanel>
        <ProfitPanel title={t("monthlyRevenue")}>
          <MonthlyStackedColumns data={f.columns} formatShort={(v) => formatProfitShort(v, data.currency)} />
        </ProfitPanel>
      </div>
      <RevenueSourcesTable data={data} onRevenueSourceClick={onRevenueSourceClick} />
    </div>
  );
}
