// The company's profit and loss: one row per month for the two years up to
// this month (revenue per client and project, payroll, operating expenses
// and vendor bills), and the report the profit page and the owner's
// dashboard read from them. The last six months keep the figures the
// dashboard's cards show; the months before them hold a month without
// revenue and a month at a loss. Amounts are in the company's currency; the
// `profit-currencies` rows stand for the currencies the tenant holds
// records in (a test puts two to see the note on other currencies).
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const CLIENTS = [
  { client_id: "client-harbor", client_name: "Harbor Foods", share: 0.5 },
  { client_id: "client-northwind", client_name: "Northwind Bakery", share: 0.3 },
  { client_id: "client-oldmill", client_name: "Old Mill Crafts", share: 0.2 },
];
const PROJECTS = [
  { project_id: "proj-menu", project_name: "Seasonal menu print", share: 0.45 },
  { project_id: "proj-booking", project_name: "Birchwood booking app", share: 0.35 },
];

// Revenue and profit of the six months up to this one, as the dashboard shows them.
const RECENT = [[18400, 3900], [21250, 5100], [19800, 4300], [24600, 6800], [26100, 7450], [12300, 2900]];
// The months before, by calendar month (January first): one without revenue, one at a loss.
const EARLIER = [[15200, 2600], [16800, 3400], [17900, 3950], [14100, -1250], [19300, 4100], [20500, 4800], [18700, 3700], [0, -3100], [22400, 5600], [23100, 5900], [21800, 5200], [25400, 6400]];

/**
 * Whole parts of an amount by shares, the remainder on the first part.
 * @param {number} amount @param {number[]} shares
 */
function split(amount, shares) {
  const parts = shares.map((s) => Math.round(amount * s));
  parts[0] += amount - parts.reduce((sum, p) => sum + p, 0);
  return parts;
}

/**
 * One month's row from its revenue and profit.
 * @param {string} period @param {number} revenue @param {number} profit
 */
function monthRow(period, revenue, profit) {
  const byClient = split(revenue, CLIENTS.map((c) => c.share));
  const byProject = PROJECTS.map((p) => Math.round(revenue * p.share));
  const [payroll, operating, vendor] = split(revenue - profit, [0.6, 0.25, 0.15]);
  return {
    _id: `pl-${period}`,
    period,
    clients: CLIENTS.map((c, i) => ({ client_id: c.client_id, client_name: c.client_name, amount: byClient[i] })).filter((c) => c.amount !== 0),
    projects: PROJECTS.map((p, i) => ({ project_id: p.project_id, project_name: p.project_name, amount: byProject[i] })).filter((p) => p.amount !== 0),
    payroll,
    operating,
    vendor,
  };
}

/** @param {Date} now */
function profitMonths(now) {
  return Array.from({ length: 24 }, (_, i) => {
    const month = new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() - 23 + i, 1));
    const period = month.toISOString().slice(0, 7);
    const [revenue, profit] = i >= 18 ? RECENT[i - 18] : EARLIER[month.getUTCMonth()];
    return monthRow(period, revenue, profit);
  });
}

/** @param {Row} m */
const revenueOf = (m) => m.clients.reduce((/** @type {number} */ sum, /** @type {Row} */ c) => sum + c.amount, 0);
/** @param {Row} m */
const costsOf = (m) => m.payroll + m.operating + m.vendor;

/**
 * Amounts summed per key, in the order the keys first appear.
 * @param {Row[]} entries @param {string} idField @param {string} nameField
 */
function totalsBy(entries, idField, nameField) {
  /** @type {Map<string, Row>} */
  const totals = new Map();
  for (const e of entries) {
    const row = totals.get(e[idField]) ?? { [idField]: e[idField], [nameField]: e[nameField], amount: 0 };
    row.amount += e.amount;
    totals.set(e[idField], row);
  }
  return [...totals.values()];
}

/**
 * The months' rows in buckets of their month or quarter.
 * @param {Row[]} months @param {string} groupBy
 */
function buckets(months, groupBy) {
  /** @type {Map<string, Row[]>} */
  const byPeriod = new Map();
  for (const m of months) {
    const key = groupBy === "quarter" ? `${m.period.slice(0, 4)}-Q${Math.floor((Number(m.period.slice(5, 7)) - 1) / 3) + 1}` : m.period;
    byPeriod.set(key, [...(byPeriod.get(key) ?? []), m]);
  }
  return [...byPeriod.entries()];
}

/** @param {Row[]} rows @param {(m: Row) => number} of */
const sum = (rows, of) => rows.reduce((total, m) => total + of(m), 0);

/** Whether an employee may see the company's profit. @param {Row | undefined} employee */
function mayViewProfit(employee) {
  if (!employee) return false;
  if (Number(employee.access_level) === 1) return true;
  const map = employee.effective_permissions ?? employee.custom_permissions ?? {};
  return Object.entries(map).some(([key, value]) => key.startsWith("profit.view.") && (value === "view" || value === "edit"));
}

/** @type {import("../area.mjs").Area} */
export const profitArea = {
  demo(now) {
    return { "profit-months": profitMonths(now), "profit-currencies": [{ currency: "EUR" }] };
  },

  routes(router, ctx) {
    // Months whose first day lies in the asked period, by month or quarter.
    router.get("/reports/profit-and-loss", (req, res) => {
      if (!mayViewProfit(ctx.me(req))) return refuse(res, 403, "You may not see the company's profit and loss");
      const from = String(req.query.period_start ?? "").slice(0, 7);
      const to = String(req.query.period_end ?? "9999-12").slice(0, 7);
      const months = ctx.rows("profit-months").filter((m) => m.period >= from && m.period <= to).sort((a, b) => a.period.localeCompare(b.period));
      const periods = buckets(months, String(req.query.group_by ?? "month"));
      const total_revenue = sum(months, revenueOf);
      const total_costs = sum(months, costsOf);
      const net_profit = total_revenue - total_costs;
      const byName = (/** @type {string} */ field) => (/** @type {Row} */ a, /** @type {Row} */ b) => String(a[field]).localeCompare(String(b[field]));
      const currency = String(ctx.rows("company-settings")[0]?.default_currency ?? "EUR");
      return ok(res, {
        summary: { total_revenue, total_costs, net_profit, profit_margin: total_revenue > 0 ? Math.round((net_profit / total_revenue) * 1000) / 10 : 0 },
        revenue: {
          by_period: periods.map(([period, rows]) => ({ period, amount: sum(rows, revenueOf) })),
          // The service lists clients and projects by name; the page ranks them.
          by_client: totalsBy(months.flatMap((m) => m.clients), "client_id", "client_name").sort(byName("client_name")),
          by_project: totalsBy(months.flatMap((m) => m.projects), "project_id", "project_name").sort(byName("project_name")),
        },
        costs: {
          payroll: sum(months, (m) => m.payroll),
          operating_expenses: sum(months, (m) => m.operating),
          vendor_bills: sum(months, (m) => m.vendor),
          total: total_costs,
          by_period: periods.map(([period, rows]) => ({ period, payroll: sum(rows, (m) => m.payroll), operating: sum(rows, (m) => m.operating), vendor: sum(rows, (m) => m.vendor) })),
        },
        trends: periods.map(([period, rows]) => {
          const revenue = sum(rows, revenueOf);
          const costs = sum(rows, costsOf);
          return { period, revenue, costs, profit: revenue - costs };
        }),
        currency,
        currency_breakdown: ctx.rows("profit-currencies"),
      });
    });
  },
};
