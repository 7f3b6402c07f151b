// The demo company the service double starts with: one tenant with an owner,
// a manager and an employee (plus one account that signs in with two-factor),
// departments and teams, projects with tasks, subtasks and milestones, shift
// templates and today's shifts, company settings and classification rules.
// Everything lives in memory and is rebuilt by `demoCompany()`.

import { demoNotifications } from "./inbox.mjs";

export const DEMO_TENANT_ID = "tenant-larkspur";
export const DEMO_PASSWORD = "corvane-demo";
export const DEMO_TWO_FACTOR_CODE = "246810";
export const DEMO_BACKUP_CODE = "LARK-SPUR";

/** @param {Date} now */
function isoDate(now) {
  return now.toISOString().slice(0, 10);
}

/** @param {Date} now @param {number} days */
function isoDateAfter(now, days) {
  return isoDate(new Date(now.getTime() + days * 86_400_000));
}

/**
 * The dashboard's figures: tracked days of this week before today (today's
 * entry is the timer's to create), revenue and profit of the last six months.
 * @param {Date} now @param {string} userId
 */
function trackedDaysBefore(now, userId) {
  const sinceMonday = (now.getUTCDay() + 6) % 7;
  return Array.from({ length: sinceMonday }, (_, i) => ({
    _id: `te-${userId}-${i + 1}`,
    user_id: userId,
    team_id: "team-product",
    date: isoDateAfter(now, -(sinceMonday - i)),
    hours: {
      9: { productive: { duration: 3300, source: "auto" }, idle: { duration: 300, source: "auto" } },
      10: { productive: { duration: 3600, source: "auto" } },
      11: { productive: { duration: 2700, source: "auto" }, break: { duration: 900, source: "auto" } },
      14: { productive: { duration: 3000, source: "auto" }, overtime: { duration: 0, source: "auto" } },
    },
  }));
}

/** @param {Date} now */
function lastSixMonths(now) {
  const figures = [[18400, 3900], [21250, 5100], [19800, 4300], [24600, 6800], [26100, 7450], [12300, 2900]];
  return figures.map(([revenue, profit], i) => {
    const month = new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() - 5 + i, 1));
    return { period: month.toISOString().slice(0, 7), revenue, profit };
  });
}

/**
 * @typedef {Record<string, any>} Row
 * @typedef {{
 *   tenantId: string;
 *   accounts: { email: string; password: string; employeeId: string; twoFactor: boolean }[];
 *   collections: Record<string, Row[]>;
 *   settingsId: string;
 * }} DemoState
 */

/** @param {Date} [now] @returns {DemoState} */
export function demoCompany(now = new Date()) {
  const today = isoDate(now);
  const permissions = { "projects.tasks.own_team": "edit", "projects.manage.own_team": "view" };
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

  const employees = [
    person({ _id: "emp-owner", name: "Elena Marinova", first_name: "Elena", last_name: "Marinova", email: "elena@larkspur.example", job_title: "Founder", access_level: 1, team_id: "team-exec", department_id: "dept-office", role_id: "role-owner", custom_permissions: {}, effective_permissions: {} }),
    person({ _id: "emp-manager", name: "Georgi Ivanov", first_name: "Georgi", last_name: "Ivanov", email: "georgi@larkspur.example", job_title: "Delivery Manager", access_level: 3, team_id: "team-product", department_id: "dept-studio", role_id: "role-manager", reports_to: "emp-owner" }),
    person({ _id: "emp-member", name: "Ana Petrova", first_name: "Ana", last_name: "Petrova", email: "ana@larkspur.example", job_title: "Designer", access_level: 5, team_id: "team-product", department_id: "dept-studio", role_id: "role-member", reports_to: "emp-manager" }),
    person({ _id: "emp-newcomer", name: "Ivo Stoyanov", first_name: "Ivo", last_name: "Stoyanov", email: "ivo@larkspur.example", job_title: "", access_level: 5, team_id: null, department_id: "dept-unassigned", role_id: null, placement_pending: true, onboarding_completed: false }),
    person({ _id: "emp-secure", name: "Nikola Dimitrov", first_name: "Nikola", last_name: "Dimitrov", email: "nikola@larkspur.example", job_title: "Engineer", access_level: 5, team_id: "team-product", department_id: "dept-studio", role_id: "role-member", reports_to: "emp-manager" }),
  ];

  return {
    tenantId: DEMO_TENANT_ID,
    settingsId: "settings-1",
    accounts: [
      { email: "elena@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-owner", twoFactor: false },
      { email: "georgi@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-manager", twoFactor: false },
      { email: "ana@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-member", twoFactor: false },
      { email: "nikola@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-secure", twoFactor: true },
      { email: "ivo@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-newcomer", twoFactor: false },
    ],
    collections: {
      employees,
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
      clients: [{ _id: "client-harbor", name: "Harbor Foods", industry: "Retail", contract_currency: "EUR" }],
      projects: [
        { _id: "proj-site", name: "Harbor web shop", code: "HWS", client_id: "client-harbor", client_name: "Harbor Foods", project_type: "client", status_name: "In Progress", start_date: "2026-01-05", end_date: "2026-06-30", currency: "EUR", budget: 24000, progress_percentage: 62, task_count: 2, member_count: 2, attribution: { domains: ["harborfoods.example"], keywords: ["checkout", "basket"], apps: ["figma"] } },
        { _id: "proj-brand", name: "Larkspur brand refresh", code: "LBR", project_type: "internal", status_name: "Not Started", start_date: "2026-02-01", currency: "EUR", budget: { overall: { estimated_cost: 8000 } }, progress_percentage: 15, task_count: 1, member_count: 1, attribution: { domains: [], keywords: ["logo", "palette"], apps: [] } },
      ],
      tasks: [
        { _id: "task-checkout", title: "Design the checkout flow", project_id: "proj-site", project_name: "Harbor web shop", status_name: "In Progress", priority: "high", assignee_id: "emp-member", assignee_name: "Ana Petrova", start_date: "2026-03-01", due_date: "2026-03-20", estimated_hours: 16, attribution_keywords: ["checkout"], milestone_id: "ms-beta" },
        { _id: "task-basket", title: "Basket page review", project_id: "proj-site", project_name: "Harbor web shop", status_name: "Not Started", priority: "medium", assignee_id: "emp-member", assignee_name: "Ana Petrova", due_date: "2026-03-27", estimated_hours: 6 },
        { _id: "task-logo", title: "Logo sketches", project_id: "proj-brand", project_name: "Larkspur brand refresh", status_name: "Not Started", priority: "low", assignee_id: "emp-manager", assignee_name: "Georgi Ivanov", estimated_hours: 8 },
      ],
      subtasks: [{ _id: "sub-payment", task_id: "task-checkout", title: "Payment step", assignee_id: "emp-member", status_name: "In Progress", estimated_hours: 4 }],
      milestones: [{ _id: "ms-beta", title: "Beta launch", project_id: "proj-site", due_date: "2026-04-15" }],
      "shift-templates": [
        { _id: { $oid: "64b000000000000000000001" }, name: "Day shift", startTime: "09:00", endTime: "17:30", breaks: [{ start_time: "12:30", duration_minutes: 30, label: "Lunch" }], color_hex: "#6B9A6E", is_active: true },
      ],
      "assigned-shifts": [
        ...employees.map((e, i) => ({
          _id: { $oid: `64c00000000000000000000${i + 1}` },
          employeeId: e._id,
          templateId: { $oid: "64b000000000000000000001" },
          date: today,
          startTime: "09:00",
          endTime: "17:30",
          status: "scheduled",
        })),
        // The team member's next days, for the dashboard's upcoming shifts.
        ...[1, 2, 4, 7, 8, 9].map((days, i) => ({
          _id: { $oid: `64c0000000000000000001${i}0` },
          employeeId: "emp-member",
          templateId: { $oid: "64b000000000000000000001" },
          date: isoDateAfter(now, days),
          ...(days === 4 ? {} : { startTime: "09:00", endTime: "17:30" }),
          status: "scheduled",
        })),
      ],
      "classification-rules": [
        { _id: "rule-1", pattern: "figma", match_type: "app", label: "productive", is_active: true },
        { _id: "rule-2", pattern: "youtube.com", match_type: "domain", label: "idle", is_active: true },
      ],
      "company-settings": [
        { _id: "settings-1", company_name: "Larkspur Studio Ltd", default_currency: "EUR", default_tax_rate: 20, standard_hours_per_day: 8, standard_hours_per_week: 40, idle_threshold_minutes: 2, break_threshold_minutes: 10, timezone: "Europe/Sofia", country: "BG" },
      ],
      "attribution-signals": [],
      "time-entries": trackedDaysBefore(now, "emp-member"),
      "payroll-settings": [{ _id: "payroll-settings-1", default_currency: "EUR", pay_frequency: "monthly" }],
      "profit-and-loss": lastSixMonths(now),
      notifications: demoNotifications(now),
      incidents: [],
      goals: [
        { _id: "goal-1", title: "Ship the checkout", user_id: "emp-member", target_value: 1, current_value: 0, tracking_type: "manual", reward_points: 50, status: "on_track" },
        { _id: "goal-2", title: "Review ten basket designs", user_id: "emp-member", target_value: 10, current_value: 3, tracking_type: "manual", reward_points: 20, status: "at_risk" },
      ],
      awards: [],
      // Today's meetings of the product team, a holiday ahead, the leave
      // types and one approved day off, for the dashboard's title bar.
      events: [
        { _id: "event-planning", title: "Sprint planning", type: "meeting", start_date: `${today}T10:00:00`, end_date: `${today}T11:00:00`, organizer_id: "emp-manager", attendee_ids: ["emp-member", "emp-manager", "emp-owner"] },
        { _id: "event-review", title: "Checkout design review", type: "meeting", start_date: `${today}T14:30:00`, end_date: `${today}T15:15:00`, organizer_id: "emp-member", attendee_ids: ["emp-manager"] },
        { _id: "event-deadline", title: "Beta hand-off", type: "deadline", start_date: `${today}T16:30:00`, user_id: "emp-member" },
      ],
      "company-holidays": [{ _id: "holiday-1", name: "Company day", date: isoDateAfter(now, 12), category: "companyHoliday", is_active: true }],
      "leave-types": [
        { _id: "leave-vac", code: "VACATION", name: "Vacation", is_paid: true },
        { _id: "leave-unpaid", code: "UNPAID", name: "Leave without pay", is_paid: false },
      ],
      "time-off-requests": [
        { _id: "timeoff-1", employee_id: "emp-secure", employee_name: "Nikola Dimitrov", leave_type_id: "leave-vac", leave_type_code: "VACATION", request_type: "vacation", requested_dates: [today], start_date: today, end_date: today, total_days: 1, status: "approved" },
      ],
    },
  };
}
