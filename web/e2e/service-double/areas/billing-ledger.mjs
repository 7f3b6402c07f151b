// Billing's support work: the tickets the support billing tab prices and the
// support invoice generator bills. The plain company has none; the billing
// ledger company of demo-variants.mjs adds `billingLedgerDemo`: the Gold
// tier with a billing configuration (incidents at 120, changes at 100 an
// hour, emergencies at the default multiplier), company support prices
// (incidents 80, changes a flat 300) for clients without one, Northwind
// Bakery with its own incident price of 0, and this year's incidents and
// changes of Harbor Foods (Gold), Northwind Bakery and the archived Old
// Mill Crafts: priced, included (no hours, no rate), written off, one
// billed at the price its invoice line gave it, one cancelled.
//
// The service refuses an invoice for an archived client (409
// CLIENT_ARCHIVED); any other invoice goes on to the invoice areas.
import { idText, isoDateAfter, rowId } from "../records.mjs";
import { refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** A day this year, `offset` days from today, kept inside the year. @param {Date} now @param {number} offset */
function thisYear(now, offset) {
  const day = isoDateAfter(now, offset);
  return day.startsWith(String(now.getUTCFullYear())) ? day : isoDateAfter(now, 0);
}

/**
 * @param {Date} now
 * @param {import("../area.mjs").DemoState["collections"]} collections
 */
export function billingLedgerDemo(now, collections) {
  const at = (/** @type {number} */ offset) => `${thisYear(now, offset)}T10:00:00.000Z`;
  const harbor = { client_id: "client-harbor", client_name: "Harbor Foods" };
  const northwind = { client_id: "client-northwind", client_name: "Northwind Bakery" };
  const oldmill = { client_id: "client-oldmill", client_name: "Old Mill Crafts" };
  const incident = (/** @type {string} */ n, /** @type {string} */ title, /** @type {Row} */ client, /** @type {Row} */ extra = {}) => ({
    _id: `inc-led-${n}`, incident_number: `INC-${n}`, title, status: "resolved", priority: "p3", ...client,
    resolved_at: at(-3), created_at: at(-5), updated_at: at(-3), billing_status: "unbilled", ...extra,
  });
  const change = (/** @type {string} */ n, /** @type {string} */ title, /** @type {Row} */ client, /** @type {Row} */ extra = {}) => ({
    _id: `chg-led-${n}`, change_number: `CHG-${n}`, title, status: "completed", type: "normal", ...client,
    actual_end_date: at(-2), created_at: at(-8), updated_at: at(-2), billing_status: "unbilled", ...extra,
  });
  const settings = /** @type {Row[]} */ (collections["company-settings"] ?? []);
  const tiers = /** @type {Row[]} */ (collections["client-tiers"] ?? []);
  const clients = /** @type {Row[]} */ (collections.clients ?? []);
  return {
    "company-settings": settings.map((row, i) => (i === 0 ? { ...row, support_pricing_incident_price: 80, support_pricing_change_price: 300, support_pricing_change_mode: "flat" } : row)),
    "client-tiers": tiers.map((tier) =>
      rowId(tier) === "tier-gold" ? { ...tier, billing_configuration: { incident_overage_rate: 120, change_request_rate: 100, currency: "EUR" } } : tier,
    ),
    clients: clients.map((client) => (rowId(client) === "client-northwind" ? { ...client, support_pricing_incident_price: 0 } : client)),
    incidents: [
      incident("2001", "Checkout page times out", harbor),
      incident("2002", "Label printer offline", harbor),
      incident("2003", "Loyalty points missing", harbor, { billing_status: "written_off" }),
      incident("2004", "Cancelled by the client", harbor, { status: "cancelled" }),
      incident("2005", "Oven sensor alerts", northwind),
      incident("2006", "Stock sheet import fails", oldmill),
    ],
    "change-requests": [
      change("301", "Add a gift card payment", harbor, { billable_hours: 2.5 }),
      change("302", "Hotfix for the card terminal", harbor, { billable_hours: 2, type: "emergency" }),
      change("303", "Menu page redesign", harbor, { billable_hours: 0 }),
      change("300", "Migrate the booking database", harbor, { billable_hours: 3, billing_status: "billed", invoice_id: "inv-led-billed", invoice_number: "INV-5110" }),
      change("304", "Workshop calendar export", oldmill, { billable_hours: 1 }),
    ],
    "client-invoices": [
      ...(collections["client-invoices"] ?? []),
      {
        _id: "inv-led-billed", invoice_number: "INV-5110", ...harbor, status: "sent", currency: "EUR", tax_rate: 20, tax_label: "VAT",
        issue_date: thisYear(now, -20), due_date: thisYear(now, 10), subtotal: 400, tax_amount: 80, amount: 480, total_amount: 480, paid_amount: 0, amount_paid: 0,
        line_items: [{ description: "CHG-300: Migrate the booking database", quantity: 1, unit: "fixed", unit_price: 400, total_price: 400, project_id: null, source_item_id: "chg-led-300", source_item_type: "change_request" }],
        source_items: [{ item_type: "change_request", item_id: "chg-led-300", amount: 400 }], project_ids: [],
      },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const billingLedgerArea = {
  routes(router, ctx) {
    router.post("/client-invoices", (req, res, next) => {
      const clientId = idText(/** @type {Row} */ (req.body ?? {}).client_id);
      const client = ctx.rows("clients").find((c) => rowId(c) === clientId);
      if (client?.is_archived === true) return refuse(res, 409, `${client.name} is archived and cannot be invoiced`, "CLIENT_ARCHIVED");
      return next();
    });
  },
};
