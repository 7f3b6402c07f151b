import { describe, expect, it } from "vitest";

import { cycleOverride, overrideCategories, overridesOf, type OverrideMap } from "./override-cycle";

const ITEM = "employees.salary";
const cells = (own_team?: string, other_team?: string, own_dept?: string, other_dept?: string): OverrideMap =>
  Object.fromEntries(
    Object.entries({ own_team, other_team, own_dept, other_dept })
      .filter(([, v]) => v !== undefined)
      .map(([scope, v]) => [`${ITEM}.${scope}`, v]),
  ) as OverrideMap;

describe("override cell cycle", () => {
  it.each([
    ["own team on an untouched item: view, own dept implied, the rest denied", cells(), "own_team", false, cells("view", "none", "view", "none")],
    ["view becomes edit, neighbours untouched", cells("view", "none", "view", "none"), "own_team", false, cells("edit", "none", "view", "none")],
    ["edit becomes deny and lowers what it implied", cells("edit", "none", "view", "none"), "own_team", false, cells("none", "none", "none", "none")],
    ["a denied cell clears only itself", cells("none", "view", "view", "none"), "own_team", false, cells(undefined, "view", "view", "none")],
    ["a view-only item goes from view straight to deny", cells("view", "none", "view", "none"), "own_team", true, cells("none", "none", "none", "none")],
    ["other dept on an untouched item raises own dept and own team", cells(), "other_dept", false, cells("view", "none", "view", "view")],
    ["other cells of an item keep what was set", cells(undefined, "edit"), "own_dept", false, cells("none", "edit", "view", "none")],
  ])("%s", (_name, map, scope, viewOnly, expected) => {
    expect(cycleOverride(map, ITEM, scope as "own_team", viewOnly)).toEqual(expected);
  });

  it("leaves other items and the argument alone", () => {
    const map: OverrideMap = { "roles.manage.own_team": "edit" };
    const next = cycleOverride(map, ITEM, "own_team", false);
    expect(map).toEqual({ "roles.manage.own_team": "edit" });
    expect(next["roles.manage.own_team"]).toBe("edit");
    expect(Object.keys(next)).toHaveLength(5);
  });

  it("a full turn of a cell leaves it inherited and keeps what its first step implied", () => {
    let map: OverrideMap = {};
    for (let i = 0; i < 4; i += 1) map = cycleOverride(map, ITEM, "other_team", false);
    expect(map).toEqual(cells("view", undefined, "view", "none"));
  });
});

describe("override rows and stored maps", () => {
  it("shows every category but the two notice ones", () => {
    const shown = overrideCategories().map((c) => c.category);
    expect(shown).not.toContain("workforce_notices");
    expect(shown).not.toContain("portal_notices");
    expect(shown.slice(0, 3)).toEqual(["roles", "dept_teams", "employees"]);
    expect(shown.at(-1)).toBe("ai_employees");
  });

  it.each([
    [undefined, {}],
    [null, {}],
    [{ "a.own_team": "edit", "b.own_team": "none", "c.own_team": "admin" }, { "a.own_team": "edit", "b.own_team": "none" }],
  ])("reads %j", (stored, expected) => expect(overridesOf(stored)).toEqual(expected));
});
