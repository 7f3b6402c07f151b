// The company's settings: company settings (EUR) and payroll settings (the
// profit-and-loss report is the profit area's). Company settings are changed
// by the owner and executives (access level 2 or lower) and by holders of
// edit on the workspace's general settings (`workspace_settings.general`),
// with the service's own checks of the values; a field sent as null is
// cleared. Each change is pushed as `invalidate {domain: "settings"}` to the
// company. Applying a country's defaults records the country; populating a
// year adds the country's fixed holidays of that year that are not there yet.
// The payment account (`/stripe-connect/*`) starts unconnected: onboarding
// creates the account and answers the onboarding address, a second call
// completes it (the provider's onboarding done in the browser), and
// disconnecting drops it.
import { newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { mayEdit } from "./billing.mjs";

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

// The fixed-date holidays a populated year receives, as "MM-DD" and name.
const FIXED_HOLIDAYS = [
  ["01-01", "New Year's Day"],
  ["05-01", "Labour Day"],
  ["12-25", "Christmas Day"],
];

/** The payment account as the provider reports it. @param {Row | undefined} row */
function stripeStatus(row) {
  const connected = row?.stripe_connect_enabled === true;
  const complete = connected && row?.stripe_connect_onboarding_complete === true;
  return { account_id: connected ? (row?.stripe_connect_account_id ?? "") : "", connected, onboarding_complete: complete, charges_enabled: complete };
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
    const settings = () => ctx.rows("company-settings")[0];
    /** @param {import("express").Request} req */
    const mayChange = (req) => {
      const me = ctx.me(req);
      return Number(me?.access_level ?? 5) <= 2 || mayEdit(me, "workspace_settings.general");
    };
    /** @param {Row} row */
    const touched = (row) => {
      row.updated_at = new Date(ctx.clock.now()).toISOString();
      ctx.toCompany("invalidate", { domain: "settings" });
    };

    router.get("/company-settings/mine", (_req, res) => ok(res, settings()));
    router.patch("/company-settings/:id", (req, res) => {
      if (!mayChange(req)) return refuse(res, 403, "You may not change company settings", "FORBIDDEN");
      const row = ctx.rows("company-settings").find((r) => rowId(r) === req.params.id);
      if (!row) return refuse(res, 404, "Company settings not found");
      const change = req.body ?? {};
      const refusal = settingsRefusal(change);
      if (refusal) return refuse(res, 400, refusal);
      for (const [field, value] of Object.entries(change)) {
        if (value === null) delete row[field];
        else row[field] = value;
      }
      touched(row);
      return ok(res, row);
    });
    // The policies area then replaces the country's generated records.
    router.post("/company-settings/apply-country-defaults", (req, res, next) => {
      if (!mayChange(req)) return refuse(res, 403, "You may not change company settings", "FORBIDDEN");
      const country = req.body?.country;
      if (typeof country !== "string" || country.trim() === "") return refuse(res, 400, "country is required");
      const row = settings();
      if (!row) return refuse(res, 404, "Company settings not found");
      row.country = country;
      touched(row);
      return next();
    });
    router.post("/company-settings/populate-holidays", (req, res) => {
      if (!mayChange(req)) return refuse(res, 403, "You may not change company settings", "FORBIDDEN");
      const year = req.body?.year;
      if (!Number.isInteger(year) || year < 1900 || year > 2200) return refuse(res, 400, "year must be a whole year");
      const holidays = ctx.rows("company-holidays");
      let count = 0;
      for (const [day, name] of FIXED_HOLIDAYS) {
        const date = `${year}-${day}`;
        if (holidays.some((h) => String(h.date ?? "").slice(0, 10) === date)) continue;
        holidays.push({ _id: newId("holiday"), name, date, is_recurring: false, country: settings()?.country ?? "" });
        count += 1;
      }
      ctx.toCompany("invalidate", { domain: "settings" });
      return ok(res, { count });
    });

    router.get("/stripe-connect/status", (_req, res) => ok(res, stripeStatus(settings())));
    router.post("/stripe-connect/onboard", (req, res) => {
      if (!mayChange(req)) return refuse(res, 403, "You may not connect the payment account", "FORBIDDEN");
      const row = settings();
      if (!row) return refuse(res, 404, "Company settings not found");
      if (!row.stripe_connect_enabled) {
        row.stripe_connect_enabled = true;
        row.stripe_connect_account_id = `acct_${newId("acct").slice(-12)}`;
        row.stripe_connect_onboarding_complete = false;
      } else {
        row.stripe_connect_onboarding_complete = true;
      }
      touched(row);
      return ok(res, { url: `https://connect.payments.example/setup/${row.stripe_connect_account_id}` });
    });
    router.delete("/stripe-connect/disconnect", (req, res) => {
      if (!mayChange(req)) return refuse(res, 403, "You may not disconnect the payment account", "FORBIDDEN");
      const row = settings();
      if (!row) return refuse(res, 404, "Company settings not found");
      delete row.stripe_connect_account_id;
      row.stripe_connect_enabled = false;
      row.stripe_connect_onboarding_complete = false;
      touched(row);
      return ok(res, { disconnected: true });
    });
  },
};
