// The revenue tab's figures from the report view. Pure.
import type { ColumnInput } from "./chart-geometry";
import { firstWord } from "./profit-period";
import { roundHalfUp, shareOf } from "./profit-numbers";
import type { ClientRevenue, ProfitReportView } from "./profit-report";

export type RevenueFigures = {
  ranked: ClientRevenue[];
  topValue: number;
  revenueTotal: number;
  topShare: number;
  columns: ColumnInput[];
};

export function revenueFigures(data: ProfitReportView, revenueName: string, revenueColor: string): RevenueFigures {
  // A stable sort keeps the service's order among equal revenues.
  const ranked = [...data.revenueByClient].sort((a, b) => b.value - a.value);
  const topValue = ranked[0]?.value ?? 0;
  const revenueTotal = data.totalRevenue !== 0 ? data.totalRevenue : data.revenueByClient.reduce((sum, c) => sum + c.value, 0);
  const topShare = ranked.length && revenueTotal > 0 ? roundHalfUp(shareOf(topValue, revenueTotal)) : 0;
  const columns = data.monthlyData.map((m) => ({
    month: firstWord(m.month),
    segments: m.revenue > 0 ? [{ name: revenueName, amount: m.revenue, color: revenueColor }] : [],
  }));
  return { ranked, topValue, revenueTotal, topShare, columns };
}
