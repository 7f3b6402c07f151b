// Making an employee's leave balance record of a year (`POST
// /leave-balances`): a team member only their own, and never a second
// record of the same employee and year (409 `LEAVE_BALANCE_EXISTS`). The
// records are read by `employee_id` and `year` in areas/shifts.mjs.
import { ok, refuse } from "../replies.mjs";
import { idText, newId } from "../records.mjs";

/** @type {import("../area.mjs").Area} */
export const leaveBalancesArea = {
  routes(router, ctx) {
    router.post("/leave-balances", (req, res) => {
      const body = req.body ?? {};
      const employeeId = idText(body.employee_id);
      const year = Number(body.year);
      if (!employeeId || !Number.isInteger(year) || !Array.isArray(body.balances)) return refuse(res, 400, "employee_id, year and balances are required");
      const me = ctx.me(req);
      if (Number(me?.access_level ?? 5) > 4 && employeeId !== idText(me?._id)) return refuse(res, 403, "You may only set up your own leave balances");
      const rows = ctx.rows("leave-balances");
      if (rows.some((b) => idText(b.employee_id) === employeeId && Number(b.year) === year)) {
        return refuse(res, 409, "This employee already has leave balances for that year", "LEAVE_BALANCE_EXISTS");
      }
      const now = new Date(ctx.clock.now()).toISOString();
      const row = { _id: newId("lb"), employee_id: employeeId, year, balances: body.balances, created_at: now, updated_at: now };
      rows.push(row);
      ctx.toCompany("invalidate", { domain: "leave" });
      return ok(res, row, 201);
    });
  },
};
