import { describe, expect, it } from "vitest";

import type { Department, Employee, Team } from "../../../api/records/people";
import { barFigures, departmentHours, departmentRows, departmentTreeOrder, nextSort, sortDepartmentRows, type SortState } from "./department-table";

const dept = (id: string, name: string, extra: Partial<Department> = {}): Department => ({ id, name, ...extra });
const exec = (id: string, department_id: string, manager_id?: string): Team => ({ id, name: `${id} exec`, department_id, is_executive_team: true, manager_id });
const person = (id: string, extra: Partial<Employee> = {}): Employee => ({ id, name: id.toUpperCase(), ...extra });

// Ops reports into Board through its head; Eng's executive reports into Ops.
const departments = [dept("eng", "Engineering"), dept("ops", "Operations", { head_id: "olga" }), dept("board", "Board"), dept("sys", "Unassigned", { is_system: true, system_type: "unassigned" })];
const teams = [exec("eng-x", "eng"), exec("ops-x", "ops"), exec("board-x", "board")];
const employees = [
  person("bob", { department_id: "board", team_id: "board-x" }),
  person("olga", { department_id: "ops", team_id: "other", reports_to: "bob" }),
  person("erin", { department_id: "eng", team_id: "eng-x", reports_to: "olga" }),
];

describe("departmentTreeOrder", () => {
  it.each<[string, { employees: Employee[]; teams: Team[]; departments: Department[] }, Record<string, number>]>([
    ["parents before children, the system department left out", { employees, teams, departments }, { board: 0, ops: 1, eng: 2 }],
    ["without reporting lines the roots go by name", { employees: [], teams, departments }, { board: 0, eng: 1, ops: 2 }],
    [
      "two departments whose heads report into each other come after the tree in list order",
      {
        employees: [person("a", { department_id: "x", reports_to: "b" }), person("b", { department_id: "y", reports_to: "a" })],
        teams: [],
        departments: [dept("y", "Yard", { head_id: "b" }), dept("z", "Zinc"), dept("x", "Axe", { head_id: "a" })],
      },
      { z: 0, y: 1, x: 2 },
    ],
    [
      "a reporting loop inside a department ends the walk",
      {
        employees: [person("a", { department_id: "x", reports_to: "c" }), person("c", { department_id: "x", reports_to: "a" })],
        teams: [],
        departments: [dept("x", "Axe", { head_id: "a" })],
      },
      { x: 0 },
    ],
    [
      "a self-reference starts at the candidate",
      { employees: [person("s", { department_id: "x", reports_to: "s" })], teams: [], departments: [dept("x", "Axe", { head_id: "s" }), dept("w", "Wax")] },
      { x: 0, w: 1 },
    ],
  ])("%s", (_case, input, expected) => {
    expect(Object.fromEntries(departmentTreeOrder(input))).toEqual(expected);
  });
});

const rowsOf = (activity = new Map<string, unknown>()) =>
  departmentRows({ employees, teams, departments, depths: new Map([["board", 0], ["ops", 1], ["eng", 2]]), activity });

describe("the department rows", () => {
  it("takes the head from head_id, else the executive team's manager, else none", () => {
    const rows = departmentRows({
      employees: [person("m")],
      teams: [exec("t1", "a", "m"), exec("t2", "b")],
      departments: [dept("a", "A", { head_id: "gone" }), dept("b", "B")],
      depths: new Map(),
      activity: new Map(),
    });
    expect(rows.map((r) => r.head)).toEqual(["M", ""]);
    expect(rows.map((r) => r.depth)).toEqual([undefined, undefined]);
  });

  it("adds a team's hours to its department and skips a team without one", () => {
    const hours = departmentHours([...teams, { id: "loose", name: "Loose" }], new Map<string, unknown>([
      ["eng-x", [{ productive: 3600, idle: 1800 }, { overtime: 3600 }]],
      ["loose", [{ productive: 36000 }]],
      ["ops-x", { data: [{ break: 900 }] }],
    ]));
    expect(hours.get("eng")).toEqual({ productive: 1, idle: 0.5, break: 0, overtime: 1, total: 2.5 });
    expect(hours.get("ops")?.total).toBe(0.25);
    expect([...hours.keys()].sort()).toEqual(["board", "eng", "ops"]);
  });
});

describe("sorting the departments", () => {
  it.each<[SortState, SortState["key"], SortState]>([
    [{ key: "hierarchy", direction: "asc" }, "hierarchy", { key: "hierarchy", direction: "desc" }],
    [{ key: "hierarchy", direction: "desc" }, "hierarchy", { key: "hierarchy", direction: null }],
    [{ key: "hierarchy", direction: null }, "hierarchy", { key: "hierarchy", direction: "asc" }],
    [{ key: "hierarchy", direction: "desc" }, "name", { key: "name", direction: "asc" }],
  ])("from %j a click on %s gives %j", (current, key, expected) => {
    expect(nextSort(current, key)).toEqual(expected);
  });

  const rows = departmentRows({
    employees: [person("z1", { name: "Zed", department_id: "a" }), person("z2", { department_id: "a" }), person("y", { name: "Amy" })],
    teams: [],
    departments: [
      dept("a", "Alpha", { head_id: "z1", created_at: "2024-03-01" }),
      dept("b", "beta", { created_at: "2024-01-01" }),
      dept("c", "Gamma", { head_id: "y" }),
    ],
    depths: new Map([["a", 1], ["c", 1]]),
    activity: new Map(),
  });

  it.each<[SortState, string[]]>([
    [{ key: "hierarchy", direction: "asc" }, ["a", "c", "b"]],
    [{ key: "hierarchy", direction: "desc" }, ["b", "c", "a"]],
    [{ key: "name", direction: "asc" }, ["a", "b", "c"]],
    [{ key: "head", direction: "asc" }, ["c", "a", "b"]],
    [{ key: "members", direction: "desc" }, ["a", "b", "c"]],
    [{ key: "teams", direction: "asc" }, ["a", "b", "c"]],
    [{ key: "created", direction: "asc" }, ["c", "b", "a"]],
    [{ key: "name", direction: null }, ["a", "b", "c"]],
  ])("%j orders %j", (sort, expected) => {
    expect(sortDepartmentRows(rows, sort).map((r) => r.id)).toEqual(expected);
  });

  it("follows the tree when no direction is set, whatever the key", () => {
    expect(sortDepartmentRows(rowsOf(), { key: "members", direction: null }).map((r) => r.id)).toEqual(["board", "ops", "eng"]);
  });
});

describe("the productivity bar", () => {
  const h = (productive: number, idle: number, brk: number, overtime: number) => ({ productive, idle, break: brk, overtime, total: productive + idle + brk + overtime });
  it.each([
    ["5 h productive, 2 h idle, 3 h overtime", h(5, 2, 0, 3), { widths: [50, 20, 30], offsets: [0, 50, 70], share: 80, tone: "productive" }],
    ["3 h productive and 2 h idle", h(3, 2, 0, 0), { widths: [60, 40], offsets: [0, 60], share: 60, tone: "idle" }],
    ["mostly breaks", h(1, 0, 3, 0), { widths: [25, 75], offsets: [0, 25], share: 25, tone: "error" }],
  ])("%s", (_case, hours, expected) => {
    const bar = barFigures(hours);
    expect(bar?.segments.map((s) => s.width)).toEqual(expected.widths);
    expect(bar?.segments.map((s) => s.offset)).toEqual(expected.offsets);
    expect(bar?.share).toBe(expected.share);
    expect(bar?.tone).toBe(expected.tone);
  });

  it("is empty without tracked time", () => {
    expect(barFigures(h(0, 0, 0, 0))).toBeNull();
  });
});
