// Time off: `GET /time-off-requests` (by `status` and `employee_id`, each
// person seeing what their access level reaches: a team member their own, a
// team leader their team's, others everyone), `POST` of a new request,
// `PATCH` and `DELETE /time-off-requests/:id`, and `GET /leave-types`. Anyone
// may ask for their own time off, pending; recording approved time off,
// asking for someone else, deciding, changing days and deleting need a
// planner (access level 4 or higher up) who reaches the employee. Nobody
// decides their own request, and a decided request is decided for good
// (409). Listed before the shifts area, whose list it answers in place of.
import { ok, page, refuse } from "../replies.mjs";
import { idText, newId, rowId } from "../records.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const DECISIONS = new Set(["approved", "rejected"]);

/** @type {import("../area.mjs").Area} */
export const timeOffArea = {
  routes(router, ctx) {
    /** @param {import("express").Request} req */
    const who = (req) => {
      const me = ctx.me(req);
      const level = Number(me?.access_level ?? 5);
      const myId = String(ctx.employeeOf(req) ?? "");
      const team = new Set(ctx.rows("employees").filter((e) => me?.team_id && e.team_id === me.team_id).map((e) => idText(e._id)));
      /** @param {unknown} id */
      const reaches = (id) => idText(id) === myId || level <= 3 || (level === 4 && team.has(idText(id)));
      return { myId, planner: level <= 4, reaches };
    };
    const changed = () => ctx.toCompany("invalidate", { domain: "leave" });
    const requests = () => ctx.rows("time-off-requests");
    const find = (/** @type {string} */ id) => requests().find((r) => rowId(r) === id);

    router.get("/time-off-requests", (req, res, next) => {
      if (req.query.reviewable === "true") return next();
      const query = /** @type {Record<string, string>} */ (req.query);
      const { reaches } = who(req);
      const rows = requests().filter((r) => reaches(r.employee_id) && (!query.status || r.status === query.status) && (!query.employee_id || idText(r.employee_id) === query.employee_id));
      return ok(res, page(rows, query));
    });

    router.get("/leave-types", (req, res) => ok(res, page(ctx.rows("leave-types"), /** @type {Record<string, string>} */ (req.query))));

    router.post("/time-off-requests", (req, res) => {
      const body = req.body ?? {};
      const { myId, planner, reaches } = who(req);
      const employeeId = idText(body.employee_id);
      const dates = Array.isArray(body.requested_dates) ? body.requested_dates.filter((/** @type {unknown} */ d) => typeof d === "string" && d !== "") : [];
      if (!employeeId || dates.length === 0) return refuse(res, 400, "employee_id and requested_dates are required");
      const code = typeof body.leave_type_code === "string" ? body.leave_type_code : "";
      if (!ctx.rows("leave-types").some((t) => t.code === code)) return refuse(res, 400, "Unknown leave type code");
      const status = body.status === "approved" ? "approved" : "pending";
      if (employeeId !== myId && !(planner && reaches(employeeId))) return refuse(res, 403, "You may not request time off for this employee");
      if (status === "approved" && (!planner || !reaches(employeeId))) return refuse(res, 403, "You may not record approved time off");
      const name = ctx.rows("employees").find((e) => idText(e._id) === employeeId);
      /** @type {Row} */
      const row = { ...body, _id: newId("timeoff"), employee_id: employeeId, employee_name: name ? `${name.first_name ?? ""} ${name.last_name ?? ""}`.trim() : "", requested_dates: [...dates].sort(), total_days: dates.length, status };
      requests().push(row);
      changed();
      return ok(res, row, 201);
    });

    router.patch("/time-off-requests/:id", (req, res) => {
      const row = find(req.params.id);
      if (!row) return refuse(res, 404, "Not found");
      const body = req.body ?? {};
      const { myId, planner, reaches } = who(req);
      if (!planner || !reaches(row.employee_id)) return refuse(res, 403, "You may not change this request");
      if (body.status !== undefined) {
        if (!DECISIONS.has(body.status)) return refuse(res, 400, "status is approved or rejected");
        if (idText(row.employee_id) === myId) return refuse(res, 403, "You may not decide your own request");
        if (row.status !== "pending") return refuse(res, 409, "This request has already been decided");
      }
      if (body.requested_dates !== undefined && (!Array.isArray(body.requested_dates) || body.requested_dates.length === 0)) return refuse(res, 400, "requested_dates may not be empty");
      Object.assign(row, body, body.requested_dates ? { total_days: body.requested_dates.length } : {});
      changed();
      return ok(res, row);
    });

    router.delete("/time-off-requests/:id", (req, res) => {
      const list = requests();
      const at = list.findIndex((r) => rowId(r) === req.params.id);
      const row = list[at];
      if (!row) return refuse(res, 404, "Not found");
      const { myId, planner, reaches } = who(req);
      const ownPending = idText(row.employee_id) === myId && row.status === "pending";
      if (!ownPending && !(planner && reaches(row.employee_id))) return refuse(res, 403, "You may not delete this request");
      list.splice(at, 1);
      changed();
      return res.status(204).end();
    });
  },
};
