// Change requests at the support desk: creating one (numbered, always a
// draft), changing it (a status only along the moves the service allows,
// each move logged in its activity), and its notes. The rights are checked
// by the support area before these run. The service's refusals modelled
// here: a title under three characters, a create that names a status, a
// move the lifecycle does not allow (409 INVALID_STATUS_TRANSITION), an AI
// implementer on a change an AI may not work (422 AI_ASSIGNEE_CANNOT_OPEN),
// a blank note.
//
// `changeDeskDemo` adds, to the support desk company, a change in every
// status: a draft missing its rollback plan and one ready to submit, one
// awaiting a client's approval, one approved, one rejected, one scheduled,
// one under way, one completed this week, one failed and one cancelled.
import { idText, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

export const CHANGE_TRANSITIONS = {
  draft: ["pending_approval", "cancelled"],
  pending_approval: ["approved", "rejected"],
  approved: ["scheduled", "cancelled"],
  rejected: ["draft"],
  scheduled: ["in_progress", "cancelled"],
  in_progress: ["completed", "failed", "cancelled"],
  completed: [],
  failed: ["in_progress", "cancelled"],
  cancelled: [],
};

const ACTIONS = { pending_approval: "submitted", approved: "approved", rejected: "rejected", scheduled: "scheduled", in_progress: "started", completed: "completed", failed: "failed", cancelled: "cancelled", draft: "reopened" };

/** @param {Date} now @param {number} minutes */
const after = (now, minutes) => new Date(now.getTime() + minutes * 60000).toISOString();
const day = (/** @type {Date} */ now, /** @type {number} */ days) => after(now, days * 1440).slice(0, 10);

const PLANS = {
  business_impact: "Checkout is read-only for the window.",
  risk_mitigation: "Run in the quiet hours; keep the old keys for a day.",
  implementation_plan: "1. Issue new keys\n2. Roll them out\n3. Revoke the old ones",
  rollback_plan: "Restore the old keys from the vault.",
  test_plan: "Sign in and pay with a test card.",
};

/** @param {Date} now */
export function changeDeskDemo(now) {
  let n = 0;
  /** @param {string} status @param {Row} extra @returns {Row} */
  const change = (status, extra = {}) => {
    n += 1;
    const created = after(now, -(n * 700 + 60));
    return {
      _id: `chg-${String(n).padStart(2, "0")}`,
      change_number: `CHG-${2000 + n}`,
      title: `Change ${n}`,
      description: "Rotate the payment gateway's signing keys before they expire at the end of the month, with a short read-only window.",
      justification: "Keys expire soon",
      type: "normal",
      category: "security",
      risk_level: "medium",
      status,
      ...PLANS,
      planned_start_date: day(now, 2),
      planned_end_date: day(now, 3),
      estimated_duration_minutes: 240,
      requested_by: "emp-manager",
      requested_by_name: "Georgi Ivanov",
      implementer_id: "emp-manager",
      implementer_name: "Georgi Ivanov",
      assigned_team_id: "team-product",
      assigned_team_name: "Product",
      client_id: "client-harbor",
      client_name: "Harbor Foods",
      affected_services: ["payments"],
      tags: [],
      created_by: "emp-manager",
      created_at: created,
      updated_at: created,
      comments: [],
      activity_log: [{ id: `log-${n}`, action: "created", actor_name: "Georgi Ivanov", description: "Change request created", timestamp: created }],
      ...extra,
    };
  };
  return {
    "change-requests": [
      change("draft", { title: "Move backups to the new bucket", rollback_plan: "", type: "standard", client_id: null, client_name: "" }),
      change("draft", { title: "Rotate payment keys", type: "emergency", risk_level: "high" }),
      change("pending_approval", { title: "Upgrade the order database", approval: { status: "pending" } }),
      change("approved", { title: "Add a CDN in front of images", approval: { status: "approved", approver_name: "Mira Kovac", approver_role: "Client", decision_at: after(now, -300), comments: "Go ahead <b>tonight</b>" } }),
      change("rejected", { title: "Switch the mail provider", approval: { status: "rejected", approver_name: "Mira Kovac", decision_at: after(now, -900), comments: "Not this quarter" } }),
      change("scheduled", { title: "Patch the point-of-sale tablets", type: "standard", risk_level: "low" }),
      change("in_progress", { title: "Replace the label printers", actual_start_date: after(now, -95), linked_incident_id: "inc-014", linked_incident_number: "INC-1014" }),
      change("completed", { title: "Renew the TLS certificates", actual_start_date: after(now, -3000), actual_end_date: after(now, -2880), successful: true, completion_code: "successful", billable_hours: 2, implementation_notes: "Renewed and checked." }),
      change("failed", { title: "Migrate the stock sync", actual_start_date: after(now, -600), actual_end_date: after(now, -500), successful: false, completion_code: "rolled_back", failure_reason: "The vendor API timed out." }),
      change("cancelled", { title: "Retire the old kiosk", type: "standard" }),
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const supportChangesArea = {
  routes(router, ctx) {
    const nowIso = () => new Date(ctx.clock.now()).toISOString();
    /** @param {Row} row @param {import("express").Request} req @param {string} action @param {string} description */
    const log = (row, req, action, description) => {
      const me = ctx.me(req);
      const entry = { id: newId("act"), action, actor_name: me?.name ?? "System", ...(me?.kind === "ai" ? { actor_kind: "ai" } : {}), description, timestamp: nowIso() };
      row.activity_log = [...(Array.isArray(row.activity_log) ? row.activity_log : []), entry];
    };
    /** @param {Row} merged @param {unknown} implementerId */
    const refusedImplementer = (merged, implementerId) => {
      const person = implementerId ? ctx.rows("employees").find((e) => rowId(e) === idText(implementerId)) : undefined;
      if (person?.kind !== "ai") return false;
      const project = ctx.rows("projects").find((p) => rowId(p) === idText(merged.project_id));
      return Boolean(merged.client_id) || !project || project.project_type !== "internal" || Boolean(project.client_id) || project.ai_allowed === false;
    };
    const find = (/** @type {string} */ id) => ctx.rows("change-requests").find((r) => rowId(r) === id);

    router.post("/change-requests", (req, res) => {
      const body = req.body ?? {};
      if (typeof body.title !== "string" || body.title.length < 3) return refuse(res, 400, "title must be at least 3 characters");
      if ("status" in body) return refuse(res, 400, "A new change request takes no status");
      if (refusedImplementer(body, body.implementer_id)) return refuse(res, 422, "An AI employee cannot open this change", "AI_ASSIGNEE_CANNOT_OPEN");
      const list = ctx.rows("change-requests");
      const numbers = list.map((r) => Number(String(r.change_number ?? "").replace(/\D/g, ""))).filter(Number.isFinite);
      const now = nowIso();
      const row = {
        comments: [],
        ...body,
        _id: newId("chg"),
        change_number: `CHG-${Math.max(2000, ...numbers) + 1}`,
        status: "draft",
        requested_by: body.requested_by_id ?? ctx.employeeOf(req),
        created_by: ctx.employeeOf(req),
        created_at: now,
        updated_at: now,
        activity_log: [],
      };
      log(row, req, "created", `Change request "${row.title}" created`);
      list.push(row);
      return ok(res, row, 201);
    });

    router.patch("/change-requests/:id", (req, res) => {
      const row = find(req.params.id);
      if (!row) return refuse(res, 404, "Change request not found");
      const body = req.body ?? {};
      const from = String(row.status ?? "draft");
      if (body.status !== undefined && body.status !== from) {
        const allowed = /** @type {Record<string, string[]>} */ (CHANGE_TRANSITIONS)[from] ?? [];
        if (!allowed.includes(body.status)) return refuse(res, 409, `A change request cannot move from ${from} to ${body.status}`, "INVALID_STATUS_TRANSITION");
      }
      if ("implementer_id" in body && refusedImplementer({ ...row, ...body }, body.implementer_id)) return refuse(res, 422, "An AI employee cannot open this change", "AI_ASSIGNEE_CANNOT_OPEN");
      const before = { implementer: idText(row.implementer_id), type: row.type, risk: row.risk_level };
      Object.assign(row, body, { updated_at: nowIso() });
      if (body.status !== undefined && body.status !== from) log(row, req, /** @type {Record<string, string>} */ (ACTIONS)[body.status] ?? "updated", `Status changed from ${from} to ${body.status}`);
      if ("implementer_id" in body && idText(body.implementer_id) !== before.implementer) log(row, req, "assigned", body.implementer_name ? `Assigned to ${body.implementer_name}` : "Unassigned");
      if ("type" in body && body.type !== before.type) log(row, req, "type_changed", `Type changed to ${body.type}`);
      if ("risk_level" in body && body.risk_level !== before.risk) log(row, req, "risk_changed", `Risk changed to ${body.risk_level}`);
      return ok(res, row);
    });

    router.post("/change-requests/:id/comments", (req, res) => {
      const row = find(req.params.id);
      if (!row) return refuse(res, 404, "Change request not found");
      const body = req.body ?? {};
      if (typeof body.body !== "string" || body.body.trim() === "") return refuse(res, 400, "A note needs a body");
      if (body.visibility !== "internal" && body.visibility !== "client") return refuse(res, 400, "visibility must be internal or client");
      const note = { comment_id: newId("note"), type: body.visibility, source: "staff", author_name: ctx.me(req)?.name ?? "", created_at: nowIso(), body: body.body };
      row.comments = [...(Array.isArray(row.comments) ? row.comments : []), note];
      log(row, req, "comment_added", body.visibility === "client" ? "Added a client-visible note" : "Added an internal note");
      row.updated_at = nowIso();
      return ok(res, note, 201);
    });
  },
};
