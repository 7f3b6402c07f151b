// The statuses of projects, tasks, milestones and subtasks: the system ones
// the service defines (fixed names, never changed or removed) and a few a
// company added. Project statuses are production or proposal ones; the
// proposal flow is the service's own and as locked as the system statuses.
// A new status needs a name and takes the place after the last one (of its
// category, for project statuses); a write to a system status is refused.
import { newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

const KINDS = ["project-statuses", "task-statuses", "milestone-statuses", "subtask-statuses"];
const CLOSED_CATEGORIES = new Set(["completed", "cancelled"]);
const STAMP = "2025-01-01T00:00:00Z";

/**
 * @param {string} id @param {string} name @param {string} color @param {number} order
 * @param {Record<string, unknown>} [extra]
 */
const status = (id, name, color, order, extra = {}) => ({
  _id: id, name, color, order, is_system: true, is_default: order === 0, tenant_id: "tenant-larkspur", created_at: STAMP, updated_at: STAMP, ...extra,
});
/** @param {string} id @param {string} name @param {string} color @param {number} order @param {Record<string, unknown>} [extra] */
const custom = (id, name, color, order, extra = {}) => status(id, name, color, order, { is_system: false, is_default: false, ...extra });

const PROPOSAL_FLOW = [
  ["pp-1", "Proposal Submitted", "#6F8FB0", false],
  ["pp-2", "Under Review", "#6F8FB0", false],
  ["pp-3", "Structure Proposed", "#8B6FAE", true],
  ["pp-8", "Structure Approved", "#5AA29A", false],
  ["pp-4", "Budget Proposed", "#C9A765", true],
  ["pp-5", "Client Approved", "#6B9A6E", false],
  ["pp-6", "Client Rejected", "#B56B5B", false],
  ["pp-7", "Revisions Requested", "#C9A765", false],
];

/** @type {import("../area.mjs").Area} */
export const statusesArea = {
  demo() {
    return {
      "project-statuses": [
        status("ps-open", "Not Started", "#8A8A82", 0, { category: "production" }),
        status("ps-doing", "In Progress", "#6F8FB0", 1, { category: "production" }),
        custom("ps-feedback", "Client Feedback", "#C77A91", 2, { category: "production" }),
        status("ps-hold", "On Hold", "#C9A765", 3, { category: "production" }),
        status("ps-done", "Completed", "#6B9A6E", 4, { category: "production", is_closed: true }),
        status("ps-cancelled", "Cancelled", "#8A8A82", 5, { category: "production", is_closed: true }),
        ...PROPOSAL_FLOW.map(([id, name, color, clientActs], order) =>
          status(String(id), String(name), String(color), 100 + order, { category: "proposal", requires_client_action: clientActs, is_default: order === 0, is_closed: name === "Client Rejected" }),
        ),
      ],
      "task-statuses": [
        status("ts-open", "Not Started", "#8A8A82", 0, { category: "not_started" }),
        status("ts-doing", "In Progress", "#6F8FB0", 1, { category: "in_progress" }),
        custom("ts-review", "Review", "#C9A765", 2, { category: "in_progress" }),
        status("ts-done", "Completed", "#6B9A6E", 3, { category: "completed", is_closed: true }),
      ],
      "milestone-statuses": [
        status("mst-open", "Not Started", "#8A8A82", 0, { category: "not_started" }),
        status("mst-doing", "In Progress", "#6F8FB0", 1, { category: "in_progress" }),
        custom("mst-risk", "At Risk", "#B56B5B", 2, { category: "in_progress" }),
        status("mst-done", "Completed", "#6B9A6E", 3, { category: "completed", is_closed: true }),
      ],
      "subtask-statuses": [
        status("ss-open", "Not Started", "#8A8A82", 0, { category: "not_started" }),
        status("ss-doing", "In Progress", "#6F8FB0", 1, { category: "in_progress" }),
        status("ss-done", "Completed", "#6B9A6E", 2, { category: "completed", is_closed: true }),
      ],
    };
  },

  routes(router, ctx) {
    for (const kind of KINDS) {
      const find = (/** @type {string} */ id) => ctx.rows(kind).find((s) => rowId(s) === id);
      router.post(`/${kind}`, (req, res) => {
        const name = typeof req.body?.name === "string" ? req.body.name.trim() : "";
        if (!name) return refuse(res, 400, "name is required");
        const rows = ctx.rows(kind);
        const now = new Date(ctx.clock.now()).toISOString();
        const category = req.body?.category ?? (kind === "project-statuses" ? "production" : "in_progress");
        const row = {
          ...req.body,
          _id: newId(kind),
          name,
          category,
          // Project statuses are placed after the last of their own category.
          order: rows.filter((s) => kind !== "project-statuses" || s.category === category).reduce((max, s) => Math.max(max, Number(s.order) || 0), -1) + 1,
          is_system: false,
          is_default: false,
          is_closed: CLOSED_CATEGORIES.has(category),
          tenant_id: ctx.state().tenantId,
          created_at: now,
          updated_at: now,
        };
        rows.push(row);
        return ok(res, row, 201);
      });
      router.patch(`/${kind}/:id`, (req, res, next) => {
        const row = find(req.params.id);
        if (row?.is_system) return refuse(res, 403, "System statuses cannot be changed", "SYSTEM_STATUS_LOCKED");
        if (req.body && "name" in req.body && !(typeof req.body.name === "string" && req.body.name.trim())) return refuse(res, 400, "name is required");
        return next();
      });
      router.delete(`/${kind}/:id`, (req, res, next) => {
        if (find(req.params.id)?.is_system) return refuse(res, 403, "System statuses cannot be deleted", "SYSTEM_STATUS_LOCKED");
        return next();
      });
    }
  },
};
