import { describe, expect, it } from "vitest";

import { hoverPlacement } from "./hover-card";

describe("hoverPlacement", () => {
  it.each([
    ["above an element low in the window, centred on it", { top: 300, bottom: 340, left: 400, right: 600 }, { left: 390, top: 292, above: true }],
    ["below an element near the window's top", { top: 150, bottom: 190, left: 400, right: 600 }, { left: 390, top: 198, above: false }],
    ["clear of the left edge", { top: 300, bottom: 340, left: 0, right: 40 }, { left: 8, top: 292, above: true }],
    ["clear of the right edge", { top: 300, bottom: 340, left: 960, right: 1000 }, { left: 772, top: 292, above: true }],
  ])("stands %s", (_what, box, place) => {
    expect(hoverPlacement(box, 220, 1000)).toEqual(place);
  });
});
