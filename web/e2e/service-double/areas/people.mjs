// The people of the demo company: its employees (an owner, a manager, team
// members, a newcomer awaiting placement and two AI employees of kind "ai"),
// departments, teams and roles;
// the signed-in employee's own record and its changes, and the placement of
// a waiting member into a team, department, role and access level (a number
// from 1 to 5) by someone who may add employees. Roles are changed by
// managers and above; pushing a role's permissions onto its holders resets
// their own permissions to the role's and answers how many were reset.
// The team member's record is complete (pay, schedule, bank, address,
// education, skills); the manager's carries the older flat salary fields.
// An employee changes their own profile fields with PATCH /employees/:id;
// other fields, and other people's records, need access level 3 or higher.
// A malformed e-mail, date, list or permission override map is refused
// with 400.
// The activity status the timer reports becomes the employee's own and is
// pushed to the whole company as a presence update, so open pages show it.
import { ok, refuse } from "../replies.mjs";
import { AI_EMPLOYEES } from "./approvals-demo.mjs";
import { demoPerson } from "./teams.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Row} row */
const idOf = (row) => String(row._id ?? row.id ?? "");

// What an employee may change in their own profile.
const OWN_PROFILE_FIELDS = new Set(["phone", "email", "date_of_birth", "nationality", "address", "emergency_contact", "skills", "languages"]);
// Fields the service owns, never changed by a PATCH.
const SERVICE_FIELDS = new Set(["_id", "id", "platform_user_id", "created_at", "updated_at"]);
// What the timer reports as an employee's activity status.
const ACTIVITY_STATUSES = new Set(["productive", "idle", "break", "overtime", "off_work", "online", "offline"]);

/** @param {unknown} value */
const isTextList = (value) => Array.isArray(value) && value.every((v) => typeof v === "string");
/** @param {unknown} value */
const isTextObject = (value) =>
  value !== null && typeof value === "object" && !Array.isArray(value) && Object.values(value).every((v) => typeof v === "string");

/** @param {unknown} value */
const isOverrideMap = (value) =>
  typeof value === "object" && value !== null && !Array.isArray(value) && Object.values(value).every((v) => v === "view" || v === "edit" || v === "none");

/**
 * Why a change of an employee's fields is malformed, or null.
 * @param {Row} body
 */
function malformed(body) {
  if ("email" in body && !(typeof body.email === "string" && /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(body.email))) return "email must be an e-mail address";
  if ("date_of_birth" in body && !(body.date_of_birth === "" || /^\d{4}-\d{2}-\d{2}$/.test(String(body.date_of_birth)))) return "date_of_birth must be a yyyy-MM-dd day";
  for (const name of ["skills", "languages"]) if (name in body && !isTextList(body[name])) return `${name} must be a list of texts`;
  for (const name of ["address", "emergency_contact"]) if (name in body && !isTextObject(body[name])) return `${name} must be an object of texts`;
  if ("custom_permissions" in body && !isOverrideMap(body.custom_permissions)) return "custom_permissions must map permission keys to view, edit or none";
  return null;
}

/** @type {import("../area.mjs").Area} */
export const peopleArea = {
  demo() {
    const permissions = { "projects.tasks.own_team": "edit", "projects.manage.own_team": "view", "projects.details.own_team": "view", "shifts.events.own_team": "view" };
    // The manager runs the studio's projects and their statuses.
    const managing = { ...permissions, "projects.manage.own_dept": "edit", "projects.details.own_dept": "view", "projects.statuses.own_dept": "edit" };
    /** @param {Row} fields @returns {Row} */
    const person = (fields) => demoPerson({ custom_permissions: permissions, effective_permissions: permissions, ...fields });

    return {
      employees: [
        person({ _id: "emp-owner", name: "Elena Marinova", first_name: "Elena", last_name: "Marinova", email: "elena@larkspur.example", job_title: "Chief Executive Officer", access_level: 1, team_id: "team-exec", department_id: "dept-office", role_id: "role-owner", custom_permissions: {}, effective_permissions: {}, employee_number: "LS-001", phone: "+359 88 100 0001", contract_type: "full_time", seniority_level: "principal", hire_date: "2019-04-01", skills: ["Leadership", "Sales"], languages: ["Bulgarian", "English"] }),
        person({ _id: "emp-manager", name: "Georgi Ivanov", first_name: "Georgi", last_name: "Ivanov", email: "georgi@larkspur.example", job_title: "Delivery Manager", access_level: 3, team_id: "team-product", department_id: "dept-studio", role_id: "role-manager", reports_to: "emp-owner", custom_permissions: managing, effective_permissions: managing, employee_number: "LS-004", phone: "+359 88 100 0004", contract_type: "full_time", seniority_level: "senior", hire_date: "2021-02-15", base_salary: 5200, salary_currency: "EUR", salary_type: "monthly", work_schedule_type: "flexible", skills: ["Planning", "Scrum"] }),
        person({
          _id: "emp-member", name: "Ana Petrova", first_name: "Ana", last_name: "Petrova", email: "ana@larkspur.example", job_title: "Designer", access_level: 5, team_id: "team-product", department_id: "dept-studio", role_id: "role-member", reports_to: "emp-manager",
          employee_number: "LS-012", phone: "+359 88 100 0012", seniority_level: "mid", contract_type: "full_time", hire_date: "2024-03-04", probation_end_date: "2024-09-04",
          leave_balances: [
            { leave_type_id: "leave-annual", leave_type_name: "Annual leave", total_days: 20, used_days: 6, remaining_days: 14 },
            { leave_type_id: "leave-sick", leave_type_name: "Sick leave", total_days: 10, used_days: 1 },
            { leave_type_id: "leave-other", total_days: 2, used_days: 2, remaining_days: 0 },
          ],
          salary: { amount: 3400, currency: "EUR", type: "monthly", pay_frequency: "monthly", effective_date: "2025-01-01" },
          work_schedule: { type: "standard", weekly_hours: 40, days: ["monday", "tuesday", "wednesday", "thursday", "friday"], start_time: "09:00", end_time: "17:30", break_duration_minutes: 30, timezone: "Europe/Sofia" },
          bank_details: { bank_name: "Larkspur Bank", iban: "BG80 BNBG 9661 1020 3456 78" },
          date_of_birth: "1994-06-21", nationality: "Bulgarian", gender: "female", tax_id: "9406211234",
          address: { street: "12 Vitosha Blvd", city: "Sofia", state: "Sofia City", postal_code: "1000", country: "Bulgaria" },
          emergency_contact: { name: "Petar Petrov", relationship: "Brother", phone: "+359 88 200 0001", email: "petar@example.test" },
          education: [
            { degree: "BA", field_of_study: "Graphic Design", institution: "National Academy of Arts", start_date: "2012-09-15", end_date: "2016-06-30" },
            { degree: "MA", field_of_study: "Interaction Design", institution: "Sofia University", start_date: "2023-10-01" },
          ],
          skills: ["Figma", "Illustration", "User research"], languages: ["Bulgarian", "English", "German"], certifications: ["Accessibility Specialist"],
        }),
        person({ _id: "emp-newcomer", name: "Ivo Stoyanov", first_name: "Ivo", last_name: "Stoyanov", email: "ivo@larkspur.example", job_title: "", access_level: 5, team_id: null, department_id: "dept-unassigned", role_id: null, placement_pending: true, onboarding_completed: false }),
        person({ _id: "emp-secure", name: "Nikola Dimitrov", first_name: "Nikola", last_name: "Dimitrov", email: "nikola@larkspur.example", job_title: "Engineer", access_level: 5, team_id: "team-product", department_id: "dept-studio", role_id: "role-member", reports_to: "emp-manager", status: "active", contract_type: "partTime" }),
        // The AI employees, listed with the people as the service lists them.
        ...AI_EMPLOYEES.map((ai) => ({ ...ai })),
      ],
      departments: [
        // The office names no head: its executive team's manager heads it.
        { _id: "dept-office", name: "Office", is_office: true, color_code: "#8B6FAE", created_at: "2019-04-01T08:00:00.000Z" },
        { _id: "dept-studio", name: "Studio", head_id: "emp-manager", parent_department_id: "dept-office", color_code: "#5AA29A", created_at: "2021-02-01T08:00:00.000Z" },
        { _id: "dept-unassigned", name: "Unassigned", system_type: "unassigned", is_system: true },
      ],
      teams: [
        { _id: "team-exec", name: "Executive", department_id: "dept-office", is_executive_team: true, executive_scope: "company", manager_id: "emp-owner", member_count: 1, created_at: "2019-04-01T08:00:00.000Z" },
        { _id: "team-product", name: "Product", department_id: "dept-studio", manager_id: "emp-manager", member_count: 3, created_at: "2021-02-01T08:00:00.000Z" },
      ],
      roles: [
        { _id: "role-owner", name: "Owner", description: "Runs the company", type: "executive", access_level: 1, is_system: true, permissions: {} },
        { _id: "role-manager", name: "Manager", description: "Leads a department's delivery", type: "management", access_level: 3, currency: "EUR", base_salaries: { fixed: 3466.67, perHour: 20 }, max_occupancy: 2, required_skills: ["Planning", "Scrum"], permissions: { "projects.tasks.own_dept": "edit", "projects.tasks.own_team": "edit", "projects.details.own_dept": "view", "projects.details.own_team": "view", "roles.manage.own_team": "view", "roles.manage.other_team": "view", "roles.manage.own_dept": "view", "roles.manage.other_dept": "view" } },
        { _id: "role-member", name: "Team Member", description: "Works on the team's tasks", type: "team_member", access_level: 5, currency: "EUR", base_salaries: { perHour: 12.5 }, required_skills: ["Figma"], permissions },
      ],
    };
  },

  routes(router, ctx) {
    router.get("/employees/me", (req, res) => ok(res, ctx.me(req)));
    /** @param {string} path @param {(body: Row) => Row} change */
    const changeMe = (path, change) =>
      router.patch(path, (req, res) => {
        const employee = ctx.me(req);
        if (!employee) return refuse(res, 404, "Employee not found");
        Object.assign(employee, change(req.body ?? {}));
        return ok(res, employee);
      });
    changeMe("/employees/me", (body) => body);
    changeMe("/employees/me/timezone", (body) => ({ timezone: body.timezone }));
    router.patch("/employees/me/activity-status", (req, res) => {
      const employee = ctx.me(req);
      if (!employee) return refuse(res, 404, "Employee not found");
      const status = req.body?.activity_status;
      if (!ACTIVITY_STATUSES.has(status)) return refuse(res, 400, "activity_status must be an activity state, online or offline");
      const at = new Date(ctx.clock.now()).toISOString();
      Object.assign(employee, { activity_status: status, activity_status_updated_at: at });
      ctx.toCompany("presence-update", { employeeId: idOf(employee), status, at });
      return ok(res, employee);
    });
    changeMe("/employees/me/acknowledge-monitoring", () => ({ monitoring_acknowledged_at: new Date(ctx.clock.now()).toISOString() }));

    router.patch("/employees/:id", (req, res, next) => {
      if (req.params.id === "me") return next();
      const employees = ctx.rows("employees");
      const editor = employees.find((e) => idOf(e) === ctx.employeeOf(req));
      const target = employees.find((e) => idOf(e) === req.params.id);
      if (!target) return refuse(res, 404, "Employee not found");
      /** @type {Row} */
      const body = req.body && typeof req.body === "object" ? req.body : {};
      const fields = Object.keys(body).filter((k) => !SERVICE_FIELDS.has(k));
      const own = editor === target && fields.every((f) => OWN_PROFILE_FIELDS.has(f));
      if (!own && !(editor && Number(editor.access_level) <= 3)) return refuse(res, 403, "You may not change this employee");
      const problem = malformed(body);
      if (problem) return refuse(res, 400, problem);
      for (const f of fields) target[f] = body[f];
      target.updated_at = new Date(ctx.clock.now()).toISOString();
      return ok(res, target);
    });

    /** @param {import("express").Request} req */
    const managesRoles = (req) => Number(ctx.me(req)?.access_level ?? 5) <= 3;
    router.post("/roles", (req, res, next) => (managesRoles(req) ? next() : refuse(res, 403, "You may not change roles")));
    router.patch("/roles/:id", (req, res, next) => (managesRoles(req) ? next() : refuse(res, 403, "You may not change roles")));
    router.post("/roles/:id/propagate-permissions", (req, res) => {
      if (!managesRoles(req)) return refuse(res, 403, "You may not change roles");
      const role = ctx.rows("roles").find((r) => idOf(r) === req.params.id);
      if (!role) return refuse(res, 404, "Role not found");
      const holders = ctx.rows("employees").filter((e) => e.role_id === req.params.id);
      for (const e of holders) Object.assign(e, { custom_permissions: { ...(role.permissions ?? {}) }, effective_permissions: { ...(role.permissions ?? {}) } });
      return ok(res, { updatedCount: holders.length });
    });

    router.patch("/employees/:id/place", (req, res) => {
      const employees = ctx.rows("employees");
      const placer = employees.find((e) => idOf(e) === ctx.employeeOf(req));
      if (!placer || Number(placer.access_level) > 4) return refuse(res, 403, "You may not place employees");
      const member = employees.find((e) => idOf(e) === req.params.id);
      if (!member) return refuse(res, 404, "Employee not found");
      if (member.placement_pending !== true) return refuse(res, 409, "This member is already placed");
      const { team_id, department_id, role_id, access_level } = req.body ?? {};
      if (typeof access_level !== "number" || !Number.isInteger(access_level) || access_level < 1 || access_level > 5) {
        return refuse(res, 400, "access_level must be a number from 1 to 5");
      }
      for (const [name, id] of [["teams", team_id], ["departments", department_id], ["roles", role_id]]) {
        if (!ctx.rows(name).some((r) => idOf(r) === id)) return refuse(res, 400, `Unknown ${name.slice(0, -1)}`);
      }
      Object.assign(member, { team_id, department_id, role_id, access_level, placement_pending: false });
      return ok(res, member);
    });
  },
};
