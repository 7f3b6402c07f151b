import { describe, expect, it } from "vitest";

import { countThatFits, filterBarVisible, headerActionsVisible, toolbarVisible } from "./fit";

describe("how many items stay in the row", () => {
  it.each([
    [[100, 100, 100], 320, 10, 3],
    [[100, 100, 100], 319, 10, 2],
    [[100, 100, 100], 99, 10, 0],
    [[], 50, 10, 0],
  ])("%j in %s with gap %s: %s", (widths, room, gap, expected) => {
    expect(countThatFits(widths, room, gap)).toBe(expected);
  });

  it.each([
    // 3 x 120 + 2 x 8 = 376 fits a room of 1000 - 200 = 800.
    { widths: [120, 120, 120], parent: 1000, pinned: null, shown: 3 },
    // Room 576 - 200 = 376: exactly fits.
    { widths: [120, 120, 120], parent: 576, pinned: null, shown: 3 },
    // Room 375 does not; 375 - 44 = 331 holds two.
    { widths: [120, 120, 120], parent: 575, pinned: null, shown: 2 },
    // Pinned controls of 150 px and their gap: room 800 - 158 = 642.
    { widths: [300, 300, 100], parent: 1000, pinned: 150, shown: 1 },
    { widths: [300, 300], parent: 1000, pinned: 150, shown: 2 },
  ])("header actions $widths in $parent (pinned $pinned): $shown", ({ widths, parent, pinned, shown }) => {
    expect(headerActionsVisible(widths, parent, pinned)).toBe(shown);
  });

  it.each([
    // Unmeasured filters count 160 px: four need 676.
    { widths: [160, 160, 160, 160], bar: 820, lead: 132, shown: 4 },
    { widths: [160, 160, 160, 160], bar: 819, lead: 132, shown: 3 },
    { widths: [160, 160, 160, 160], bar: 600, lead: 132, shown: 2 },
    { widths: [160, 160], bar: 332, lead: null, shown: 2 },
    { widths: [160, 160], bar: 331, lead: null, shown: 1 },
  ])("filter bar $widths in $bar (lead $lead): $shown", ({ widths, bar, lead, shown }) => {
    expect(filterBarVisible(widths, bar, lead)).toBe(shown);
  });

  it("folds a toolbar with room for the dots button", () => {
    expect(toolbarVisible([80, 80, 80], 264)).toBe(3);
    expect(toolbarVisible([80, 80, 80], 263)).toBe(2);
    expect(toolbarVisible([80, 80, 80], 150)).toBe(1);
  });
});
