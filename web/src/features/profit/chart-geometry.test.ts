import { describe, expect, it } from "vitest";

import { plAxisReach, plChartHeight, segmentShares, sparkline, stackedColumns } from "./chart-geometry";
import { thousandTicks } from "./profit-format";

const seg = (amount: number, name = "Revenue") => ({ name, amount, color: "red" });

describe("stackedColumns", () => {
  it("scales every column against the largest total", () => {
    const shapes = stackedColumns([{ month: "Jan", segments: [seg(400)] }, { month: "Feb", segments: [seg(100)] }, { month: "Mar", segments: [] }]);
    expect(shapes.map((s) => [s.total, s.height])).toEqual([[400, 1], [100, 0.25], [0, 0]]);
  });

  it("shows zero-height columns when every total is 0", () => {
    const shapes = stackedColumns([{ month: "Jan", segments: [] }, { month: "Feb", segments: [seg(0)] }]);
    expect(shapes.map((s) => s.height)).toEqual([0, 0]);
  });

  it("gives a segment of nearly nothing a share of at least half a unit", () => {
    const [shape] = stackedColumns([{ month: "Jan", segments: [seg(99.5, "a"), seg(0, "b")] }]);
    expect(shape?.parts.map((p) => p.part)).toEqual([0.995, 0.005]);
  });

  it("lists the hover card's segments largest first with whole percents", () => {
    expect(segmentShares([seg(100, "a"), seg(200, "b")]).map((s) => [s.segment.name, s.percent])).toEqual([["b", 67], ["a", 33]]);
    expect(segmentShares([seg(0, "a")]).map((s) => s.percent)).toEqual([0]);
  });
});

describe("sparkline", () => {
  it.each([
    ["no values", [], { kind: "none" }],
    ["one value", [7], { kind: "flat", y: 11, dot: { x: 80, y: 11 } }],
    ["a flat series, along the bottom", [5, 5, 5], { kind: "line", points: [{ x: 0, y: 22 }, { x: 40, y: 22 }, { x: 80, y: 22 }], dot: { x: 80, y: 22 } }],
    ["a rising series", [0, 50, 100], { kind: "line", points: [{ x: 0, y: 22 }, { x: 40, y: 11 }, { x: 80, y: 0 }], dot: { x: 80, y: 0 } }],
    ["a range under 1, against 1", [0, 0.5], { kind: "line", points: [{ x: 0, y: 22 }, { x: 80, y: 11 }], dot: { x: 80, y: 11 } }],
  ])("draws %s", (_what, values, shape) => {
    expect(sparkline(values, 80, 22)).toEqual(shape);
  });
});

describe("profit-and-loss bars", () => {
  it.each([
    ["the largest revenue or cost with 5 % room", [{ revenue: 1000, costs: 2000 }, { revenue: -100, costs: 0 }], 2100],
    ["1 when every month is 0", [{ revenue: 0, costs: 0 }], 1],
    ["1 without months", [], 1],
  ])("reach %s", (_what, rows, reach) => {
    expect(plAxisReach(rows)).toBeCloseTo(reach);
  });

  it.each([[0, 280], [4, 280], [12, 768]])("with %i months stand %i px high", (count, height) => {
    expect(plChartHeight(count)).toBe(height);
  });
});

describe("thousandTicks", () => {
  it.each([
    [0, [0, 1000]],
    [2900, [0, 1000, 2000, 3000]],
    [26100, [0, 7000, 14000, 21000, 28000]],
  ])("for a largest amount of %d stand at %j", (max, ticks) => {
    expect(thousandTicks(max)).toEqual(ticks);
  });
});
