// One client's support as its client page reads it. The plain company has
// none; the client support company of demo-variants.mjs adds
// `clientSupportDemo`: March and February 2026 of Harbor Foods (Gold, three
// incidents a month included, the overage and change rates under the tier
// editor's names): five billable incidents in March (two over the quota,
// one still open), one cancelled and one not billable; a normal and an
// emergency change priced by the hour and a rejected one; in February an
// incident and a change written off. The company's support prices
// (incidents 80, changes a flat 300) and Northwind Bakery without a tier,
// with its own hourly change price and one incident.
//
// Saving a client's change-freeze periods (PATCH /clients/:id with
// `change_freeze_windows`) needs the edit right on managing clients; the
// service refuses a period without a name or with a start after its end
// (400) and gives each stored period an id; the clients area stores it.
import { idText, newId, rowId } from "../records.mjs";
import { refuse } from "../replies.mjs";
import { mayEditClients } from "./clients.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const DAY = /^\d{4}-\d{2}-\d{2}$/;

/** @param {Date} _now @param {Record<string, Row[]>} collections */
export function clientSupportDemo(_now, collections) {
  const harbor = { client_id: "client-harbor", client_name: "Harbor Foods" };
  const northwind = { client_id: "client-northwind", client_name: "Northwind Bakery" };
  /** @param {string} n @param {string} title @param {string} at @param {Row} [extra] */
  const incident = (n, title, at, extra = {}) => ({
    _id: `inc-cs-${n}`, incident_number: `INC-${n}`, title, status: "resolved", priority: "p3", ...harbor,
    created_at: `${at}T09:00:00.000Z`, billing_status: "unbilled", ...extra,
  });
  /** @param {string} n @param {string} title @param {string} end @param {Row} [extra] */
  const change = (n, title, end, extra = {}) => ({
    _id: `chg-cs-${n}`, change_number: `CHG-${n}`, title, status: "completed", type: "normal", ...harbor,
    created_at: `${end}T08:00:00.000Z`, actual_end_date: `${end}T16:00:00.000Z`, billing_status: "unbilled", ...extra,
  });
  const settings = collections["company-settings"] ?? [];
  return {
    "company-settings": settings.map((row, i) => (i === 0 ? { ...row, support_pricing_incident_price: 80, support_pricing_change_price: 300, support_pricing_change_mode: "flat" } : row)),
    "client-tiers": (collections["client-tiers"] ?? []).map((tier) =>
      rowId(tier) === "tier-gold"
        ? {
            ...tier,
            billing_configuration: { currency: "EUR", incidents_included_monthly: 3, incident_overage_rate: 120, change_rate_per_hour: 100, emergency_premium_multiplier: 1.5 },
            sla_configuration: { ...tier.sla_configuration, support_days: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat"], uptime_percentage: 99.9 },
          }
        : tier,
    ),
    clients: (collections.clients ?? []).map((client) =>
      rowId(client) === "client-northwind" ? { ...client, support_pricing_change_mode: "per_hour", support_pricing_change_price: 60 } : client,
    ),
    incidents: [
      incident("3107", "Checkout page times out", "2026-03-16", { priority: "p1", status: "open" }),
      incident("3106", "Loyalty points missing", "2026-03-12", { priority: "p2" }),
      incident("3105", "Label printer offline", "2026-03-09"),
      incident("3104", "Price tags misprinted", "2026-03-05", { priority: "p4" }),
      incident("3103", "Stock sync delayed", "2026-03-02"),
      incident("3102", "Raised by mistake", "2026-03-03", { status: "cancelled" }),
      incident("3101", "Training question", "2026-03-04", { billing_status: "not_billable" }),
      incident("3002", "Card terminal declines", "2026-02-20", { billing_status: "written_off" }),
      { _id: "inc-cs-nw", incident_number: "INC-3201", title: "Oven sensor alerts", status: "resolved", priority: "p3", ...northwind, created_at: "2026-03-10T09:00:00.000Z", billing_status: "unbilled" },
    ],
    "change-requests": [
      change("410", "Add a gift card payment", "2026-03-11", { billable_hours: 2.5 }),
      change("411", "Hotfix for the card terminal", "2026-03-14", { billable_hours: 2, type: "emergency" }),
      change("412", "Rebuild the shop front", "2026-03-06", { status: "rejected", billable_hours: 8 }),
      change("413", "Menu page redesign", "2026-03-17", { status: "scheduled", billable_hours: 0, actual_end_date: null }),
      change("400", "Migrate the booking database", "2026-02-18", { billable_hours: 1, billing_status: "written_off" }),
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const clientSupportArea = {
  routes(router, ctx) {
    router.patch("/clients/:id", (req, res, next) => {
      const body = req.body ?? {};
      if (!("change_freeze_windows" in body)) return next();
      if (!mayEditClients(ctx.me(req))) return refuse(res, 403, "You may not change clients", "FORBIDDEN");
      const client = ctx.rows("clients").find((c) => rowId(c) === req.params.id);
      if (!client) return refuse(res, 404, "Not found");
      const list = body.change_freeze_windows;
      if (!Array.isArray(list)) return refuse(res, 400, "change_freeze_windows must be a list");
      for (const period of list) {
        const { name, start_date: start, end_date: end } = period ?? {};
        if (!(typeof name === "string" && name.trim() !== "")) return refuse(res, 400, "Every freeze period needs a name");
        if (!(DAY.test(String(start)) && DAY.test(String(end)) && start <= end)) return refuse(res, 400, "A freeze period runs from its start to a later or the same day");
      }
      const stamp = new Date(ctx.clock.now()).toISOString();
      body.change_freeze_windows = list.map((period) => ({
        ...period,
        is_recurring: period.is_recurring === true,
        reason: typeof period.reason === "string" ? period.reason : "",
        id: newId("freeze"),
        client_id: idText(client._id),
        created_by: ctx.employeeOf(req) ?? "",
        created_at: stamp,
      }));
      return next();
    });
  },
};
