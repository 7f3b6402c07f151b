// What the profit page exports from its open tab. Row texts, headers without
// a key, descriptions and PDF titles are fixed English texts; money is in
// the view's currency. Pure apart from the texts it is given.
import type { TFunction } from "i18next";

import { formatMoney } from "../../lib/money-format";
import type { ExportRow, ExportSection } from "../../ui/export/export-columns";
import type { Quarter } from "../../ui/pickers/quarter-selector";
import { marginText } from "./profit-numbers";
import type { ProfitReportView } from "./profit-report";

export type ProfitTab = "overview" | "revenue" | "costs" | "trends";

export type ProfitExport = { title: string; description: string; filename: string; pdfTitle: string; pdfSubtitle: string; sections: ExportSection[]; rows: ExportRow[] };

export function profitExport(tab: ProfitTab, view: ProfitReportView, period: { year: number; quarter: Quarter }, t: TFunction): ProfitExport {
  const money = (value: unknown) => formatMoney(Number(value) || 0, view.currency);
  const percent = (value: unknown) => `${String(value)}%`;
  const filename = `profit-${tab}-${period.quarter}-${period.year}`;
  const describe = (count: number, what: string) => `Export ${count} ${what} for ${view.periodLabel}.`;
  const base = { filename, pdfSubtitle: view.periodLabel };

  if (tab === "overview") {
    const rows: ExportRow[] = [
      { category: "Total Revenue", amount: money(view.totalRevenue) },
      { category: "Total Costs", amount: money(view.totalCosts) },
      { category: "Net Profit", amount: money(view.totalProfit) },
      // As the overview card shows it.
      { category: "Profit Margin", amount: `${view.profitMargin}%` },
    ];
    return {
      ...base,
      rows,
      title: t("exportPnLOverview"),
      description: describe(rows.length, "summary rows"),
      pdfTitle: "Profit & Loss Overview",
      sections: [{ key: "summary", label: t("pnlSummary"), columns: [{ key: "category", header: "Category" }, { key: "amount", header: t("amountLabel") }] }],
    };
  }
  if (tab === "revenue") {
    const rows: ExportRow[] = view.revenueSources.map((s) => ({ source: s.source, amount: s.amount, percentage: s.percentage }));
    return {
      ...base,
      rows,
      title: t("exportRevenue"),
      description: describe(rows.length, "revenue sources"),
      pdfTitle: "Revenue Breakdown",
      sections: [
        {
          key: "sources",
          label: t("revenueSourcesTitle"),
          columns: [{ key: "source", header: "Source" }, { key: "amount", header: "Amount", format: money }, { key: "percentage", header: "Percentage", format: percent }],
        },
      ],
    };
  }
  if (tab === "costs") {
    const rows: ExportRow[] = view.costCategories.map((c) => ({ category: c.category, amount: c.amount, percentage: c.percentage }));
    return {
      ...base,
      rows,
      title: t("exportCosts"),
      description: describe(rows.length, "cost categories"),
      pdfTitle: "Cost Breakdown",
      sections: [
        {
          key: "categories",
          label: t("costCategories"),
          columns: [{ key: "category", header: "Category" }, { key: "amount", header: "Amount", format: money }, { key: "percentage", header: "Percentage", format: percent }],
        },
      ],
    };
  }
  const rows: ExportRow[] = view.monthlyData.map((m) => ({ month: m.month, revenue: m.revenue, costs: m.costs, profit: m.profit, margin: `${marginText(m.profit, m.revenue)}%` }));
  return {
    ...base,
    rows,
    title: t("exportTrends"),
    description: describe(rows.length, "months of trend data"),
    pdfTitle: "Profit Trends",
    sections: [
      {
        key: "monthly",
        label: t("exportMonthlyData"),
        columns: [
          { key: "month", header: t("headerMonth") },
          { key: "revenue", header: t("headerRevenue"), format: money },
          { key: "costs", header: t("headerCosts"), format: money },
          { key: "profit", header: t("headerProfit"), format: money },
          { key: "margin", header: t("headerMargin") },
        ],
      },
    ],
  };
}
