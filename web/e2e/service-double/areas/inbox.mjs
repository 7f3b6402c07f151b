// The inbox: notifications for the owner (four, one read), the manager and
// the team member, each employee reading, marking and deleting only their own
// (`recipient_id`); the unread chat count (none).
import { ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Row} row */
const idOf = (row) => String(row._id ?? row.id ?? "");

/** @type {import("../area.mjs").Area} */
export const inboxArea = {
  demo(now) {
    return { notifications: demoNotifications(now) };
  },

  routes(router, ctx) {
    /** @param {import("express").Request} req */
    const mine = (req) => ctx.rows("notifications").filter((n) => n.recipient_id === ctx.employeeOf(req));
    const newestFirst = (/** @type {Row[]} */ list) => [...list].sort((a, b) => String(b.created_at).localeCompare(String(a.created_at)));

    router.get("/notifications", (req, res) => ok(res, page(newestFirst(mine(req)), /** @type {Record<string, unknown>} */ (req.query))));
    router.get("/notifications/unread-count", (req, res) => ok(res, { count: mine(req).filter((n) => !n.is_read).length }));
    router.post("/notifications/mark-all-read", (req, res) => {
      for (const n of mine(req)) n.is_read = true;
      return ok(res, { updated: true });
    });
    router.patch("/notifications/:id/read", (req, res) => {
      const found = mine(req).find((n) => idOf(n) === req.params.id);
      if (!found) return refuse(res, 404, "Notification not found");
      found.is_read = true;
      return ok(res, found);
    });
    router.delete("/notifications/:id", (req, res) => {
      const list = ctx.rows("notifications");
      const at = list.findIndex((n) => idOf(n) === req.params.id && n.recipient_id === ctx.employeeOf(req));
      if (at < 0) return refuse(res, 404, "Notification not found");
      list.splice(at, 1);
      return res.status(204).end();
    });
    router.get("/chat/unread-count", (_req, res) => ok(res, { count: 0 }));
  },
};

/** @param {Date} now @returns {Row[]} */
function demoNotifications(now) {
  const ago = (/** @type {number} */ minutes) => new Date(now.getTime() - minutes * 60_000).toISOString();
  /** @param {string} id @param {string} recipient @param {Row} fields */
  const note = (id, recipient, fields) => ({ _id: id, recipient_id: recipient, is_read: false, ...fields });
  return [
    note("notif-1", "emp-owner", { type: "employee", action: "invited", entity_type: "employee", entity_id: "emp-newcomer", title: "Ivo Stoyanov joined", message: "Ivo accepted the invitation and waits for a team and role.", created_at: ago(12) }),
    note("notif-2", "emp-owner", { type: "task", action: "overdue", entity_type: "task", entity_id: "task-basket", title: "Task overdue", message: "Basket page review passed its due date.", created_at: ago(95) }),
    note("notif-3", "emp-owner", { type: "project", action: "created", entity_type: "project", entity_id: "proj-brand", title: "Project created", message: "Larkspur brand refresh was created by Georgi Ivanov.", created_at: ago(60 * 26) }),
    note("notif-4", "emp-owner", { type: "payroll", action: "paid", entity_type: "payroll_run", title: "Payroll paid", message: "The payroll run for last month was paid.", created_at: ago(60 * 24 * 4), is_read: true }),
    note("notif-5", "emp-manager", { type: "approval_request", entity_type: "time_entry", title: "Time correction to review", message: "Ana Petrova asks to correct yesterday's hours.", created_at: ago(30) }),
    note("notif-6", "emp-member", { type: "task", action: "assigned", entity_type: "task", entity_id: "task-checkout", title: "Task assigned", message: "Design the checkout flow was assigned to you.", created_at: ago(45) }),
  ];
}
