// Leaving the company: terminating an employee (POST
// /employees/:id/terminate) moves them into the dismissed employees, a
// system department, inactive and without team, manager or management role,
// with their `termination` record; removing a dismissed employee for good
// (DELETE /employees/:id?permanent=true) deletes the record, anonymises
// their time entries and keeps their payslips. The unassigned and dismissed
// lists are GET /employees with `department_id`, as the plain routes serve
// it.
//
// Rights as the service checks them: owners and executives (levels 1 and 2)
// may do both; anyone else needs edit on removing employees in some scope.
// A termination needs a known reason and an effective date that is an
// instant; only a dismissed employee can be removed for good.
//
// `offboardingDemo` (used by `withOffboarding`, demo-variants.mjs) adds the
// dismissed department with Boris Kolev, terminated last spring, with a
// payslip and two tracked days, and Mila Ruseva in the unassigned pool.
import { rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const REASONS = new Set(["resignation", "mutualAgreement", "endOfContract", "redundancy", "performanceBased", "misconduct", "retirement", "other"]);

/** @param {Row | undefined} who */
function mayRemove(who) {
  if (!who) return false;
  if (Number(who.access_level ?? 5) <= 2) return true;
  const granted = who.effective_permissions ?? who.custom_permissions ?? {};
  return ["own_team", "other_team", "own_dept", "other_dept"].some((scope) => granted[`employees.remove.${scope}`] === "edit");
}

/** @param {Row[]} departments @param {string} kind */
const systemDepartment = (departments, kind) => departments.find((d) => d.system_type === kind);

/** @type {(now: Date, collections: Record<string, Row[]>) => Record<string, Row[]>} */
export function offboardingDemo(_now, collections) {
  const entry = (/** @type {string} */ date, /** @type {number} */ productive, /** @type {number} */ idle) => ({
    _id: `te-boris-${date}`, user_id: "emp-dismissed", date,
    hours: { "9": { productive: { duration: productive }, idle: { duration: idle } }, "10": { productive: { duration: 1800 } } },
  });
  return {
    departments: [
      ...(collections.departments ?? []),
      { _id: "dept-dismissed", name: "Dismissed", system_type: "dismissed", is_system: true },
    ],
    employees: [
      ...(collections.employees ?? []),
      {
        _id: "emp-dismissed", name: "Boris Kolev", first_name: "Boris", last_name: "Kolev", email: "boris@larkspur.example", job_title: "Illustrator",
        access_level: 5, team_id: null, department_id: "dept-dismissed", role_id: "role-member", seniority_level: "mid", employee_number: "LS-007",
        phone: "+359 88 100 0007", address: { street: "12 Vitosha Blvd", city: "Sofia" }, base_salary: 3100, salary_type: "monthly", salary_currency: "EUR",
        hire_date: "2020-01-01", status: { is_active: false, start_date: "2020-01-01", end_date: "2022-04-15" }, skills: ["Drawing", "Layout"],
        termination: { termination_reason: "redundancy", effective_date: "2022-04-15T00:00:00.000Z", decided_at: "2022-04-01T09:00:00.000Z" },
        onboarding_completed: true,
      },
      {
        _id: "emp-pool", name: "Mila Ruseva", first_name: "Mila", last_name: "Ruseva", email: "mila@larkspur.example", job_title: "Copywriter",
        access_level: 5, team_id: null, department_id: "dept-unassigned", role_id: "role-member", seniority_level: "junior", hire_date: "2024-09-02",
        status: { is_active: true, start_date: "2024-09-02" }, activity_status: "offline", onboarding_completed: true, placement_pending: false,
      },
    ],
    payslips: [
      ...(collections.payslips ?? []),
      {
        _id: "payslip-boris-2022-03", employee_id: "emp-dismissed", employee_name: "Boris Kolev", status: "paid", period_start: "2022-03-01", period_end: "2022-03-31",
        pay_date: "2022-03-31", gross_salary: 3100, net_salary: 2362.82, total_deductions: 737.18, total_employer_costs: 586.52, currency: "EUR", hours_worked: 168, productive_hours: 150,
      },
    ],
    "time-entries": [...(collections["time-entries"] ?? []), entry("2022-04-13", 3600, 600), entry("2022-04-14", 1800, 300)],
  };
}

/** @type {import("../area.mjs").Area} */
export const offboardingArea = {
  routes(router, ctx) {
    router.post("/employees/:id/terminate", (req, res) => {
      if (!mayRemove(ctx.me(req))) return refuse(res, 403, "You don't have permission to terminate employees");
      const employee = ctx.rows("employees").find((e) => rowId(e) === req.params.id);
      if (!employee) return refuse(res, 404, "Employee not found");
      /** @type {Row} */
      const body = req.body && typeof req.body === "object" ? req.body : {};
      if (!REASONS.has(body.termination_reason)) return refuse(res, 400, "termination_reason must be one of the termination reasons");
      const effective = typeof body.effective_date === "string" ? new Date(body.effective_date) : null;
      if (!effective || Number.isNaN(effective.getTime())) return refuse(res, 400, "effective_date must be an ISO 8601 instant");
      const dismissed = systemDepartment(ctx.rows("departments"), "dismissed");
      if (!dismissed) return refuse(res, 409, "The company has no dismissed employees department");
      const decided = new Date(ctx.clock.now()).toISOString();
      const status = employee.status && typeof employee.status === "object" ? employee.status : {};
      Object.assign(employee, {
        department_id: rowId(dismissed), team_id: null, reports_to: null, manager_id: null, is_manager: false,
        status: { ...status, is_active: false, start_date: status.start_date ?? employee.hire_date, end_date: effective.toISOString() },
        termination: {
          termination_reason: body.termination_reason, effective_date: effective.toISOString(), decided_at: decided,
          ...(typeof body.termination_notes === "string" ? { termination_notes: body.termination_notes } : {}),
        },
      });
      for (const team of ctx.rows("teams")) if (team.manager_id === req.params.id) team.manager_id = null;
      for (const other of ctx.rows("employees")) if (other.reports_to === req.params.id) other.reports_to = null;
      ctx.toCompany("invalidate", { domain: "employees" });
      return ok(res, employee);
    });

    router.delete("/employees/:id", (req, res, next) => {
      if (req.query.permanent !== "true") return next();
      if (!mayRemove(ctx.me(req))) return refuse(res, 403, "You don't have permission to remove employees");
      const employees = ctx.rows("employees");
      const at = employees.findIndex((e) => rowId(e) === req.params.id);
      if (at < 0) return refuse(res, 404, "Employee not found");
      const dismissed = systemDepartment(ctx.rows("departments"), "dismissed");
      if (!dismissed || employees[at].department_id !== rowId(dismissed)) return refuse(res, 409, "Only a dismissed employee can be removed for good");
      employees.splice(at, 1);
      for (const entry of ctx.rows("time-entries")) if (entry.user_id === req.params.id) Object.assign(entry, { user_id: null, anonymized: true });
      ctx.toCompany("invalidate", { domain: "employees" });
      return res.status(204).end();
    });
  },
};
