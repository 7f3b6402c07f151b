import { describe, expect, it } from "vitest";

import { formatProfitShort } from "./profit-format";
import { buildProfitReportView, PLACEHOLDER_MONTH, type ProfitAndLossReport } from "./profit-report";
import { testT } from "./test-texts";

const ctx = { period: { year: 2024, quarter: "full" as const }, displayCurrency: "EUR" as const, t: testT };
const months = (profits: number[]): ProfitAndLossReport["trends"] =>
  profits.map((profit, i) => ({ period: `2024-0${i + 1}`, revenue: 1000, costs: 1000 - profit, profit }));

const REPORT: ProfitAndLossReport = {
  summary: { total_revenue: 1000, total_costs: 400, net_profit: 600, profit_margin: 23.5 },
  revenue: {
    by_period: [{ period: "2024-01", amount: 700 }, { period: "2024-02", amount: 300 }],
    by_client: [
      { client_id: "c1", client_name: "Harbor", amount: 600 },
      { client_id: "c2", client_name: null, amount: 250 },
      { client_id: "c3", client_name: "C", amount: 50 },
      { client_id: "c4", client_name: "D", amount: 50 },
      { client_id: "c5", client_name: "E", amount: 25 },
      { client_id: "c6", client_name: "F", amount: 25 },
    ],
  },
  costs: { operating_expenses: 300, vendor_bills: 100, total: 400, by_period: [{ period: "2024-01", operating: 200, vendor: 100 }, { period: "2024-02", operating: 100 }] },
  trends: [
    { period: "2024-01", revenue: 700, costs: 300, profit: 400 },
    { period: "2024-02", revenue: 300, costs: 100, profit: 200 },
  ],
  currency: "USD",
  currency_breakdown: [{ currency: "USD" }],
};

describe("buildProfitReportView", () => {
  it("derives the months, the source, the clients and the cost categories", () => {
    const view = buildProfitReportView(REPORT, ctx);
    expect(view.monthlyData.map((m) => m.month)).toEqual(["Jan 2024", "Feb 2024"]);
    expect(view.plSummary).toEqual([{ month: "Jan", revenue: 700, costs: 300 }, { month: "Feb", revenue: 300, costs: 100 }]);
    expect(view.revenueByClient[1]).toEqual({ id: "c2", name: "c2", value: 250 });
    expect(view.revenueByProject).toEqual([]);
    const [source] = view.revenueSources;
    expect(source?.monthlyBreakdown).toEqual([{ month: "Jan", amount: 700 }, { month: "Feb", amount: 300 }]);
    expect(source?.topClients.map((c) => [c.name, c.percentage])).toEqual([["Harbor", 60], ["c2", 25], ["C", 5], ["D", 5], ["E", 2.5]]);
    expect(source?.topProjects).toEqual([]);
    expect(view.costCategories.map((c) => [c.id, c.amount, c.percentage])).toEqual([
      ["labor_payroll", 0, 0],
      ["operating_expenses", 300, 75],
      ["vendor_bills", 100, 25],
    ]);
    expect(view.costCategories[2]?.monthlyTrend).toEqual([{ month: "Jan", amount: 100 }, { month: "Feb", amount: 0 }]);
    expect([view.totalRevenue, view.totalCosts, view.totalProfit, view.profitMargin, view.avgMonthlyProfit]).toEqual([1000, 400, 600, "23.5", 300]);
    expect([view.periodLabel, view.currency, view.currencyCount]).toEqual(["Full Year 2024", "USD", 1]);
  });

  it.each([
    ["the highest profit, the earlier on a tie", [500, 800, 800], "best", "Feb 2024"],
    ["the lowest profit, the earlier on a tie", [-100, 50, -100], "worst", "Jan 2024"],
    ["a loss as the best of losses", [-300, -200, -400], "best", "Feb 2024"],
  ])("picks %s", (_what, profits, which, month) => {
    const view = buildProfitReportView({ trends: months(profits) }, ctx);
    expect((which === "best" ? view.bestMonth : view.worstMonth).month).toBe(month);
  });

  it.each([
    ["1,000 over three months", 1000, 3, 333],
    ["a half rounded upward", 5, 2, 3],
    ["a negative half rounded upward", -5, 2, -2],
    ["no months", 1000, 0, 0],
  ])("averages the profit: %s", (_what, net, count, average) => {
    const view = buildProfitReportView({ summary: { net_profit: net }, trends: months(Array(count).fill(0)) }, ctx);
    expect(view.avgMonthlyProfit).toBe(average);
  });

  it("is the empty view without a report", () => {
    const view = buildProfitReportView(undefined, { ...ctx, period: { year: 2024, quarter: "Q2" } });
    expect(view).toMatchObject({
      monthlyData: [], plSummary: [], revenueSources: [], revenueByClient: [], costCategories: [],
      totalRevenue: 0, totalCosts: 0, totalProfit: 0, profitMargin: "0.0", avgMonthlyProfit: 0,
      bestMonth: PLACEHOLDER_MONTH, worstMonth: PLACEHOLDER_MONTH, periodLabel: "Q2 2024", currency: "EUR", currencyCount: 0,
    });
  });

  it("keeps a month with no rows, a loss and the shares of an empty total", () => {
    const view = buildProfitReportView(
      {
        summary: { total_revenue: 0, total_costs: 400, net_profit: -400, profit_margin: -12.5 },
        trends: [{ period: "2024-03", revenue: 0, costs: 400, profit: -400 }, { period: "2024-04", revenue: 0, costs: 0, profit: 0 }],
        revenue: { by_client: [{ client_id: "c1", amount: 10 }] },
        costs: { payroll: 400, total: 0 },
      },
      ctx,
    );
    expect(view.monthlyData[1]).toEqual({ month: "Apr 2024", revenue: 0, costs: 0, profit: 0 });
    expect([view.worstMonth.month, view.totalProfit, view.profitMargin]).toEqual(["Mar 2024", -400, "-12.5"]);
    expect(view.revenueSources[0]?.topClients[0]?.percentage).toBe(0);
    expect(view.costCategories[0]?.percentage).toBe(0);
  });

  it.each([
    ["a currency it knows", { currency: "GBP", currency_breakdown: [1, 2] }, "GBP", 2],
    ["an unknown currency, in the display currency", { currency: "CHF" }, "EUR", 0],
    ["no currency", {}, "EUR", 0],
  ])("reads %s", (_what, report, currency, count) => {
    const view = buildProfitReportView(report, ctx);
    expect([view.currency, view.currencyCount]).toEqual([currency, count]);
  });
});

describe("formatProfitShort", () => {
  it.each([
    [2_500_000, "€2.5M"],
    [12_345, "€12k"],
    [1_500, "€1.5k"],
    [950, "€950"],
    [-2_400, "-€2.4k"],
    [9_999, "€10.0k"],
    [10_000, "€10k"],
    [999_999, "€1000k"],
    [0, "€0"],
  ])("%d reads %s", (value, text) => {
    expect(formatProfitShort(value, "EUR")).toBe(text);
  });

  it("writes the report's currency", () => {
    expect(formatProfitShort(1500, "GBP")).toBe("£1.5k");
  });
});
