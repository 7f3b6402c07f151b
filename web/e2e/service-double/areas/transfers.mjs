// Filing a transfer request (POST /transfer-requests). The requester must
// reach the employee (an owner or executive everyone, a manager their
// department, a team leader their team, a team member only themselves, and
// nobody a more senior person); a department head, a move to the same team
// and a reason under ten characters after trimming are refused. An owner's
// or executive's request completes at once and moves the employee, the
// successor taking over the source team and its reporters; anyone else's
// waits for the source side.
import { newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const levelOf = (/** @type {Row | undefined} */ row) => Number(row?.access_level) || 5;

/** @param {Row} viewer @param {Row} employee */
function reaches(viewer, employee) {
  if (rowId(viewer) === rowId(employee)) return true;
  const mine = levelOf(viewer);
  if (levelOf(employee) < mine) return false;
  if (mine <= 2) return true;
  if (mine === 3) return Boolean(viewer.department_id) && employee.department_id === viewer.department_id;
  if (mine === 4) return Boolean(viewer.team_id) && employee.team_id === viewer.team_id;
  return false;
}

/** @param {Row[]} employees @param {Row} body @param {Row | undefined} target */
function complete(employees, body, target) {
  const moved = employees.find((e) => rowId(e) === body.employee_id);
  const successor = employees.find((e) => rowId(e) === body.metadata?.successor_manager_id);
  if (!moved || !target) return;
  const sourceTeamId = moved.team_id;
  for (const e of employees) {
    if (e.reports_to === rowId(moved) && e.team_id === sourceTeamId) e.reports_to = successor ? rowId(successor) : null;
  }
  moved.team_id = rowId(target);
  moved.department_id = target.department_id ?? null;
  moved.reports_to = body.metadata?.reports_to_id ?? null;
  return successor ? rowId(successor) : undefined;
}

/** @type {import("../area.mjs").Area} */
export const transfersArea = {
  routes(router, ctx) {
    router.post("/transfer-requests", (req, res) => {
      const me = ctx.me(req);
      if (!me) return refuse(res, 401, "Not signed in");
      const body = req.body ?? {};
      const employees = ctx.rows("employees");
      const teams = ctx.rows("teams");
      const employee = employees.find((e) => rowId(e) === body.employee_id);
      const target = teams.find((t) => rowId(t) === body.target_team_id);
      if (!employee) return refuse(res, 404, "Employee not found");
      if (!target) return refuse(res, 404, "Target team not found");
      if (!reaches(me, employee)) return refuse(res, 403, "You cannot request a transfer for this employee");
      if (employee.is_department_head) return refuse(res, 400, "This person is a department head");
      if (body.source_team_id && body.source_team_id === body.target_team_id) return refuse(res, 400, "The employee is already in this team");
      if (typeof body.reason !== "string" || body.reason.trim().length < 10) return refuse(res, 400, "reason must be at least 10 characters");
      const source = teams.find((t) => rowId(t) === body.source_team_id);
      const done = levelOf(me) <= 2;
      /** @type {Row} */
      const request = {
        _id: newId("transfer"),
        ...body,
        requested_by_id: rowId(me),
        requested_by_name: me.name,
        status: done ? "completed" : "pending",
        created_at: new Date(ctx.clock.now()).toISOString(),
        source_approval: source ? { manager_id: source.manager_id ?? null, team_name: source.name } : null,
        target_approval: { manager_id: target.manager_id ?? null, team_name: target.name },
      };
      if (done) {
        const successorId = complete(employees, body, target);
        if (source && source.manager_id === body.employee_id) source.manager_id = successorId ?? null;
        ctx.toCompany("invalidate", { domain: "employees" });
        ctx.toCompany("invalidate", { domain: "teams" });
      }
      ctx.rows("transfer-requests").push(request);
      ctx.toCompany("invalidate", { domain: "transfer-requests" });
      return ok(res, request, 201);
    });
  },
};
