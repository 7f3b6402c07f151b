// The company's policies: leave types with their pay tiers, holidays, the
// labour-law pay rates, the termination settings (one record, read and
// changed without an id), the payroll settings and components, and the
// records a country's defaults replace (after the company area has
// recorded the country): the generated holidays of this year, leave types,
// pay rates and payroll components; those made by hand stay. Leave types,
// holidays and pay rates are answered in pages of ten whatever the asked
// limit, so a client must read every page. A pay tier's `pay_rate` is a
// percent from 0 to 100. Changes are made by the owner and executives
// (access level 2 or lower) and by holders of edit on
// `workspace_settings.general`, are checked as the service checks them and
// are pushed as `invalidate {domain: "settings"}` (payroll ones also as
// `payroll`). Listed before the
// time-off area, whose list of leave types it answers in place of.
import { newId, rowId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";
import { mayEdit } from "./billing.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const PAGE = 10;
const RIGHT = "workspace_settings.general";
const DAY = /^\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])$/;

/** @param {unknown} v */
const isCount = (v) => typeof v === "number" && Number.isInteger(v) && v >= 0;
/** @param {unknown} v */
const blank = (v) => typeof v !== "string" || v.trim() === "";

/** Why a leave type change is refused, or null. @param {Row} body @param {boolean} whole */
function leaveTypeRefusal(body, whole) {
  if ((whole || "name" in body) && blank(body.name)) return "name is required";
  if (!("pay_tiers" in body)) return null;
  if (!Array.isArray(body.pay_tiers)) return "pay_tiers must be a list";
  const tiers = [...body.pay_tiers].sort((a, b) => a.from_day - b.from_day);
  for (const [i, tier] of tiers.entries()) {
    if (!Number.isInteger(tier?.from_day) || tier.from_day < 1) return "from_day must be a whole number from 1";
    if (tier.to_day !== null && (!Number.isInteger(tier.to_day) || tier.to_day < tier.from_day)) return "to_day must not be below from_day";
    if (typeof tier.pay_rate !== "number" || tier.pay_rate < 0 || tier.pay_rate > 100) return "pay_rate must be a percent from 0 to 100";
    const next = tiers[i + 1];
    if (next && (tier.to_day === null || tier.to_day >= next.from_day)) return "pay tiers must not overlap";
  }
  return null;
}

/** @param {Row} body @param {boolean} whole */
function holidayRefusal(body, whole) {
  if ((whole || "name" in body) && blank(body.name)) return "name is required";
  if ((whole || "date" in body) && !DAY.test(String(body.date ?? ""))) return "date must be a day yyyy-MM-dd";
  return null;
}

/** @param {Row} body @param {boolean} whole */
function payRateRefusal(body, whole) {
  if ((whole || "country_code" in body) && blank(body.country_code)) return "country_code is required";
  for (const field of ["max_overtime_hours_per_week", "max_overtime_hours_per_month", "max_overtime_hours_per_year"]) {
    if (field in body && body[field] !== null && !isCount(body[field])) return `${field} must be a whole number or null`;
  }
  return null;
}

/** @param {Row} body @param {boolean} whole */
function componentRefusal(body, whole) {
  if ((whole || "name" in body) && blank(body.name)) return "name is required";
  if ("type" in body && !["deduction", "earning", "benefit", "tax"].includes(body.type)) return "type is unknown";
  for (const field of ["employee_rate", "employer_rate", "fixed_amount", "min_base", "max_base"]) {
    if (field in body && body[field] !== null && typeof body[field] !== "number") return `${field} must be a number or null`;
  }
  return null;
}

/** @param {Row} body */
function payrollSettingsRefusal(body) {
  if ("pay_frequency" in body && !["weekly", "biweekly", "monthly"].includes(body.pay_frequency)) return "pay_frequency is unknown";
  if ("default_currency" in body && !["EUR", "USD", "GBP", "BGN"].includes(body.default_currency)) return "default_currency is unknown";
  // Empty (or null) is the calendar year, as the onboarding's payroll step sends it.
  const fiscal = body.fiscal_year_start;
  if (fiscal !== undefined && fiscal !== null && fiscal !== "" && !/^(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])$/.test(String(fiscal))) return "fiscal_year_start must be MM-DD";
  return null;
}

/** @param {Row} body */
function terminationRefusal(body) {
  for (const list of ["notice_period_options", "leave_types_to_pay_out"]) {
    if (list in body && !Array.isArray(body[list])) return `${list} must be a list`;
  }
  return null;
}

// The public holidays a country's defaults give.
const PUBLIC_DAYS = [
  ["01-01", "New Year's Day"], ["03-03", "Liberation Day"], ["05-01", "Labour Day"], ["05-06", "St. George's Day"],
  ["05-24", "Culture and Literacy Day"], ["09-06", "Unification Day"], ["09-22", "Independence Day"], ["12-25", "Christmas Day"],
];

/** @param {number} year @param {string} country */
const publicHolidays = (year, country) =>
  PUBLIC_DAYS.map(([day, name]) => ({ name, date: `${year}-${day}`, category: "publicHoliday", country_code: country, is_active: true, is_recurring: false, is_automatic: true }));

/** @param {string} country */
function countryDefaults(country) {
  return {
    "leave-types": [
      { code: "ANNUAL", name: "Annual leave", category: "annual", is_paid: true, default_days_per_year: 20, pay_tiers: [{ from_day: 1, to_day: null, pay_rate: 100 }], is_system_default: true },
      { code: "SICK", name: "Sick leave", category: "sick", is_paid: true, default_days_per_year: 0, pay_tiers: [{ from_day: 1, to_day: 3, pay_rate: 70 }, { from_day: 4, to_day: null, pay_rate: 80 }], is_system_default: true },
    ],
    "labor-law-pay-rates": [
      { country_code: country, country_name: country === "BG" ? "Bulgaria" : country, standard_daily_hours: 8, standard_weekly_hours: 40, overtime_rate_regular: 1.5, overtime_rate_weekend: 1.75, overtime_rate_holiday: 2, overtime_rate_holiday_overtime: 4, night_differential_rate: 0.15, night_start_time: "22:00", night_end_time: "06:00", max_overtime_hours_per_year: 150, weekend_days: [6, 7], legal_reference: "Labour Code", is_automatic: true },
    ],
    "payroll-components": [
      { name: "Social security", code: "DOO", type: "deduction", payer: "both", calculation_type: "percentage", employee_rate: 8.38, employer_rate: 13.72, base: "gross", min_base: 1077, max_base: 3750, calculation_order: 1, is_pre_tax: true, is_active: true, is_mandatory: true, is_automatic: true },
      { name: "Income tax", code: "DDFL", type: "deduction", payer: "employee", calculation_type: "percentage", employee_rate: 10, base: "taxable", calculation_order: 2, is_pre_tax: false, is_active: true, is_mandatory: true, is_automatic: true },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const companyPoliciesArea = {
  demo(now, collections) {
    const year = now.getUTCFullYear();
    return {
      "company-holidays": [
        ...(collections["company-holidays"] ?? []),
        ...publicHolidays(year - 1, "BG").map((h, i) => ({ ...h, _id: `holiday-last-${i}` })),
        ...publicHolidays(year + 1, "BG").map((h, i) => ({ ...h, _id: `holiday-next-${i}` })),
      ],
      "termination-settings": [{ _id: "termination-1", default_notice_period_days: 30, notice_period_options: [14, 30, 60], leave_types_to_pay_out: ["ANNUAL", "PARENTAL"], max_leave_payout_days: 20, require_termination_reason: true }],
    };
  },

  routes(router, ctx) {
    const changed = (/** @type {string[]} */ ...domains) => {
      for (const domain of ["settings", ...domains]) ctx.toCompany("invalidate", { domain });
    };
    const stamp = () => new Date(ctx.clock.now()).toISOString();
    /** @param {import("express").Request} req @param {import("express").Response} res */
    const forbidden = (req, res) => {
      const me = ctx.me(req);
      return Number(me?.access_level ?? 5) <= 2 || mayEdit(me, RIGHT) ? null : refuse(res, 403, "You may not change the company settings", "FORBIDDEN");
    };

    /** @param {string} name @param {(body: Row, whole: boolean) => string | null} refusal @param {string[]} domains */
    const resource = (name, refusal, domains = []) => {
      router.get(`/${name}`, (req, res) => ok(res, page(ctx.rows(name), { ...req.query, limit: PAGE })));
      router.post(`/${name}`, (req, res) => {
        if (forbidden(req, res)) return undefined;
        const body = req.body ?? {};
        const why = refusal(body, true);
        if (why) return refuse(res, 400, why);
        const row = { ...body, _id: newId(name), created_at: stamp(), updated_at: stamp() };
        ctx.rows(name).push(row);
        changed(...domains);
        return ok(res, row, 201);
      });
      router.patch(`/${name}/:id`, (req, res) => {
        if (forbidden(req, res)) return undefined;
        const row = ctx.rows(name).find((r) => rowId(r) === req.params.id);
        if (!row) return refuse(res, 404, "Not found");
        const body = req.body ?? {};
        const why = refusal({ ...row, ...body }, false);
        if (why) return refuse(res, 400, why);
        Object.assign(row, body, { updated_at: stamp() });
        changed(...domains);
        return ok(res, row);
      });
      router.delete(`/${name}/:id`, (req, res) => {
        if (forbidden(req, res)) return undefined;
        const rows = ctx.rows(name);
        const at = rows.findIndex((r) => rowId(r) === req.params.id);
        if (at < 0) return refuse(res, 404, "Not found");
        rows.splice(at, 1);
        changed(...domains);
        return res.status(204).end();
      });
    };
    resource("leave-types", leaveTypeRefusal);
    resource("company-holidays", holidayRefusal);
    resource("labor-law-pay-rates", payRateRefusal);
    router.get("/payroll-components", (req, res) => ok(res, page(ctx.rows("payroll-components"), req.query)));
    resource("payroll-components", componentRefusal, ["payroll"]);

    router.get("/termination-settings", (_req, res) => ok(res, ctx.rows("termination-settings")[0] ?? null));
    router.patch("/termination-settings", (req, res) => {
      if (forbidden(req, res)) return undefined;
      const body = req.body ?? {};
      const why = terminationRefusal(body);
      if (why) return refuse(res, 400, why);
      const rows = ctx.rows("termination-settings");
      if (!rows[0]) rows.push({ _id: newId("termination") });
      Object.assign(rows[0], body, { updated_at: stamp() });
      changed();
      return ok(res, rows[0]);
    });

    router.patch("/payroll-settings/:id", (req, res) => {
      if (forbidden(req, res)) return undefined;
      const row = ctx.rows("payroll-settings").find((r) => rowId(r) === req.params.id);
      if (!row) return refuse(res, 404, "Payroll settings not found");
      const why = payrollSettingsRefusal(req.body ?? {});
      if (why) return refuse(res, 400, why);
      Object.assign(row, req.body ?? {}, { updated_at: stamp() });
      changed("payroll");
      return ok(res, row);
    });

    router.post("/company-settings/apply-country-defaults", (req, res) => {
      if (forbidden(req, res)) return undefined;
      const country = String(req.body?.country ?? "").trim().toUpperCase();
      if (!/^[A-Z]{2}$/.test(country)) return refuse(res, 400, "country must be a two-letter code");
      const defaults = countryDefaults(country);
      const automatic = (/** @type {Row} */ r) => r.is_automatic === true || r.is_system_default === true;
      for (const [name, rows] of Object.entries(defaults)) {
        const list = ctx.rows(name);
        const kept = list.filter((r) => !automatic(r));
        list.splice(0, list.length, ...kept, ...rows.map((r) => ({ ...r, _id: newId(name), created_at: stamp() })));
      }
      const year = new Date(ctx.clock.now()).getUTCFullYear();
      const holidays = ctx.rows("company-holidays");
      holidays.splice(0, holidays.length, ...holidays.filter((h) => h.is_automatic !== true), ...publicHolidays(year, country).map((h) => ({ ...h, _id: newId("holiday") })));
      changed("payroll");
      return ok(res, { country, applied: true });
    });
  },
};
