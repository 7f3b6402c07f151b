// The company's register of projects: client projects, internal projects
// and proposals at several stages of the pipeline (their statuses are in
// statuses.mjs), who is on which project, more clients and their statuses,
// and tasks that give the projects their figures.
//
// Projects are read with their status (`status_details`) looked up from
// `status_id` (or, for older rows, `status_name`), and a team member sees
// only the projects they are on, lead or have a task in, and only those
// projects' tasks and subtasks. `search` finds projects by name, code or
// client and work items by title. A status change needs the edit right on
// managing projects and a known status.
import { worksOnProject } from "../project-people.mjs";
import { idText, isoDateAfter, rowId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const LIST_CONTROLS = new Set(["page", "limit", "search"]);

/** Whether a list's `search` text is in one of a row's texts, any case; no text finds all. @param {unknown} search @param {unknown[]} texts */
function matchesSearch(search, texts) {
  if (typeof search !== "string" || search.trim() === "") return true;
  const wanted = search.trim().toLowerCase();
  return texts.some((text) => typeof text === "string" && text.toLowerCase().includes(wanted));
}

/** @param {Row | undefined} employee */
function managesProjects(employee) {
  if (!employee) return false;
  if (Number(employee.access_level) === 1) return true;
  const map = employee.effective_permissions ?? employee.custom_permissions ?? {};
  return Object.entries(map).some(([key, value]) => key.startsWith("projects.manage.") && value === "edit");
}

/** @type {import("../area.mjs").Area} */
export const projectsArea = {
  demo(now, collections) {
    const day = (/** @type {number} */ offset) => isoDateAfter(now, offset);
    const existing = (collections.projects ?? []).map((/** @type {Row} */ p) =>
      rowId(p) === "proj-site"
        ? {
            ...p,
            status_id: "ps-doing",
            priority: "high",
            manager_id: "emp-manager",
            description: "Online shop for Harbor Foods with basket, checkout and delivery slots for the three city stores.",
            tags: ["shop", "checkout"],
            budget_structure_type: "simple",
            budget: { overall: { estimated_cost: 24000, estimated_hours: 300, currency: "EUR" }, billing: { hourly_rate: 80, currency: "EUR" } },
          }
        : rowId(p) === "proj-brand"
          ? { ...p, status_id: "ps-open", priority: "medium", manager_id: "emp-owner", description: "A new logo and palette for the studio." }
          : p,
    );
    const projects = [
      ...existing,
      {
        _id: "proj-portal",
        name: "Northwind customer portal",
        code: "NCP",
        client_id: "client-nwlogistics",
        client_name: "Northwind Logistics",
        project_type: "client",
        status_id: "ps-doing",
        priority: "critical",
        manager_id: "emp-owner",
        start_date: day(-60),
        end_date: day(90),
        description: "Self-service portal where Northwind's customers track shipments, download invoices and open claims.",
        tags: ["portal", "b2b", "react"],
        budget_structure_type: "resource",
        budget: {
          overall: { estimated_cost: 96000, estimated_hours: 1200, currency: "GBP" },
          by_resource: [
            { role: "Designer", rate: 70, actual_hours: 0 },
            { role: "Developer", rate: 90, actual_hours: 0 },
          ],
        },
        milestones: [
          { id: "ms-ncp-1", name: "Discovery", status_name: "Completed", due_date: day(-40), completed_date: day(-41) },
          { id: "ms-ncp-2", name: "First release", status_name: "At Risk", due_date: day(20) },
        ],
      },
      { _id: "proj-menu", name: "Seasonal menu print", code: "SMP", client_id: "client-harbor", client_name: "Harbor Foods", project_type: "client", status_id: "ps-open", priority: "low", start_date: day(10), end_date: day(40), description: "", budget_structure_type: "phased", budget: { overall: { estimated_cost: 3500, currency: "EUR" } } },
      { _id: "proj-audit", name: "Security audit", code: "NSA", client_id: "client-nwlogistics", client_name: "Northwind Logistics", project_type: "client", status_id: "ps-done", priority: "medium", manager_id: "emp-manager", start_date: day(-120), end_date: day(-20), completed_at: day(-21), description: "Yearly review of access rights and backups.", budget_structure_type: "simple", budget: { overall: { estimated_cost: 6000, currency: "GBP" }, billing: { hourly_rate: 100 } } },
      { _id: "proj-booking", name: "Birchwood booking app", code: "BBA", client_id: "client-birchwood", client_name: "Birchwood Hotels", project_type: "client", status_id: "ps-hold", priority: "high", manager_id: "emp-manager", start_date: day(-30), end_date: day(-3), description: "Room booking app, paused until the hotel's new rates are set.", budget_structure_type: "detailed", budget: { overall: { estimated_cost: 18000, currency: "BGN" } } },
      { _id: "proj-intranet", name: "Studio intranet", code: "SIN", project_type: "internal", status_id: "ps-doing", priority: "medium", manager_id: "emp-manager", start_date: day(-20), end_date: day(50), description: "Wiki, holiday calendar and the shared drive in one place.", tags: ["internal"], milestones: [{ id: "ms-sin-1", name: "Wiki live", status_name: "In Progress", due_date: day(10) }] },
      { _id: "prop-cafe", name: "Harbor café loyalty app", code: "HCL", client_id: "client-harbor", client_name: "Harbor Foods", project_type: "client", status_id: "pp-2", priority: "medium", start_date: day(20), end_date: day(120), description: "Stamp card and offers for the harbour cafés." },
      { _id: "prop-wms", name: "Warehouse map", code: "NWM", client_id: "client-nwlogistics", client_name: "Northwind Logistics", project_type: "client", status_id: "pp-3", priority: "high", start_date: day(30), end_date: day(150) },
      { _id: "prop-fleet", name: "Fleet dashboard", code: "NFD", client_id: "client-nwlogistics", client_name: "Northwind Logistics", project_type: "client", status_id: "pp-4", priority: "high", start_date: day(15), end_date: day(100), description: "Live positions and fuel use of the fleet." },
      { _id: "prop-kiosk", name: "Check-in kiosk", code: "BCK", client_id: "client-birchwood", client_name: "Birchwood Hotels", project_type: "client", status_id: "pp-6", priority: "low", rejection_reason: "Over this year's budget" },
    ];
    const tasks = [
      ...(collections.tasks ?? []),
      { _id: "task-ncp-wire", title: "Wireframes", project_id: "proj-portal", project_name: "Northwind customer portal", status_id: "ts-done", status_name: "Completed", priority: "high", assignee_id: "emp-owner", assignee_name: "Elena Marinova", actual_hours: 40, resource_role: "Designer" },
      { _id: "task-ncp-api", title: "Shipment API", project_id: "proj-portal", project_name: "Northwind customer portal", status_id: "ts-doing", status_name: "In Progress", priority: "critical", assignee_id: "emp-manager", assignee_name: "Georgi Ivanov", actual_hours: 120, resource_role: "Developer" },
      { _id: "task-ncp-claims", title: "Claims form", project_id: "proj-portal", project_name: "Northwind customer portal", status_id: "ts-open", status_name: "Not Started", priority: "medium", resource_role: "Developer" },
      { _id: "task-sin-wiki", title: "Set up the wiki", project_id: "proj-intranet", project_name: "Studio intranet", status_id: "ts-doing", status_name: "In Progress", priority: "medium" },
    ];
    return {
      projects,
      tasks,
      "project-assignments": [
        { _id: "pa-1", project_id: "proj-site", employee_id: "emp-manager", employee_name: "Georgi Ivanov" },
        { _id: "pa-2", project_id: "proj-site", employee_id: "emp-member", employee_name: "Ana Petrova" },
        { _id: "pa-3", project_id: "proj-brand", employee_id: "emp-member", employee_name: "Ana Petrova" },
        { _id: "pa-4", project_id: "proj-portal", employee_id: "emp-owner", employee_name: "Elena Marinova" },
        { _id: "pa-5", project_id: "proj-portal", employee_id: "emp-manager", employee_name: "Georgi Ivanov" },
        { _id: "pa-6", project_id: "proj-intranet", employee_id: "emp-manager", employee_name: "Georgi Ivanov" },
        { _id: "pa-7", project_id: "proj-audit", employee_id: "emp-manager", employee_name: "Georgi Ivanov" },
      ],
      clients: [
        ...(collections.clients ?? []).map((/** @type {Row} */ c) => (rowId(c) === "client-harbor" ? { ...c, status_id: "cs-active" } : c)),
        { _id: "client-nwlogistics", name: "Northwind Logistics", status_id: "cs-active", contract_currency: "GBP" },
        { _id: "client-birchwood", name: "Birchwood Hotels", status_id: "cs-prospect", contract_currency: "BGN" },
        { _id: "client-oldoak", name: "Old Oak Pub", status_id: "cs-archived" },
      ],
      // The clients' own statuses stay; a prospect status joins them.
      "client-statuses": [
        { _id: "cs-prospect", name: "Prospect", color: "#C9A765", order: -1 },
        ...(collections["client-statuses"] ?? []).filter((/** @type {Row} */ c) => rowId(c) !== "cs-prospect"),
      ],
    };
  },

  routes(router, ctx) {
    const statuses = () => ctx.rows("project-statuses");
    /** @param {Row} project */
    const withStatus = (project) => {
      const status =
        statuses().find((s) => rowId(s) === idText(project.status_id)) ?? statuses().find((s) => s.name === project.status_name);
      if (!status) return project;
      return { ...project, status_id: rowId(status), status_name: status.name, status_details: { name: status.name, category: status.category } };
    };
    /** @param {Row | undefined} me @param {Row} project */
    const visibleTo = (me, project) => {
      if (!me || Number(me.access_level) < 5) return true;
      return worksOnProject(ctx, me, project);
    };

    router.get("/projects", (req, res) => {
      const me = ctx.me(req);
      const query = /** @type {Record<string, unknown>} */ (req.query);
      const rows = ctx
        .rows("projects")
        .filter((p) => visibleTo(me, p))
        .map(withStatus)
        .filter((p) => Object.entries(query).every(([key, value]) => LIST_CONTROLS.has(key) || !(key in p) || idText(p[key]) === String(value)))
        .filter((p) => matchesSearch(query.search, [p.name, p.code, p.client_name]));
      return ok(res, page(rows, query));
    });
    // A team member's work lists hold only the work of the projects she may
    // see; everyone else's hold the company's.
    /** The ids of the projects whose work `me` sees; none to filter by for all of them. @param {Row | undefined} me */
    const shownProjects = (me) => {
      if (!me || Number(me.access_level) < 5) return null;
      return new Set(ctx.rows("projects").filter((p) => visibleTo(me, p)).map(rowId));
    };
    router.get("/tasks", (req, res) => {
      const query = /** @type {Record<string, unknown>} */ (req.query);
      const shown = shownProjects(ctx.me(req));
      const rows = ctx
        .rows("tasks")
        .filter((t) => !shown || shown.has(idText(t.project_id)))
        .filter((t) => Object.entries(query).every(([key, value]) => LIST_CONTROLS.has(key) || !(key in t) || idText(t[key]) === String(value)))
        .filter((t) => matchesSearch(query.search, [t.title, t.project_name]));
      return ok(res, page(rows, query));
    });
    router.get("/subtasks", (req, res) => {
      const query = /** @type {Record<string, unknown>} */ (req.query);
      const shown = shownProjects(ctx.me(req));
      const tasks = shown ? new Set(ctx.rows("tasks").filter((t) => shown.has(idText(t.project_id))).map(rowId)) : null;
      const rows = ctx
        .rows("subtasks")
        .filter((s) => !tasks || tasks.has(idText(s.task_id)))
        .filter((s) => Object.entries(query).every(([key, value]) => LIST_CONTROLS.has(key) || !(key in s) || idText(s[key]) === String(value)))
        .filter((s) => matchesSearch(query.search, [s.title]));
      return ok(res, page(rows, query));
    });
    router.get("/projects/:id", (req, res, next) => {
      const project = ctx.rows("projects").find((p) => rowId(p) === req.params.id);
      if (!project) return next();
      if (!visibleTo(ctx.me(req), project)) return refuse(res, 404, "Not found");
      return ok(res, withStatus(project));
    });
    router.patch("/projects/:id", (req, res, next) => {
      const body = req.body ?? {};
      if (!("status_id" in body)) return next();
      const project = ctx.rows("projects").find((p) => rowId(p) === req.params.id);
      if (!project) return refuse(res, 404, "Not found");
      if (!managesProjects(ctx.me(req))) return refuse(res, 403, "You may not change the status of projects");
      const status = statuses().find((s) => rowId(s) === idText(body.status_id));
      if (!status) return refuse(res, 400, "Unknown project status");
      const client = ctx.rows("clients").find((c) => rowId(c) === idText(project.client_id));
      if (client?.is_archived === true || client?.status_id === "cs-archived") {
        return refuse(res, 409, "The client of this project is archived", "CLIENT_ARCHIVED_STATUS_LOCKED");
      }
      Object.assign(project, { status_id: rowId(status), status_name: status.name, updated_at: new Date(ctx.clock.now()).toISOString() });
      if (status.name === "Completed" && !project.completed_at) project.completed_at = new Date(ctx.clock.now()).toISOString();
      return ok(res, withStatus(project));
    });
  },
};
