// A project's notes and its activity log. The customer portal carries a log
// that shows every kind of entry (tasks, a milestone, the budget, the team,
// notes, status changes, an AI employee, an entry without a name, titles
// holding "$&" and markup, entries either side of midnight two days ago),
// declared places that the detection check marks in every way, and notes
// of both audiences, one written by a client. The web shop declares one of
// the portal's hosts too, so that host is claimed twice.
//
// GET /projects/:id/notes lists a project's notes; POST adds one written by
// the signed-in employee (`content` must hold more than spaces, else 400)
// and records "Note added (internal)" or "(client-visible)" in the log;
// DELETE removes one and records "Note deleted".
import { idText, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Date} now @param {number} daysAgo @param {number} hours @param {number} minutes */
function localAt(now, daysAgo, hours, minutes) {
  const d = new Date(now);
  d.setDate(d.getDate() - daysAgo);
  d.setHours(hours, minutes, 0, 0);
  return d.toISOString();
}

/** @param {Date} now */
function portalLog(now) {
  const at = (/** @type {number} */ daysAgo, /** @type {number} */ h, /** @type {number} */ m) => localAt(now, daysAgo, h, m);
  return [
    { timestamp: at(0, 9, 15), user: "Georgi Ivanov", action: "task_completed", details: 'Task "Wireframes" completed' },
    { timestamp: at(0, 8, 40), user: "Scout", actor_kind: "ai", action: "task_status_changed", details: 'Status changed from "Not Started" to "In Progress"' },
    { timestamp: at(1, 16, 5), user: "Elena Marinova", action: "note_added", details: "Note added (client-visible)" },
    { timestamp: at(1, 11, 30), user: "Elena Marinova", action: "budget_updated", details: "Budget updated" },
    { timestamp: at(2, 0, 1), user: "Georgi Ivanov", action: "task_created", details: 'Task "Pay $& fees <b>now</b>" created' },
    { timestamp: at(3, 23, 59), user: "65a1b2c3d4e5f60718293a4b", action: "member_added", details: "Georgi Ivanov added to project as Developer" },
    { timestamp: at(3, 14, 0), user: "Elena Marinova", action: "milestone_completed", details: 'Milestone "Discovery" completed' },
    { timestamp: at(4, 10, 0), user: "Elena Marinova", action: "task_deleted", details: 'Task "Old sitemap" deleted' },
    { timestamp: at(5, 9, 0), user: "Elena Marinova", action: "project_created", details: 'Project "Northwind customer portal" created' },
  ];
}

/** @param {Date} now */
function portalNotes(now) {
  return [
    { _id: "note-ncp-1", project_id: "proj-portal", content: "Kick-off went well.\nNext: shipment API.", is_customer_visible: false, author_name: "Elena Marinova (Chief Executive Officer)", author_type: "internal", created_at: localAt(now, 3, 10, 0) },
    { _id: "note-ncp-2", project_id: "proj-portal", content: "Claims form waits for the legal text.", is_customer_visible: false, author_name: "Georgi Ivanov", author_type: "internal", created_at: localAt(now, 1, 14, 20) },
    { _id: "note-ncp-3", project_id: "proj-portal", content: "Discovery is done; the first release is planned.", is_customer_visible: true, author_name: "Elena Marinova", author_type: "internal", created_at: localAt(now, 2, 9, 0) },
    { _id: "note-ncp-4", project_id: "proj-portal", content: "Thanks, looks good to us.", is_customer_visible: true, author_name: "Elena Marinova", author_type: "client", created_at: localAt(now, 1, 17, 45) },
  ];
}

/** @type {import("../area.mjs").Area} */
export const projectNotesArea = {
  demo(now, collections) {
    const projects = (collections.projects ?? []).map((/** @type {Row} */ p) => {
      if (rowId(p) === "proj-portal") {
        return {
          ...p,
          created_at: localAt(now, 60, 9, 0),
          activity_log: portalLog(now),
          attribution: { domains: ["portal.northwind.example", "localhost", "github.com"], apps: ["code", "firefox", "gimp"], keywords: ["shipment", "ui"] },
        };
      }
      if (rowId(p) === "proj-site") return { ...p, attribution: { domains: ["github.com"], apps: [], keywords: [] } };
      return p;
    });
    return { projects, "project-notes": [...(collections["project-notes"] ?? []), ...portalNotes(now)] };
  },

  routes(router, ctx) {
    const projectOf = (/** @type {string} */ id) => ctx.rows("projects").find((p) => rowId(p) === id);
    /** @param {Row} project @param {string} user @param {string} action @param {string} details */
    const record = (project, user, action, details) => {
      const entry = { timestamp: new Date(ctx.clock.now()).toISOString(), user, action, details };
      project.activity_log = [entry, ...(Array.isArray(project.activity_log) ? project.activity_log : [])];
    };

    router.get("/projects/:id/notes", (req, res) => {
      if (!projectOf(req.params.id)) return refuse(res, 404, "Not found");
      return ok(res, ctx.rows("project-notes").filter((n) => idText(n.project_id) === req.params.id));
    });
    router.post("/projects/:id/notes", (req, res) => {
      const project = projectOf(req.params.id);
      if (!project) return refuse(res, 404, "Not found");
      const body = req.body ?? {};
      const content = typeof body.content === "string" ? body.content.trim() : "";
      if (content === "") return refuse(res, 400, "A note needs some text");
      const me = ctx.me(req);
      const note = {
        _id: newId("note"),
        project_id: req.params.id,
        content,
        is_customer_visible: body.is_customer_visible === true,
        author_name: typeof body.author_name === "string" ? body.author_name : (me?.name ?? "Unknown"),
        author_type: "internal",
        created_at: new Date(ctx.clock.now()).toISOString(),
      };
      ctx.rows("project-notes").push(note);
      record(project, me?.name ?? "", "note_added", `Note added (${note.is_customer_visible ? "client-visible" : "internal"})`);
      return ok(res, note, 201);
    });
    router.delete("/projects/:id/notes/:noteId", (req, res) => {
      const project = projectOf(req.params.id);
      const notes = ctx.rows("project-notes");
      const at = notes.findIndex((n) => rowId(n) === req.params.noteId && idText(n.project_id) === req.params.id);
      if (!project || at < 0) return refuse(res, 404, "Not found");
      notes.splice(at, 1);
      record(project, ctx.me(req)?.name ?? "", "note_deleted", "Note deleted");
      return ok(res, { deleted: true });
    });
  },
};
