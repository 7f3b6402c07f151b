import { describe, expect, it } from "vitest";

import { PERMISSION_CATALOG, PERMISSION_SCOPES, type PermissionAction } from "../permissions/catalog";
import {
  baseSalariesBody,
  categoryAllowsEdit,
  cycleCell,
  grantableLevels,
  grantedCount,
  hourlyFromMonthly,
  initialRoleValues,
  matrixFromRole,
  monthlyFromHourly,
  monthlyHours,
  nextCellLevel,
  roleFormSchema,
  roleSaveBody,
  setCategoryLevel,
  shownCategories,
} from "./role-form";

const actions = PERMISSION_CATALOG.flatMap((c) => c.actions);
const find = (test: (a: PermissionAction) => boolean) => {
  const found = actions.find(test);
  if (!found) throw new Error("the catalogue lacks such an action");
  return found;
};
const viewOnly = find((a) => a.viewOnly);
const editableScoped = find((a) => !a.viewOnly && !a.global);
const editableGlobal = find((a) => !a.viewOnly && a.global);

describe("pay conversions", () => {
  it.each([
    [40, 173.33],
    [null, 173.33],
    [0, 173.33],
    [37.5, 162.5],
    [20, 86.67],
  ])("a %s-hour week makes %s hours a month", (weekly, hours) => {
    expect(Math.round(monthlyHours(weekly) * 100) / 100).toBe(hours);
  });

  it.each([
    [3466.67, 40, 20],
    [2000, 40, 11.54],
    [1625, 37.5, 10],
    [0, 40, null],
    [null, 40, null],
    [-5, 40, null],
  ])("monthly %s with a %s-hour week is %s an hour", (monthly, weekly, hourly) => {
    expect(hourlyFromMonthly(monthly, weekly)).toBe(hourly);
  });

  it.each([
    [20, 40, 3466.67],
    [10.5, 40, 1820],
    [12.34, 37.5, 2005.25],
    [0, 40, null],
    [undefined, 40, null],
  ])("hourly %s with a %s-hour week is %s a month", (hourly, weekly, monthly) => {
    expect(monthlyFromHourly(hourly, weekly)).toBe(monthly);
  });

  it("sends only salaries above zero", () => {
    expect(baseSalariesBody(3000, 0)).toEqual({ fixed: 3000 });
    expect(baseSalariesBody(null, 17.5)).toEqual({ perHour: 17.5 });
    expect(baseSalariesBody(0, undefined)).toEqual({});
  });
});

describe("matrix cells", () => {
  it.each([
    ["none", false, "view"],
    ["view", false, "edit"],
    ["edit", false, "none"],
    ["none", true, "view"],
    ["view", true, "none"],
    ["edit", true, "none"],
  ] as const)("%s on a view-only=%s action goes to %s", (from, viewOnly, to) => {
    expect(nextCellLevel(from, viewOnly)).toBe(to);
  });

  it("three clicks on a view-only cell go none, view, none", () => {
    const key = `${viewOnly.key}.other_dept`;
    const once = cycleCell({}, viewOnly, "other_dept");
    expect(once[key]).toBe("view");
    const twice = cycleCell(once, viewOnly, "other_dept");
    expect(twice).toEqual({});
    expect(cycleCell(twice, viewOnly, "other_dept")[key]).toBe("view");
  });

  it("a stored edit on a view-only action reads as view and clears on a click", () => {
    const key = `${viewOnly.key}.own_team`;
    expect(cycleCell({ [key]: "edit" }, viewOnly, "own_team")[key]).toBeUndefined();
  });

  it("a scoped cell also shows the scopes it implies", () => {
    const map = cycleCell({}, editableScoped, "other_dept");
    expect(map[`${editableScoped.key}.other_dept`]).toBe("view");
    expect(map[`${editableScoped.key}.own_dept`]).toBe("view");
  });

  it("a global cell sets all four scopes at once", () => {
    let map = cycleCell({}, editableGlobal, "own_team");
    map = cycleCell(map, editableGlobal, "own_team");
    expect(PERMISSION_SCOPES.map((s) => map[`${editableGlobal.key}.${s}`])).toEqual(["edit", "edit", "edit", "edit"]);
    map = cycleCell(map, editableGlobal, "own_team");
    expect(Object.keys(map)).toEqual([]);
  });
});

describe("categories", () => {
  const category = PERMISSION_CATALOG.find((c) => c.actions.some((a) => a.viewOnly) && c.actions.some((a) => !a.viewOnly));

  it("bulk edit gives view-only actions view, and none empties the category", () => {
    if (!category) throw new Error("no mixed category");
    const map = setCategoryLevel({}, category, "edit");
    for (const a of category.actions) {
      for (const s of PERMISSION_SCOPES) expect(map[`${a.key}.${s}`]).toBe(a.viewOnly ? "view" : "edit");
    }
    expect(setCategoryLevel(map, category, "none")).toEqual({});
    expect(categoryAllowsEdit(category)).toBe(true);
    const scoped = category.actions.filter((a) => !a.global).length;
    expect(grantedCount(map, category)).toBe(scoped * 4);
  });

  it("notices are not offered", () => {
    const keys = shownCategories().map((c) => c.category);
    expect(keys).not.toContain("workforce_notices");
    expect(keys).not.toContain("portal_notices");
    expect(keys.length).toBe(PERMISSION_CATALOG.filter((c) => !c.category.endsWith("_notices")).length);
  });
});

describe("role values", () => {
  it("keeps only view and edit from a stored role", () => {
    expect(matrixFromRole({ "a.own_team": "view", "a.other_team": "none", "b.own_dept": "edit", "c.x": "admin", d: 1 })).toEqual({
      "a.own_team": "view",
      "b.own_dept": "edit",
    });
    expect(matrixFromRole(null)).toEqual({});
  });

  it.each([
    [1, [1, 2, 3, 4, 5]],
    [4, [4, 5]],
    [5, [5]],
    [null, [5]],
    [9, [5]],
  ])("level %s may give %j", (own, levels) => {
    expect(grantableLevels(own)).toEqual(levels);
  });
});

describe("the saved body", () => {
  const values = { name: "  Lead  ", description: "", access_level: 4, base_salary_fixed: "0", base_salary_per_hour: "", max_occupancy: "" };

  it("sends an empty permissions object when every cell is none", () => {
    expect(roleSaveBody(values, {}, "EUR")).toEqual({
      name: "Lead",
      description: "",
      type: "team_leader",
      access_level: 4,
      currency: "EUR",
      max_occupancy: null,
      permissions: {},
      base_salaries: {},
    });
  });

  it.each([
    [null, 1, 5],
    [null, 4, 5],
    [{ name: "Boss", access_level: 2 }, 5, 2],
    [{ name: "Old", type: "department_head" }, 1, 3],
  ])("role %j opened by level %s starts at level %s", (role, own, level) => {
    expect(initialRoleValues(role, own).access_level).toBe(level);
  });

  it("reads a role's salaries and holder limit as form texts", () => {
    expect(initialRoleValues({ base_salaries: { fixed: 3000, perHour: "x" }, max_occupancy: 0 }, 1)).toMatchObject({
      base_salary_fixed: "3000",
      base_salary_per_hour: "",
      max_occupancy: "",
    });
  });

  it.each([
    ["max_occupancy", "0", "maxOccupancyInvalid"],
    ["max_occupancy", "1.5", "maxOccupancyInvalid"],
    ["base_salary_fixed", "-1", "mustBeZeroOrGreater"],
    ["name", " a ", "nameMinLength"],
  ])("%s %j is refused with %s", (field, text, message) => {
    const result = roleFormSchema.safeParse({ ...values, [field]: text });
    expect(result.success ? null : result.error.issues[0]?.message).toBe(message);
  });
});
