// Projects and the work inside them: two projects with tasks, a subtask and
// a milestone (their statuses are in statuses.mjs), and, for the client's pages,
// a finished project and a proposal of the same client, and the attribution
// signals a confirmed suggestion leaves. A task of a project whose client is archived keeps its
// closed status: moving it back is refused as the service refuses it. A task,
// subtask or milestone created without a status starts in the first of its
// kind.
import { newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

const CLOSED_STATUS_NAMES = new Set(["Completed", "Cancelled"]);

// The statuses each kind of work item starts in when created without one.
const STATUSES_OF = { tasks: "task-statuses", subtasks: "subtask-statuses", milestones: "milestone-statuses" };

/** The kind's default status: the one marked so, else the first in order. @param {import("../area.mjs").Row[]} statuses */
function startingStatus(statuses) {
  const ordered = [...statuses].sort((a, b) => (Number(a.order) || 0) - (Number(b.order) || 0));
  return ordered.find((s) => s.is_default === true) ?? ordered[0];
}

/** @type {import("../area.mjs").Area} */
export const workArea = {
  demo() {
    return {
      projects: [
        { _id: "proj-site", name: "Harbor web shop", code: "HWS", client_id: "client-harbor", client_name: "Harbor Foods", project_type: "client", status_name: "In Progress", start_date: "2026-01-05", end_date: "2026-06-30", currency: "EUR", budget: 24000, progress_percentage: 62, task_count: 2, member_count: 2, attribution: { domains: ["harborfoods.example"], keywords: ["checkout", "basket"], apps: ["figma"] } },
        { _id: "proj-loyalty", name: "Loyalty app", code: "HLA", client_id: "client-harbor", client_name: "Harbor Foods", project_type: "client", status_name: "Completed", status_details: { name: "Completed", category: "completed" }, start_date: "2025-04-01", end_date: "2025-10-31", currency: "EUR", budget_structure: { profit_analysis: { total_revenue: 18500, total_cost: 11200, currency: "EUR" } }, progress_percentage: 100, task_count: 0, member_count: 0 },
        { _id: "proj-kiosks", name: "Store kiosks", code: "HSK", client_id: "client-harbor", client_name: "Harbor Foods", project_type: "proposal", status_name: "Proposal Submitted", status_details: { name: "Proposal Submitted", category: "proposal" }, currency: "EUR", budget: { contract_terms: { contract_value: 9500 } }, progress_percentage: 0, task_count: 0, member_count: 0 },
        { _id: "proj-brand", name: "Larkspur brand refresh", code: "LBR", project_type: "internal", status_name: "Not Started", start_date: "2026-02-01", currency: "EUR", budget: { overall: { estimated_cost: 8000 } }, progress_percentage: 15, task_count: 1, member_count: 1, attribution: { domains: [], keywords: ["logo", "palette"], apps: [] } },
      ],
      tasks: [
        { _id: "task-checkout", title: "Design the checkout flow", project_id: "proj-site", project_name: "Harbor web shop", status_name: "In Progress", priority: "high", assignee_id: "emp-member", assignee_name: "Ana Petrova", start_date: "2026-03-01", due_date: "2026-03-20", estimated_hours: 16, attribution_keywords: ["checkout"], milestone_id: "ms-beta" },
        { _id: "task-basket", title: "Basket page review", project_id: "proj-site", project_name: "Harbor web shop", status_name: "Not Started", priority: "medium", assignee_id: "emp-member", assignee_name: "Ana Petrova", due_date: "2026-03-27", estimated_hours: 6 },
        { _id: "task-logo", title: "Logo sketches", project_id: "proj-brand", project_name: "Larkspur brand refresh", status_name: "Not Started", priority: "low", assignee_id: "emp-manager", assignee_name: "Georgi Ivanov", estimated_hours: 8 },
      ],
      subtasks: [{ _id: "sub-payment", task_id: "task-checkout", title: "Payment step", assignee_id: "emp-member", status_name: "In Progress", estimated_hours: 4 }],
      milestones: [{ _id: "ms-beta", title: "Beta launch", project_id: "proj-site", due_date: "2026-04-15" }],
      "attribution-signals": [],
      "task-notes": [],
    };
  },

  routes(router, ctx) {
    // A work item created without a status starts in its kind's first one,
    // as the service places it, so it shows in a board column and is
    // counted with the others of that status.
    for (const [kind, statusKind] of Object.entries(STATUSES_OF)) {
      router.post(`/${kind}`, (req, _res, next) => {
        const body = req.body ?? {};
        if (body.status_id || body.status_name) return next();
        const first = startingStatus(ctx.rows(statusKind));
        if (first) req.body = { ...body, status_id: rowId(first), status_name: first.name };
        return next();
      });
    }
    // The team's notes on a task, written by the signed-in employee.
    router.get("/tasks/:id/notes", (req, res) => ok(res, ctx.rows("task-notes").filter((n) => n.task_id === req.params.id)));
    router.post("/tasks/:id/notes", (req, res) => {
      const content = typeof req.body?.content === "string" ? req.body.content.trim() : "";
      if (!content) return refuse(res, 400, "content is required");
      const me = ctx.me(req);
      const note = {
        _id: newId("note"),
        task_id: req.params.id,
        content,
        author_name: me?.name ?? "",
        author_user_id: me?.platform_user_id ?? null,
        created_at: new Date(ctx.clock.now()).toISOString(),
      };
      ctx.rows("task-notes").push(note);
      return ok(res, note, 201);
    });
    router.delete("/tasks/:id/notes/:noteId", (req, res) => {
      const notes = ctx.rows("task-notes");
      const at = notes.findIndex((n) => n.task_id === req.params.id && rowId(n) === req.params.noteId);
      if (at < 0) return refuse(res, 404, "Not found");
      notes.splice(at, 1);
      return res.status(204).end();
    });
    router.patch("/tasks/:id", (req, res, next) => {
      const task = ctx.rows("tasks").find((t) => rowId(t) === req.params.id);
      const statusName = req.body?.status_name;
      if (!task || typeof statusName !== "string" || CLOSED_STATUS_NAMES.has(statusName)) return next();
      const project = ctx.rows("projects").find((p) => rowId(p) === String(task.project_id ?? ""));
      const client = ctx.rows("clients").find((c) => rowId(c) === String(project?.client_id ?? ""));
      if (client?.is_archived !== true) return next();
      return refuse(res, 409, "The client of this project is archived", "CLIENT_ARCHIVED_STATUS_LOCKED");
    });
    router.post("/attribution-signals/confirm", (req, res) => {
      const { signal_type, signal_value, entity_id, project_id } = req.body ?? {};
      const signals = ctx.rows("attribution-signals");
      let signal = signals.find((s) => s.signal_type === signal_type && s.signal_value === signal_value && s.entity_id === entity_id);
      if (!signal) {
        signal = { signal_type, signal_value, entity_id, project_id: project_id ?? null, confirmations: 0 };
        signals.push(signal);
      }
      signal.confirmations += 1;
      return ok(res, signal);
    });
  },
};
