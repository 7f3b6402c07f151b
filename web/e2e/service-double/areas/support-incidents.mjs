// One incident's working life at the support desk: creating it (numbered,
// with its SLA dues and a first activity entry), changing it (each lifecycle
// move logged in its activity), its notes, and the war room opened for it.
// The rights are checked by the support area before these run. The service's
// refusals modelled here: an AI assignee on a record an AI may not work
// (422 AI_ASSIGNEE_CANNOT_OPEN), a reporter e-mail that is not an address,
// closing an incident that is not resolved, a blank note.
//
// `incidentDetailDemo` adds, to the support desk company, an internal
// incident with a description in lines (one of them markup), notes of both
// kinds (one from the portal), an activity log and linked monitors of its
// project.
import { idText, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const CLIENT_REPORTERS = new Set(["portal", "email", "website_sales", "customer_dashboard"]);
const SLA_MINUTES = { p1: [15, 240], p2: [60, 480], p3: [240, 1440], p4: [480, 4320] };

/** @param {Date} now @param {number} minutes */
const after = (now, minutes) => new Date(now.getTime() + minutes * 60000).toISOString();

/** @param {Row} incident @param {Row[]} projects */
function aiMayWork(incident, projects) {
  if (incident.client_id || !incident.project_id) return false;
  if (incident.reporter_source && CLIENT_REPORTERS.has(incident.reporter_source)) return false;
  const project = projects.find((p) => rowId(p) === idText(incident.project_id));
  return Boolean(project && project.project_type === "internal" && !project.client_id && project.ai_allowed !== false);
}

/** @param {Date} now @param {Record<string, Row[]>} collections */
export function incidentDetailDemo(now, collections) {
  const incident = (collections.incidents ?? []).find((r) => r._id === "inc-014");
  if (incident) {
    Object.assign(incident, {
      title: "Wiki search returns nothing",
      status: "open",
      description: "Since this morning the wiki search is empty.\nSteps: open the wiki, search for \"holiday\".\n<img src=x onerror=alert(1)> is what the log shows.",
      client_id: null,
      client_name: "",
      project_id: "proj-intranet",
      project_name: "Studio intranet",
      reporter_source: "email",
      reporter_name: "Mira Kovac",
      reporter_email: "mira@larkspur.example",
      reporter_phone: "+359 2 555 0101",
      affected_services: ["Wiki", "Search"],
      monitor_keys: ["wiki-up", "drive-up", "no-such-monitor"],
      created_by: "emp-manager",
      comments: [
        { comment_id: "c-2", type: "internal", author_name: "Georgi Ivanov", created_at: after(now, -60), body: "Index job failed at 06:10.\nRestarting it." },
        { comment_id: "c-1", type: "client", source: "portal", author_name: "Mira Kovac", created_at: after(now, -120), body: "Still empty for me <b>now</b>." },
      ],
      activity_log: [
        { id: "a-2", action: "assigned", actor_name: "Elena Marinova", description: "Assigned to Georgi Ivanov", timestamp: after(now, -90) },
        { id: "a-3", action: "responded", actor_name: "Vega", actor_kind: "ai", description: "Checked the index job", timestamp: after(now, -75) },
      ],
    });
  }
  return {
    monitors: [
      ...(collections.monitors ?? []),
      { _id: "mon-wiki", key: "wiki-up", project_id: "proj-intranet", label: "Wiki", target: "https://wiki.larkspur.example", status: "failing", since: after(now, -200), detail: "HTTP 502" },
      { _id: "mon-drive", key: "drive-up", project_id: "proj-intranet", target: "https://drive.larkspur.example", status: "ok" },
      { _id: "mon-other", key: "mail-up", project_id: "proj-intranet", label: "Mail", status: "ok" },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const supportIncidentsArea = {
  routes(router, ctx) {
    const nowIso = () => new Date(ctx.clock.now()).toISOString();
    /** @param {import("express").Request} req */
    const actor = (req) => {
      const me = ctx.me(req);
      return { actor_name: me?.name ?? "System", ...(me?.kind === "ai" ? { actor_kind: "ai" } : {}) };
    };
    /** @param {Row} row @param {import("express").Request} req @param {string} action @param {string} description */
    const log = (row, req, action, description) => {
      row.activity_log = [...(Array.isArray(row.activity_log) ? row.activity_log : []), { id: newId("act"), action, ...actor(req), description, timestamp: nowIso() }];
    };
    /** @param {Row} merged @param {string | null | undefined} assigneeId */
    const refusedAssignee = (merged, assigneeId) => {
      const assignee = assigneeId ? ctx.rows("employees").find((e) => rowId(e) === idText(assigneeId)) : undefined;
      return assignee?.kind === "ai" && !aiMayWork(merged, ctx.rows("projects"));
    };

    router.post("/incidents", (req, res) => {
      const body = req.body ?? {};
      if (typeof body.title !== "string" || body.title.trim().length < 3) return refuse(res, 400, "title must be at least 3 characters");
      if (body.reporter_email && !EMAIL.test(String(body.reporter_email))) return refuse(res, 400, "reporter_email must be an e-mail address");
      if (refusedAssignee(body, body.assigned_to_id)) return refuse(res, 422, "An AI employee cannot open this incident", "AI_ASSIGNEE_CANNOT_OPEN");
      const list = ctx.rows("incidents");
      const now = new Date(ctx.clock.now());
      const numbers = list.map((r) => Number(String(r.incident_number ?? "").replace(/\D/g, ""))).filter(Number.isFinite);
      const priority = /** @type {keyof typeof SLA_MINUTES} */ (typeof body.priority === "string" && Object.hasOwn(SLA_MINUTES, body.priority) ? body.priority : "p3");
      const [response, resolution] = SLA_MINUTES[priority];
      const row = {
        comments: [],
        ...body,
        _id: newId("inc"),
        incident_number: `INC-${Math.max(1000, ...numbers) + 1}`,
        status: "new",
        priority,
        created_by: ctx.employeeOf(req),
        sla_response_due: after(now, response),
        sla_resolution_due: after(now, resolution),
        escalation_level: 0,
        created_at: now.toISOString(),
        updated_at: now.toISOString(),
        activity_log: [],
      };
      log(row, req, "created", `Incident "${row.title}" was created`);
      list.push(row);
      return ok(res, row, 201);
    });

    router.patch("/incidents/:id", (req, res) => {
      const row = ctx.rows("incidents").find((r) => rowId(r) === req.params.id);
      if (!row) return refuse(res, 404, "Incident not found");
      const body = req.body ?? {};
      if ("reporter_email" in body && body.reporter_email && !EMAIL.test(String(body.reporter_email))) return refuse(res, 400, "reporter_email must be an e-mail address");
      if (body.status === "closed" && row.status !== "resolved") return refuse(res, 409, "Only a resolved incident can be closed");
      const merged = { ...row, ...body };
      if ("assigned_to_id" in body && refusedAssignee(merged, body.assigned_to_id)) return refuse(res, 422, "An AI employee cannot open this incident", "AI_ASSIGNEE_CANNOT_OPEN");
      const before = { status: row.status, assignee: idText(row.assigned_to_id) };
      Object.assign(row, body, { updated_at: nowIso() });
      if ("assigned_to_id" in body && idText(body.assigned_to_id) !== before.assignee) log(row, req, "assigned", body.assigned_to_name ? `Assigned to ${body.assigned_to_name}` : "Unassigned");
      if (body.status && body.status !== before.status) {
        if (body.status === "escalated") log(row, req, "escalated", `Escalated to level ${row.escalation_level ?? 1}${body.escalation_reason ? `: ${body.escalation_reason}` : ""}`);
        else if (body.status === "resolved") log(row, req, "resolved", `Resolved (${body.resolution_code ?? "no code"})`);
        else if (body.status === "closed" || body.status === "reopened") log(row, req, body.status, "");
        else log(row, req, "status_changed", `Status changed from ${before.status} to ${body.status}`);
      }
      return ok(res, row);
    });

    router.post("/incidents/:id/comments", (req, res) => {
      const row = ctx.rows("incidents").find((r) => rowId(r) === req.params.id);
      if (!row) return refuse(res, 404, "Incident not found");
      const body = req.body ?? {};
      if (typeof body.body !== "string" || body.body.trim() === "") return refuse(res, 400, "A note needs a body");
      if (body.visibility !== "internal" && body.visibility !== "client") return refuse(res, 400, "visibility must be internal or client");
      const note = { comment_id: newId("note"), type: body.visibility, source: "staff", author_name: ctx.me(req)?.name ?? "", created_at: nowIso(), body: body.body, notify_email: body.notify_email === true };
      row.comments = [...(Array.isArray(row.comments) ? row.comments : []), note];
      log(row, req, "comment_added", body.visibility === "client" ? "Added a client-visible note" : "Added an internal note");
      row.updated_at = nowIso();
      return ok(res, note, 201);
    });

    // A room for an incident or a change: the service numbers it and opens its conversation.
    router.post("/war-rooms", (req, res) => {
      const body = req.body ?? {};
      if (!body.subject_type || !body.subject_id) return refuse(res, 400, "subject_type and subject_id are required");
      const list = ctx.rows("war-rooms");
      const subject = ctx.rows(body.subject_type === "incident" ? "incidents" : "change-requests").find((r) => rowId(r) === idText(body.subject_id));
      if (!subject) return refuse(res, 404, "The subject of the room was not found");
      if (list.some((r) => r.status === "open" && r.subject_type === body.subject_type && idText(r.subject_id) === idText(body.subject_id))) {
        return refuse(res, 409, "This record already has an open war room");
      }
      const now = nowIso();
      const room = {
        _id: newId("room"),
        room_number: `WR-${100 + list.length + 1}`,
        title: body.title || subject.title,
        status: "open",
        subject_type: body.subject_type,
        subject_id: idText(body.subject_id),
        subject_number: subject.incident_number ?? subject.change_number,
        subject_title: subject.title,
        conversation_id: newId("conv"),
        participants: [],
        created_by: ctx.employeeOf(req),
        created_at: now,
        updated_at: now,
      };
      list.push(room);
      return ok(res, room, 201);
    });
  },
};
