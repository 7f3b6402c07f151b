// The owner's money figures from the profit-and-loss reply: the period read
// (the month five months back to the end of this month, by month) and what
// the revenue and profit cards show. Pure.
import { format } from "date-fns";
import { bg, enUS } from "date-fns/locale";

import type { ProfitAndLoss } from "../../api/records/replies";
import { localDateKey } from "./local-dates";

export function profitPeriod(now: Date): { period_start: string; period_end: string; group_by: "month" } {
  const start = new Date(now.getFullYear(), now.getMonth() - 5, 1);
  const end = new Date(now.getFullYear(), now.getMonth() + 1, 0);
  return { period_start: localDateKey(start), period_end: localDateKey(end), group_by: "month" };
}

const finite = (value: unknown): number | null => (typeof value === "number" && Number.isFinite(value) ? value : null);

export type ProfitFigures = { revenue: number | null; netProfit: number | null; margin: number | null };

// The cards speak of this month, so they read this month's row of the
// trend; the summary adds up the whole six months read for the chart.
// Revenue shows only when there is some. A loss is a result, not missing
// data, so net profit and margin show whenever they are non-zero.
export function profitFigures(reply: ProfitAndLoss | null | undefined, now: Date): ProfitFigures {
  const month = localDateKey(now).slice(0, 7);
  const row = (reply?.trends ?? []).find((r) => String(r.period ?? "").slice(0, 7) === month);
  const revenue = finite(row?.revenue);
  const netProfit = finite(row?.profit);
  const margin = revenue !== null && revenue > 0 && netProfit !== null ? (netProfit / revenue) * 100 : null;
  return {
    revenue: revenue !== null && revenue > 0 ? revenue : null,
    netProfit: netProfit !== null && netProfit !== 0 ? netProfit : null,
    margin: margin !== null && margin !== 0 ? margin : null,
  };
}

export type TrendPoint = { month: string; revenue: number; profit: number };

// `period` is year-month; the label is the short month name in the language
// (the stand-alone form: a month alone reads as a number in some languages).
export function trendPoints(reply: ProfitAndLoss | null | undefined, language: string): TrendPoint[] {
  const locale = language.startsWith("bg") ? bg : enUS;
  return (reply?.trends ?? []).map((row) => {
    const [y, m] = String(row.period ?? "").split("-").map(Number);
    const label = y && m ? format(new Date(y, m - 1, 1), "LLL", { locale }) : String(row.period ?? "");
    return { month: label, revenue: finite(row.revenue) ?? 0, profit: finite(row.profit) ?? 0 };
  });
}
