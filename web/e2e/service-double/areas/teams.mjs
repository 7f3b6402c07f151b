// A team at work: the team activity summary (seconds per state of each
// member in the period that holds `date`) and the team performance summary
// (minutes per bucket), both computed from the time entries and refused
// outside the viewer's reach (an owner or executive reads every team, a
// manager the teams of their department, anyone else their own team); a new
// employee created straight into a team (POST /teams/:id/members, managers
// and above), who gets an account with a generated password; and the
// deletion of a role, refused while active employees hold it.
// `teamFloorDemo` (used by `withTeamFloor`, demo-variants.mjs) adds a
// second studio team, tracked time this month for both studio teams, a role
// nobody holds, and the right to add people for the studio's manager.
// The team records themselves: the list with each team's department name
// and count of active members, creation with an optional manager (who
// leaves any team he managed and moves into the new one), renaming and a
// new manager, and deletion (the members go to the unassigned department);
// changes are an owner's or executive's anywhere and a manager's inside his
// own department.
import { randomBytes } from "node:crypto";

import { performanceSummary } from "../performance-summary.mjs";
import { isoDateAfter, newId, rowId } from "../records.mjs";
import { filtered, ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const STATES = ["productive", "idle", "break", "overtime"];
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** @param {Row} row */
const isActive = (row) => !(row.status && typeof row.status === "object" && row.status.is_active === false);

/**
 * Whether the viewer may read the figures of a team.
 * @param {Row | undefined} viewer @param {Row | undefined} team
 */
function reaches(viewer, team) {
  if (!viewer || !team) return false;
  const level = Number(viewer.access_level) || 5;
  if (level <= 2) return true;
  if (level === 3 && viewer.department_id && team.department_id === viewer.department_id) return true;
  return rowId(team) === viewer.team_id;
}

/**
 * One day's hours of tracked time, in seconds per state.
 * @param {Record<string, number>} seconds state → seconds in the day
 */
export function dayHours(seconds) {
  /** @type {Record<number, Record<string, { duration: number; source: string }>>} */
  const hours = {};
  let hour = 9;
  for (const state of STATES) {
    let left = seconds[state] ?? 0;
    while (left > 0) {
      const duration = Math.min(3600, left);
      (hours[hour] ??= {})[state] = { duration, source: "auto" };
      left -= duration;
      hour += 1;
    }
  }
  return hours;
}

/**
 * A demo company's active, onboarded person in Sofia; `fields` name them and
 * place them, and may replace any of these.
 * @param {Row} fields @returns {Row}
 */
export function demoPerson(fields) {
  return {
    platform_user_id: `user-${fields._id}`,
    timezone: "Europe/Sofia",
    custom_permissions: {},
    effective_permissions: {},
    onboarding_completed: true,
    placement_pending: false,
    activity_status: "offline",
    status: { is_active: true },
    kind: "human",
    ...fields,
  };
}

/**
 * The second studio team, tracked time of the studio's people on the days of
 * this month before today (at least the last eight days), and a role nobody
 * holds.
 * @param {Date} now @param {Record<string, Row[]>} collections
 */
export function teamFloorDemo(now, collections) {
  /** @param {Row} fields @returns {Row} */
  const person = (fields) => demoPerson({ department_id: "dept-studio", team_id: "team-platform", ...fields });
  // The studio's manager may add people to the teams of his department.
  const adding = { "employees.add.own_team": "edit", "employees.add.own_dept": "edit" };
  const employees = [
    ...(collections.employees ?? []).map((e) =>
      e._id === "emp-manager" ? { ...e, custom_permissions: { ...e.custom_permissions, ...adding }, effective_permissions: { ...e.effective_permissions, ...adding } } : e,
    ),
    person({ _id: "emp-platform-lead", name: "Boris Kolev", first_name: "Boris", last_name: "Kolev", email: "boris@larkspur.example", job_title: "Platform Lead", access_level: 4, role_id: "role-manager", reports_to: "emp-manager", seniority_level: "lead", hire_date: "2022-05-02" }),
    person({ _id: "emp-platform-dev", name: "Desislava Hristova", first_name: "Desislava", last_name: "Hristova", email: "desi@larkspur.example", job_title: "Developer", access_level: 5, role_id: "role-member", reports_to: "emp-platform-lead", seniority_level: "senior", hire_date: "2023-09-11" }),
    person({ _id: "emp-platform-left", name: "Kalin Georgiev", first_name: "Kalin", last_name: "Georgiev", email: "kalin@larkspur.example", job_title: "Developer", access_level: 5, role_id: "role-member", reports_to: "emp-platform-lead", status: { is_active: false } }),
  ];
  const teams = [
    ...(collections.teams ?? []),
    { _id: "team-platform", name: "Platform and Infrastructure", department_id: "dept-studio", department_name: "Studio", manager_id: "emp-platform-lead", member_count: 3, created_at: "2022-05-01T08:00:00.000Z" },
  ];
  // Seconds per state of one ordinary day, per person.
  /** @type {Record<string, Record<string, number>>} */
  const days = {
    "emp-manager": { productive: 6 * 3600, idle: 1800, break: 1800, overtime: 1800 },
    "emp-secure": { productive: 4 * 3600, idle: 2 * 3600, break: 1800 },
    "emp-platform-lead": { productive: 5 * 3600, idle: 3600, break: 2700 },
    "emp-platform-dev": { productive: 7 * 3600, idle: 900, break: 1800, overtime: 3600 },
  };
  const back = Math.max(8, now.getUTCDate() - 1);
  const entries = [...(collections["time-entries"] ?? [])];
  for (const [userId, seconds] of Object.entries(days)) {
    const teamId = employees.find((e) => e._id === userId)?.team_id;
    for (let i = back; i >= 1; i -= 1) {
      const date = isoDateAfter(now, -i);
      const weekday = new Date(`${date}T00:00:00Z`).getUTCDay();
      if (weekday === 0 || weekday === 6) continue;
      entries.push({ _id: `te-${userId}-${date}`, user_id: userId, team_id: teamId, date, hours: dayHours(seconds) });
    }
  }
  const roles = [
    ...(collections.roles ?? []),
    { _id: "role-intern", name: "Intern", description: "Learns on the team's tasks", type: "team_member", access_level: 5, currency: "EUR", base_salaries: { fixed: 900 }, permissions: {} },
  ];
  return { employees, teams, "time-entries": entries, roles };
}

/**
 * Whether the viewer may change the teams of a department.
 * @param {Row | undefined} viewer @param {unknown} departmentId
 */
function changesTeamsOf(viewer, departmentId) {
  const level = Number(viewer?.access_level) || 5;
  if (level <= 2) return true;
  return level === 3 && Boolean(departmentId) && viewer?.department_id === departmentId;
}

/** @type {import("../area.mjs").Area} */
export const teamsArea = {
  routes(router, ctx) {
    teamRecordRoutes(router, ctx);
    /** @param {import("express").Request} req @param {import("express").Response} res @returns {{ team: Row; date: string; period: string } | null} */
    const teamFigures = (req, res) => {
      const { team_id, date, period } = /** @type {Record<string, string>} */ (req.query);
      const team = ctx.rows("teams").find((t) => rowId(t) === String(team_id ?? ""));
      if (!team) {
        refuse(res, 404, "Team not found");
        return null;
      }
      if (!reaches(ctx.me(req), team)) {
        refuse(res, 403, "You may not see this team's figures");
        return null;
      }
      return { team, date: String(date ?? ""), period: String(period ?? "day") };
    };
    const membersOf = (/** @type {Row} */ team) => ctx.rows("employees").filter((e) => e.team_id === rowId(team));

    router.get("/time-entries/team-activity-summary", (req, res) => {
      const asked = teamFigures(req, res);
      if (!asked) return undefined;
      const rows = membersOf(asked.team).filter(isActive).map((member) => {
        const entries = ctx.rows("time-entries").filter((e) => e.user_id === rowId(member));
        const buckets = performanceSummary(entries, asked.date, asked.period);
        /** @type {Row} */
        const row = { user_id: rowId(member), employee_name: member.name ?? "" };
        for (const state of STATES) row[state] = Math.round(buckets.reduce((sum, b) => sum + b[state], 0) * 60);
        return row;
      });
      return ok(res, rows);
    });

    router.get("/time-entries/team-performance-summary", (req, res) => {
      const asked = teamFigures(req, res);
      if (!asked) return undefined;
      const members = new Set(membersOf(asked.team).map(rowId));
      const entries = ctx.rows("time-entries").filter((e) => e.team_id === rowId(asked.team) || members.has(e.user_id));
      return ok(res, performanceSummary(entries, asked.date, asked.period));
    });

    router.post("/teams/:teamId/members", (req, res) => {
      const viewer = ctx.me(req);
      if (!viewer || Number(viewer.access_level) > 3) return refuse(res, 403, "You may not add employees");
      const team = ctx.rows("teams").find((t) => rowId(t) === req.params.teamId);
      if (!team) return refuse(res, 404, "Team not found");
      const body = req.body ?? {};
      const name = typeof body.name === "string" ? body.name.trim() : "";
      const email = typeof body.email === "string" ? body.email.trim().toLowerCase() : "";
      /** @type {string[]} */
      const problems = [];
      if (!name) problems.push("name is required");
      if (!EMAIL.test(email)) problems.push("email must be an e-mail address");
      const role = ctx.rows("roles").find((r) => rowId(r) === String(body.role_id ?? ""));
      if (!role) problems.push("role_id must name a role");
      if (!(typeof body.base_salary === "number" && body.base_salary >= 0)) problems.push("base_salary must be 0 or more");
      if (problems.length > 0) return res.status(400).json({ message: problems, code: "VALIDATION_FAILED" });
      if (ctx.state().accounts.some((a) => a.email === email) || ctx.rows("employees").some((e) => String(e.email ?? "").toLowerCase() === email)) {
        return refuse(res, 409, "An employee with this e-mail already exists", "EMAIL_TAKEN");
      }
      const [first, ...rest] = name.split(/\s+/);
      const now = new Date(ctx.clock.now()).toISOString();
      const employee = {
        _id: newId("emp"),
        platform_user_id: newId("user"),
        name,
        first_name: first,
        last_name: rest.join(" "),
        email,
        kind: "human",
        team_id: rowId(team),
        department_id: team.department_id ?? null,
        role_id: rowId(/** @type {Row} */ (role)),
        access_level: Number(role?.access_level) || 5,
        reports_to: body.reports_to || null,
        base_salary: body.base_salary,
        salary_type: body.salary_type,
        salary_currency: body.salary_currency,
        seniority_level: body.seniority_level,
        contract_type: body.contract_type,
        hire_date: body.start_date,
        status: { is_active: true, start_date: body.start_date },
        activity_status: "offline",
        onboarding_completed: false,
        placement_pending: false,
        created_at: now,
        updated_at: now,
      };
      const password = randomBytes(9).toString("base64url");
      ctx.rows("employees").push(employee);
      ctx.state().accounts.push({ email, password, employeeId: employee._id, twoFactor: false });
      team.member_count = ctx.rows("employees").filter((e) => e.team_id === rowId(team)).length;
      ctx.toCompany("invalidate", { domain: "employees" });
      ctx.toCompany("invalidate", { domain: "teams" });
      return ok(res, { ...employee, generated_password: password }, 201);
    });

    router.delete("/roles/:id", (req, res, next) => {
      if (Number(ctx.me(req)?.access_level ?? 5) > 3) return refuse(res, 403, "You may not change roles");
      const role = ctx.rows("roles").find((r) => rowId(r) === req.params.id);
      if (!role) return refuse(res, 404, "Role not found");
      const holders = ctx.rows("employees").filter((e) => e.role_id === req.params.id && isActive(e)).length;
      if (holders > 0) return refuse(res, 409, `${holders} employee(s) still hold this role`, "ROLE_IN_USE");
      return next();
    });
  },
};

/**
 * The team records: list, create, change, delete.
 * @param {import("express").Router} router @param {import("../area.mjs").AreaContext} ctx
 */
function teamRecordRoutes(router, ctx) {
  const teams = () => ctx.rows("teams");
  const departmentOf = (/** @type {unknown} */ id) => ctx.rows("departments").find((d) => rowId(d) === id);
  const stamp = () => new Date(ctx.clock.now()).toISOString();
  const changed = () => {
    ctx.toCompany("invalidate", { domain: "teams" });
    ctx.toCompany("invalidate", { domain: "employees" });
  };
  /** @param {Row} team */
  const shown = (team) => ({ ...team, department_name: team.department_name ?? departmentOf(team.department_id)?.name ?? null });
  /** @param {unknown} teamId */
  const recount = (teamId) => {
    const team = teams().find((t) => rowId(t) === teamId);
    if (team) team.member_count = ctx.rows("employees").filter((e) => e.team_id === teamId && isActive(e)).length;
  };
  /**
   * Makes an active employee the team's manager: he leaves the lead of any
   * other team and moves into this one.
   * @param {Row} team @param {unknown} managerId @returns {string | null} the refusal, if any
   */
  const giveManager = (team, managerId) => {
    if (managerId === null || managerId === "") {
      team.manager_id = null;
      return null;
    }
    const manager = ctx.rows("employees").find((e) => rowId(e) === managerId && isActive(e));
    if (!manager) return "manager_id must name an active employee";
    for (const other of teams()) if (other !== team && other.manager_id === managerId) other.manager_id = null;
    team.manager_id = managerId;
    const left = manager.team_id;
    Object.assign(manager, { team_id: rowId(team), department_id: team.department_id ?? null, updated_at: stamp() });
    recount(left);
    team.member_count = ctx.rows("employees").filter((e) => e.team_id === rowId(team) && isActive(e)).length;
    return null;
  };

  router.get("/teams", (req, res) => {
    const query = /** @type {Record<string, unknown>} */ (req.query);
    return ok(res, page(filtered(teams(), query).map(shown), query));
  });

  router.post("/teams", (req, res) => {
    const body = req.body ?? {};
    const name = typeof body.name === "string" ? body.name.trim() : "";
    if (!name) return refuse(res, 400, "name is required", "VALIDATION_FAILED");
    const department = departmentOf(body.department_id);
    if (!department || department.is_system) return refuse(res, 400, "department_id must name a department", "VALIDATION_FAILED");
    if (!changesTeamsOf(ctx.me(req), rowId(department))) return refuse(res, 403, "You may not change the teams of this department");
    const at = stamp();
    /** @type {Row} */
    const team = { _id: newId("team"), name, description: typeof body.description === "string" ? body.description : "", department_id: rowId(department), manager_id: null, member_count: 0, created_at: at, updated_at: at };
    if (body.manager_id) {
      const problem = giveManager(team, body.manager_id);
      if (problem) return refuse(res, 400, problem, "VALIDATION_FAILED");
    }
    teams().push(team);
    changed();
    return ok(res, shown(team), 201);
  });

  router.patch("/teams/:id", (req, res) => {
    const team = teams().find((t) => rowId(t) === req.params.id);
    if (!team) return refuse(res, 404, "Team not found");
    if (!changesTeamsOf(ctx.me(req), team.department_id)) return refuse(res, 403, "You may not change this team");
    const body = req.body ?? {};
    if ("name" in body && !(typeof body.name === "string" && body.name.trim())) return refuse(res, 400, "name must not be empty", "VALIDATION_FAILED");
    if ("name" in body) team.name = body.name.trim();
    if (typeof body.description === "string") team.description = body.description;
    if ("manager_id" in body) {
      const problem = giveManager(team, body.manager_id);
      if (problem) return refuse(res, 400, problem, "VALIDATION_FAILED");
    }
    team.updated_at = stamp();
    changed();
    return ok(res, shown(team));
  });

  router.delete("/teams/:id", (req, res) => {
    const list = teams();
    const at = list.findIndex((t) => rowId(t) === req.params.id);
    if (at < 0) return refuse(res, 404, "Team not found");
    const team = list[at];
    if (team.is_system) return refuse(res, 409, "A system team cannot be deleted", "SYSTEM_TEAM");
    if (!changesTeamsOf(ctx.me(req), team.department_id)) return refuse(res, 403, "You may not delete this team");
    const unassigned = ctx.rows("departments").find((d) => d.system_type === "unassigned");
    for (const member of ctx.rows("employees")) {
      if (member.team_id !== req.params.id) continue;
      Object.assign(member, { team_id: null, department_id: unassigned ? rowId(unassigned) : null, updated_at: stamp() });
    }
    list.splice(at, 1);
    changed();
    ctx.toCompany("invalidate", { domain: "departments" });
    return res.status(204).end();
  });
}
