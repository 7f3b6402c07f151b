// Where AI employees stand: moving one to another team or under another
// manager (PATCH /ai-employees/:id), the Executive team seats of AI
// Executives that head departments (PUT /ai-employees/:id/executive-seat,
// and the seat holders in `meta.ai_seats` of GET /teams/:id/members), taking
// an AI Executive off its Executive team (POST
// /teams/:teamId/members/:employeeId/remove), a department's head (PATCH
// /departments/:id with `head_id`) and the language AI employees use among
// themselves (`ai_language` of PATCH /company-settings/:id, checked here
// and saved by the company area).
//
// Rights as the service checks them: owners and executives (levels 1 and 2)
// may do all of it; anyone else needs edit on managing AI employees (the AI
// changes) or on managing departments and teams (a department's head) in
// some scope. Refusals carry the AI error codes: a team that holds a person
// under an AI manager (FORBIDDEN_AI_OVER_HUMANS), an AI that manages a team
// moving away (AI_MANAGES_TEAM), a system or Executive team for a plain AI
// (AI_SYSTEM_TEAM, AI_EXECUTIVE_TEAM), a head that is taken
// (AI_HEAD_OCCUPIED) or a department that holds a person
// (FORBIDDEN_AI_OVER_HUMANS).
//
// `aiPlacementDemo` (used by `withAiPlacement`, demo-variants.mjs) adds a
// Web team in the studio, an empty Growth department with its Executive
// team, and Lyra, an AI Executive that heads nothing yet.
import { rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Row | undefined} who @param {string} action */
function mayEdit(who, action) {
  if (!who) return false;
  if (Number(who.access_level ?? 5) <= 2) return true;
  const granted = who.effective_permissions ?? who.custom_permissions ?? {};
  return ["own_team", "other_team", "own_dept", "other_dept"].some((scope) => granted[`${action}.${scope}`] === "edit");
}

/** @param {Row} e */
const isActive = (e) => !(e.status && typeof e.status === "object" && e.status.is_active === false);
/** @param {Row} e */
const isPerson = (e) => e.kind !== "ai";

/** @type {(now: Date, collections: Record<string, Row[]>) => Record<string, Row[]>} */
export function aiPlacementDemo(_now, collections) {
  return {
    employees: [
      ...(collections.employees ?? []),
      {
        _id: "emp-ai-lyra", name: "Lyra", first_name: "Lyra", last_name: "", kind: "ai", job_title: "AI Executive", access_level: 2,
        team_id: null, department_id: "dept-unassigned", reports_to: "emp-owner", status: { is_active: true }, placement_pending: false,
        onboarding_completed: true, activity_status: "online", ai: { state: "idle", template_key: "executive", handle: "lyra", tier: "principal" },
      },
    ],
    departments: [
      ...(collections.departments ?? []),
      { _id: "dept-growth", name: "Growth", parent_department_id: "dept-office", color_code: "#C0843D", created_at: "2025-01-10T08:00:00.000Z" },
    ],
    teams: [
      ...(collections.teams ?? []),
      { _id: "team-web", name: "Web", department_id: "dept-studio", manager_id: "emp-manager", member_count: 0, created_at: "2024-05-01T08:00:00.000Z" },
      { _id: "team-growth-exec", name: "Growth leadership", department_id: "dept-growth", is_executive_team: true, member_count: 0, created_at: "2025-01-10T08:00:00.000Z" },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const aiPlacementArea = {
  routes(router, ctx) {
    const byId = (/** @type {string} */ name, /** @type {unknown} */ id) => ctx.rows(name).find((r) => rowId(r) === id);
    const aiOf = (/** @type {string} */ id) => ctx.rows("employees").find((e) => rowId(e) === id && e.kind === "ai");
    const changed = () => {
      ctx.toCompany("invalidate", { domain: "employees" });
      ctx.toCompany("invalidate", { domain: "ai-employees" });
    };

    router.patch("/ai-employees/:id", (req, res) => {
      if (!mayEdit(ctx.me(req), "ai_employees.manage")) return refuse(res, 403, "You may not change AI employees", "FORBIDDEN");
      const ai = aiOf(req.params.id);
      if (!ai) return refuse(res, 404, "AI employee not found");
      /** @type {Row} */
      const body = req.body && typeof req.body === "object" ? req.body : {};
      if ("team_id" in body) {
        const team = byId("teams", body.team_id);
        if (!team) return refuse(res, 400, "Unknown team");
        const department = byId("departments", team.department_id);
        if (department?.is_system || department?.system_type) return refuse(res, 409, "System team", "AI_SYSTEM_TEAM");
        const executive = ai.ai?.template_key === "executive";
        if (team.is_executive_team !== executive) return refuse(res, 409, "Executive team", "AI_EXECUTIVE_TEAM");
        if (ctx.rows("teams").some((t) => t.manager_id === rowId(ai) && !t.is_executive_team)) return refuse(res, 409, "Manages a team", "AI_MANAGES_TEAM");
        ai.team_id = rowId(team);
        ai.department_id = team.department_id ?? null;
      }
      if ("reports_to" in body) {
        const manager = ctx.rows("employees").find((e) => rowId(e) === body.reports_to);
        if (!manager || !isActive(manager) || rowId(manager) === rowId(ai)) return refuse(res, 400, "Unknown manager");
        if (manager.kind === "ai") {
          const team = byId("teams", ai.team_id);
          const leads = team && (team.manager_id === rowId(manager) || team.ai_lead_id === rowId(manager));
          if (!leads) return refuse(res, 409, "Not the lead", "AI_MANAGER_NOT_LEAD");
        }
        ai.reports_to = rowId(manager);
      }
      if ("shift_template_id" in body) {
        const id = body.shift_template_id == null ? null : String(body.shift_template_id);
        if (id && !byId("shift-templates", id)) return refuse(res, 400, "Unknown shift template");
        ai.ai = { ...(ai.ai ?? {}), shift_template_id: id };
      }
      changed();
      return ok(res, ai);
    });

    router.put("/ai-employees/:id/executive-seat", (req, res) => {
      if (!mayEdit(ctx.me(req), "ai_employees.manage")) return refuse(res, 403, "You may not change AI employees", "FORBIDDEN");
      const ai = aiOf(req.params.id);
      if (!ai) return refuse(res, 404, "AI employee not found");
      const heads = ctx.rows("departments").some((d) => d.head_id === rowId(ai));
      if (req.body?.on === true && !heads) return refuse(res, 409, "Only a heading AI Executive takes a seat", "AI_EXECUTIVE_REQUIRED");
      ai.executive_seat = req.body?.on === true;
      ctx.toCompany("invalidate", { domain: "teams" });
      return ok(res, ai);
    });

    router.get("/teams/:id/members", (req, res, next) => {
      const team = byId("teams", req.params.id);
      if (!team || team.executive_scope !== "company") return next();
      const members = ctx.rows("employees").filter((e) => e.team_id === rowId(team));
      const seats = ctx.rows("employees").filter((e) => e.kind === "ai" && e.executive_seat === true);
      const limit = Math.max(1, Math.min(100, Number(req.query.limit) || 50));
      const meta = { total: members.length, page: 1, limit, totalPages: Math.max(1, Math.ceil(members.length / limit)), hasNextPage: members.length > limit, hasPrevPage: false };
      const ai_seats = seats.map((e) => ({ id: rowId(e), name: e.name, job_title: e.job_title, department_id: e.department_id ?? null }));
      return ok(res, { data: members.slice(0, limit), meta: { ...meta, ai_seats } });
    });

    router.post("/teams/:teamId/members/:employeeId/remove", (req, res, next) => {
      const ai = aiOf(req.params.employeeId);
      if (!ai || req.body?.action !== "unassign") return next();
      if (!mayEdit(ctx.me(req), "ai_employees.manage") || !mayEdit(ctx.me(req), "employees.remove")) return refuse(res, 403, "You may not remove members", "FORBIDDEN");
      if (ai.team_id !== req.params.teamId) return refuse(res, 409, "Not on this team", "AI_EXECUTIVE_TEAM");
      const unassigned = ctx.rows("departments").find((d) => d.system_type === "unassigned");
      ai.team_id = null;
      ai.department_id = unassigned ? rowId(unassigned) : null;
      changed();
      return ok(res, ai);
    });

    router.patch("/departments/:id", (req, res, next) => {
      /** @type {Row} */
      const body = req.body && typeof req.body === "object" ? req.body : {};
      if (!("head_id" in body)) return next();
      if (!mayEdit(ctx.me(req), "dept_teams.management")) return refuse(res, 403, "You may not change departments", "FORBIDDEN");
      const department = byId("departments", req.params.id);
      if (!department) return refuse(res, 404, "Department not found");
      if (body.head_id === null) {
        department.head_id = null;
        department.ai_headed = false;
      } else {
        const head = ctx.rows("employees").find((e) => rowId(e) === body.head_id);
        if (!head) return refuse(res, 400, "Unknown head");
        if (head.kind === "ai") {
          if (department.head_id) return refuse(res, 409, "Head taken", "AI_HEAD_OCCUPIED");
          if (ctx.rows("employees").some((e) => isPerson(e) && e.department_id === rowId(department))) return refuse(res, 409, "Holds people", "FORBIDDEN_AI_OVER_HUMANS");
          if (ctx.rows("departments").some((d) => d.head_id === rowId(head))) return refuse(res, 409, "Heads another", "AI_HEAD_OCCUPIED");
        }
        department.head_id = rowId(head);
        department.ai_headed = head.kind === "ai";
      }
      for (const [k, v] of Object.entries(body)) if (k !== "head_id") department[k] = v;
      ctx.toCompany("invalidate", { domain: "departments" });
      return ok(res, department);
    });

    router.patch("/company-settings/:id", (req, res, next) => {
      const body = req.body && typeof req.body === "object" ? req.body : {};
      if ("ai_language" in body && ![null, "bg", "en"].includes(body.ai_language)) return refuse(res, 400, "ai_language must be bg, en or empty");
      return next();
    });
  },
};
