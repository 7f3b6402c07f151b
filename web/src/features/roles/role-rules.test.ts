import { describe, expect, it } from "vitest";

import {
  averageMonthlySalary,
  countActivePermissions,
  deleteGuard,
  duplicateRoleBody,
  formatRoleSalary,
  matchesRoleSearch,
  matchesRoleType,
  mayManageRole,
  roleStats,
  seniorityText,
  type LevelEntry,
  type RoleTypeFilter,
} from "./role-rules";

const LEVELS: Record<string, LevelEntry> = {
  owner: { level: 1, key: "owner", type: "executive" },
  executive: { level: 2, key: "executive", type: "executive" },
  management: { level: 3, key: "management", type: "management" },
  team_leader: { level: 4, key: "team_leader", type: "team_leader" },
  team_member: { level: 5, key: "team_member", type: "team_member" },
};

describe("formatRoleSalary", () => {
  it.each([
    [{}, "--"],
    [{ base_salaries: { fixed: 4500 } }, "€4,500"],
    [{ base_salaries: { fixed: 4500.6 }, currency: "GBP" }, "£4,501"],
    [{ base_salaries: { fixed: 0, perHour: 12.5 }, currency: "USD" }, "$12.50/hr"],
    [{ base_salaries: { perHour: 25 }, currency: "BGN" }, "lv25.00/hr"],
    [{ base_salaries: { fixed: 1200 }, currency: "CHF" }, "CHF1,200"],
    [{ base_salaries: { fixed: 0, perHour: 0 } }, "--"],
    [{ base_salaries: { fixed: "3000" } }, "--"],
  ])("%j reads %s", (role, text) => {
    expect(formatRoleSalary(role)).toBe(text);
  });
});

describe("permissions and holders", () => {
  it("counts the entries that grant something", () => {
    expect(countActivePermissions({ "a.own_team": "edit", "b.own_team": "none", "c.own_dept": "view" })).toBe(2);
    expect(countActivePermissions(undefined)).toBe(0);
  });

  const role = { id: "r1", name: "Designer" };
  const employee = (id: string, roleId: string | null, active = true) => ({ id, role_id: roleId, status: { is_active: active } });

  it.each([
    ["one active and two inactive holders", [employee("a", "r1"), employee("b", "r1", false), employee("c", "r1", false)], { kind: "blocked", count: 1 }],
    ["only inactive holders", [employee("b", "r1", false)], { kind: "confirm" }],
    ["holders of other roles", [employee("a", "r2")], { kind: "confirm" }],
    ["two holders", [employee("a", "r1"), employee("d", "r1")], { kind: "blocked", count: 2 }],
  ])("deleting a role with %s", (_name, employees, guard) => {
    expect(deleteGuard(role, employees)).toEqual(guard);
  });

  it("counts assigned and unassigned active employees", () => {
    const list = [employee("a", "r1"), employee("b", null), employee("c", "r2", false), employee("d", "r2")];
    expect(roleStats([role, { id: "r2" }], list)).toEqual({ totalRoles: 2, assigned: 2, unassigned: 1 });
  });
});

describe("filters", () => {
  it.each<[RoleTypeFilter, string[]]>([
    ["all", ["owner", "executive", "management", "team_leader", "team_member"]],
    ["executive", ["owner", "executive"]],
    ["management", ["management"]],
    ["team_member", ["team_member"]],
  ])("type %s keeps %j", (filter, keys) => {
    expect(Object.values(LEVELS).filter((l) => matchesRoleType(l, filter)).map((l) => l.key)).toEqual(keys);
  });

  it.each([
    ["", true],
    ["   ", true],
    ["design", true],
    ["DESIGNER", true],
    ["ui design", true],
    ["ui  design", false],
    ["lead", false],
  ])("search %j in Senior UI Designer: %s", (search, kept) => {
    expect(matchesRoleSearch({ name: "Senior UI Designer" }, search)).toBe(kept);
  });
});

describe("who may manage which role", () => {
  it.each([
    ["an M-level manager", 3, true, ["management", "team_leader", "team_member"]],
    ["an executive", 2, true, ["executive", "management", "team_leader", "team_member"]],
    ["the owner", 1, true, ["owner", "executive", "management", "team_leader", "team_member"]],
    ["a team leader", 4, false, []],
    ["an M-level viewer without the right", 3, false, []],
  ])("%s", (_name, rank, may, keys) => {
    expect(Object.values(LEVELS).filter((l) => mayManageRole(l, rank, may)).map((l) => l.key)).toEqual(keys);
  });
});

describe("duplicateRoleBody", () => {
  it("copies a role under a new name, typed by its level", () => {
    const designer = { id: "r1", name: "Designer", type: "member", access_level: 5, base_salaries: { fixed: 2500 }, currency: "USD", max_occupancy: 3, permissions: { "a.own_team": "view" } };
    expect(duplicateRoleBody(designer, LEVELS.team_member!)).toEqual({
      name: "Copy of Designer",
      description: "",
      type: "team_member",
      access_level: 5,
      base_salaries: { fixed: 2500 },
      currency: "USD",
      max_occupancy: 3,
      permissions: { "a.own_team": "view" },
    });
  });

  it("fills what a bare role lacks", () => {
    expect(duplicateRoleBody({ name: "Lead", type: "team_leader" }, LEVELS.team_leader!)).toEqual({
      name: "Copy of Lead",
      description: "",
      type: "team_leader",
      access_level: 4,
      base_salaries: {},
      currency: "EUR",
      max_occupancy: null,
      permissions: {},
    });
  });
});

describe("average salary", () => {
  it("averages monthly amounts in the company's currency, hourly rates made monthly", () => {
    const roles = [
      { base_salaries: { fixed: 3000 } },
      { base_salaries: { perHour: 15 } }, // 15 × 40 × 52 / 12 = 2600
      { base_salaries: { fixed: 9000 }, currency: "USD" },
      { base_salaries: {} },
    ];
    expect(averageMonthlySalary(roles, "EUR", 0)).toBe(2800);
    expect(averageMonthlySalary(roles, "EUR", 30)).toBe(Math.round((3000 + 1950) / 2));
    expect(averageMonthlySalary(roles, "GBP", 40)).toBeNull();
  });

  it.each([
    ["senior_lead", "Senior lead"],
    ["mid", "Mid"],
    ["", "—"],
    [null, "—"],
  ])("seniority %j reads %s", (value, text) => {
    expect(seniorityText(value)).toBe(text);
  });
});
