// Project presets: three built-in plans (software, design, marketing) and
// the ones the company writes, with their list, create, change and delete;
// restoring the built-in ones; creating a project from the wizard's one
// request (`instantiate`: the project, its milestones and their tasks, and
// tasks without a milestone); and laying a preset onto an existing project
// (`apply`). A change of presets is pushed as `invalidate {domain:
// "project-presets"}`, a created project as `{domain: "projects"}`.
//
// Creating a project needs the edit right on managing projects; milestones
// need the right on milestones and tasks the right on tasks, and what the
// caller may not create is skipped with a `structure_warning`, as the
// service does.
import { idText, newId, rowId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const STAMP = "2025-01-01T00:00:00Z";

/** @returns {Row[]} */
function builtInPresets() {
  return [
    {
      _id: "preset-website",
      name: "Website build",
      description: "Discovery, design, build and launch of a marketing or shop website.",
      category: "software",
      icon: "Globe",
      is_system: true,
      nominal_duration_days: 42,
      default_priority: "high",
      milestones: [
        { title: "Discovery", start_pct: 0, end_pct: 0.15, tasks: [{ title: "Kick-off workshop", estimated_hours: 6 }, { title: "Site map", estimated_hours: 10 }] },
        { title: "Design", start_pct: 0.15, end_pct: 0.45, tasks: [{ title: "Wireframes", estimated_hours: 24 }, { title: "Visual design", estimated_hours: 40, priority: "high" }] },
        { title: "Build", start_pct: 0.45, end_pct: 0.9, tasks: [{ title: "Templates", estimated_hours: 60 }, { title: "Content entry", estimated_hours: 20 }] },
        { title: "Launch", start_pct: 0.9, end_pct: 1, tasks: [{ title: "Go-live checklist", estimated_hours: 4, priority: "critical" }] },
      ],
      created_at: STAMP,
    },
    {
      _id: "preset-brand",
      name: "Brand refresh",
      description: "A new logo, palette and type for an existing brand.",
      category: "design",
      icon: "Palette",
      is_system: true,
      nominal_duration_days: 21,
      milestones: [
        { title: "Research", start_pct: 0, end_pct: 0.3, tasks: [{ title: "Competitor review", estimated_hours: 8 }] },
        { title: "Concepts", start_pct: 0.3, end_pct: 0.7, tasks: [{ title: "Three logo routes", estimated_hours: 30 }] },
        { title: "Guidelines", start_pct: 0.7, end_pct: 1, tasks: [{ title: "Brand book", estimated_hours: 16 }] },
      ],
      created_at: STAMP,
    },
    {
      _id: "preset-campaign",
      name: "Launch campaign",
      category: "marketing",
      icon: "Megaphone",
      is_system: true,
      nominal_duration_days: 14,
      milestones: [
        { title: "Plan", start_pct: 0, end_pct: 0.4, tasks: [{ title: "Audience and channels", estimated_hours: 6 }] },
        { title: "Run", start_pct: 0.4, end_pct: 1, tasks: [{ title: "Posts and ads", estimated_hours: 20 }, { title: "Weekly report", estimated_hours: 3 }] },
      ],
      created_at: STAMP,
    },
  ];
}

/** @param {Row | undefined} employee @param {string} right */
function mayEdit(employee, right) {
  if (!employee) return false;
  if (Number(employee.access_level) === 1) return true;
  const map = employee.effective_permissions ?? employee.custom_permissions ?? {};
  return Object.entries(map).some(([key, value]) => key.startsWith(`${right}.`) && value === "edit");
}

const text = (/** @type {unknown} */ v) => (typeof v === "string" ? v : "");
const list = (/** @type {unknown} */ v) => (Array.isArray(v) ? v : []);

/** @type {import("../area.mjs").Area} */
export const projectPresetsArea = {
  demo() {
    return { "project-presets": builtInPresets() };
  },

  routes(router, ctx) {
    const presets = () => ctx.rows("project-presets");
    const now = () => new Date(ctx.clock.now()).toISOString();
    const changed = () => ctx.toCompany("invalidate", { domain: "project-presets" });
    /** @param {string} collection @param {string} category @param {string} [preferred] */
    const defaultStatus = (collection, category, preferred) => {
      const rows = ctx.rows(collection).filter((s) => !category || s.category === category);
      return rows.find((s) => rowId(s) === preferred) ?? rows.find((s) => s.is_default) ?? rows[0];
    };

    router.get("/project-presets", (req, res) => ok(res, page(presets(), /** @type {Record<string, unknown>} */ (req.query))));

    router.post("/project-presets/reset-defaults", (req, res) => {
      if (!mayEdit(ctx.me(req), "projects.manage")) return refuse(res, 403, "You may not change project presets");
      const own = presets().filter((p) => !p.is_system);
      presets().splice(0, presets().length, ...builtInPresets(), ...own);
      changed();
      return ok(res, { restored: builtInPresets().length });
    });

    router.post("/project-presets", (req, res) => {
      if (!mayEdit(ctx.me(req), "projects.manage")) return refuse(res, 403, "You may not change project presets");
      const body = req.body ?? {};
      if (text(body.name).trim() === "") return refuse(res, 400, "A preset needs a name");
      const row = { ...body, _id: newId("preset"), name: text(body.name).trim(), is_system: false, milestones: list(body.milestones), created_by: ctx.employeeOf(req), created_at: now() };
      presets().push(row);
      changed();
      return ok(res, row, 201);
    });

    router.patch("/project-presets/:id", (req, res) => {
      if (!mayEdit(ctx.me(req), "projects.manage")) return refuse(res, 403, "You may not change project presets");
      const row = presets().find((p) => rowId(p) === req.params.id);
      if (!row) return refuse(res, 404, "Not found");
      const body = req.body ?? {};
      if ("name" in body && text(body.name).trim() === "") return refuse(res, 400, "A preset needs a name");
      Object.assign(row, body, { _id: row._id, is_system: row.is_system, updated_at: now() });
      changed();
      return ok(res, row);
    });

    router.delete("/project-presets/:id", (req, res) => {
      if (!mayEdit(ctx.me(req), "projects.manage")) return refuse(res, 403, "You may not change project presets");
      const at = presets().findIndex((p) => rowId(p) === req.params.id);
      if (at < 0) return refuse(res, 404, "Not found");
      presets().splice(at, 1);
      changed();
      return ok(res, { deleted: true });
    });

    /**
     * The project's milestones and tasks as the service files them.
     * @param {Row} project @param {unknown[]} milestones @param {unknown[]} loose @param {Row | undefined} me
     */
    const createStructure = (project, milestones, loose, me) => {
      const warnings = [];
      const projectId = rowId(project);
      let milestonesCreated = 0;
      let tasksCreated = 0;
      const mayMilestones = mayEdit(me, "projects.milestones");
      const mayTasks = mayEdit(me, "projects.tasks");
      const milestoneStatus = defaultStatus("milestone-statuses", "");
      const taskStatus = defaultStatus("task-statuses", "");
      /** @param {Row} task @param {string | null} milestoneId @param {string} milestoneName */
      const addTask = (task, milestoneId, milestoneName) => {
        if (text(task.title).trim() === "") return;
        ctx.rows("tasks").push({
          _id: newId("task"),
          title: text(task.title).trim(),
          description: text(task.description),
          project_id: projectId,
          project_name: project.name,
          milestone_id: milestoneId,
          milestone_name: milestoneName,
          status_id: taskStatus ? rowId(taskStatus) : undefined,
          status_name: taskStatus?.name,
          priority: text(task.priority) || "medium",
          estimated_hours: typeof task.estimated_hours === "number" ? task.estimated_hours : 0,
          start_date: text(task.start_date) || undefined,
          due_date: text(task.due_date) || undefined,
          order: typeof task.order === "number" ? task.order : undefined,
          created_at: now(),
        });
        tasksCreated += 1;
      };
      const tasksOf = (/** @type {Row} */ m) => list(m.tasks);
      if (milestones.length > 0 && !mayMilestones) warnings.push("Milestones were not created: you may not create milestones.");
      const taskCount = milestones.reduce((/** @type {number} */ n, m) => n + tasksOf(/** @type {Row} */ (m)).length, 0) + loose.length;
      if (taskCount > 0 && !mayTasks) warnings.push("Tasks were not created: you may not create tasks.");
      for (const raw of mayMilestones ? milestones : []) {
        const m = /** @type {Row} */ (raw);
        if (text(m.title).trim() === "") continue;
        const milestone = {
          _id: newId("ms"),
          title: text(m.title).trim(),
          description: text(m.description),
          project_id: projectId,
          status_id: milestoneStatus ? rowId(milestoneStatus) : undefined,
          status_name: milestoneStatus?.name,
          start_date: text(m.start_date) || undefined,
          due_date: text(m.due_date) || undefined,
          budget: typeof m.budget === "number" ? m.budget : 0,
          order: typeof m.order === "number" ? m.order : milestonesCreated + 1,
          created_at: now(),
        };
        ctx.rows("milestones").push(milestone);
        milestonesCreated += 1;
        if (mayTasks) for (const task of tasksOf(m)) addTask(/** @type {Row} */ (task), milestone._id, milestone.title);
      }
      if (mayTasks) for (const task of loose) addTask(/** @type {Row} */ (task), null, "");
      return { milestonesCreated, tasksCreated, warning: warnings.join(" ") };
    };

    router.post("/project-presets/instantiate", (req, res) => {
      const me = ctx.me(req);
      if (!mayEdit(me, "projects.manage")) return refuse(res, 403, "You may not create projects");
      const body = req.body ?? {};
      const input = body.project && typeof body.project === "object" ? body.project : {};
      const name = text(input.name).trim();
      if (name.length < 2) return refuse(res, 400, "A project needs a name of at least 2 characters");
      const type = input.project_type;
      if (!["client", "internal", "proposal"].includes(type)) return refuse(res, 400, "Unknown project type");
      const client = ctx.rows("clients").find((c) => rowId(c) === idText(input.client_id));
      if (type !== "internal" && !client) return refuse(res, 400, "A client project needs a known client");
      const category = type === "proposal" ? "proposal" : "production";
      const status = defaultStatus("project-statuses", category, idText(input.status_id));
      if (input.status_id !== undefined && (!status || rowId(status) !== idText(input.status_id))) return refuse(res, 400, "Unknown project status");
      const project = {
        ...input,
        _id: newId("proj"),
        name,
        client_name: client?.name ?? "",
        status_id: status ? rowId(status) : undefined,
        status_name: status?.name,
        preset_id: body.preset_id,
        preset_name: body.preset_name,
        created_by: ctx.employeeOf(req),
        created_at: now(),
      };
      ctx.rows("projects").push(project);
      const made = createStructure(project, list(body.milestones), list(body.unassigned_tasks), me);
      ctx.toCompany("invalidate", { domain: "projects" });
      return ok(res, { project, ...(made.warning ? { structure_warning: made.warning } : {}) }, 201);
    });

    router.post("/project-presets/apply", (req, res) => {
      const me = ctx.me(req);
      const body = req.body ?? {};
      const project = ctx.rows("projects").find((p) => rowId(p) === idText(body.project_id));
      if (!project) return refuse(res, 404, "Not found");
      if (!mayEdit(me, "projects.milestones") && !mayEdit(me, "projects.tasks")) return refuse(res, 403, "You may not change this project's structure");
      const made = createStructure(project, list(body.milestones), list(body.unassigned_tasks), me);
      ctx.toCompany("invalidate", { domain: "projects" });
      return ok(res, { milestones_created: made.milestonesCreated, tasks_created: made.tasksCreated, ...(made.warning ? { structure_warning: made.warning } : {}) });
    });
  },
};
