import { describe, expect, it } from "vitest";

import { showsDetails } from "./card-detail";

// A 1000 x 600 canvas; the card is 250 x 116.
const at = (x: number, y: number, zoom: number) => ({ transform: [x, y, zoom] as [number, number, number], width: 1000, height: 600 });

describe("where a card draws its details", () => {
  it.each([
    ["on screen at a readable zoom", at(0, 0, 1), 100, 100, true],
    ["on screen but zoomed out past reading", at(0, 0, 0.29), 100, 100, false],
    ["at the zoom where reading starts", at(0, 0, 0.3), 100, 100, true],
    ["a screen's width to the right: kept for a short pan", at(0, 0, 1), 1900, 100, true],
    ["two screens to the right", at(0, 0, 1), 2001, 100, false],
    ["just past a screen to the left", at(0, 0, 1), -1251, 100, false],
    ["a screen above, its bottom edge inside the margin", at(0, 0, 1), 0, -700, true],
    ["moved into view by the pan", at(-3000, 0, 1), 3100, 100, true],
    ["left behind by the pan", at(-3000, 0, 1), 100, 100, false],
    ["scaled by the zoom: a screen's width out at half zoom", at(0, 0, 0.5), 3900, 0, true],
  ])("%s", (_what, state, x, y, expected) => {
    expect(showsDetails(state, x, y)).toBe(expected);
  });

  it("draws nothing extra on a canvas not yet measured", () => {
    expect(showsDetails({ transform: [0, 0, 1], width: 0, height: 0 }, 0, 0)).toBe(false);
  });
});
