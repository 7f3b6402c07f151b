// The organization as a whole: the flow log the pages write their figures
// to (POST /debug/flow, kept in the `debug-flows` collection so a check can
// read what was sent), and `organizationDemo` (used by `withOrganization`,
// demo-variants.mjs) with the states the organization page and chart show:
// two departments that each name the other as parent, people who report to
// someone in another team or department, a pending transfer into one of
// them, and tracked time this month for the new teams.
import { isoDateAfter, newId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { dayHours, demoPerson } from "./teams.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/**
 * Sales and Marketing (each the other's parent), their teams and people,
 * their tracked time on this month's working days, and a pending transfer
 * of a Sales rep into Marketing.
 * @param {Date} now @param {Record<string, Row[]>} collections
 */
export function organizationDemo(now, collections) {
  /** @param {Row} fields @returns {Row} */
  const person = (fields) => demoPerson({ access_level: 5, role_id: "role-member", ...fields });
  const employees = [
    ...(collections.employees ?? []),
    // The Sales head reports to the owner in the Office.
    person({ _id: "emp-sales-head", name: "Radka Todorova", first_name: "Radka", last_name: "Todorova", email: "radka@larkspur.example", job_title: "Head of Sales", access_level: 3, role_id: "role-manager", department_id: "dept-sales", team_id: "team-sales", reports_to: "emp-owner", is_department_head: true }),
    person({ _id: "emp-sales-rep", name: "Stefan Nikolov", first_name: "Stefan", last_name: "Nikolov", email: "stefan@larkspur.example", job_title: "Account Executive", department_id: "dept-sales", team_id: "team-sales", reports_to: "emp-sales-head" }),
    // The Marketing head reports across departments to the Sales head.
    person({ _id: "emp-marketing-head", name: "Yana Koleva", first_name: "Yana", last_name: "Koleva", email: "yana@larkspur.example", job_title: "Head of Marketing", access_level: 3, role_id: "role-manager", department_id: "dept-marketing", team_id: "team-marketing", reports_to: "emp-sales-head", is_department_head: true }),
    // A writer in Marketing who reports to the studio's manager.
    person({ _id: "emp-marketing-writer", name: "Pavel Angelov", first_name: "Pavel", last_name: "Angelov", email: "pavel@larkspur.example", job_title: "Content Writer", department_id: "dept-marketing", team_id: "team-marketing", reports_to: "emp-manager" }),
    person({ _id: "emp-marketing-left", name: "Vesela Ilieva", first_name: "Vesela", last_name: "Ilieva", email: "vesela@larkspur.example", job_title: "Designer", department_id: "dept-marketing", team_id: "team-marketing", reports_to: "emp-marketing-head", status: { is_active: false } }),
  ];
  const departments = [
    ...(collections.departments ?? []),
    { _id: "dept-sales", name: "Sales", head_id: "emp-sales-head", parent_department_id: "dept-marketing", color_code: "#C9A765", description: "Finds and keeps the clients", created_at: "2022-01-10T08:00:00.000Z" },
    { _id: "dept-marketing", name: "Marketing", head_id: "emp-marketing-head", parent_department_id: "dept-sales", color_code: "#C77A91", created_at: "2022-01-10T08:00:00.000Z" },
  ];
  const teams = [
    ...(collections.teams ?? []),
    { _id: "team-sales", name: "Sales", department_id: "dept-sales", department_name: "Sales", manager_id: "emp-sales-head", member_count: 2, created_at: "2022-01-10T08:00:00.000Z" },
    { _id: "team-marketing", name: "Campaigns", department_id: "dept-marketing", department_name: "Marketing", manager_id: "emp-marketing-head", member_count: 2, created_at: "2022-01-10T08:00:00.000Z" },
  ];
  /** @type {Record<string, { team: string; seconds: Record<string, number> }>} */
  const days = {
    "emp-sales-head": { team: "team-sales", seconds: { productive: 5 * 3600, idle: 3600, break: 1800, overtime: 1800 } },
    "emp-sales-rep": { team: "team-sales", seconds: { productive: 6 * 3600, idle: 1800, break: 2700 } },
    "emp-marketing-head": { team: "team-marketing", seconds: { productive: 4 * 3600, idle: 2 * 3600, break: 1800 } },
    "emp-marketing-writer": { team: "team-marketing", seconds: { productive: 3 * 3600, idle: 3600, break: 900, overtime: 3600 } },
  };
  const back = Math.max(8, now.getUTCDate() - 1);
  const entries = [...(collections["time-entries"] ?? [])];
  for (const [userId, { team, seconds }] of Object.entries(days)) {
    for (let i = back; i >= 1; i -= 1) {
      const date = isoDateAfter(now, -i);
      const weekday = new Date(`${date}T00:00:00Z`).getUTCDay();
      if (weekday === 0 || weekday === 6) continue;
      entries.push({ _id: `te-${userId}-${date}`, user_id: userId, team_id: team, date, hours: dayHours(seconds) });
    }
  }
  const transfers = [
    ...(collections["transfer-requests"] ?? []),
    {
      _id: "transfer-stefan",
      request_number: "TR-9",
      employee_id: "emp-sales-rep",
      employee_name: "Stefan Nikolov",
      source_team_id: "team-sales",
      source_team_name: "Sales",
      target_team_id: "team-marketing",
      target_team_name: "Campaigns",
      direction: "cross_department",
      status: "pending",
      reason: "Moves to the campaign work for the spring launch.",
      requested_by_id: "emp-sales-head",
      requested_by_name: "Radka Todorova",
      created_at: new Date(now.getTime() - 2 * 86_400_000).toISOString(),
      metadata: { is_executive_move: false, subordinate_ids: [] },
      source_approval: { manager_id: "emp-sales-head", manager_name: "Radka Todorova", team_name: "Sales" },
      target_approval: { manager_id: "emp-marketing-head", manager_name: "Yana Koleva", team_name: "Campaigns" },
    },
  ];
  return { employees, departments, teams, "time-entries": entries, "transfer-requests": transfers };
}

/** @type {import("../area.mjs").Area} */
export const organizationArea = {
  routes(router, ctx) {
    router.post("/debug/flow", (req, res) => {
      if (!ctx.me(req)) return refuse(res, 401, "Not signed in");
      const body = req.body && typeof req.body === "object" && !Array.isArray(req.body) ? req.body : null;
      if (!body || typeof body.surface !== "string" || body.surface === "") return refuse(res, 400, "surface is required", "VALIDATION_FAILED");
      const entry = { _id: newId("flow"), employee_id: ctx.employeeOf(req), at: new Date(ctx.clock.now()).toISOString(), ...body };
      ctx.rows("debug-flows").push(entry);
      return ok(res, { received: true }, 201);
    });
  },
};
