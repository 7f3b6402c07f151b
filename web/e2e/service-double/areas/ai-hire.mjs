// Hiring AI employees: POST /ai-employees creates the record and places it
// (in a team, as the team's lead or its AI members' lead, as the AI head of
// an existing or a new department, or inside a department as a member of its
// Executive team), and the reads the hire wizard's placement step makes:
// assignable roles, the lead proposal of a team, the lead access and the
// projects a support engineer may cover. GET /departments?ai_head_eligible=true
// lists the departments that hold no person, have no head and at most one
// department above. Only owners and executives (levels 1-2) and holders of
// an edit right on `ai_employees.manage` hire; others get 403.
//
// A check makes the next hires fail by filling the collection
// `ai-hire-failures` with rows `{ status, code, message? }`: each hire takes
// the first row off and answers with it.
import { idText, newId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const HANDLE = /^[a-z][a-z0-9-]{2,23}$/;
const TEMPLATE_KEYS = new Set(["website_designer", "qa_tester", "support_engineer", "content_writer", "seo_specialist", "graphic_designer", "team_coordinator", "executive"]);

/** @param {Row | undefined} employee */
function mayHire(employee) {
  if (!employee) return false;
  if (Number(employee.access_level) <= 2) return true;
  const rights = employee.effective_permissions ?? {};
  return Object.entries(rights).some(([key, value]) => key.startsWith("ai_employees.manage.") && value === "edit");
}

/** @param {Row} e */
const isPerson = (e) => e.kind !== "ai";

/** @type {import("../area.mjs").Area} */
export const aiHireArea = {
  demo() {
    return {
      "ai-hire-failures": [],
      "ai-assignable-roles": [
        { _id: "role-ai-member", name: "AI Team Member", stock_ai: true, preferred: true },
        { _id: "role-member", name: "Team Member", ignored_for_ai: ["payroll.company"] },
      ],
    };
  },
  routes(router, ctx) {
    const byId = (/** @type {string} */ name, /** @type {unknown} */ id) => ctx.rows(name).find((r) => idText(r._id) === idText(id));
    const guard = (/** @type {import("express").Request} */ req, /** @type {import("express").Response} */ res) => {
      if (mayHire(ctx.me(req))) return true;
      refuse(res, 403, "You may not hire AI employees");
      return false;
    };

    router.get("/departments", (req, res, next) => {
      if (req.query.ai_head_eligible !== "true") return next();
      const employees = ctx.rows("employees");
      const eligible = ctx.rows("departments").filter((d) => {
        if (d.is_system || d.system_type || d.head_id) return false;
        if ((d.parent_department_ids ?? []).length > 1) return false;
        return !employees.some((e) => isPerson(e) && e.department_id === idText(d._id));
      });
      return ok(res, { data: eligible, meta: { page: 1, limit: 100, total: eligible.length, totalPages: 1, hasNextPage: false, hasPrevPage: false } });
    });

    router.get("/ai-employees/assignable-roles", (req, res) => {
      if (!guard(req, res)) return;
      ok(res, ctx.rows("ai-assignable-roles"));
    });
    router.get("/ai-employees/lead-access", (req, res) => {
      if (!guard(req, res)) return;
      ok(res, { role: { name: "AI Team Member", created: false }, lead_role: { name: "AI Team Lead" } });
    });
    router.get("/ai-employees/lead-proposal", (req, res) => {
      if (!guard(req, res)) return;
      const team = byId("teams", req.query.team_id);
      if (!team) return refuse(res, 404, "Unknown team");
      const manager = byId("employees", team.manager_id);
      if (manager?.kind === "ai") return ok(res, { reason: "AI_TEAM_LED_BY_AI" });
      if (team.ai_lead_id) return ok(res, { reason: "AI_TEAM_HAS_AI_LEAD" });
      if (manager) return ok(res, { option: "ai_members", source: "team_manager", reports_to: idText(manager._id) });
      return ok(res, { option: "team" });
    });
    router.get("/ai-employees/support-projects", (req, res) => {
      if (!guard(req, res)) return;
      const projects = ctx.rows("projects").filter((p) => p.project_type === "internal" && !p.client_id && p.ai_allowed !== false);
      ok(res, projects.map((p) => ({ id: idText(p._id), name: p.name, code: p.code })));
    });

    router.post("/ai-employees", (req, res) => {
      if (!guard(req, res)) return;
      const failure = ctx.rows("ai-hire-failures").shift();
      if (failure) return refuse(res, Number(failure.status) || 409, failure.message ?? "The hire was refused", failure.code);
      const body = req.body ?? {};
      const problem = malformed(body, ctx);
      if (problem) return refuse(res, 400, problem);
      const id = newId("emp-ai");
      const placed = place(body, id, ctx);
      if ("refusal" in placed) return refuse(res, 409, placed.refusal.message, placed.refusal.code);
      /** @type {Row} */
      const row = {
        _id: id,
        kind: "ai",
        name: body.name,
        first_name: body.name,
        last_name: "",
        job_title: body.title,
        access_level: 5,
        reports_to: body.reports_to,
        role_id: body.role_id ?? "role-ai-member",
        status: { is_active: true },
        activity_status: "offline",
        hire_date: new Date(ctx.clock.now()).toISOString().slice(0, 10),
        ...placed.fields,
        ai: {
          template_key: body.template_key,
          handle: body.handle,
          tier: body.tier,
          state: "provisioning",
          shift_template_id: body.shift_template_id,
          executive_focus: body.executive_focus ?? null,
          bio: body.bio ?? "",
          monthly_cap_cents: body.monthly_cap_cents,
          avatar_url: body.avatar_url ?? null,
        },
      };
      ctx.rows("employees").push(row);
      ctx.toCompany("invalidate", { domain: "ai-employees" });
      return ok(res, row, 201);
    });
  },
};

/** @param {Row} body @param {import("../area.mjs").AreaContext} ctx */
function malformed(body, ctx) {
  if (!TEMPLATE_KEYS.has(body.template_key)) return "Unknown template";
  if (typeof body.name !== "string" || body.name.trim() === "" || body.name.length > 100) return "name is required";
  if (typeof body.handle !== "string" || !HANDLE.test(body.handle)) return "handle is malformed";
  if (ctx.rows("employees").some((e) => e.ai?.handle === body.handle)) return "handle is taken";
  if (!Number.isInteger(body.monthly_cap_cents) || body.monthly_cap_cents < 0) return "monthly_cap_cents must be a whole number of cents";
  if (!ctx.rows("employees").some((e) => idText(e._id) === body.reports_to)) return "reports_to is unknown";
  if (!body.shift_template_id) return "shift_template_id is required";
  return null;
}

/**
 * Where the new AI employee goes, and what changes around it.
 * @param {Row} body @param {string} id @param {import("../area.mjs").AreaContext} ctx
 * @returns {{ fields: Row } | { refusal: { code: string; message: string } }}
 */
function place(body, id, ctx) {
  const departments = ctx.rows("departments");
  const teams = ctx.rows("teams");
  const find = (/** @type {Row[]} */ list, /** @type {unknown} */ key) => list.find((r) => idText(r._id) === idText(key));
  if (body.template_key !== "executive") {
    const team = find(teams, body.team_id);
    if (!team) return { refusal: { code: "AI_SYSTEM_TEAM", message: "Unknown team" } };
    if (body.lead_option === "team") team.manager_id = id;
    if (body.lead_option === "ai_members") team.ai_lead_id = id;
    return { fields: { team_id: idText(team._id), department_id: body.department_id ?? team.department_id } };
  }
  if (body.executive_mode === "inside") {
    const executiveTeam = teams.filter((t) => t.is_executive_team && t.department_id === body.department_id).sort((a, b) => (idText(a._id) < idText(b._id) ? -1 : 1))[0];
    if (!executiveTeam) return { refusal: { code: "AI_EXECUTIVE_TEAM_MISSING", message: "No Executive team" } };
    return { fields: { team_id: idText(executiveTeam._id), department_id: body.department_id } };
  }
  let department;
  if (body.new_department) {
    department = { _id: newId("dept"), name: String(body.new_department.name ?? "").trim(), parent_department_id: body.new_department.parent_department_id ?? null, color_code: body.new_department.color_code ?? "#5AA29A", created_at: new Date(ctx.clock.now()).toISOString() };
    if (!department.name) return { refusal: { code: "AI_EXECUTIVE_DEPARTMENT_REQUIRED", message: "A department name is required" } };
    departments.push(department);
  } else {
    department = find(departments, body.heads_department_id);
    if (!department) return { refusal: { code: "AI_EXECUTIVE_DEPARTMENT_REQUIRED", message: "Unknown department" } };
    if (department.head_id) return { refusal: { code: "AI_HEAD_OCCUPIED", message: "The department has a head" } };
  }
  department.head_id = id;
  department.ai_headed = true;
  return { fields: { team_id: null, department_id: idText(department._id), executive_seat: body.executive_seat === true } };
}
