// Each employee's own e-mail notification preferences: a flat map of
// switches, empty until the employee changes one (the front end then shows
// its defaults). A change takes yes-or-no fields only.
import { ok, refuse } from "../replies.mjs";

/** @type {import("../area.mjs").Area} */
export const preferencesArea = {
  demo() {
    return { "notification-preferences": [] };
  },

  routes(router, ctx) {
    /** @param {import("express").Request} req */
    const mine = (req) => {
      const list = ctx.rows("notification-preferences");
      const employee_id = ctx.employeeOf(req);
      let row = list.find((p) => p.employee_id === employee_id);
      if (!row) {
        row = { employee_id, switches: {} };
        list.push(row);
      }
      return row;
    };
    router.get("/employees/me/notification-preferences", (req, res) => ok(res, mine(req).switches));
    router.patch("/employees/me/notification-preferences", (req, res) => {
      const body = req.body ?? {};
      const fields = Object.entries(body);
      if (fields.length === 0 || fields.some(([, v]) => typeof v !== "boolean")) return refuse(res, 400, "Preferences are yes or no");
      const row = mine(req);
      Object.assign(row.switches, body);
      return ok(res, row.switches);
    });
  },
};
