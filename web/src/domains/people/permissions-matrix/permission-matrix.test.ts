import { describe, expect, it } from "vitest";

import bgRoles from "../../../../public/locales/bg/roles.json";
import enRoles from "../../../../public/locales/en/roles.json";
import { PERMISSION_CATALOG, type PermissionAction } from "../permissions/catalog";
import { PERMISSION_PRESETS } from "../permissions/presets";
import { bestLevel, columnLevels, matrixColumns, matrixSummary, shownCategories, type MatrixInput } from "./permission-matrix";

const ACTIONS = PERMISSION_CATALOG.flatMap((c) => c.actions);
const action = (key: string): PermissionAction => ACTIONS.find((a) => a.key === key)!;
const plain = { categoryLabel: (c: { label: string }) => c.label, actionLabel: (a: { label: string }) => a.label };

const input = (permissions: MatrixInput["permissions"], extra: Partial<MatrixInput> = {}): MatrixInput => ({
  permissions,
  ceoOverride: false,
  singleDepartment: false,
  ...extra,
});

describe("the matrix texts", () => {
  it.each([
    ["en", enRoles],
    ["bg", bgRoles],
  ])("name every category and item in %s", (_language, texts: Record<string, string>) => {
    const keys = PERMISSION_CATALOG.flatMap((c) => [c.labelKey, ...c.actions.flatMap((a) => [a.labelKey, a.descriptionKey])]);
    expect(keys.filter((key) => !key || !texts[key])).toEqual([]);
  });
});

describe("the owner's matrix", () => {
  const owner = input({}, { ceoOverride: true });

  it("shows every item as edit except the view-only ones, whatever the map holds", () => {
    for (const a of ACTIONS) {
      const want = a.viewOnly ? "view" : "edit";
      expect(bestLevel(a, owner), a.key).toBe(want);
      for (const level of columnLevels(a, owner)) expect(level, a.key).toBe(want);
    }
    const viewOnly = ACTIONS.filter((a) => a.viewOnly).length;
    expect(matrixSummary(owner)).toEqual({ edit: ACTIONS.length - viewOnly, view: viewOnly, none: 0 });
  });

  it("shows every category with the toggle on", () => {
    const shown = shownCategories(owner, { ...plain, grantedOnly: true, search: "" });
    expect(shown.map((s) => s.category.category)).toEqual(PERMISSION_CATALOG.map((c) => c.category));
  });
});

describe("the rows of an access level's preset", () => {
  // Best level per item, as each preset grants it.
  const cases: Array<[preset: keyof typeof PERMISSION_PRESETS, key: string, best: string, columns: string[]]> = [
    ["team_member", "employees.edit", "view", ["view", "none", "view", "none"]],
    ["team_member", "support.incidents", "edit", []],
    ["team_member", "billing.invoices", "none", []],
    ["team_manager", "employees.edit", "edit", ["edit", "view", "view", "none"]],
    ["team_manager", "roles.manage", "view", []],
    ["team_manager", "projects.budget", "none", []],
    ["dept_manager", "employees.edit", "edit", ["edit", "edit", "edit", "view"]],
    ["dept_manager", "profit.view", "none", []],
    ["dept_manager", "clients.manage", "view", []],
  ];
  it.each(cases)("%s: %s is %s", (preset, key, best, columns) => {
    const level = input(PERMISSION_PRESETS[preset].permissions);
    expect(bestLevel(action(key), level)).toBe(best);
    expect(columnLevels(action(key), level)).toEqual(columns);
  });

  it("with the toggle on, a team member sees only what is granted, counted per category", () => {
    const level = input(PERMISSION_PRESETS.team_member.permissions);
    const shown = shownCategories(level, { ...plain, grantedOnly: true, search: "" });
    const categories = shown.map((s) => s.category.category);
    expect(categories).not.toContain("billing");
    expect(categories).not.toContain("ai_employees");
    const support = shown.find((s) => s.category.category === "support")!;
    expect(support.actions.map((a) => a.key)).toEqual(["support.incidents", "support.change_requests", "support.war_rooms"]);
    expect(support.granted).toBe(3);
    const summary = matrixSummary(level);
    expect(summary.edit + summary.view + summary.none).toBe(ACTIONS.length);
    expect(summary.edit).toBe(3);
  });

  it("with the toggle off, every category shows, granted counts unchanged", () => {
    const level = input(PERMISSION_PRESETS.team_member.permissions);
    const shown = shownCategories(level, { ...plain, grantedOnly: false, search: "" });
    expect(shown).toHaveLength(PERMISSION_CATALOG.length);
    expect(shown.find((s) => s.category.category === "billing")!.granted).toBe(0);
  });
});

describe("a global item reads its own-team grant only", () => {
  it("ignores a grant stored in another scope", () => {
    const level = input({ "goals.manage.other_dept": "edit" });
    expect(bestLevel(action("goals.manage"), level)).toBe("none");
    expect(bestLevel(action("goals.manage"), input({ "goals.manage.own_team": "view" }))).toBe("view");
  });
});

describe("a company of one department", () => {
  it("has two columns", () => {
    expect(matrixColumns(true).map((c) => c.labelKey)).toEqual(["scopeOwnTeam", "scopeOtherTeams"]);
    expect(matrixColumns(false)).toHaveLength(4);
  });

  const cases: Array<[what: string, map: Record<string, string>, columns: string[]]> = [
    ["view in the own department only shows view in both", { "employees.edit.own_dept": "view" }, ["view", "view"]],
    ["edit in the own team stays in the own team", { "employees.edit.own_team": "edit" }, ["edit", "none"]],
    ["other departments fold into other teams", { "employees.edit.other_dept": "edit", "employees.edit.own_team": "view" }, ["view", "edit"]],
  ];
  it.each(cases)("%s", (_what, map, columns) => {
    expect(columnLevels(action("employees.edit"), input(map, { singleDepartment: true }))).toEqual(columns);
  });
});

describe("the search", () => {
  const all = input({}, { ceoOverride: true });
  const cases: Array<[search: string, keys: string[]]> = [
    ["  SALARY ", ["roles.salary", "employees.salary"]],
    ["payroll", ["payroll.company"]],
    ["no such right", []],
  ];
  it.each(cases)("%j", (search, keys) => {
    const shown = shownCategories(all, { ...plain, grantedOnly: true, search });
    expect(shown.flatMap((s) => s.actions.map((a) => a.key))).toEqual(keys);
  });

  it("keeps a whole category whose label matches", () => {
    const shown = shownCategories(all, { ...plain, grantedOnly: true, search: "billing" });
    const billing = shown.find((s) => s.category.category === "billing")!;
    expect(billing.actions.map((a) => a.key)).toEqual(["billing.invoices", "billing.transactions"]);
    // "Budget & billing" matches by its own label.
    expect(shown.find((s) => s.category.category === "projects")!.actions.map((a) => a.key)).toEqual(["projects.budget"]);
  });

  it("matches the labels the user reads", () => {
    const translated = { categoryLabel: () => "", actionLabel: (a: PermissionAction) => (a.key === "goals.manage" ? "Управление на цели" : "") };
    const shown = shownCategories(all, { ...translated, grantedOnly: true, search: "цели" });
    expect(shown.flatMap((s) => s.actions.map((a) => a.key))).toEqual(["goals.manage"]);
  });
});
