// Bulk assignment of shifts: `POST /assigned-shifts/bulk` with
// {employeeIds, templateId, dates, notes?, replaceExisting} creates one shift
// per employee and day, first removing the employees' shifts on those days
// when `replaceExisting` is set, and answers {created, replaced}. Only
// planners (access level 4 or higher up) may assign, and not while the
// company's working hours are unset (409 `SHIFTS_NOT_READY`). Listed
// before the shifts area, whose older bulk route it answers in place of.
import { ok, refuse } from "../replies.mjs";
import { idText, newId } from "../records.mjs";

const objectId = (/** @type {string} */ prefix) => ({ $oid: newId(prefix).replace(/[^0-9a-f]/g, "").padStart(24, "0") });
const texts = (/** @type {unknown} */ value) => (Array.isArray(value) ? value.filter((v) => typeof v === "string" && v !== "") : []);

/** @type {import("../area.mjs").Area} */
export const shiftAssignArea = {
  routes(router, ctx) {
    router.post("/assigned-shifts/bulk", (req, res) => {
      if (Number(ctx.me(req)?.access_level ?? 5) > 4) return refuse(res, 403, "You may not assign shifts");
      const settings = ctx.rows("company-settings")[0] ?? {};
      if (!(Number(settings.standard_hours_per_day) > 0 && Number(settings.standard_hours_per_week) > 0)) {
        return refuse(res, 409, "Company Settings is incomplete: set the standard working hours first.", "SHIFTS_NOT_READY");
      }
      const body = req.body ?? {};
      const employeeIds = texts(body.employeeIds);
      const dates = texts(body.dates).map((d) => d.slice(0, 10));
      const templateId = typeof body.templateId === "string" ? body.templateId : "";
      if (employeeIds.length === 0 || dates.length === 0 || !templateId) return refuse(res, 400, "employeeIds, dates and templateId are required");
      if (!ctx.rows("shift-templates").some((t) => idText(t._id ?? t.id) === templateId)) return refuse(res, 400, "Unknown shift template");
      const shifts = ctx.rows("assigned-shifts");
      let replaced = 0;
      if (body.replaceExisting === true) {
        for (let i = shifts.length - 1; i >= 0; i -= 1) {
          const s = shifts[i];
          if (s && employeeIds.includes(idText(s.employeeId)) && dates.includes(String(s.date).slice(0, 10)) && s.status !== "cancelled") {
            shifts.splice(i, 1);
            replaced += 1;
          }
        }
      }
      const notes = typeof body.notes === "string" ? body.notes : undefined;
      for (const employeeId of employeeIds) {
        for (const date of dates) {
          shifts.push({ _id: objectId("shift"), employeeId, templateId: { $oid: templateId }, date, status: "scheduled", ...(notes ? { notes } : {}) });
        }
      }
      ctx.toCompany("invalidate", { domain: "shifts" });
      return ok(res, { created: employeeIds.length * dates.length, replaced }, 201);
    });
  },
};
