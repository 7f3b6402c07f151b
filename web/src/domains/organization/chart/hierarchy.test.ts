import { describe, expect, it } from "vitest";

import { dept, emp, mutualParents, ordinaryCompany, team, threeLoop } from "./chart-fixtures";
import { buildHierarchy } from "./hierarchy";
import type { OrgChartInput } from "./types";

const parentsOf = (input: OrgChartInput) =>
  Object.fromEntries([...buildHierarchy(input).departmentParents].map(([id, set]) => [id, [...set]]));

describe("who is on the chart", () => {
  const h = buildHierarchy(ordinaryCompany());

  it("shows the departments with teams or filed members, never a system one", () => {
    expect(h.shownDepartments.map((d) => d.id)).toEqual(["board", "eng", "sales"]);
    expect(Object.fromEntries(h.employeeCount)).toEqual({ board: 1, eng: 6, sales: 4 });
  });

  it("gives a card only to active people filed under a team of their own department", () => {
    expect([...h.cardTeam.keys()].sort()).toEqual(["a1", "a2", "ceo", "cto", "orphan", "s1", "s2", "w1", "w2", "w3"]);
  });

  it("keeps one entry per person, at the first place and with the last record", () => {
    const h2 = buildHierarchy({
      departments: [dept("d")],
      teams: [team("t", "d")],
      employees: [emp("x", "d", "t"), emp("y", "d", "t"), emp("x", "d", "t", null, { name: "renamed" })],
    });
    expect(h2.people.map((p) => [p.id, p.name])).toEqual([
      ["x", "renamed"],
      ["y", "y"],
    ]);
  });

  it("shows a department whose teams are all empty, and none without teams or people", () => {
    const h2 = buildHierarchy({
      departments: [dept("teams-only"), dept("bare")],
      teams: [team("t2", "teams-only"), team("t1", "teams-only")],
      employees: [],
    });
    expect(h2.shownDepartments.map((d) => d.id)).toEqual(["teams-only"]);
    expect(h2.emptyTeams.get("teams-only")!.map((t) => t.id)).toEqual(["t1", "t2"]);
    expect(h2.edges).toEqual([]);
  });
});

describe("reporting depth and member rows", () => {
  const h = buildHierarchy(ordinaryCompany());

  it.each([
    ["ceo", 0],
    ["cto", 1],
    ["s1", 1],
    ["w1", 2],
    ["loner", 2],
    ["w2", 3],
    ["orphan", 999],
  ])("%s sits at depth %i", (id, depth) => {
    expect(h.depth.get(id)).toBe(depth);
  });

  it.each([
    ["lead", [["cto"]]],
    ["web", [["w1"], ["w2", "w3"]]],
    ["api", [["a1"], ["a2"]]],
    // Someone whose manager is inactive starts a row and sorts after known depths.
    ["field", [["s1", "orphan"], ["s2"]]],
    ["spare", []],
  ])("team %s has rows %j", (teamId, rows) => {
    expect(h.memberRows.get(teamId)).toEqual(rows);
  });

  it.each<[string, OrgChartInput["employees"], string[][]]>([
    ["a person reporting to themselves is a root", [emp("m", "d", "t"), emp("self", "d", "t", "self"), emp("r", "d", "t", "m")], [["m", "self"], ["r"]]],
    ["members reporting to each other in a loop form one row", [emp("y", "d", "t", "x"), emp("x", "d", "t", "y")], [["x", "y"]]],
    ["the manager of the box leads row 1 even when reporting inside it", [emp("boss", "d", "t"), emp("lead", "d", "t", "boss"), emp("r", "d", "t", "lead")], [["lead", "boss"], ["r"]]],
  ])("%s", (_, employees, rows) => {
    const h2 = buildHierarchy({ departments: [dept("d")], teams: [team("t", "d", { manager_id: "lead" })], employees });
    expect(h2.memberRows.get("t")).toEqual(rows);
  });

  it("gives everyone in a reporting loop the unreached depth", () => {
    const h2 = buildHierarchy({ departments: [dept("d")], teams: [team("t", "d")], employees: [emp("y", "d", "t", "x"), emp("x", "d", "t", "y")] });
    expect([h2.depth.get("x"), h2.depth.get("y")]).toEqual([999, 999]);
  });
});

describe("team tiers", () => {
  it("stacks teams under the team their managers sit in, larger first", () => {
    const h = buildHierarchy(ordinaryCompany());
    expect(h.teamsOf.get("eng")!.map((t) => t.id)).toEqual(["lead", "web", "api"]);
    expect(h.teamTiers.get("eng")).toEqual([["lead"], ["web", "api"]]);
    expect(h.teamTiers.get("sales")).toEqual([["field"]]);
  });

  it("puts two teams reporting into each other in one tier", () => {
    const h = buildHierarchy({
      departments: [dept("d")],
      teams: [team("t1", "d"), team("t2", "d")],
      employees: [emp("p1", "d", "t1", "p2"), emp("p2", "d", "t2", "p1")],
    });
    expect(h.teamTiers.get("d")).toEqual([["t1", "t2"]]);
  });
});

describe("department parents", () => {
  it.each<[string, OrgChartInput, Record<string, string[]>]>([
    // Eng declares sales, but its executive reports into the board.
    ["executives' managers outvote the declared parent", ordinaryCompany(), { eng: ["board"], sales: ["board"] }],
    ["of a mutual pair, the side with fewer lines keeps its parent (3 to 1)", mutualParents(3, 1), { a: ["b"] }],
    ["of a mutual pair with equal lines, the first met loses its parent", mutualParents(2, 2), { b: ["a"] }],
    ["a loop of three loses its link with the fewest lines", threeLoop(), { a: ["b"], c: ["a"] }],
    [
      "a declared parent that is not shown is dropped",
      { departments: [dept("x", { parent_department_id: "pool" }), dept("pool", { is_system: true })], teams: [team("t", "x")], employees: [] },
      {},
    ],
    [
      "a department declaring itself as parent ends a root",
      { departments: [dept("x", { parent_department_id: "x" })], teams: [team("t", "x")], employees: [] },
      {},
    ],
    [
      "the list of declared parents wins over the single one",
      {
        departments: [dept("p"), dept("q"), dept("x", { parent_department_id: "p", parent_department_ids: ["q", "gone"] })],
        teams: [team("tp", "p"), team("tq", "q"), team("tx", "x")],
        employees: [],
      },
      { x: ["q"] },
    ],
    [
      "a led department never takes its declared parent",
      {
        departments: [dept("p"), dept("x", { parent_department_id: "p", head_id: "h" })],
        teams: [team("tp", "p"), team("tx", "x")],
        employees: [emp("h", "x", "tx")],
      },
      {},
    ],
    [
      "the executive walk passes over managers inside the department itself",
      {
        departments: [dept("top"), dept("x")],
        teams: [team("tt", "top"), team("ex", "x", { is_executive_team: true }), team("tw", "x")],
        employees: [emp("boss", "top", "tt"), emp("mid", "x", "tw", "boss"), emp("e1", "x", "ex", "mid")],
      },
      { x: ["top"] },
    ],
  ])("%s", (_, input, parents) => {
    expect(parentsOf(input)).toEqual(parents);
  });

  it("stops the executive walk at a loop and at an inactive manager", () => {
    const input: OrgChartInput = {
      departments: [dept("other"), dept("x")],
      teams: [team("to", "other"), team("ex", "x", { is_executive_team: true })],
      employees: [
        emp("o", "other", "to", "gone"),
        emp("gone", "other", "to", null, { status: { is_active: false } }),
        emp("e1", "x", "ex", "e2"),
        emp("e2", "x", "ex", "e1"),
        emp("e3", "x", "ex", "gone"),
      ],
    };
    expect(parentsOf(input)).toEqual({});
  });
});

describe("department rows", () => {
  it.each<[string, OrgChartInput, string[][]]>([
    ["generations follow the parents", ordinaryCompany(), [["board"], ["eng", "sales"]]],
    ["the loop of three, once broken, stacks in three rows", threeLoop(), [["b"], ["a"], ["c"]]],
    [
      "departments without people or children spread around the others",
      {
        departments: [dept("e1"), dept("big"), dept("e2"), dept("e3"), dept("small")],
        teams: ["e1", "big", "e2", "e3", "small"].map((d) => team(`t-${d}`, d)),
        employees: [emp("b1", "big", "t-big"), emp("b2", "big", "t-big"), emp("s1", "small", "t-small")],
      },
      [["e3", "e1", "big", "small", "e2"]],
    ],
  ])("%s", (_, input, rows) => {
    expect(buildHierarchy(input).departmentRows).toEqual(rows);
  });
});

describe("edges", () => {
  it("links each active person with a card to an active manager with a card, by kind", () => {
    expect(buildHierarchy(ordinaryCompany()).edges.map((e) => [e.id, e.kind])).toEqual([
      ["edge-ceo-cto", "cross-dept"],
      ["edge-cto-w1", "cross-team"],
      ["edge-w1-w3", "same-team"],
      ["edge-w1-w2", "same-team"],
      ["edge-cto-a1", "cross-team"],
      ["edge-a1-a2", "same-team"],
      ["edge-ceo-s1", "cross-dept"],
      ["edge-s1-s2", "same-team"],
    ]);
  });
});

describe("diagnostic lines", () => {
  it("names executives, parents, roots and lines across departments", () => {
    expect(buildHierarchy(ordinaryCompany()).diagnostics).toEqual([
      "[org-hierarchy] Executive chains: board: [Exec] ceo → (none) | eng: [Exec] cto → ceo (board)",
      "[org-hierarchy] Dept parents: eng → board | sales → board",
      "[org-hierarchy] Root depts: board",
      "[org-hierarchy] Cross-dept reporting: cto (eng) → ceo (board) | s1 (sales) → ceo (board)",
    ]);
  });

  it("says so when every department is top-level, and flags heads", () => {
    const lines = buildHierarchy({
      departments: [dept("x", { name: "", head_id: "h" })],
      teams: [team("t", "x")],
      employees: [emp("h", "x", "t", null, { name: "", email: "h@x.example", is_department_head: true })],
    }).diagnostics;
    expect(lines).toEqual([
      "[org-hierarchy] Executive chains: x: [Head] h@x.example → (none)",
      "[org-hierarchy] No department parents (all top-level)",
      "[org-hierarchy] Root depts: x",
    ]);
  });
});

describe("departments that all name each other as parents", () => {
  it("still ends with roots and places every department in exactly one row", () => {
    const ids = ["d1", "d2", "d3", "d4", "d5", "d6", "d7"];
    const input: OrgChartInput = {
      departments: ids.map((id) => dept(id, { parent_department_ids: ids.filter((other) => other !== id) })),
      teams: ids.map((id) => team(`t-${id}`, id)),
      employees: ids.map((id, at) => emp(`p-${id}`, id, `t-${id}`, `p-${ids[(at + 1) % ids.length]}`)),
    };
    const h = buildHierarchy(input);
    expect(h.departmentRows.flat().sort()).toEqual(ids);
    // Loop breaking stops after ten passes; what then remains of the loops
    // is gathered in the last row rather than walked for ever.
    expect(ids.some((id) => !h.departmentParents.has(id))).toBe(true);
    expect(h.departmentRows[0]!.length).toBeGreaterThan(0);
  });
});
