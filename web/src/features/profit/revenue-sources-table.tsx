// The revenue sources with the clients' and projects' shares under them.
import { ArrowDownRight, ArrowUpRight, BarChart3 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { formatMoney } from "../../lib/money-format";
import { COLORS, figures } from "./profit-colors";
import { shareOf, upToOneDecimalText } from "./profit-numbers";
import type { ProfitReportView, RevenueSource, Trend } from "./profit-report";

const TREND_CELL: Record<Trend, { icon: typeof ArrowUpRight; key: string; color: string }> = {
  up: { icon: ArrowUpRight, key: "trendUp", color: COLORS.revenue },
  down: { icon: ArrowDownRight, key: "trendDown", color: COLORS.costs },
  stable: { icon: BarChart3, key: "trendStable", color: COLORS.muted },
};

function ShareBar({ percent, color = COLORS.revenue }: { percent: number; color?: string }) {
  return (
    <span className="flex items-center gap-2">
      <span className="h-1.5 w-20 overflow-hidden rounded-full bg-muted">
        <span className="block h-full rounded-full" style={{ width: `${Math.min(100, Math.max(0, percent))}%`, background: color }} />
      </span>
      <span className={cn("text-xs", figures)}>{upToOneDecimalText(percent)}%</span>
    </span>
  );
}

const cell = "px-3 py-2";

export function RevenueSourcesTable({ data, onRevenueSourceClick }: { data: ProfitReportView; onRevenueSourceClick: (source: RevenueSource) => void }) {
  const { t } = useTranslation("profit");
  const money = (value: number) => formatMoney(value, data.currency);
  const share = (value: number) => shareOf(value, data.totalRevenue);
  const breakdown = (title: string, rows: { key: string; name: string; value: number }[]) =>
    rows.length === 0 ? null : (
      <>
        <tr className="bg-muted/50 text-xs font-semibold text-muted-foreground">
          <td className={cell}>{title}</td>
          <td className={cell}>{t("amountLabel")}</td>
          <td className={cell} colSpan={2}>
            {t("percentOfTotal")}
          </td>
        </tr>
        {rows.map((r) => (
          <tr key={r.key} className="border-t border-border">
            <td className={cn(cell, "pl-7")}>{r.name}</td>
            <td className={cn(cell, figures)}>{money(r.value)}</td>
            <td className={cell} colSpan={2}>
              <ShareBar percent={share(r.value)} />
            </td>
          </tr>
        ))}
      </>
    );
  return (
    <div className="overflow-x-auto rounded-md border border-border bg-card">
      <table className="w-full min-w-[580px] text-sm">
        <thead>
          <tr className="border-b border-border text-left text-xs text-muted-foreground">
            <th className={cn(cell, "font-medium")}>{t("sourceHeader")}</th>
            <th className={cn(cell, "font-medium")}>{t("amountHeader")}</th>
            <th className={cn(cell, "font-medium")}>{t("percentOfTotal")}</th>
            <th className={cn(cell, "font-medium")}>{t("trendHeader")}</th>
          </tr>
        </thead>
        <tbody>
          {data.revenueSources.map((source) => {
            const trend = TREND_CELL[source.trend];
            return (
              <tr key={source.id} className="cursor-pointer border-b border-border hover:bg-muted" onClick={() => onRevenueSourceClick(source)}>
                <td className={cn(cell, "font-medium")}>
                  <button type="button" className="text-left hover:underline" onClick={(e) => (e.stopPropagation(), onRevenueSourceClick(source))}>
                    {source.source}
                  </button>
                </td>
                <td className={cn(cell, figures)}>{money(source.amount)}</td>
                <td className={cell}>
                  <ShareBar percent={source.percentage} />
                </td>
                <td className={cell}>
                  <span className="inline-flex items-center gap-1 text-xs" style={{ color: trend.color }}>
                    <trend.icon aria-hidden="true" className="h-3.5 w-3.5" />
                    {t(trend.key)}
                  </span>
                </td>
              </tr>
            );
          })}
          {breakdown(t("byClient"), data.revenueByClient.map((c) => ({ key: c.id, name: c.name, value: c.value })))}
          {breakdown(t("byProject"), data.revenueByProject.map((p, i) => ({ key: `${p.name}-${i}`, name: p.name, value: p.value })))}
        </tbody>
      </table>
    </div>
  );
}
