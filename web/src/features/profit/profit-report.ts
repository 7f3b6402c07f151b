// The profit-and-loss report of the service and the `ProfitReportView` every
// tab of the profit page draws from it. Amounts stay in the report's one
// currency; a tenant with records in several currencies gets them left out
// by the service, and the view only counts how many there are. Pure apart
// from the texts it is given.
import type { TFunction } from "i18next";

import type { ProfitAndLoss } from "../../api/records/replies";
import { isKnownCurrency, type CurrencyCode } from "../../lib/money-currency";
import { firstWord, formatPeriodLabel, periodLabelOf, type ProfitPeriod } from "./profit-period";
import { oneDecimal, roundHalfUp, shareOf } from "./profit-numbers";

export type ProfitAndLossReport = ProfitAndLoss;

export type Trend = "up" | "down" | "stable";

export type MonthFigures = { month: string; revenue: number; costs: number; profit: number };
export type NamedAmount = { name: string; amount: number; percentage: number };

export type RevenueSource = {
  id: string;
  source: string;
  amount: number;
  percentage: number;
  trend: Trend;
  monthlyBreakdown: { month: string; amount: number }[];
  topClients: NamedAmount[];
  topProjects: NamedAmount[];
};

export type ClientRevenue = { id: string; name: string; value: number };

export type CostCategory = {
  id: "labor_payroll" | "operating_expenses" | "vendor_bills";
  category: string;
  amount: number;
  percentage: number;
  monthlyTrend: { month: string; amount: number }[];
  subcategories: NamedAmount[];
  lineItems: { description: string; amount: number; frequency: string }[];
};

export type ProfitReportView = {
  monthlyData: MonthFigures[];
  plSummary: { month: string; revenue: number; costs: number }[];
  revenueSources: RevenueSource[];
  revenueByClient: ClientRevenue[];
  revenueByProject: { name: string; value: number }[];
  costCategories: CostCategory[];
  totalRevenue: number;
  totalCosts: number;
  totalProfit: number;
  profitMargin: string;
  bestMonth: MonthFigures;
  worstMonth: MonthFigures;
  avgMonthlyProfit: number;
  periodLabel: string;
  currency: CurrencyCode;
  currencyCount: number;
};

export const PLACEHOLDER_MONTH: MonthFigures = { month: "—", revenue: 0, costs: 0, profit: 0 };

const num = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);

// On equal profit the earlier month wins, so only a strictly better one replaces it.
function extremeMonth(months: readonly MonthFigures[], better: (a: number, b: number) => boolean): MonthFigures {
  let found: MonthFigures | null = null;
  for (const month of months) if (!found || better(month.profit, found.profit)) found = month;
  return found ?? PLACEHOLDER_MONTH;
}

const COST_CATEGORIES = [
  { id: "labor_payroll", key: "categoryLaborPayroll", total: "payroll", monthly: "payroll" },
  { id: "operating_expenses", key: "categoryOperatingExpenses", total: "operating_expenses", monthly: "operating" },
  { id: "vendor_bills", key: "categoryVendorBills", total: "vendor_bills", monthly: "vendor" },
] as const;

export type ViewContext = { period: ProfitPeriod; displayCurrency: CurrencyCode; t: TFunction };

export function buildProfitReportView(report: ProfitAndLossReport | null | undefined, { period, displayCurrency, t }: ViewContext): ProfitReportView {
  const label = (p: string) => formatPeriodLabel(String(p ?? ""), t);
  const trends = report?.trends ?? [];
  const revenue = report?.revenue ?? {};
  const costs = report?.costs ?? {};
  const byClient = revenue.by_client ?? [];
  const byProject = revenue.by_project ?? [];

  const totalRevenue = num(report?.summary?.total_revenue);
  const totalProfit = num(report?.summary?.net_profit);
  const monthlyData = trends.map((row) => ({ month: label(row.period), revenue: num(row.revenue), costs: num(row.costs), profit: num(row.profit) }));
  const pct = (amount: number, whole: number) => oneDecimal(shareOf(amount, whole));
  const named = (name: string | null | undefined, id: string, amount: number): NamedAmount => ({
    name: name || id,
    amount: num(amount),
    percentage: pct(num(amount), totalRevenue),
  });

  const source: RevenueSource = {
    id: "client_invoices",
    source: t("sourceClientInvoices"),
    amount: totalRevenue,
    percentage: 100,
    trend: "stable",
    monthlyBreakdown: (revenue.by_period ?? []).map((row) => ({ month: firstWord(label(row.period)), amount: num(row.amount) })),
    topClients: byClient.slice(0, 5).map((c) => named(c.client_name, c.client_id, c.amount)),
    topProjects: byProject.slice(0, 5).map((p) => named(p.project_name, p.project_id, p.amount)),
  };

  const costTotal = num(costs.total);
  const costCategories: CostCategory[] = COST_CATEGORIES.map((c) => ({
    id: c.id,
    category: t(c.key),
    amount: num(costs[c.total]),
    percentage: pct(num(costs[c.total]), costTotal),
    monthlyTrend: (costs.by_period ?? []).map((row) => ({ month: firstWord(label(row.period)), amount: num(row[c.monthly]) })),
    subcategories: [],
    lineItems: [],
  }));

  return {
    monthlyData,
    plSummary: monthlyData.map((m) => ({ month: firstWord(m.month), revenue: m.revenue, costs: m.costs })),
    revenueSources: report ? [source] : [],
    revenueByClient: byClient.map((c) => ({ id: c.client_id, name: c.client_name || c.client_id, value: num(c.amount) })),
    revenueByProject: byProject.map((p) => ({ name: p.project_name || p.project_id, value: num(p.amount) })),
    costCategories: report ? costCategories : [],
    totalRevenue,
    totalCosts: num(report?.summary?.total_costs),
    totalProfit,
    profitMargin: report ? String(num(report.summary?.profit_margin)) : "0.0",
    bestMonth: extremeMonth(monthlyData, (a, b) => a > b),
    worstMonth: extremeMonth(monthlyData, (a, b) => a < b),
    avgMonthlyProfit: monthlyData.length ? roundHalfUp(totalProfit / monthlyData.length) : 0,
    periodLabel: periodLabelOf(period, t),
    currency: isKnownCurrency(report?.currency) ? report.currency : displayCurrency,
    currencyCount: report?.currency_breakdown?.length ?? 0,
  };
}

// A margin text for display: the service's number as it came ("23.5"), the
// empty view's "0.0". Read back as a number for its colour.
export function marginIsNegative(margin: string): boolean {
  return Number(margin) < 0;
}
