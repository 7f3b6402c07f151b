import { describe, expect, it } from "vitest";

import {
  blockedRows,
  dept,
  emp,
  ordinaryCompany,
  rowsAcross,
  sameRow,
  sideBySide,
  team,
  teammateBelow,
} from "./chart-fixtures";
import { forkPath, halfwayAlong, svgPathOf } from "./fork-path";
import { layoutOrgChart, layoutParts } from "./layout";
import type { OrgChartEdge, OrgChartInput, Point } from "./types";
import { tidyRoute } from "./waypoints";

const quiet = { log: () => {} };
const edgeOf = (input: OrgChartInput, id: string): OrgChartEdge => {
  const edge = layoutOrgChart(input, quiet).edges.find((e) => e.id === id);
  if (!edge) throw new Error(`no edge ${id}`);
  return edge;
};

// Two tiers in one department: m with m2 below in tA, e under m in tB.
const teamBelow = (): OrgChartInput => ({
  departments: [dept("d")],
  teams: [team("tA", "d", { manager_id: "m" }), team("tB", "d")],
  employees: [emp("m", "d", "tA"), emp("m2", "d", "tA", "m"), emp("e", "d", "tB", "m")],
});

describe("routing hints", () => {
  it.each<[string, () => OrgChartInput, string, Partial<OrgChartEdge>]>([
    ["same team, offset cards: a rail midway between them", ordinaryCompany, "edge-w1-w3", { data: { edgeType: "same-team", railY: 856 } }],
    ["same team, one above the other: no hint", ordinaryCompany, "edge-a1-a2", { data: { edgeType: "same-team" } }],
    ["across teams, a tier down: the rail in the gap between the tiers", ordinaryCompany, "edge-cto-w1", { data: { edgeType: "cross-team", railY: 642 } }],
    [
      "across teams past a teammate: a trunk beside the team and the fork above the teammate",
      teamBelow,
      "edge-m-e",
      { data: { edgeType: "cross-team", railY: 440, trunkX: 15, forkY: 240 } },
    ],
    ["across departments, a clear way down: only the rail", ordinaryCompany, "edge-ceo-cto", { data: { edgeType: "cross-dept", railY: 330 } }],
    [
      "across departments past a teammate with a team beside: down the gap between the teams",
      teammateBelow,
      "edge-m-e",
      { data: { edgeType: "cross-dept", railY: 498, trunkX: 340, forkY: 240 } },
    ],
    [
      "across departments past a teammate, no team beside: 14 outside the team",
      rowsAcross,
      "edge-boss-m1",
      { data: { edgeType: "cross-dept", railY: 498, trunkX: 15, forkY: 240 } },
    ],
    [
      "two rows down past a department in between: the trunk in the gap beside it",
      rowsAcross,
      "edge-boss-l1",
      { data: { edgeType: "cross-dept", railY: 868, trunkX: -40, forkY: 240 } },
    ],
    [
      "every gap of the row in the way is covered from above: waypoints instead",
      blockedRows,
      "edge-a-y",
      {
        data: {
          edgeType: "cross-dept",
          waypoints: [
            { x: 614, y: 700 },
            { x: 260, y: 700 },
            { x: 260, y: 330 },
            { x: 614, y: 330 },
          ],
        },
      },
    ],
    [
      "neighbours in one row: sideways through the middle of the gap",
      sideBySide,
      "edge-m-e",
      { sourceHandle: "right", targetHandle: "left", data: { edgeType: "cross-dept", sideRoute: true, sideRailX: 668 } },
    ],
    [
      "one row with departments between: below the row, each leg beside its own department",
      sameRow,
      "edge-m-e",
      {
        sourceHandle: "left",
        targetHandle: "right",
        data: { edgeType: "cross-dept", sideRoute: true, sideRailX: 2084, sideEntryX: 668, sideDetourY: 330 },
      },
    ],
  ])("%s", (_, input, id, expected) => {
    const edge = edgeOf(input(), id);
    expect(edge).toMatchObject(expected);
    expect(edge.data).toEqual(expected.data);
  });

  it("draws every edge as a closed arrow from the employee's card to the manager's", () => {
    expect(edgeOf(ordinaryCompany(), "edge-ceo-cto")).toEqual({
      id: "edge-ceo-cto",
      source: "emp-cto",
      target: "emp-ceo",
      sourceHandle: "top-out",
      targetHandle: "bottom-in",
      type: "treeFork",
      markerEnd: { type: "arrowclosed", width: 16, height: 16 },
      data: { edgeType: "cross-dept", railY: 330 },
    });
  });

  it("flanks a card with a teammate beyond it and leaves it from the bottom", () => {
    // e and r2 of dE report to m and m2 of dM on the right; r2 stands beyond e.
    const input: OrgChartInput = {
      departments: [dept("dE", { head_id: "h" }), dept("dM")],
      teams: [team("tE", "dE"), team("tM", "dM")],
      employees: [emp("h", "dE", "tE"), emp("e", "dE", "tE", "m"), emp("r2", "dE", "tE", "m2"), emp("m", "dM", "tM"), emp("m2", "dM", "tM")],
    };
    const { layout, geometry } = layoutParts(input, quiet);
    expect(geometry.cardRows.get("tE")).toEqual([["h", "e", "r2"]]);
    const edge = layout.edges.find((e) => e.id === "edge-m-e")!;
    expect([edge.sourceHandle, edge.targetHandle]).toEqual(["bottom", "left"]);
    expect(edge.data).toMatchObject({ sideRoute: true, sideRailX: geometry.cardCentre.get("e")!.x, sideDetourY: 330 });
  });

  it("keeps waypoint routes free of repeated and collinear points", () => {
    const { waypoints = [] } = edgeOf(blockedRows(), "edge-a-y").data;
    const same = (a: number, b: number) => Math.abs(a - b) <= 0.5;
    waypoints.forEach((p, i) => {
      const prev = waypoints[i - 1];
      const next = waypoints[i + 1];
      if (prev) expect(same(prev.x, p.x) && same(prev.y, p.y)).toBe(false);
      if (prev && next) expect((same(prev.x, p.x) && same(p.x, next.x)) || (same(prev.y, p.y) && same(p.y, next.y))).toBe(false);
    });
  });
});

describe("fork path", () => {
  const S = (x: number, y: number): Point => ({ x, y });
  it.each<[string, Parameters<typeof forkPath>[0], Point[]]>([
    ["a default rail 32 below the manager", { sx: 0, sy: 300, tx: 100, ty: 100, hints: {} }, [S(0, 300), S(0, 132), S(100, 132), S(100, 100)]],
    ["a short span takes the rail at 35 % of it", { sx: 0, sy: 150, tx: 100, ty: 100, hints: {} }, [S(0, 150), S(0, 117.5), S(100, 117.5), S(100, 100)]],
    ["nearly aligned ends: straight", { sx: 100, sy: 300, tx: 102, ty: 100, hints: {} }, [S(100, 300), S(102, 100)]],
    ["an employee not below the manager: straight", { sx: 0, sy: 100, tx: 100, ty: 100, hints: { railY: 50 } }, [S(0, 100), S(100, 100)]],
    ["the given rail", { sx: 0, sy: 300, tx: 100, ty: 100, hints: { railY: 250 } }, [S(0, 300), S(0, 250), S(100, 250), S(100, 100)]],
    [
      "trunk and fork",
      { sx: 0, sy: 400, tx: 200, ty: 100, hints: { railY: 350, trunkX: 300, forkY: 150 } },
      [S(0, 400), S(0, 350), S(300, 350), S(300, 150), S(200, 150), S(200, 100)],
    ],
    [
      "trunk with the default fork",
      { sx: 0, sy: 400, tx: 200, ty: 100, hints: { railY: 350, trunkX: 300 } },
      [S(0, 400), S(0, 350), S(300, 350), S(300, 132), S(200, 132), S(200, 100)],
    ],
    ["the employee on the trunk", { sx: 300, sy: 400, tx: 200, ty: 100, hints: { railY: 350, trunkX: 301 } }, [S(300, 400), S(300, 350), S(200, 350), S(200, 100)]],
    ["the manager on the trunk", { sx: 0, sy: 400, tx: 200, ty: 100, hints: { railY: 350, trunkX: 198 } }, [S(0, 400), S(0, 350), S(198, 350), S(198, 100)]],
    ["both on the trunk", { sx: 199, sy: 400, tx: 200, ty: 100, hints: { railY: 350, trunkX: 198 } }, [S(199, 400), S(200, 100)]],
    ["sideways at one height: straight", { sx: 400, sy: 152, tx: 100, ty: 150, hints: { sideRoute: true, sideRailX: 250 } }, [S(400, 152), S(100, 150)]],
    ["sideways with a step", { sx: 400, sy: 160, tx: 100, ty: 150, hints: { sideRoute: true, sideRailX: 250 } }, [S(400, 160), S(250, 160), S(250, 150), S(100, 150)]],
    [
      "sideways below the row",
      { sx: 2176, sy: 156, tx: 576, ty: 156, hints: { sideRoute: true, sideRailX: 2084, sideEntryX: 668, sideDetourY: 330 } },
      [S(2176, 156), S(2084, 156), S(2084, 330), S(668, 330), S(668, 156), S(576, 156)],
    ],
    [
      "below the row from a flanked card's bottom",
      { sx: 451, sy: 214, tx: 1000, ty: 156, hints: { sideRoute: true, sideRailX: 451, sideEntryX: 1001, sideDetourY: 330 } },
      [S(451, 214), S(451, 330), S(1001, 330), S(1000, 156)],
    ],
    [
      "waypoints, their ends moved onto the handles",
      { sx: 600, sy: 838, tx: 614, ty: 214, hints: { waypoints: [S(614, 700), S(260, 700), S(260, 330), S(614, 330)] } },
      [S(600, 838), S(600, 700), S(260, 700), S(260, 330), S(614, 330), S(614, 214)],
    ],
  ])("%s", (_, input, points) => {
    expect(forkPath(input)).toEqual(points);
  });
});

describe("route clean-up and path midpoints", () => {
  const P = (x: number, y: number): Point => ({ x, y });
  it.each<[string, Point[], Point[]]>([
    ["drops a repeated point", [P(0, 0), P(0.3, 0.2), P(0, 10)], [P(0, 0), P(0, 10)]],
    ["drops the middle of a straight leg", [P(0, 0), P(0, 5), P(0, 10), P(8, 10)], [P(0, 0), P(0, 10), P(8, 10)]],
    ["drops a point that doubles back onto the leg", [P(0, 0), P(0, 10), P(0, 0), P(5, 0)], [P(0, 0), P(5, 0)]],
    ["keeps square corners", [P(0, 0), P(0, 10), P(10, 10), P(10, 20)], [P(0, 0), P(0, 10), P(10, 10), P(10, 20)]],
  ])("%s", (_, points, tidy) => {
    expect(tidyRoute(points)).toEqual(tidy);
  });

  it.each<[Point[], Point | null]>([
    [[P(0, 0), P(0, 10), P(10, 10)], P(0, 10)],
    [[P(0, 0), P(0, 4), P(8, 4)], P(2, 4)],
    [[P(3, 3)], P(3, 3)],
    [[], null],
  ])("halfway along %j is %j", (points, half) => {
    expect(halfwayAlong(points)).toEqual(half);
  });

  it("writes the points as an SVG path", () => {
    expect(svgPathOf([P(0, 300), P(0, 132), P(100.5, 132)])).toBe("M 0 300 L 0 132 L 100.5 132");
  });
});
