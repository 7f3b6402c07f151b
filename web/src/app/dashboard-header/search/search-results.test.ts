import { beforeAll, describe, expect, it } from "vitest";

import { loadTestTranslations } from "../../../test/test-i18n";
import {
  effectiveChoice,
  isActiveEmployee,
  mergeResults,
  moveHighlight,
  offeredCategories,
  toResults,
} from "./search-results";

beforeAll(() => loadTestTranslations("en"));

describe("the categories on offer", () => {
  const cases: Array<[what: string, facts: Parameters<typeof offeredCategories>[0], missing: string[]]> = [
    ["everything for a manager with clients", { activeEmployees: 4, canViewClients: true, atLeastManager: true }, []],
    ["no employees in a one-person company", { activeEmployees: 1, canViewClients: true, atLeastManager: true }, ["employees"]],
    ["employees again with nobody active", { activeEmployees: 0, canViewClients: true, atLeastManager: true }, []],
    ["no clients without the view right", { activeEmployees: 3, canViewClients: false, atLeastManager: true }, ["clients"]],
    ["no roles below manager", { activeEmployees: 3, canViewClients: true, atLeastManager: false }, ["roles"]],
  ];
  it.each(cases)("%s", (_what, facts, missing) => {
    const all = ["employees", "teams", "departments", "projects", "clients", "tasks", "roles"];
    expect(offeredCategories(facts)).toEqual(all.filter((c) => !missing.includes(c)));
  });

  it("a chosen category no longer offered falls back to all", () => {
    expect(effectiveChoice("employees", ["teams", "tasks"])).toBe("all");
    expect(effectiveChoice("tasks", ["teams", "tasks"])).toBe("tasks");
  });

  it.each([
    [{ status: { is_active: false } }, false],
    [{ status: { is_active: true } }, true],
    [{ status: {} }, true],
    [{ status: "active" }, true],
    [{ status: "terminated" }, true],
    [{}, true],
  ])("employee %j counts as active: %s", (employee, active) => {
    expect(isActiveEmployee(employee)).toBe(active);
  });
});

describe("rows from the answers", () => {
  it("joins subtitles with dots and leaves empty parts out", () => {
    const [row] = toResults("employees", [{ _id: "e1", name: "Ana", job_title: "", email: "ana@x.example", department_name: "Sales" }], 3);
    expect(row).toMatchObject({ id: "e1", category: "employees", name: "Ana", subtitle: "ana@x.example · Sales" });
  });

  it("takes rows from a data envelope and drops the system departments", () => {
    const reply = {
      data: [
        { _id: "d1", name: "Sales", description: "Selling" },
        { _id: "d2", name: "Unassigned", system_type: "unassigned" },
        { _id: "d3", name: "Dismissed", system_type: "dismissed" },
      ],
    };
    expect(toResults("departments", reply, 8).map((r) => r.name)).toEqual(["Sales"]);
  });

  it("names a project's status from its details before its status name", () => {
    const rows = toResults(
      "projects",
      [
        { _id: "p1", name: "Atlas", status_details: { name: "On hold" }, status_name: "Active", client_name: "Orbit" },
        { _id: "p2", name: "Birch", status_name: "Active" },
      ],
      3,
    );
    expect(rows.map((r) => r.subtitle)).toEqual(["On hold · Orbit", "Active"]);
  });

  it("uses a task's title as its name", () => {
    expect(toResults("tasks", [{ _id: "t1", title: "Ship it", project_name: "Atlas" }], 3)[0]).toMatchObject({
      name: "Ship it",
      subtitle: "Atlas",
    });
  });

  it("keeps 3 per category in all, 8 in one, in the category order", () => {
    const many = (prefix: string) => Array.from({ length: 10 }, (_, i) => ({ _id: `${prefix}${i}`, name: `${prefix}${i}`, title: `${prefix}${i}` }));
    const all = mergeResults("all", { tasks: many("t"), teams: many("m"), clients: undefined });
    expect(all.map((r) => r.id)).toEqual(["m0", "m1", "m2", "t0", "t1", "t2"]);
    expect(mergeResults("tasks", { tasks: many("t") })).toHaveLength(8);
  });

  it("a failed category contributes nothing", () => {
    expect(mergeResults("all", { teams: [{ _id: "m", name: "Core" }] }).map((r) => r.name)).toEqual(["Core"]);
  });
});

describe("moving the highlight", () => {
  it.each([
    [null, 3, 1, 0],
    [null, 3, -1, 2],
    [2, 3, 1, 0],
    [0, 3, -1, 2],
    [1, 3, 1, 2],
    [null, 0, 1, null],
  ] as const)("from %s of %s by %s goes to %s", (from, count, step, to) => {
    expect(moveHighlight(from, count, step)).toBe(to);
  });
});
