// Goals, goal templates and awards as the service answers them. A goal is
// read and changed only where the reader's scope on `goals.manage` reaches
// (the owner everywhere, everyone their own goals); an award for a goal is
// given once (a second one with the same `related_goal_id` is refused);
// refreshing progress celebrates nothing; templates are kept only by those
// who manage goals at management level or above. The demo rows are in
// goals-demo.mjs.
import { newId, rowId, idText } from "../records.mjs";
import { filtered, ok, page, refuse } from "../replies.mjs";
import { builtInTemplates, demoGoals, demoTemplates } from "./goals-demo.mjs";

/** @typedef {import("../records.mjs").Row} Row */

const STATUSES = new Set(["notStarted", "not_started", "inProgress", "in_progress", "atRisk", "at_risk", "completed", "cancelled", "overdue", "failed"]);

/** The widest scope in which `me` holds the right (edit only, or view too). @param {Row} me @param {boolean} edit */
function scopeOf(me, edit) {
  if (Number(me.access_level) === 1 || me.access_level === "ceo") return "all";
  const grants = /** @type {Record<string, string>} */ (me.effective_permissions ?? me.custom_permissions ?? {});
  const has = (/** @type {string} */ scope) => {
    const grant = grants[`goals.manage.${scope}`];
    return grant === "edit" || (!edit && grant === "view");
  };
  if (has("other_dept")) return "all";
  if (has("own_dept") || has("other_team")) return "own_dept";
  if (has("own_team")) return "own_team";
  return "none";
}

/** @param {Row} goal @param {Row} me @param {Row[]} employees @param {boolean} edit */
function reaches(goal, me, employees, edit) {
  const ownerId = idText(goal.user_id ?? goal.owner_id);
  if (ownerId !== "" && ownerId === rowId(me)) return true;
  const scope = scopeOf(me, edit);
  if (scope === "all") return true;
  const owner = employees.find((e) => rowId(e) === ownerId);
  const team = idText(goal.team_id ?? owner?.team_id);
  const dept = idText(goal.department_id ?? owner?.department_id);
  const same = (/** @type {string} */ a, /** @type {unknown} */ b) => a !== "" && a === idText(b);
  if (scope === "own_team") return same(team, me.team_id);
  if (scope === "own_dept") return same(team, me.team_id) || same(dept, me.department_id);
  return false;
}

/** @param {Row} body @returns {string | null} */
function goalProblem(body) {
  for (const name of ["target_value", "current_value", "start_value", "reward_amount"]) {
    if (name in body && (typeof body[name] !== "number" || !Number.isFinite(body[name]) || body[name] < 0)) return `${name} must be a number of 0 or more`;
  }
  if ("status" in body && !STATUSES.has(body.status)) return "status is not a goal status";
  if ("progress_history" in body && !Array.isArray(body.progress_history)) return "progress_history must be a list";
  return null;
}

/** Owners, and those at management level or above with an edit right on goals. @param {Row | null | undefined} me */
function keepsTemplates(me) {
  if (!me) return false;
  const level = Number(me.access_level);
  if (level === 1 || me.access_level === "ceo") return true;
  return level <= 3 && scopeOf(me, true) !== "none";
}

/** @param {Row} body @param {boolean} whole @returns {string | null} */
function templateProblem(body, whole) {
  if ((whole || "title" in body) && (typeof body.title !== "string" || body.title.trim().length < 2)) return "title must be at least 2 characters";
  if ((whole || "category" in body) && (typeof body.category !== "string" || body.category === "")) return "category is required";
  for (const name of ["default_target", "reward_points"]) {
    if (name in body && (typeof body[name] !== "number" || !Number.isFinite(body[name]) || body[name] < 0)) return `${name} must be a number of 0 or more`;
  }
  return null;
}

/** @param {Row} body @returns {string | null} */
function awardProblem(body) {
  if (typeof body.title !== "string" || body.title.trim() === "") return "title is required";
  if (typeof body.user_id !== "string" || body.user_id === "") return "user_id is required";
  if ("reward_points" in body && (typeof body.reward_points !== "number" || body.reward_points < 0)) return "reward_points must be a number of 0 or more";
  return null;
}

const stamp = (/** @type {{ now: () => number }} */ clock) => new Date(clock.now()).toISOString();

/** @type {import("../area.mjs").Area} */
export const goalsArea = {
  demo() {
    return {
      goals: demoGoals(),
      "goal-templates": demoTemplates(),
      awards: [
        { _id: "award-1", type: "recognition", title: "Checkout redesign", description: "The new checkout shipped a week early.", user_id: "emp-member", reward_points: 120, is_featured: true, issued_at: "2025-11-14T10:00:00.000Z" },
        { _id: "award-2", type: "performance", title: "Quarter's best designer", user_id: "emp-member", reward_points: 150, monetary_value: 10, issued_at: "2025-09-30T10:00:00.000Z" },
        { _id: "award-3", type: "milestone", title: "Five years at Larkspur", recipient_id: "emp-manager", reward_points: 60, date_earned: "2025-02-15" },
      ],
    };
  },

  routes(router, ctx) {
    const { rows, me, clock } = ctx;

    router.post("/goals/refresh-progress", (_req, res) => ok(res, { celebrations: [] }));

    router.get("/goals", (req, res) => {
      const reader = me(req);
      if (!reader) return refuse(res, 401, "Not signed in");
      const seen = rows("goals").filter((g) => reaches(g, reader, rows("employees"), false));
      return ok(res, page(filtered(seen, /** @type {Record<string, unknown>} */ (req.query)), /** @type {Record<string, unknown>} */ (req.query)));
    });

    router.get("/goals/:id", (req, res) => {
      const reader = me(req);
      const goal = rows("goals").find((g) => rowId(g) === req.params.id);
      if (!reader || !goal || !reaches(goal, reader, rows("employees"), false)) return refuse(res, 404, "Goal not found");
      return ok(res, goal);
    });

    router.post("/goals", (req, res) => {
      const writer = me(req);
      if (!writer) return refuse(res, 401, "Not signed in");
      const body = req.body ?? {};
      if (typeof body.title !== "string" || body.title.trim() === "") return refuse(res, 400, "title is required", "VALIDATION");
      const problem = goalProblem(body);
      if (problem) return refuse(res, 400, problem, "VALIDATION");
      const goal = { status: "not_started", tracking_type: "manual", ...body, user_id: body.user_id ?? rowId(writer), _id: newId("goal"), created_at: stamp(clock), updated_at: stamp(clock) };
      if (!reaches(goal, writer, rows("employees"), true)) return refuse(res, 403, "You may not give this person a goal", "FORBIDDEN");
      rows("goals").push(goal);
      return ok(res, goal, 201);
    });

    router.patch("/goals/:id", (req, res) => {
      const writer = me(req);
      const goals = rows("goals");
      const at = goals.findIndex((g) => rowId(g) === req.params.id);
      if (!writer || at < 0 || !reaches(goals[at], writer, rows("employees"), false)) return refuse(res, 404, "Goal not found");
      if (!reaches(goals[at], writer, rows("employees"), true)) return refuse(res, 403, "You may not change this goal", "FORBIDDEN");
      const body = req.body ?? {};
      const problem = goalProblem(body);
      if (problem) return refuse(res, 400, problem, "VALIDATION");
      const { _id: _ignored, user_id: _owner, ...changes } = body;
      goals[at] = { ...goals[at], ...changes, updated_at: stamp(clock) };
      return ok(res, goals[at]);
    });

    // Templates are read by everyone and kept by those who manage goals at
    // management level or above; reset puts the built-in ones back as they
    // were and keeps the tenant's own.
    router.post("/goal-templates/reset-defaults", (req, res) => {
      if (!keepsTemplates(me(req))) return refuse(res, 403, "You may not manage goal templates", "FORBIDDEN");
      const own = rows("goal-templates").filter((t) => t.is_system !== true);
      ctx.state().collections["goal-templates"] = [...builtInTemplates(), ...own];
      return ok(res, { restored: builtInTemplates().length });
    });

    router.post("/goal-templates", (req, res) => {
      if (!keepsTemplates(me(req))) return refuse(res, 403, "You may not manage goal templates", "FORBIDDEN");
      const body = req.body ?? {};
      const problem = templateProblem(body, true);
      if (problem) return refuse(res, 400, problem, "VALIDATION");
      const template = { ...body, is_system: false, _id: newId("tpl"), created_at: stamp(clock) };
      rows("goal-templates").push(template);
      return ok(res, template, 201);
    });

    router.patch("/goal-templates/:id", (req, res) => {
      if (!keepsTemplates(me(req))) return refuse(res, 403, "You may not manage goal templates", "FORBIDDEN");
      const templates = rows("goal-templates");
      const at = templates.findIndex((t) => rowId(t) === req.params.id);
      if (at < 0) return refuse(res, 404, "Template not found");
      const body = req.body ?? {};
      const problem = templateProblem(body, false);
      if (problem) return refuse(res, 400, problem, "VALIDATION");
      const { _id: _ignored, is_system: _kept, ...changes } = body;
      templates[at] = { ...templates[at], ...changes, updated_at: stamp(clock) };
      return ok(res, templates[at]);
    });

    router.delete("/goal-templates/:id", (req, res) => {
      if (!keepsTemplates(me(req))) return refuse(res, 403, "You may not manage goal templates", "FORBIDDEN");
      const templates = rows("goal-templates");
      const at = templates.findIndex((t) => rowId(t) === req.params.id);
      if (at < 0) return refuse(res, 404, "Template not found");
      templates.splice(at, 1);
      return ok(res, { deleted: true });
    });
    // GET /goal-templates is the plain collection's.

    router.post("/awards", (req, res) => {
      const giver = me(req);
      if (!giver) return refuse(res, 401, "Not signed in");
      const body = req.body ?? {};
      const problem = awardProblem(body);
      if (problem) return refuse(res, 400, problem, "VALIDATION");
      const goalId = idText(body.related_goal_id);
      if (goalId !== "" && rows("awards").some((a) => idText(a.related_goal_id) === goalId)) return refuse(res, 409, "This goal has already earned its award", "DUPLICATE_AWARD");
      const award = { ...body, _id: newId("award"), created_at: stamp(clock) };
      rows("awards").push(award);
      return ok(res, award, 201);
    });
    // GET /awards is the awards area's.
  },
};
