// The support desk: incidents, change requests and war rooms. The plain
// company has none (the billing checks count its unbilled tickets); the
// support desk company of demo-variants.mjs adds `supportDeskDemo`: 130
// incidents over two pages of 100, of every status and priority, with SLA
// dues met, breached, overdue, running and missing, one created with a
// UTC offset, a title that starts like a spreadsheet formula and one that
// looks like markup; client tiers with service levels (one 24/7, one on
// named days, one without a configuration); and three war rooms, one open.
//
// In that company the lists need a view right on one of `support.incidents`,
// `support.change_requests` or `support.tickets` (the owner holds every
// right), else 403, and creating or changing a ticket needs edit on one of
// them. The plain company leaves its empty lists open, since the billing and
// task-time screens of every account read them.
import { isoDateAfter } from "../records.mjs";
import { refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const SUPPORT_RIGHTS = ["support.incidents", "support.change_requests", "support.tickets"];

/** @param {Row | undefined} employee @param {(value: string) => boolean} level */
function holds(employee, level) {
  if (!employee) return false;
  if (Number(employee.access_level) === 1) return true;
  const map = employee.effective_permissions ?? employee.custom_permissions ?? {};
  return Object.entries(map).some(([key, value]) => SUPPORT_RIGHTS.some((r) => key.startsWith(`${r}.`)) && level(String(value)));
}
const mayView = (/** @type {Row | undefined} */ e) => holds(e, (v) => v === "view" || v === "edit");
const mayEdit = (/** @type {Row | undefined} */ e) => holds(e, (v) => v === "edit");

const STATUSES = ["new", "open", "in_progress", "pending_customer", "pending_vendor", "pending_internal", "on_hold", "escalated", "resolved", "closed", "reopened", "cancelled"];
const PRIORITIES = ["p1", "p2", "p3", "p4"];
const CLOSED = new Set(["resolved", "closed", "cancelled"]);
const TOPICS = ["Checkout page times out", "Label printer offline", "VPN drops every hour", "Stock sync delayed", "Password reset mail missing", "Report export empty", "Slow search results", "Card terminal declines", "Menu images broken", "Booking calendar shifts a day"];
const CLIENTS = [
  { client_id: "client-harbor", client_name: "Harbor Foods", project_id: null },
  { client_id: "client-northwind", client_name: "Northwind Bakery", project_id: null },
  { client_id: null, client_name: "", project_id: null },
];
const PEOPLE = [
  { assigned_to_id: "emp-manager", assigned_to_name: "Georgi Ivanov", assigned_team_id: "team-product" },
  { assigned_to_id: "emp-owner", assigned_to_name: "Elena Marinova", assigned_team_id: "team-exec" },
  { assigned_to_id: null, assigned_to_name: "", assigned_team_id: null },
];

/** @param {Date} now @param {number} minutes */
const at = (now, minutes) => new Date(now.getTime() + minutes * 60000).toISOString();

/** @param {Date} now @returns {Row[]} */
function incidents(now) {
  /** @type {Row[]} */
  const rows = [];
  for (let i = 0; i < 130; i += 1) {
    const status = STATUSES[i % STATUSES.length];
    const priority = PRIORITIES[(i + Math.floor(i / 12)) % PRIORITIES.length];
    const closed = CLOSED.has(status);
    const created = at(now, -(i * 97 + 30));
    // Response dues walk from 1 day late to 2 days ahead; every 11th has none.
    const due = i % 11 === 5 ? null : at(now, (i % 9) * 360 - 1440 + (i % 4) * 17);
    rows.push({
      _id: `inc-${String(i + 1).padStart(3, "0")}`,
      incident_number: `INC-${String(1001 + i)}`,
      title: `${TOPICS[i % TOPICS.length]} #${i + 1}`,
      description: i % 5 === 0 ? "" : `Reported by the shop floor: ${TOPICS[(i + 3) % TOPICS.length].toLowerCase()} since the morning update, with screenshots attached.`,
      status,
      priority,
      impact: ["critical", "high", "medium", "low"][i % 4],
      urgency: ["high", "medium", "low", "critical"][i % 4],
      category: "software",
      reporter_source: ["portal", "email", "phone", "internal", "monitoring"][i % 5],
      ...CLIENTS[i % CLIENTS.length],
      ...PEOPLE[i % PEOPLE.length],
      sla_response_due: due,
      sla_resolution_due: due ? at(now, (i % 7) * 600 - 600) : null,
      sla_response_breached: i % 13 === 3,
      sla_resolution_breached: i % 17 === 4,
      first_response_at: closed ? at(now, -(i * 97)) : null,
      resolved_at: closed ? at(now, -(i % 3) * 45 - 5) : null,
      created_at: created,
      updated_at: created,
      escalation_level: status === "escalated" ? 1 : 0,
      is_billable: true,
      billing_status: "unbilled",
    });
  }
  // Outside input the screens must keep inert: a formula-looking title and markup.
  rows[0].title = "=HYPERLINK(\"http://example.invalid\",\"Open\")";
  rows[1].title = "<b>Printer</b> on fire";
  // A creation time written with an offset, on the previous UTC day.
  rows[2].created_at = `${isoDateAfter(now, -1)}T23:30:00-02:00`;
  return rows;
}

/** @param {Date} now */
export function supportDeskDemo(now) {
  const tiers = [
    {
      _id: "tier-gold", name: "Gold", description: "Retail partners", color: "#C9A765", order: 1,
      sla_configuration: {
        priorities: { p1: { response_minutes: 15, resolution_hours: 4 }, p2: { response_minutes: 90, resolution_hours: 36 }, p3: { response_minutes: 240, resolution_hours: 48 }, p4: { response_minutes: 480, resolution_hours: 120 } },
        support_24x7: false, support_start: "08:00", support_end: "20:00", support_days: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat"],
      },
    },
    { _id: "tier-silver", name: "Silver", order: 2 },
    {
      _id: "tier-platinum", name: "Platinum", description: "Around the clock", color: "#8B6FAE", order: 0,
      sla_configuration: { priorities: { p1: { response_minutes: 5, resolution_hours: 1 }, p2: { response_minutes: 15, resolution_hours: 4 } }, support_24x7: true },
    },
  ];
  const room = (/** @type {number} */ n, /** @type {string} */ status, /** @type {Row} */ subject) => ({
    _id: `room-${n}`, room_number: `WR-${100 + n}`, title: `Bridge for ${subject.incident_number}`, status,
    subject_type: "incident", subject_id: subject._id, subject_number: subject.incident_number, subject_title: subject.title,
    created_at: subject.created_at, participants: [],
  });
  const list = incidents(now);
  return {

    incidents: list,
    "client-tiers": tiers,
    "support-desk": [{ _id: "rights", enforced: true }],
    "war-rooms": [room(1, "open", list[7]), room(2, "closed", list[9]), room(3, "closed", list[21])],
  };
}

/** @type {import("../area.mjs").Area} */
export const supportArea = {
  routes(router, ctx) {
    const enforced = () => ctx.rows("support-desk").some((r) => r.enforced === true);
    /** @param {(e: Row | undefined) => boolean} may @param {string} message */
    const guard = (may, message) => (/** @type {import("express").Request} */ req, /** @type {import("express").Response} */ res, /** @type {() => void} */ next) =>
      !enforced() || may(ctx.me(req)) ? next() : refuse(res, 403, message);
    for (const base of ["/incidents", "/change-requests", "/war-rooms"]) {
      router.get([base, `${base}/:id`], guard(mayView, "You may not view the support desk"));
    }
    for (const base of ["/incidents", "/change-requests"]) {
      router.post([base, `${base}/:id/comments`], guard(mayEdit, "You may not change support records"));
      router.patch(`${base}/:id`, guard(mayEdit, "You may not change support records"));
    }
    router.post("/war-rooms", guard(mayEdit, "You may not open a war room"));
  },
};
