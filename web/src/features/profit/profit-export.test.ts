import { describe, expect, it } from "vitest";

import { cellText } from "../../ui/export/export-columns";
import { profitExport, type ProfitTab } from "./profit-export";
import { buildProfitReportView } from "./profit-report";
import { testT } from "./test-texts";

const period = { year: 2024, quarter: "full" as const };
const view = buildProfitReportView(
  {
    summary: { total_revenue: 1200, total_costs: 918, net_profit: 282, profit_margin: 23.5 },
    trends: [{ period: "2024-01", revenue: 1200, costs: 900, profit: 300 }, { period: "2024-02", revenue: 0, costs: 18, profit: -18 }],
    costs: { payroll: 900, operating_expenses: 18, total: 918 },
  },
  { period, displayCurrency: "EUR", t: testT },
);
const cells = (tab: ProfitTab) => {
  const setup = profitExport(tab, view, period, testT);
  return setup.rows.map((row) => setup.sections.flatMap((s) => s.columns.map((c) => cellText(row, c))));
};

describe("profitExport", () => {
  it.each([
    ["overview", "profit-overview-full-2024", "Export 4 summary rows for Full Year 2024.", "Profit & Loss Overview"],
    ["revenue", "profit-revenue-full-2024", "Export 1 revenue sources for Full Year 2024.", "Revenue Breakdown"],
    ["costs", "profit-costs-full-2024", "Export 3 cost categories for Full Year 2024.", "Cost Breakdown"],
    ["trends", "profit-trends-full-2024", "Export 2 months of trend data for Full Year 2024.", "Profit Trends"],
  ] as const)("names the %s export", (tab, filename, description, pdfTitle) => {
    expect(profitExport(tab, view, period, testT)).toMatchObject({ filename, description, pdfTitle, pdfSubtitle: "Full Year 2024" });
  });

  it("writes the overview's money and the margin as the card shows it", () => {
    expect(cells("overview")).toEqual([
      ["Total Revenue", "€1,200.00"],
      ["Total Costs", "€918.00"],
      ["Net Profit", "€282.00"],
      ["Profit Margin", "23.5%"],
    ]);
  });

  it("writes each month's margin, 0.0% without revenue", () => {
    expect(cells("trends")).toEqual([
      ["Jan 2024", "€1,200.00", "€900.00", "€300.00", "25.0%"],
      ["Feb 2024", "€0.00", "€18.00", "€-18.00", "0.0%"],
    ]);
  });

  it("writes the categories' shares with a percent sign", () => {
    expect(cells("costs")[1]).toEqual(["categoryOperatingExpenses", "€18.00", "2%"]);
  });

  it("names the quarter in the file", () => {
    expect(profitExport("costs", view, { year: 2025, quarter: "Q3" }, testT).filename).toBe("profit-costs-Q3-2025");
  });
});
