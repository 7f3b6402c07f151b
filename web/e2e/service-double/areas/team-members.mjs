// The members of a team, a page at a time, and changes to one member of a
// team: role (raising the pay to the role's default when asked and it is
// lower), compensation, seniority, and removal to the unassigned pool or by
// termination. An employee without a team is
// addressed with an empty team segment (/teams//members/:id/role); with a
// team, the member must belong to it. Managers and above (access level 3 or
// less) make these changes; an AI employee is never terminated here
// (409 AI_EMPLOYEE_USE_OFFBOARD). The members of a team are listed too.
import { rowId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const SALARY_TYPES = new Set(["fixed", "perHour"]);
const SENIORITY = new Set(["junior", "mid", "senior", "lead", "principal"]);

/** @param {Row} body @param {Row} member @param {Row[]} roles @returns {Row | string} */
function roleChange(body, member, roles) {
  const role = roles.find((r) => rowId(r) === String(body.role_id ?? ""));
  if (!role) return "role_id must name a role";
  /** @type {Row} */
  const change = { role_id: rowId(role), access_level: Number(role.access_level) || member.access_level };
  const floor = Number(role.base_salaries?.[member.salary_type ?? "fixed"]);
  if (body.adjust_salary === true && Number.isFinite(floor) && !(Number(member.base_salary) >= floor)) change.base_salary = floor;
  return change;
}

/** @param {Row} body @returns {Row | string} */
function compensationChange(body) {
  if (!(typeof body.base_salary === "number" && body.base_salary >= 0)) return "base_salary must be 0 or more";
  if (!SALARY_TYPES.has(body.salary_type)) return "salary_type must be fixed or perHour";
  if (!(typeof body.salary_currency === "string" && /^[A-Z]{3}$/.test(body.salary_currency))) return "salary_currency must be a currency code";
  return { base_salary: body.base_salary, salary_type: body.salary_type, salary_currency: body.salary_currency };
}

/** @param {Row} body @returns {Row | string} */
function seniorityChange(body) {
  return SENIORITY.has(body.seniority_level) ? { seniority_level: body.seniority_level } : "seniority_level must be a seniority level";
}

/** @type {import("../area.mjs").Area} */
export const teamMembersArea = {
  routes(router, ctx) {
    /** @param {import("express").Request} req @param {import("express").Response} res @param {string} teamId @returns {Row | null} */
    const memberOf = (req, res, teamId) => {
      if (Number(ctx.me(req)?.access_level ?? 5) > 3) {
        refuse(res, 403, "You may not change this member");
        return null;
      }
      const member = ctx.rows("employees").find((e) => rowId(e) === req.params.employeeId);
      const inTeam = teamId === "" ? !member?.team_id : member?.team_id === teamId;
      if (!member || !inTeam) {
        refuse(res, 404, "Member not found in this team");
        return null;
      }
      return member;
    };
    /** @param {Row} member */
    const changed = (member) => {
      member.updated_at = new Date(ctx.clock.now()).toISOString();
      ctx.toCompany("invalidate", { domain: "employees" });
      ctx.toCompany("invalidate", { domain: "teams" });
    };

    /** @type {Record<string, (body: Row, member: Row) => Row | string>} */
    const changes = {
      role: (body, member) => roleChange(body, member, ctx.rows("roles")),
      compensation: compensationChange,
      seniority: seniorityChange,
    };
    /** @param {import("express").Request} req @param {import("express").Response} res @param {string} teamId */
    const change = (req, res, teamId) => {
      const build = changes[String(req.params.leaf)];
      if (!build) return refuse(res, 404, "Not found");
      const member = memberOf(req, res, teamId);
      if (!member) return undefined;
      const result = build(req.body ?? {}, member);
      if (typeof result === "string") return refuse(res, 400, result);
      Object.assign(member, result);
      changed(member);
      return ok(res, member);
    };

    /** @param {import("express").Request} req @param {import("express").Response} res @param {string} teamId */
    const remove = (req, res, teamId) => {
      const member = memberOf(req, res, teamId);
      if (!member) return undefined;
      const action = req.body?.action;
      if (action !== "unassign" && action !== "terminate") return refuse(res, 400, "action must be unassign or terminate");
      if (action === "terminate" && member.kind === "ai") {
        return refuse(res, 409, "An AI employee is offboarded, not terminated", "AI_EMPLOYEE_USE_OFFBOARD");
      }
      const systemType = action === "unassign" ? "unassigned" : "dismissed";
      const department = ctx.rows("departments").find((d) => d.system_type === systemType);
      Object.assign(member, { team_id: null, department_id: department ? rowId(department) : null });
      if (action === "terminate") member.status = { ...(member.status ?? {}), is_active: false };
      changed(member);
      return ok(res, member);
    };

    router.get("/teams/:teamId/members", (req, res) => {
      if (!ctx.rows("teams").some((t) => rowId(t) === req.params.teamId)) return refuse(res, 404, "Team not found");
      return ok(res, page(ctx.rows("employees").filter((e) => e.team_id === req.params.teamId), req.query));
    });
    router.patch("/teams//members/:employeeId/:leaf", (req, res) => change(req, res, ""));
    router.patch("/teams/:teamId/members/:employeeId/:leaf", (req, res) => change(req, res, req.params.teamId));
    router.post("/teams//members/:employeeId/remove", (req, res) => remove(req, res, ""));
    router.post("/teams/:teamId/members/:employeeId/remove", (req, res) => remove(req, res, req.params.teamId));
  },
};
