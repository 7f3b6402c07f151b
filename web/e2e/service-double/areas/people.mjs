// The people of the demo company: its employees (an owner, a manager, team
// members and a newcomer awaiting placement), departments, teams and roles;
// the signed-in employee's own record and its changes, and the placement of
// a waiting member into a team, department, role and access level (a number
// from 1 to 5) by someone who may add employees.
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Row} row */
const idOf = (row) => String(row._id ?? row.id ?? "");

/** @type {import("../area.mjs").Area} */
export const peopleArea = {
  demo() {
    const permissions = { "projects.tasks.own_team": "edit", "projects.manage.own_team": "view", "projects.details.own_team": "view", "shifts.events.own_team": "view" };
    // The manager runs the studio's projects and their statuses.
    const managing = { ...permissions, "projects.manage.own_dept": "edit", "projects.details.own_dept": "view", "projects.statuses.own_dept": "edit" };
    /** @param {Row} fields @returns {Row} */
    const person = (fields) => ({
      platform_user_id: `user-${fields._id}`,
      timezone: "Europe/Sofia",
      custom_permissions: permissions,
      effective_permissions: permissions,
      onboarding_completed: true,
      placement_pending: false,
      activity_status: "offline",
      status: { is_active: true },
      kind: "human",
      ...fields,
    });

    return {
      employees: [
        person({ _id: "emp-owner", name: "Elena Marinova", first_name: "Elena", last_name: "Marinova", email: "elena@larkspur.example", job_title: "Founder", access_level: 1, team_id: "team-exec", department_id: "dept-office", role_id: "role-owner", custom_permissions: {}, effective_permissions: {} }),
        person({ _id: "emp-manager", name: "Georgi Ivanov", first_name: "Georgi", last_name: "Ivanov", email: "georgi@larkspur.example", job_title: "Delivery Manager", access_level: 3, team_id: "team-product", department_id: "dept-studio", role_id: "role-manager", reports_to: "emp-owner", custom_permissions: managing, effective_permissions: managing }),
        person({ _id: "emp-member", name: "Ana Petrova", first_name: "Ana", last_name: "Petrova", email: "ana@larkspur.example", job_title: "Designer", access_level: 5, team_id: "team-product", department_id: "dept-studio", role_id: "role-member", reports_to: "emp-manager" }),
        person({ _id: "emp-newcomer", name: "Ivo Stoyanov", first_name: "Ivo", last_name: "Stoyanov", email: "ivo@larkspur.example", job_title: "", access_level: 5, team_id: null, department_id: "dept-unassigned", role_id: null, placement_pending: true, onboarding_completed: false }),
        person({ _id: "emp-secure", name: "Nikola Dimitrov", first_name: "Nikola", last_name: "Dimitrov", email: "nikola@larkspur.example", job_title: "Engineer", access_level: 5, team_id: "team-product", department_id: "dept-studio", role_id: "role-member", reports_to: "emp-manager" }),
      ],
      departments: [
        { _id: "dept-office", name: "Office", is_office: true, head_id: "emp-owner", color_code: "#8B6FAE" },
        { _id: "dept-studio", name: "Studio", head_id: "emp-manager", parent_department_id: "dept-office", color_code: "#5AA29A" },
        { _id: "dept-unassigned", name: "Unassigned", system_type: "unassigned", is_system: true },
      ],
      teams: [
        { _id: "team-exec", name: "Executive", department_id: "dept-office", is_executive_team: true, executive_scope: "company", manager_id: "emp-owner", member_count: 1 },
        { _id: "team-product", name: "Product", department_id: "dept-studio", manager_id: "emp-manager", member_count: 3 },
      ],
      roles: [
        { _id: "role-owner", name: "Owner", access_level: 1, is_system: true },
        { _id: "role-manager", name: "Manager", access_level: 3 },
        { _id: "role-member", name: "Team Member", access_level: 5 },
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
    changeMe("/employees/me/activity-status", (body) => ({ activity_status: body.activity_status }));
    changeMe("/employees/me/acknowledge-monitoring", () => ({ monitoring_acknowledged_at: new Date(ctx.clock.now()).toISOString() }));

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
