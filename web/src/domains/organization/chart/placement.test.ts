import { describe, expect, it } from "vitest";

import { dept, emp, ordinaryCompany, team } from "./chart-fixtures";
import { buildHierarchy } from "./hierarchy";
import { layoutParts } from "./layout";
import { clearTrunk, packTier, placeChart, type Slot } from "./placement";
import { teamBoxSize } from "./sizes";
import type { OrgChartInput } from "./types";

const quiet = { log: () => {} };
const place = (input: OrgChartInput) => placeChart(buildHierarchy(input));
const box = (g: ReturnType<typeof place>, id: string) => {
  const r = g.departmentRect.get(id)!;
  return [r.x, r.y, r.width, r.height];
};

describe("box sizes", () => {
  it.each<[string, number, string[][], [number, number]]>([
    ["an empty team is 74 high and at least 180 wide", 150, [], [180, 74]],
    ["an empty team grows with its header", 210.5, [], [210.5, 74]],
    ["three members in one row", 200, [["a", "b", "c"]], [846, 194]],
    ["a long header widens a team of one", 400, [["a"]], [400, 194]],
    ["two rows", 228.5, [["a"], ["b", "c"]], [572, 362]],
  ])("%s", (_, header, rows, [width, height]) => {
    expect(teamBoxSize(header, rows)).toEqual({ width, height });
  });

  it("sizes the ordinary company's teams and departments from names and rows", () => {
    const g = place(ordinaryCompany());
    const team = (id: string) => [g.sizes.team.get(id)!.width, g.sizes.team.get(id)!.height];
    expect([team("exec"), team("lead"), team("web"), team("api"), team("field"), team("spare")]).toEqual([
      [298, 194],
      [298, 194],
      [572, 362],
      [298, 362],
      [572, 362],
      [210.5, 74],
    ]);
    const sales = g.sizes.department.get("sales")!;
    expect([sales.contentWidth, sales.leftPadding, sales.rightPadding]).toEqual([572, 238.5, 0]);
  });

  it("gives a department without teams 136 by at least 300", () => {
    // Shown only through a person filed under a team it does not hold.
    const g = place({ departments: [dept("x")], teams: [], employees: [emp("p", "x", "elsewhere")] });
    expect(box(g, "x")).toEqual([0, 0, 300, 136]);
  });
});

describe("placement", () => {
  it("stacks department rows 80 apart and centres the narrower row", () => {
    const g = place(ordinaryCompany());
    expect([box(g, "board"), box(g, "eng"), box(g, "sales")]).toEqual([
      [772.25, 0, 356, 290],
      [0, 370, 954, 704],
      [1034, 370, 866.5, 458],
    ]);
    expect(g.rows).toEqual([
      { top: 0, height: 290 },
      { top: 370, height: 704 },
    ]);
    expect(g.tiers.get("eng")).toEqual([
      { top: 422, height: 194 },
      { top: 668, height: 362 },
    ]);
  });

  it("puts a lower team under its managers, then packs the tier inside the box", () => {
    const g = place(ordinaryCompany());
    expect(["lead", "web", "api", "field", "spare"].map((id) => g.teamLocal.get(id))).toEqual([
      { x: 328, y: 52 },
      { x: 28, y: 298 },
      { x: 628, y: 298 },
      { x: 266.5, y: 52 },
      { x: 28, y: 52 },
    ]);
    expect(["w1", "w2", "w3"].map((id) => g.cardLocal.get(id))).toEqual([
      { x: 161, y: 46 },
      { x: 24, y: 214 },
      { x: 298, y: 214 },
    ]);
    expect(g.cardCentre.get("cto")).toEqual({ x: 477, y: 526 });
  });

  it("splits five empty teams three to the left of the tier and two to its right", () => {
    const g = place({
      departments: [dept("d")],
      teams: [team("main", "d"), ...["e1", "e2", "e3", "e4", "e5"].map((id) => team(id, "d"))],
      employees: [emp("p", "d", "main")],
    });
    expect(box(g, "d")).toEqual([0, 0, 1449, 290]);
    expect(["e1", "e2", "e3", "main", "e4", "e5"].map((id) => g.teamLocal.get(id))).toEqual(
      [28, 247, 466, 685, 1011, 1230].map((x) => ({ x, y: 52 })),
    );
  });

  it("keeps a middle tier off the arrow from the top tier to the bottom one", () => {
    // q2 and q3 in the bottom tier report to boss at the top, past t2.
    const g = place({
      departments: [dept("d")],
      teams: [team("t1", "d", { manager_id: "boss" }), team("t2", "d"), team("t3", "d")],
      employees: [
        emp("boss", "d", "t1"),
        emp("p2", "d", "t2", "boss"),
        emp("q1", "d", "t3", "p2"),
        emp("q2", "d", "t3", "boss"),
        emp("q3", "d", "t3", "boss"),
      ],
    });
    expect(["t1", "t2", "t3"].map((id) => g.teamLocal.get(id))).toEqual([
      { x: 302, y: 52 },
      // Centred under boss it would start at 302 and cover the arrow at 451.
      { x: 467, y: 298 },
      { x: 28, y: 544 },
    ]);
  });
});

describe("trunk clearance and packing", () => {
  const slot = (id: string, x: number, width: number): Slot => ({ id, x, width });
  it.each<[string, Slot[], number, number[]]>([
    ["a team moves right when that is shorter", [slot("a", 100, 200)], 150, [166]],
    ["a team moves left when that is shorter", [slot("a", 100, 200)], 280, [64]],
    ["on a tie it moves right", [slot("a", 100, 200)], 200, [216]],
    ["a trunk exactly 16 off the edge stays clear", [slot("a", 100, 200)], 84, [100]],
    ["of several, the narrowest goes left and the rest right", [slot("a", 0, 300), slot("b", 200, 100)], 250, [266, 134]],
  ])("%s", (_, slots, trunk, xs) => {
    clearTrunk(slots, trunk);
    expect(slots.map((s) => s.x)).toEqual(xs);
  });

  it.each<[string, Slot[], number, [string, number][]]>([
    ["pushes apart by the team gap", [slot("a", 0, 100), slot("b", 50, 100)], 500, [["a", 28], ["b", 156]]],
    ["sorts by wanted x", [slot("b", 300, 50), slot("a", 40, 50)], 500, [["a", 40], ["b", 300]]],
    ["pulls back a team past the right edge", [slot("a", 300, 200)], 400, [["a", 172]]],
    ["pulls its left neighbour along", [slot("a", 100, 100), slot("b", 250, 150)], 400, [["a", 94], ["b", 222]]],
  ])("%s", (_, slots, width, placed) => {
    expect(packTier(slots, width).map((s) => [s.id, s.x])).toEqual(placed);
  });
});

describe("order refinement", () => {
  it("lines reports up under their managers", () => {
    // By name the rows are [ma, mb] and [r1, r2], with r1 under mb: crossed.
    const { geometry: g } = layoutParts(
      {
        departments: [dept("d")],
        teams: [team("t", "d")],
        employees: [emp("ma", "d", "t"), emp("mb", "d", "t"), emp("r1", "d", "t", "mb"), emp("r2", "d", "t", "ma")],
      },
      quiet,
    );
    expect(g.cardRows.get("t")).toEqual([
      ["mb", "ma"],
      ["r1", "r2"],
    ]);
    expect(["mb", "ma", "r1", "r2"].map((id) => g.cardLocal.get(id)!.x)).toEqual([24, 298, 24, 298]);
  });

  it("leaves a row alone when its keys tie", () => {
    const { geometry: g } = layoutParts(ordinaryCompany(), quiet);
    expect(g.cardRows.get("web")).toEqual([["w1"], ["w2", "w3"]]);
    expect(g.cardRows.get("field")).toEqual([["s1", "orphan"], ["s2"]]);
  });
});

describe("nodes", () => {
  it("lists department boxes, then team boxes, then cards, each inside its parent", () => {
    const { nodes } = layoutParts(ordinaryCompany(), quiet).layout;
    const kinds = nodes.map((n) => n.type);
    expect(kinds.lastIndexOf("departmentGroup")).toBeLessThan(kinds.indexOf("teamGroup"));
    expect(kinds.lastIndexOf("teamGroup")).toBeLessThan(kinds.indexOf("employeeCard"));
    expect(nodes.find((n) => n.id === "dept-eng")).toMatchObject({ width: 954, height: 704, data: { deptId: "eng", execTeamId: "lead" } });
    expect(nodes.find((n) => n.id === "team-web")).toMatchObject({ parentId: "dept-eng", extent: "parent", position: { x: 28, y: 298 } });
    expect(nodes.find((n) => n.id === "emp-w2")).toMatchObject({
      parentId: "team-web",
      width: 250,
      height: 116,
      position: { x: 24, y: 214 },
      data: { empId: "w2", teamId: "web", deptId: "eng" },
    });
  });

  it("writes the diagnostic lines through the given log, and lays out an empty company", () => {
    const lines: string[] = [];
    expect(layoutParts({ departments: [], teams: [], employees: [] }, { log: (l) => lines.push(l) }).layout).toEqual({ nodes: [], edges: [] });
    expect(lines).toEqual([
      "[org-hierarchy] Executive chains:",
      "[org-hierarchy] No department parents (all top-level)",
      "[org-hierarchy] Root depts:",
    ]);
  });
});
