import { describe, expect, it } from "vitest";

import type { OrgChartEdge, OrgChartLayout, OrgChartNode } from "../chart/types";
import { arrowReachOf, boxShowsButtons, cardViewOf } from "./card-detail";
import { anchorPoint, arrowsOf, canvasBoxes } from "./chart-arrows";
import { chartBounds, fittedViewport } from "./chart-viewport";
import { minimapColourOf } from "./minimap-colours";
import { mountOrder } from "./mount-order";

// Two departments side by side; in the first a team of a manager above two
// reports, in the second a team of one. The second department's card
// reports across to the first one's manager.
const nodes: OrgChartNode[] = [
  { id: "dept-d1", type: "departmentGroup", position: { x: 0, y: 0 }, width: 700, height: 400, data: { deptId: "d1", execTeamId: null } },
  { id: "team-t1", type: "teamGroup", parentId: "dept-d1", extent: "parent", position: { x: 20, y: 40 }, width: 660, height: 340, data: { teamId: "t1", deptId: "d1" } },
  { id: "emp-m", type: "employeeCard", parentId: "team-t1", extent: "parent", position: { x: 205, y: 30 }, width: 250, height: 116, data: { empId: "m", teamId: "t1", deptId: "d1" } },
  { id: "emp-a", type: "employeeCard", parentId: "team-t1", extent: "parent", position: { x: 20, y: 200 }, width: 250, height: 116, data: { empId: "a", teamId: "t1", deptId: "d1" } },
  { id: "emp-b", type: "employeeCard", parentId: "team-t1", extent: "parent", position: { x: 390, y: 200 }, width: 250, height: 116, data: { empId: "b", teamId: "t1", deptId: "d1" } },
  { id: "dept-d2", type: "departmentGroup", position: { x: 3000, y: 0 }, width: 400, height: 300, data: { deptId: "d2", execTeamId: null } },
  { id: "team-t2", type: "teamGroup", parentId: "dept-d2", extent: "parent", position: { x: 20, y: 40 }, width: 360, height: 240, data: { teamId: "t2", deptId: "d2" } },
  { id: "emp-c", type: "employeeCard", parentId: "team-t2", extent: "parent", position: { x: 55, y: 60 }, width: 250, height: 116, data: { empId: "c", teamId: "t2", deptId: "d2" } },
];
const edge = (id: string, source: string, extra: Partial<OrgChartEdge> = {}): OrgChartEdge => ({
  id,
  source,
  target: "emp-m",
  sourceHandle: "top-out",
  targetHandle: "bottom-in",
  type: "treeFork",
  markerEnd: { type: "arrowclosed", width: 16, height: 16 },
  data: { edgeType: "same-team" },
  ...extra,
});
const layout: OrgChartLayout = {
  nodes,
  edges: [
    edge("edge-m-a", "emp-a", { data: { edgeType: "same-team", railY: 208 } }),
    edge("edge-m-b", "emp-b", { data: { edgeType: "same-team", railY: 208 } }),
    edge("edge-m-c", "emp-c", { sourceHandle: "left", targetHandle: "right", data: { edgeType: "cross-dept", sideRoute: true, sideRailX: 1850 } }),
  ],
};

describe("the arrows from the layout's own points", () => {
  it("places every box on the canvas through its parents", () => {
    const boxes = canvasBoxes(layout);
    expect([boxes.get("team-t1"), boxes.get("emp-m"), boxes.get("emp-c")]).toEqual([
      { x: 20, y: 40, width: 660, height: 340 },
      { x: 225, y: 70, width: 250, height: 116 },
      { x: 3075, y: 100, width: 250, height: 116 },
    ]);
  });

  // The dots of the drawn anchors are met at their rim, the hidden anchors on the frame.
  it.each([
    ["top-out", { x: 125, y: 0 }],
    ["bottom-in", { x: 125, y: 116 }],
    ["bottom", { x: 125, y: 119.5 }],
    ["left", { x: -3.5, y: 58 }],
    ["right", { x: 253.5, y: 58 }],
  ] as const)("the %s anchor", (handle, point) => {
    expect(anchorPoint({ x: 0, y: 0, width: 250, height: 116 }, handle)).toEqual(point);
  });

  it("routes each arrow from the employee's anchor to the manager's along its hints", () => {
    expect(arrowsOf(layout).map((a) => [a.id, a.kind, a.points])).toEqual([
      ["edge-m-a", "same-team", [{ x: 165, y: 240 }, { x: 165, y: 208 }, { x: 350, y: 208 }, { x: 350, y: 186 }]],
      ["edge-m-b", "same-team", [{ x: 535, y: 240 }, { x: 535, y: 208 }, { x: 350, y: 208 }, { x: 350, y: 186 }]],
      ["edge-m-c", "cross-dept", [{ x: 3071.5, y: 158 }, { x: 1850, y: 158 }, { x: 1850, y: 128 }, { x: 478.5, y: 128 }]],
    ]);
  });

  it("leaves out an arrow whose card is not drawn", () => {
    expect(arrowsOf({ nodes, edges: [edge("edge-m-x", "emp-x")] })).toEqual([]);
  });
});

describe("the first view", () => {
  it("fits the whole chart, centred, and keeps to the zoom range", () => {
    expect(chartBounds(layout)).toEqual({ x: 0, y: 0, width: 3400, height: 400 });
    const wide = fittedViewport(layout, { width: 3400, height: 1000 });
    // A padding of 15% of the canvas's width, and the chart's middle in the
    // canvas's middle.
    expect(wide.zoom).toBeCloseTo(0.87);
    expect(wide.x + 1700 * wide.zoom).toBeCloseTo(1700);
    expect(wide.y + 200 * wide.zoom).toBeCloseTo(500);
    expect(fittedViewport(layout, { width: 100, height: 100 }).zoom).toBe(0.05);
    expect(fittedViewport(layout, { width: 0, height: 0 })).toEqual({ x: 0, y: 0, zoom: 0.05 });
  });

  it("draws the boxes on the screen first, each with its parents, and the rest nearest first", () => {
    // The screen holds the first department's manager and nothing else.
    const order = mountOrder(layout, { x: -230, y: -80, zoom: 1 }, { width: 200, height: 100 }, 2);
    expect(order.first).toEqual(["dept-d1", "team-t1", "emp-m"]);
    // The far card comes with its department and team.
    expect(order.later).toEqual([["emp-a", "emp-b"], ["dept-d2", "team-t2", "emp-c"]]);
    expect([...order.first, ...order.later.flat()].sort()).toEqual(nodes.map((n) => n.id).sort());
  });
});

describe("how far a card is drawn", () => {
  // A 1000 x 600 canvas; the card is 250 x 116.
  const at = (x: number, y: number, zoom: number) => ({ transform: [x, y, zoom] as [number, number, number], width: 1000, height: 600 });
  it.each([
    ["readable and on the screen", at(0, 0, 1), 100, 100, "full", true],
    ["zoomed out past reading", at(0, 0, 0.25), 100, 100, "plain", true],
    ["too small to read at all", at(0, 0, 0.1), 100, 100, "light", true],
    ["just off the screen, kept whole for a short pan", at(0, 0, 1), 1100, 100, "full", false],
    ["two screens away", at(0, 0, 1), 2100, 100, "light", false],
    ["far off and too small", at(0, 0, 0.1), 30000, 100, "light", false],
  ])("%s", (_what, state, x, y, level, seen) => {
    expect(cardViewOf(state, x, y)).toEqual({ level, seen });
    // The same answer is the same object, so a card that reads it again draws nothing.
    expect(cardViewOf(state, x, y)).toBe(cardViewOf({ ...state }, x, y));
  });

  // An arrow takes the highlight's fading near the screen and fades in and
  // out on it; a straight arrow's box has no width or no height.
  it.each([
    ["a straight arrow down the screen", at(0, 0, 1), { x: 500, y: 100, width: 0, height: 300 }, "seen"],
    ["a long arrow across the whole screen", at(0, 0, 1), { x: -5000, y: 300, width: 12000, height: 0 }, "seen"],
    ["an arrow just beside the screen", at(0, 0, 1), { x: 1200, y: 100, width: 0, height: 300 }, "near"],
    ["an arrow seen whole from far", at(0, 0, 0.05), { x: 15000, y: 100, width: 0, height: 300 }, "seen"],
    ["an arrow two screens away", at(0, 0, 1), { x: 2100, y: 100, width: 0, height: 300 }, null],
  ])("reaches %s", (_what, state, box, reach) => {
    expect(arrowReachOf(state, box)).toBe(reach);
  });

  // The boxes are drawn whole; their buttons are drawn on the screen only.
  it.each([
    ["a box on the screen", at(0, 0, 1), { x: 100, y: 100, width: 3000, height: 800 }, true],
    ["a large box around the screen", at(0, 0, 1), { x: -500, y: -500, width: 3000, height: 2000 }, true],
    ["a box on the screen seen whole from far", at(0, 0, 0.05), { x: 15000, y: 100, width: 3000, height: 800 }, true],
    ["a box beside the screen", at(0, 0, 1), { x: 1000, y: 100, width: 3000, height: 800 }, false],
    ["a box beside the screen seen from far", at(0, 0, 0.05), { x: 20000, y: 100, width: 3000, height: 800 }, false],
  ])("shows the buttons of %s", (_what, state, box, shown) => {
    expect(boxShowsButtons(state, box)).toBe(shown);
  });
});

describe("the minimap's colours", () => {
  const colourOf = minimapColourOf(new Map([["d1", "#7E57C2"]]));
  it.each([
    ["a department, lightly", { id: "dept-d1", type: "departmentGroup", data: { deptId: "d1" } }, "color-mix(in srgb, #7E57C2 30%, transparent)"],
    ["a team, a shade stronger", { id: "team-t1", type: "teamGroup", data: { deptId: "d1" } }, "color-mix(in srgb, #7E57C2 35%, transparent)"],
    ["a card, in full", { id: "emp-m", type: "employeeCard", data: { deptId: "d1" } }, "#7E57C2"],
    ["a card of an unknown department", { id: "emp-x", type: "employeeCard", data: {} }, "var(--color-muted-foreground)"],
  ])("%s", (_what, node, colour) => {
    expect(colourOf({ ...node, position: { x: 0, y: 0 } })).toBe(colour);
  });
});
