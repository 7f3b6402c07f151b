// Onboarding: invitations into the workspace (an invited person gets an
// account with the demo password, so a check can sign in as them), the
// tenant's permission presets, and a brand-new company for the first run of
// the wizard: Fernhill Works (tenant `tenant-fernhill`), signed up a moment
// ago by its owner, with only what the service creates for a new tenant and
// one member the owner placed before finishing her own set-up. Neither has
// completed onboarding; the owner has not accepted the legal terms yet.
import { ok, refuse } from "../replies.mjs";
import { newId } from "../records.mjs";
import { DEMO_PASSWORD } from "./accounts.mjs";
import { demoPerson } from "./teams.mjs";

/** @typedef {import("../area.mjs").Row} Row */
/** @typedef {import("../area.mjs").DemoState} DemoState */

export const BRAND_NEW_TENANT_ID = "tenant-fernhill";
export const BRAND_NEW_OWNER = "mira@fernhill.example";
export const BRAND_NEW_MEMBER = "petar@fernhill.example";

// What a role of each preset may do, as the tenant keeps it.
const PERMISSION_PRESETS = {
  full_access: { "employees.manage.own_team": "edit", "projects.manage.own_team": "edit" },
  dept_manager: { "employees.manage.own_team": "edit", "projects.manage.own_team": "edit" },
  team_manager: { "projects.manage.own_team": "edit", "projects.tasks.own_team": "edit" },
  team_member: { "projects.tasks.own_team": "edit", "projects.manage.own_team": "view" },
};

/** @param {Row} row */
const idOf = (row) => String(row._id ?? row.id ?? "");

/** @param {Date} now @returns {DemoState} */
export function brandNewCompany(now) {
  const joined = now.toISOString();
  /** @param {Row} fields @returns {Row} */
  const person = (fields) => demoPerson({ timezone: null, onboarding_completed: false, created_at: joined, ...fields });
  return {
    tenantId: BRAND_NEW_TENANT_ID,
    settingsId: "settings-fernhill",
    accounts: [
      { email: BRAND_NEW_OWNER, password: DEMO_PASSWORD, employeeId: "emp-fern-owner", twoFactor: false },
      { email: BRAND_NEW_MEMBER, password: DEMO_PASSWORD, employeeId: "emp-fern-member", twoFactor: false },
    ],
    collections: {
      employees: [
        person({ _id: "emp-fern-owner", name: "Mira Koleva", first_name: "Mira", last_name: "Koleva", email: BRAND_NEW_OWNER, access_level: 1, role_id: "role-fern-owner", department_id: "dept-fern-unassigned", team_id: null }),
        person({ _id: "emp-fern-member", name: "Petar Nikolov", first_name: "Petar", last_name: "Nikolov", email: BRAND_NEW_MEMBER, access_level: 5, role_id: "role-fern-member", department_id: "dept-fern-unassigned", team_id: "team-fern-unassigned", custom_permissions: PERMISSION_PRESETS.team_member, effective_permissions: PERMISSION_PRESETS.team_member }),
      ],
      departments: [{ _id: "dept-fern-unassigned", name: "Unassigned", system_type: "unassigned", is_system: true }],
      teams: [
        { _id: "team-fern-unassigned", name: "Unassigned", department_id: "dept-fern-unassigned", system_type: "unassigned", is_system: true },
        { _id: "team-fern-dismissed", name: "Dismissed", department_id: "dept-fern-unassigned", system_type: "dismissed", is_system: true },
      ],
      roles: [
        { _id: "role-fern-owner", name: "Owner", access_level: 1, is_owner_role: true, is_system: true },
        { _id: "role-fern-member", name: "Team Member", access_level: 5, type: "team_member", permissions: PERMISSION_PRESETS.team_member },
      ],
      "company-settings": [
        { _id: "settings-fernhill", company_name: "Fernhill Works", industry: "Design", country: "BG", default_currency: "EUR", default_tax_rate: 20, default_tax_label: "VAT", standard_hours_per_day: 8, standard_hours_per_week: 40, break_required_after_hours: 6, break_duration_minutes: 30, work_days: ["monday", "tuesday", "wednesday", "thursday", "friday"] },
      ],
      "payroll-settings": [{ _id: "payroll-settings-fernhill", default_currency: "EUR", pay_frequency: "monthly", monthly_pay_day: "25", show_employer_costs: true }],
      "legal-acceptances": [],
      "workforce-notices": [],
      "workforce-notice-acks": [],
      "shift-templates": [],
      shifts: [],
      clients: [],
      "client-statuses": [],
      projects: [],
      tasks: [],
      "time-entries": [],
      notifications: [],
    },
  };
}

/** @type {import("../area.mjs").Area} */
export const onboardingArea = {
  routes(router, ctx) {
    router.get("/roles/permission-presets", (_req, res) => ok(res, PERMISSION_PRESETS));

    router.post("/auth/invite", (req, res) => {
      const { email, name, role_id, team_id } = req.body ?? {};
      const address = String(email ?? "").trim().toLowerCase();
      if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(address)) return refuse(res, 400, "A valid email is required");
      if (typeof name !== "string" || name.trim() === "") return refuse(res, 400, "A name is required");
      const state = ctx.state();
      if (state.accounts.some((a) => a.email === address)) return refuse(res, 409, "This person already has an account");
      const role = ctx.rows("roles").find((r) => idOf(r) === role_id);
      if (role_id && !role) return refuse(res, 400, "Unknown role");
      if (team_id && !ctx.rows("teams").some((t) => idOf(t) === team_id)) return refuse(res, 400, "Unknown team");
      const team = ctx.rows("teams").find((t) => idOf(t) === team_id);
      const employee = {
        _id: newId("employees"),
        name: name.trim(),
        email: address,
        access_level: Number(role?.access_level ?? 5),
        role_id: role_id ?? null,
        team_id: team_id ?? null,
        department_id: team?.department_id ?? null,
        onboarding_completed: false,
        placement_pending: false,
        timezone: null,
        status: { is_active: true },
        kind: "human",
        created_at: new Date(ctx.clock.now()).toISOString(),
      };
      ctx.rows("employees").push(employee);
      state.accounts.push({ email: address, password: DEMO_PASSWORD, employeeId: employee._id, twoFactor: false });
      return ok(res, { invited: true, employee_id: employee._id }, 201);
    });
  },
};
