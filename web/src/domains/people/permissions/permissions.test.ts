import { describe, expect, it } from "vitest";

import { accessLevelName, accessLevelOf, isTeamMemberLevel } from "./access-levels";
import { ALL_PERMISSION_KEYS, PERMISSION_CATALOG, type PermissionMap, type PermissionScope } from "./catalog";
import { permissionChecks, type PermissionSubject } from "./permission-checks";
import { matchPermissionPreset, PERMISSION_PRESETS } from "./presets";
import { setPermissionLevel } from "./set-permission-level";

const at = (access_level: unknown, extra: Partial<PermissionSubject> = {}): PermissionSubject => ({
  access_level,
  team_id: "t1",
  department_id: "d1",
  ...extra,
});

describe("the catalogue", () => {
  it("has 19 categories, 61 actions and every action in four scopes", () => {
    expect(PERMISSION_CATALOG).toHaveLength(19);
    expect(PERMISSION_CATALOG.flatMap((c) => c.actions)).toHaveLength(61);
    expect(ALL_PERMISSION_KEYS).toHaveLength(244);
    expect(new Set(ALL_PERMISSION_KEYS).size).toBe(244);
    expect(ALL_PERMISSION_KEYS.slice(0, 2)).toEqual(["roles.manage.own_team", "roles.manage.other_team"]);
  });
});

// own team / other teams / own dept / other depts, as the role table reads.
const PRESET_ROWS: Array<[action: string, dept: string, team: string, member: string]> = [
  ["roles.manage", "e/e/e/e", "v/v/v/v", "v/v/v/v"],
  ["dept_teams.management", "e/e/e/v", "e/v/v/n", "v/n/v/n"],
  ["employees.edit", "e/e/e/v", "e/v/v/n", "v/n/v/n"],
  ["projects.tasks", "e/e/e/e", "e/e/e/e", "v/v/v/v"],
  ["projects.budget", "e/e/e/e", "n/n/n/n", "n/n/n/n"],
  ["shifts.templates", "e/e/e/e", "v/v/v/v", "v/v/v/v"],
  ["shifts.leave_balances", "v/v/v/v", "v/v/v/v", "v/v/v/v"],
  ["clients.manage", "v/v/v/v", "n/n/n/n", "n/n/n/n"],
  ["payroll.company", "e/e/e/e", "n/n/n/n", "n/n/n/n"],
  ["profit.view", "n/n/n/n", "n/n/n/n", "n/n/n/n"],
  ["support.incidents", "e/e/e/e", "e/e/e/e", "e/e/e/e"],
  ["support.tickets", "e/e/e/e", "e/e/e/e", "n/n/n/n"],
  ["approvals.manage", "e/e/e/e", "e/e/e/e", "n/n/n/n"],
  ["awards.org_view", "v/v/v/v", "v/v/v/v", "n/n/n/n"],
  ["classification_rules.edit", "e/e/e/e", "v/v/v/v", "v/v/v/v"],
  ["ai_employees.view", "v/v/v/v", "n/n/n/n", "n/n/n/n"],
  ["ai_employees.manage", "e/e/e/e", "n/n/n/n", "n/n/n/n"],
];
const SCOPES: PermissionScope[] = ["own_team", "other_team", "own_dept", "other_dept"];
const LETTER = { edit: "e", view: "v" } as const;
const row = (map: PermissionMap, action: string) =>
  SCOPES.map((s) => {
    const v = map[`${action}.${s}`];
    return v ? LETTER[v] : "n";
  }).join("/");

describe("the presets", () => {
  it.each(PRESET_ROWS)("%s: dept manager %s, team manager %s, team member %s", (action, dept, team, member) => {
    expect(row(PERMISSION_PRESETS.dept_manager.permissions, action)).toBe(dept);
    expect(row(PERMISSION_PRESETS.team_manager.permissions, action)).toBe(team);
    expect(row(PERMISSION_PRESETS.team_member.permissions, action)).toBe(member);
  });

  it("full access edits all but view-only actions; read only views everything", () => {
    expect(row(PERMISSION_PRESETS.full_access.permissions, "profit.view")).toBe("v/v/v/v");
    expect(row(PERMISSION_PRESETS.full_access.permissions, "employees.edit")).toBe("e/e/e/e");
    expect(Object.keys(PERMISSION_PRESETS.full_access.permissions)).toHaveLength(244);
    expect(new Set(Object.values(PERMISSION_PRESETS.read_only.permissions))).toEqual(new Set(["view"]));
    expect(Object.keys(PERMISSION_PRESETS.read_only.permissions)).toHaveLength(244);
  });

  it("are recognised from their maps, and a map with one extra key is custom", () => {
    for (const key of ["full_access", "dept_manager", "team_manager", "team_member", "read_only"] as const) {
      expect(matchPermissionPreset({ ...PERMISSION_PRESETS[key].permissions })).toBe(key);
    }
    expect(matchPermissionPreset({ ...PERMISSION_PRESETS.team_member.permissions, "profit.view.own_team": "view" })).toBeNull();
  });
});

type Decision = [name: string, subject: PermissionSubject, check: (c: ReturnType<typeof permissionChecks>) => boolean, want: boolean];
const EXEC_TEAM = { id: "t9", department_id: "d9", is_executive_team: true };
const DECISIONS: Decision[] = [
  ["owner edits a key no map holds", at(1, { effective_permissions: { "x.own_team": "view" } }), (c) => c.hasEdit("profit.view", "other_dept"), true],
  ["owner manages an executive team", at("1"), (c) => c.canManageTeam(EXEC_TEAM), true],
  ["owner named by name", at("ceo"), (c) => c.canViewProfit(), true],
  ["executive cannot see profit in edit", at(2), (c) => c.hasEdit("profit.view", "own_team"), false],
  ["executive manages an executive team", at(2), (c) => c.canManageTeam(EXEC_TEAM), true],
  ["management cannot manage an executive team", at(3), (c) => c.canManageTeam(EXEC_TEAM), false],
  ["management views clients", at(3), (c) => c.canViewClients(), true],
  ["management cannot see profit", at(3), (c) => c.canViewProfit(), false],
  ["team leader edits employees in own team", at(4), (c) => c.hasEdit("employees.edit", "own_team"), true],
  ["team leader cannot view employees in other depts", at(4), (c) => c.hasView("employees.edit", "other_dept"), false],
  ["team leader cannot view clients", at(4), (c) => c.canViewClients(), false],
  ["team leader may open roles (view)", at(4), (c) => c.canManageRoles(), true],
  ["team leader manages tasks", at(4), (c) => c.canManageTasks(), true],
  ["team member does not manage tasks", at(5), (c) => c.canManageTasks(), false],
  ["team member views tasks", at(5), (c) => c.hasViewAny("projects.tasks"), true],
  ["team member manages support", at(5), (c) => c.canManageSupport(), true],
  ["team member has no approvals", at(5), (c) => c.canManageApprovals(), false],
  ["team member views teams, not the organisation", at(5), (c) => c.canViewTeams() && !c.canViewOrganization(), true],
  // which map is in force
  ["empty effective map falls to the preset, not custom", at(5, { effective_permissions: {}, custom_permissions: { "payroll.company.own_team": "view" } }), (c) => c.canViewPayroll(), false],
  ["absent effective map takes custom", at(5, { custom_permissions: { "payroll.company.own_team": "view" } }), (c) => c.canViewPayroll(), true],
  ["effective map wins over custom and preset", at(4, { effective_permissions: { "payroll.company.own_dept": "edit" }, custom_permissions: { "roles.manage.own_team": "view" } }), (c) => c.canViewPayroll() && !c.canManageRoles(), true],
  ["a level given by name still gets its preset", at("teamLeader"), (c) => c.canManageTasks(), true],
  ["unknown level has no rights", at("intern"), (c) => c.hasViewAny("projects.details"), false],
  // scoped edits: own team, same department, elsewhere
  ["scoped: own team uses own_team", at(9, { effective_permissions: { "a.b.own_team": "edit" } }), (c) => c.hasEditScoped("a.b", "t1", "d1"), true],
  ["scoped: other team of own dept uses other_team", at(9, { effective_permissions: { "a.b.other_team": "edit" } }), (c) => c.hasEditScoped("a.b", "t2", "d1"), true],
  ["scoped: other team of own dept uses own_dept", at(9, { effective_permissions: { "a.b.own_dept": "edit" } }), (c) => c.hasEditScoped("a.b", "t2", "d1"), true],
  ["scoped: other dept ignores own-dept grants", at(9, { effective_permissions: { "a.b.own_dept": "edit", "a.b.other_team": "edit" } }), (c) => c.hasEditScoped("a.b", "t3", "d3"), false],
  ["scoped: other dept uses other_dept", at(9, { effective_permissions: { "a.b.other_dept": "edit" } }), (c) => c.hasEditScoped("a.b", "t3", "d3"), true],
  ["scoped: view is not edit", at(9, { effective_permissions: { "a.b.own_team": "view" } }), (c) => c.hasEditScoped("a.b", "t1", "d1"), false],
  // managing people
  ["management cannot manage an executive", at(3), (c) => c.canManageEmployee({ access_level: 2, team_id: "t1", department_id: "d1" }), false],
  ["management manages a peer with the action", at(3), (c) => c.canManageEmployee({ access_level: 3, team_id: "t1", department_id: "d1" }, "employees.edit"), true],
  ["team leader cannot edit someone outside the dept", at(4), (c) => c.canManageEmployee({ access_level: 5, team_id: "t7", department_id: "d7" }, "employees.edit"), false],
  ["no target, no management", at(3), (c) => c.canManageEmployee(null), false],
  ["target without a level", at(3), (c) => c.canManageEmployee({ team_id: "t1" }), false],
  ["team leader manages own team", at(4), (c) => c.canManageTeam({ id: "t1", department_id: "d1" }), true],
  ["team leader cannot manage another dept's team", at(4), (c) => c.canManageTeam({ id: "t5", department_id: "d5" }), false],
  // level ranking
  ["team leader is at least team leader", at(4), (c) => c.isAtLeast("teamLeader"), true],
  ["team member is not at least team leader", at(5), (c) => c.isAtLeast("teamLeader"), false],
  ["owner is at least an executive", at(1), (c) => c.isAtLeast("cLevelExecutive"), true],
  ["no level is at least nothing", at(undefined), (c) => c.isAtLeast("teamMember"), false],
];

describe("permission decisions", () => {
  it.each(DECISIONS)("%s", (_name, subject, check, want) => {
    expect(check(permissionChecks(subject))).toBe(want);
  });

  it("names the level and the owner", () => {
    expect(permissionChecks(at("3")).accessLevel).toBe("mLevelExecutive");
    expect(permissionChecks(at(1)).isCeo).toBe(true);
    expect(permissionChecks(null).accessLevel).toBeNull();
    expect([accessLevelName(" 4 "), accessLevelName(""), accessLevelName(6)]).toEqual(["teamLeader", null, null]);
    expect([isTeamMemberLevel(null), isTeamMemberLevel("teamMember"), isTeamMemberLevel("ceo")]).toEqual([true, true, false]);
  });
});

describe("setPermissionLevel", () => {
  const act = "employees.edit";
  it("granting other depts shows own dept and own team; revoking own dept clears them all", () => {
    const granted = setPermissionLevel({}, act, "other_dept", "edit");
    expect(row(granted, act)).toBe("v/n/v/e");
    expect(row(setPermissionLevel(granted, act, "own_dept", "none"), act)).toBe("n/n/n/n");
  });

  it.each<[string, PermissionMap, PermissionScope, "none" | "view" | "edit", string]>([
    ["granting own team shows own dept", {}, "own_team", "edit", "e/n/v/n"],
    ["granting own dept shows own team", {}, "own_dept", "view", "v/n/v/n"],
    ["granting other teams shows own team and own dept", {}, "other_team", "edit", "v/e/v/n"],
    ["revoking own team hides the depts when other teams are hidden", { [`${act}.own_team`]: "edit", [`${act}.own_dept`]: "view", [`${act}.other_dept`]: "view" }, "own_team", "none", "n/n/n/n"],
    ["revoking own team keeps the depts when other teams are seen", { [`${act}.own_team`]: "edit", [`${act}.other_team`]: "view", [`${act}.own_dept`]: "view" }, "own_team", "none", "n/v/v/n"],
    ["revoking other depts touches nothing else", { [`${act}.own_team`]: "edit", [`${act}.other_dept`]: "view" }, "other_dept", "none", "e/n/n/n"],
    ["view to edit touches nothing else", { [`${act}.own_dept`]: "view" }, "own_dept", "edit", "n/n/e/n"],
  ])("%s", (_name, map, scope, level, want) => {
    const before = JSON.stringify(map);
    expect(row(setPermissionLevel(map, act, scope, level), act)).toBe(want);
    expect(JSON.stringify(map)).toBe(before);
  });
});

describe("accessLevelOf", () => {
  it.each<[object, string]>([
    [{ access_level: 3 }, "management"],
    [{ access_level: "2", type: "team_member" }, "executive"],
    [{ type: "team_leader" }, "team_leader"],
    [{ type: "department_head" }, "management"],
    [{ type: "member" }, "team_member"],
    [{ type: "executive" }, "executive"],
    [{}, "team_member"],
  ])("%o is %s", (record, key) => {
    expect(accessLevelOf(record).key).toBe(key);
  });
});
