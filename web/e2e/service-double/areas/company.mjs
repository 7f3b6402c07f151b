// The company's settings and books: company settings (EUR), payroll
// settings, and six months of revenue and profit for the profit-and-loss
// report.
import { ok } from "../replies.mjs";

/** @param {Date} now */
function lastSixMonths(now) {
  const figures = [[18400, 3900], [21250, 5100], [19800, 4300], [24600, 6800], [26100, 7450], [12300, 2900]];
  return figures.map(([revenue, profit], i) => {
    const month = new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() - 5 + i, 1));
    return { period: month.toISOString().slice(0, 7), revenue, profit };
  });
}

/** @type {import("../area.mjs").Area} */
export const companyArea = {
  demo(now) {
    return {
      "company-settings": [
        { _id: "settings-1", company_name: "Larkspur Studio Ltd", default_currency: "EUR", default_tax_rate: 20, standard_hours_per_day: 8, standard_hours_per_week: 40, idle_threshold_minutes: 2, break_threshold_minutes: 10, timezone: "Europe/Sofia", country: "BG" },
      ],
      "payroll-settings": [{ _id: "payroll-settings-1", default_currency: "EUR", pay_frequency: "monthly" }],
      "profit-and-loss": lastSixMonths(now),
    };
  },

  routes(router, ctx) {
    router.get("/company-settings/mine", (_req, res) => ok(res, ctx.rows("company-settings")[0]));
    // Months whose first day lies in the asked period, summed and listed by month.
    router.get("/reports/profit-and-loss", (req, res) => {
      const from = String(req.query.period_start ?? "").slice(0, 7);
      const to = String(req.query.period_end ?? "9999-12").slice(0, 7);
      const trends = ctx.rows("profit-and-loss").filter((m) => m.period >= from && m.period <= to);
      const total_revenue = trends.reduce((sum, m) => sum + m.revenue, 0);
      const net_profit = trends.reduce((sum, m) => sum + m.profit, 0);
      const profit_margin = total_revenue > 0 ? Math.round((net_profit / total_revenue) * 1000) / 10 : 0;
      return ok(res, { summary: { total_revenue, net_profit, profit_margin }, trends });
    });
  },
};
