// The company's settings: company settings (EUR) and payroll settings (the
// profit-and-loss report is the profit area's). Company settings are changed
// by the owner and executives only (access level 2 or lower), with the
// service's own checks of the values; each change is pushed as
// `invalidate {domain: "settings"}` to the company.
import { rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {unknown} value @param {number} min @param {number} max */
const within = (value, min, max) => typeof value === "number" && Number.isFinite(value) && value >= min && value <= max;

/**
 * The refusal of a change to the company settings, or null when it is sound.
 * @param {Row} change
 */
function settingsRefusal(change) {
  if ("timezone" in change && (typeof change.timezone !== "string" || change.timezone.trim() === "")) return "timezone must not be empty";
  if ("default_tax_rate" in change && !within(change.default_tax_rate, 0, 100)) return "default_tax_rate must be between 0 and 100";
  if ("standard_hours_per_day" in change && !within(change.standard_hours_per_day, 1, 24)) return "standard_hours_per_day must be between 1 and 24";
  if ("standard_hours_per_week" in change && !within(change.standard_hours_per_week, 1, 168)) return "standard_hours_per_week must be between 1 and 168";
  if ("work_days" in change && (!Array.isArray(change.work_days) || change.work_days.length === 0)) return "work_days must name at least one day";
  return null;
}

/** @type {import("../area.mjs").Area} */
export const companyArea = {
  demo(now) {
    return {
      "company-settings": [
        {
          _id: "settings-1",
          company_name: "Larkspur Studio Ltd",
          industry: "Design",
          default_currency: "EUR",
          default_tax_rate: 20,
          default_tax_label: "VAT",
          standard_hours_per_day: 8,
          standard_hours_per_week: 40,
          break_required_after_hours: 6,
          break_duration_minutes: 30,
          work_days: ["monday", "tuesday", "wednesday", "thursday", "friday"],
          idle_threshold_minutes: 2,
          break_threshold_minutes: 10,
          timezone: "Europe/Sofia",
          country: "BG",
          ai_work_scout_enabled: false,
          ai_may_complete_own_tasks: true,
          ai_planning_observer: null,
        },
      ],
      "payroll-settings": [{ _id: "payroll-settings-1", default_currency: "EUR", pay_frequency: "monthly" }],
    };
  },

  routes(router, ctx) {
    router.get("/company-settings/mine", (_req, res) => ok(res, ctx.rows("company-settings")[0]));
    router.patch("/company-settings/:id", (req, res) => {
      const level = Number(ctx.me(req)?.access_level ?? 5);
      if (level > 2) return refuse(res, 403, "Only owners and executives may change company settings", "FORBIDDEN");
      const row = ctx.rows("company-settings").find((r) => rowId(r) === req.params.id);
      if (!row) return refuse(res, 404, "Company settings not found");
      const change = req.body ?? {};
      const refusal = settingsRefusal(change);
      if (refusal) return refuse(res, 400, refusal);
      Object.assign(row, change, { updated_at: new Date(ctx.clock.now()).toISOString() });
      ctx.toCompany("invalidate", { domain: "settings" });
      return ok(res, row);
    });
  },
};
