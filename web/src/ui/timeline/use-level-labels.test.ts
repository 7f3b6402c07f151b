import { describe, expect, it } from "vitest";

import { scrollToShow } from "./use-level-labels";

describe("scrollToShow", () => {
  // A pane showing 440 px of rows below its header, scrolled to 880.
  it.each([
    ["a row in view leaves the scroll", 1000, 1044, 880],
    ["a row just below the view brings it up to the bottom edge", 1320, 1364, 924],
    ["a row above the view brings it down to the top edge", 836, 880, 836],
    ["a row cut at the bottom edge comes whole into view", 1300, 1344, 904],
    ["a row taller than the view shows its top", 2000, 2600, 2000],
  ])("%s", (_, top, bottom, expected) => {
    expect(scrollToShow(880, 440, top, bottom)).toBe(expected);
  });
});
