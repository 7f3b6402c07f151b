// The company's departments as the service keeps them: creating one (POST
// /departments, which also creates its Executive team, as the service does),
// changing its name, description, colour and head (PATCH /departments/:id)
// and deleting it (DELETE /departments/:id). Lists and single reads are the
// plain collection's (routes.mjs).
//
// Rights as the service checks them: owners and executives (levels 1 and 2)
// may do all of it; anyone else needs edit on managing departments and teams
// (`dept_teams.management`) in some scope to create, delete or set a head,
// and edit on their details (`dept_teams.details`) to change the rest.
// A head must be a known, active employee. A head named on creation moves
// into the new Executive team and manages it (the service's choice). An AI
// head (the AI placement area's rules) is passed on. System departments are
// neither changed nor deleted; deleting one moves its people to the
// unassigned department and removes its teams.
import { newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const HEX = /^#[0-9a-f]{6}$/i;
const DETAIL_FIELDS = ["name", "description", "color_code"];

/** @param {Row | undefined} who @param {string} permission */
function mayEdit(who, permission) {
  if (!who) return false;
  if (Number(who.access_level ?? 5) <= 2) return true;
  const granted = who.effective_permissions ?? who.custom_permissions ?? {};
  return ["own_team", "other_team", "own_dept", "other_dept"].some((scope) => granted[`${permission}.${scope}`] === "edit");
}

/** @param {Row} e */
const isActive = (e) => !(e.status && typeof e.status === "object" && e.status.is_active === false);

/**
 * Why the detail fields of a body are malformed, or null.
 * @param {Row} body @param {boolean} creating
 */
function malformed(body, creating) {
  if ((creating || "name" in body) && !(typeof body.name === "string" && body.name.trim() !== "")) return "name is required";
  if ("description" in body && typeof body.description !== "string") return "description must be a text";
  if ("color_code" in body && !(typeof body.color_code === "string" && HEX.test(body.color_code))) return "color_code must be a hex colour";
  return null;
}

/** @type {import("../area.mjs").Area} */
export const departmentsArea = {
  routes(router, ctx) {
    const departments = () => ctx.rows("departments");
    /** @param {string} id */
    const byId = (id) => departments().find((d) => rowId(d) === id);
    /** @param {unknown} id */
    const personOf = (id) => ctx.rows("employees").find((e) => rowId(e) === String(id ?? ""));
    const changed = () => {
      for (const domain of ["departments", "teams", "employees"]) ctx.toCompany("invalidate", { domain });
    };

    router.post("/departments", (req, res) => {
      if (!mayEdit(ctx.me(req), "dept_teams.management")) return refuse(res, 403, "You may not create departments", "FORBIDDEN");
      /** @type {Row} */
      const body = req.body && typeof req.body === "object" ? req.body : {};
      const problem = malformed(body, true);
      if (problem) return refuse(res, 400, problem, "VALIDATION_FAILED");
      const head = body.head_id ? personOf(body.head_id) : undefined;
      if (body.head_id && !(head && isActive(head))) return refuse(res, 400, "head_id must name an active employee", "VALIDATION_FAILED");
      const now = new Date(ctx.clock.now()).toISOString();
      const department = {
        _id: newId("dept"),
        name: body.name.trim(),
        ...(typeof body.description === "string" ? { description: body.description } : {}),
        ...(body.color_code ? { color_code: body.color_code } : {}),
        head_id: head ? rowId(head) : null,
        created_at: now,
        updated_at: now,
      };
      departments().push(department);
      const executive = {
        _id: newId("team"),
        name: `${department.name} leadership`,
        department_id: department._id,
        is_executive_team: true,
        manager_id: head ? rowId(head) : null,
        member_count: head ? 1 : 0,
        created_at: now,
      };
      ctx.rows("teams").push(executive);
      if (head) Object.assign(head, { team_id: executive._id, department_id: department._id, is_department_head: true });
      changed();
      return ok(res, department, 201);
    });

    router.patch("/departments/:id", (req, res, next) => {
      const department = byId(req.params.id);
      if (!department) return refuse(res, 404, "Department not found");
      if (department.is_system) return refuse(res, 403, "A system department cannot be changed", "FORBIDDEN");
      /** @type {Row} */
      const body = req.body && typeof req.body === "object" ? req.body : {};
      const me = ctx.me(req);
      if ("head_id" in body && !mayEdit(me, "dept_teams.management")) return refuse(res, 403, "You may not change departments", "FORBIDDEN");
      if (DETAIL_FIELDS.some((f) => f in body) && !mayEdit(me, "dept_teams.details") && !mayEdit(me, "dept_teams.management")) {
        return refuse(res, 403, "You may not change departments", "FORBIDDEN");
      }
      const problem = malformed(body, false);
      if (problem) return refuse(res, 400, problem, "VALIDATION_FAILED");
      if (body.head_id !== undefined && body.head_id !== null) {
        const head = personOf(body.head_id);
        if (!head || !isActive(head)) return refuse(res, 400, "head_id must name an active employee", "VALIDATION_FAILED");
        if (head.kind === "ai") return next();
      }
      for (const f of [...DETAIL_FIELDS, "head_id"]) if (f in body) department[f] = body[f];
      if ("head_id" in body) department.ai_headed = false;
      department.updated_at = new Date(ctx.clock.now()).toISOString();
      changed();
      return ok(res, department);
    });

    router.delete("/departments/:id", (req, res) => {
      if (!mayEdit(ctx.me(req), "dept_teams.management")) return refuse(res, 403, "You may not delete departments", "FORBIDDEN");
      const department = byId(req.params.id);
      if (!department) return refuse(res, 404, "Department not found");
      if (department.is_system) return refuse(res, 403, "A system department cannot be deleted", "FORBIDDEN");
      const unassigned = departments().find((d) => d.system_type === "unassigned");
      for (const e of ctx.rows("employees")) {
        if (e.department_id !== rowId(department)) continue;
        Object.assign(e, { department_id: unassigned ? rowId(unassigned) : null, team_id: null, is_department_head: false });
      }
      const teams = ctx.rows("teams");
      for (let at = teams.length - 1; at >= 0; at -= 1) if (teams[at].department_id === rowId(department)) teams.splice(at, 1);
      departments().splice(departments().indexOf(department), 1);
      changed();
      return res.status(204).end();
    });
  },
};
