import { describe, expect, it } from "vitest";

import { steadyEdgeScrollStep } from "./edge-scroll";

describe("steadyEdgeScrollStep", () => {
  // A row from x = 100 to x = 700, a 60 px zone, 10 px a frame.
  it.each<[string, number, number]>([
    ["at the left edge", 100, -10],
    ["just inside the left zone", 159, -10],
    ["at the end of the left zone", 160, 0],
    ["in the middle", 400, 0],
    ["just inside the right zone", 641, 10],
    ["at the right edge", 700, 10],
    ["left of the row", 90, 0],
    ["right of the row", 710, 0],
  ])("%s", (_name, x, step) => {
    expect(steadyEdgeScrollStep(x, 100, 700, 60, 10)).toBe(step);
  });
});
