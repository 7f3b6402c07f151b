// Shift templates: the company's list, and their creation and change by
// those who plan shifts (access level 4 and above). New templates are
// refused while the company's working hours are not set
// (`SHIFTS_NOT_READY`), and a template that assigned shifts still use
// cannot be deleted (409, with the count in the message). Every change
// sends a realtime `invalidate {domain: "shifts"}`.
import { ok, page, refuse } from "../replies.mjs";
import { idText, newId, rowId } from "../records.mjs";

const oidOf = (/** @type {string} */ prefix) => ({ $oid: newId(prefix).replace(/[^0-9a-f]/g, "").padStart(24, "0").slice(-24) });

/** @type {import("../area.mjs").Area} */
export const shiftTemplatesArea = {
  routes(router, ctx) {
    /** @param {import("express").Request} req */
    const mayPlan = (req) => Number(ctx.me(req)?.access_level ?? 5) <= 4;
    const hoursSet = () => {
      const settings = ctx.rows("company-settings")[0] ?? {};
      return Number(settings.standard_hours_per_day) > 0 && Number(settings.standard_hours_per_week) > 0;
    };
    const changed = () => ctx.toCompany("invalidate", { domain: "shifts" });
    /** @param {string} id */
    const find = (id) => ctx.rows("shift-templates").findIndex((row) => rowId(row) === id);

    router.get("/shift-templates", (req, res) => ok(res, page(ctx.rows("shift-templates"), /** @type {Record<string, string>} */ (req.query))));
    router.post("/shift-templates", (req, res) => {
      if (!mayPlan(req)) return refuse(res, 403, "You may not edit shift templates");
      if (!hoursSet()) return refuse(res, 409, "Company Settings is incomplete: set the standard working hours first.", "SHIFTS_NOT_READY");
      const body = req.body ?? {};
      if (typeof body.name !== "string" || !body.name.trim()) return refuse(res, 400, "name should not be empty");
      const row = { ...body, _id: oidOf("tpl") };
      ctx.rows("shift-templates").push(row);
      changed();
      return ok(res, row, 201);
    });
    router.patch("/shift-templates/:id", (req, res) => {
      if (!mayPlan(req)) return refuse(res, 403, "You may not edit shift templates");
      const rows = ctx.rows("shift-templates");
      const at = find(req.params.id);
      if (at < 0) return refuse(res, 404, "Shift template not found");
      rows[at] = { ...rows[at], ...(req.body ?? {}), _id: rows[at]?._id };
      changed();
      return ok(res, rows[at]);
    });
    router.delete("/shift-templates/:id", (req, res) => {
      if (!mayPlan(req)) return refuse(res, 403, "You may not edit shift templates");
      const rows = ctx.rows("shift-templates");
      const at = find(req.params.id);
      if (at < 0) return refuse(res, 404, "Shift template not found");
      const uses = ctx.rows("assigned-shifts").filter((s) => idText(s.templateId) === req.params.id).length;
      if (uses > 0) return refuse(res, 409, `This template is used by ${uses} assigned shift${uses === 1 ? "" : "s"}. Deactivate it instead.`, "TEMPLATE_IN_USE");
      rows.splice(at, 1);
      changed();
      return res.status(204).end();
    });
  },
};
