// Payroll: the runs and their payslips. Runs are read and written by
// holders of a right on `payroll.company` (the owner holds every right;
// writing needs edit); anyone else reads only their own payslips. A run for
// a period that a run other than a cancelled one already covers is refused
// (409 PAYROLL_RUN_EXISTS), so is a run while the company has no payroll
// components (422 PAYROLL_NOT_READY). A paid or cancelled run cannot change
// its status (409). Each change is pushed as `invalidate {domain:
// "payroll"}`. The plain company has no runs, components or pay rates; the
// `withPayroll` variant (payrollDemo) adds them with a paid run of two
// months ago, the salaries, and last month's shifts and leave.
import { isoDate, newId, rowId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";
import { mayEdit } from "./billing.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Row | undefined} employee @param {string} right */
function mayView(employee, right) {
  if (!employee) return false;
  if (Number(employee.access_level) === 1) return true;
  const map = employee.effective_permissions ?? employee.custom_permissions ?? {};
  return Object.entries(map).some(([key, value]) => key.startsWith(`${right}.`) && (value === "edit" || value === "view"));
}

/** The first day of the month `back` months before `now`'s, and its last. @param {Date} now @param {number} back */
export function monthBack(now, back) {
  const first = new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() - back, 1));
  const last = new Date(Date.UTC(first.getUTCFullYear(), first.getUTCMonth() + 1, 0));
  return { start: isoDate(first), end: isoDate(last), first };
}

/** @param {Date} now @param {Record<string, Row[]>} collections */
export function payrollDemo(now, collections) {
  const salaries = /** @type {Record<string, Row>} */ ({
    "emp-owner": { salary_amount: 6000, salary_type: "fixed", salary_currency: "EUR" },
    "emp-manager": { salary_amount: 5200, salary_type: "fixed", salary_currency: "EUR" },
    "emp-member": { salary_amount: 3520, salary_type: "fixed", salary_currency: "EUR" },
    "emp-secure": { salary_amount: 18, salary_type: "perHour", salary_currency: "BGN" },
  });
  const employees = (collections.employees ?? []).map((e) => ({ ...e, ...(salaries[rowId(e)] ?? {}) }));
  const paid = monthBack(now, 2);
  const last = monthBack(now, 1);
  /** @param {string} id @param {string} name @param {number} gross @param {string} currency @param {Row} more */
  const slip = (id, name, gross, currency, more = {}) => {
    const deductions = Math.round(gross * 0.2378 * 100) / 100;
    return {
      _id: `payslip-${id}-${paid.start}`, payroll_run_id: "run-paid", employee_id: id, employee_name: name, status: "paid",
      period_start: paid.start, period_end: paid.end, pay_date: paid.end, currency, base_salary: salaries[id]?.salary_amount ?? 0,
      hourly_rate: currency === "BGN" ? 18 : Math.round(((salaries[id]?.salary_amount ?? 0) / 176) * 100) / 100,
      gross_salary: gross, total_premium_pay: more.total_premium_pay ?? 0, additional_pay: 100, total_deductions: deductions,
      net_salary: Math.round((gross - deductions) * 100) / 100, total_employer_costs: Math.round(gross * 0.1892 * 100) / 100,
      total_cost_to_company: Math.round(gross * 1.1892 * 100) / 100,
      hours_breakdown: {
        regular: 168, overtime_regular: more.overtime ?? 0, total_shifts: 21,
        deduction_items: [{ n: "Social security", c: "SOC", a: Math.round(gross * 0.1378 * 100) / 100, pt: true, p: "employee" }, { n: "Income tax", c: "TAX", a: Math.round(gross * 0.1 * 100) / 100, pt: false, p: "employee" }],
        employer_cost_items: [{ n: "Social security", c: "SOC", a: Math.round(gross * 0.1892 * 100) / 100, pt: true, p: "employer" }],
        premium_items: more.overtime ? [{ n: "Overtime (Weekday)", h: more.overtime, r: 1.5, a: more.total_premium_pay }] : [],
      },
      created_at: `${paid.end}T12:00:00.000Z`,
    };
  };
  const weekdays = [];
  for (let d = new Date(last.first); d.getUTCMonth() === last.first.getUTCMonth(); d = new Date(d.getTime() + 86_400_000)) {
    if (d.getUTCDay() !== 0 && d.getUTCDay() !== 6) weekdays.push(isoDate(d));
  }
  const payslips = [
    slip("emp-owner", "Elena Marinova", 6100, "EUR"),
    slip("emp-manager", "Georgi Ivanov", 5300, "EUR"),
    slip("emp-member", "Ana Petrova", 3720, "EUR", { overtime: 5, total_premium_pay: 100 }),
    slip("emp-secure", "Nikola Dimitrov", 3124, "BGN"),
  ];
  // As the service sums them: plain numbers over every currency.
  const sum = (/** @type {string} */ field) => Math.round(payslips.reduce((s, p) => s + (Number(/** @type {Row} */ (p)[field]) || 0), 0) * 100) / 100;
  return {
    employees,
    "payroll-components": [
      { _id: "pc-social", name: "Social security", code: "SOC", type: "deduction", payer: "both", calculation_type: "percentage", employee_rate: 13.78, employer_rate: 18.92, max_base: 3750, is_pre_tax: true, calculation_order: 1, is_active: true },
      { _id: "pc-tax", name: "Income tax", code: "TAX", type: "tax", payer: "employee", calculation_type: "percentage", employee_rate: 10, employer_rate: 0, calculation_order: 2, is_active: true },
      { _id: "pc-meal", name: "Meal allowance", code: "MEAL", type: "earning", payer: "employer", calculation_type: "fixed", fixed_amount: 100, calculation_order: 0, is_active: true },
    ],
    "labor-law-pay-rates": [
      { _id: "llr-bg", country_code: "BG", overtime_rate_regular: 1.5, overtime_rate_weekend: 1.75, overtime_rate_holiday: 2, overtime_rate_holiday_overtime: 4, night_differential_rate: 0.15, is_active: true },
    ],
    "assigned-shifts": [
      ...(collections["assigned-shifts"] ?? []),
      ...weekdays.flatMap((date, i) => [
        { _id: `shift-pay-m-${i}`, employeeId: "emp-member", templateId: { $oid: "64b000000000000000000001" }, date, startTime: "09:00", endTime: i === 2 ? "20:00" : "17:30", status: "completed" },
        { _id: `shift-pay-s-${i}`, employeeId: "emp-secure", templateId: { $oid: "64b000000000000000000001" }, date, startTime: "09:00", endTime: "17:30", status: "completed" },
      ]),
    ],
    "payroll-runs": [
      {
        _id: "run-paid", name: "Paid run", status: "paid", period_start: paid.start, period_end: paid.end, pay_date: paid.end,
        summary: {
          total_employees: 4, payslips_generated: 4, payslips_approved: 0, payslips_paid: 0,
          total_gross_salary: sum("gross_salary"), total_deductions: sum("total_deductions"), total_net_salary: sum("net_salary"),
          total_employer_costs: sum("total_employer_costs"), total_cost_to_company: sum("total_cost_to_company"), currency: "EUR",
        },
        created_at: `${paid.end}T10:00:00.000Z`,
      },
    ],
    payslips,
  };
}

/** @type {import("../area.mjs").Area} */
export const payrollArea = {
  routes(router, ctx) {
    const runs = () => ctx.rows("payroll-runs");
    const stamp = () => new Date(ctx.clock.now()).toISOString();
    const changed = () => ctx.toCompany("invalidate", { domain: "payroll" });

    router.get("/payroll-runs", (req, res, next) => {
      if (!mayView(ctx.me(req), "payroll.company")) return refuse(res, 403, "You may not see payroll runs");
      return next();
    });

    // Everyone reads their own payslips; the company's need a payroll right.
    router.get("/payslips", (req, res, next) => {
      const me = ctx.me(req);
      if (mayView(me, "payroll.company")) return next();
      const own = ctx.rows("payslips").filter((p) => p.employee_id === rowId(me ?? {}));
      return ok(res, page(own, /** @type {Record<string, unknown>} */ (req.query)));
    });

    router.post("/payroll-runs", (req, res) => {
      if (!mayEdit(ctx.me(req), "payroll.company")) return refuse(res, 403, "You may not run payroll");
      const body = /** @type {Row} */ (req.body ?? {});
      if (!/^\d{4}-\d{2}-\d{2}$/.test(String(body.period_start)) || !/^\d{4}-\d{2}-\d{2}$/.test(String(body.period_end))) {
        return refuse(res, 400, "period_start and period_end must be dates");
      }
      if (ctx.rows("payroll-components").length === 0) return refuse(res, 422, "Payroll components are missing", "PAYROLL_NOT_READY");
      const clash = runs().find((r) => r.status !== "cancelled" && r.period_start <= body.period_end && r.period_end >= body.period_start);
      if (clash) return refuse(res, 409, `The run "${clash.name}" already covers this period`, "PAYROLL_RUN_EXISTS");
      const row = { ...body, status: "draft", _id: newId("run"), created_at: stamp(), updated_at: stamp() };
      runs().push(row);
      changed();
      return ok(res, row, 201);
    });

    router.patch("/payroll-runs/:id", (req, res) => {
      if (!mayEdit(ctx.me(req), "payroll.company")) return refuse(res, 403, "You may not change payroll runs");
      const found = runs().find((r) => rowId(r) === req.params.id);
      if (!found) return refuse(res, 404, "Payroll run not found");
      const body = /** @type {Row} */ (req.body ?? {});
      if ("status" in body && (found.status === "paid" || found.status === "cancelled")) return refuse(res, 409, `A ${found.status} run cannot change`);
      Object.assign(found, body, { updated_at: stamp() });
      changed();
      return ok(res, found);
    });

    router.post("/payslips", (req, res) => {
      if (!mayEdit(ctx.me(req), "payroll.company")) return refuse(res, 403, "You may not write payslips");
      const body = /** @type {Row} */ (req.body ?? {});
      if (!runs().some((r) => rowId(r) === String(body.payroll_run_id))) return refuse(res, 400, "Unknown payroll run");
      if (!body.employee_id) return refuse(res, 400, "employee_id is required");
      const row = { ...body, _id: newId("payslip"), created_at: stamp(), updated_at: stamp() };
      ctx.rows("payslips").push(row);
      changed();
      return ok(res, row, 201);
    });
  },
};
