import { describe, expect, it } from "vitest";

import {
  actionsMenuAbove,
  datePanelPosition,
  filterListLeft,
  hoverCardPosition,
  hoverHintPosition,
  listTop,
  popoverPosition,
  rightAlignedLeft,
  searchListPlacement,
  selectPlacement,
  tooltipPosition,
  type Box,
} from "./placement";

const vp = { width: 1000, height: 800 };
const box = (left: number, top: number, width = 200, height = 38): Box => ({
  left,
  top,
  width,
  height,
  right: left + width,
  bottom: top + height,
});

describe("Select list", () => {
  it.each([
    // Near the bottom: 18 px below, 744 above: opens upward, 320 high at most.
    { trigger: box(10, 744), above: true, maxHeight: 320 },
    // Plenty of room below.
    { trigger: box(10, 100), above: false, maxHeight: 320 },
    // 200 below, 560 above: 200 < min(320, 560) so it flips.
    { trigger: box(10, 554), above: true, maxHeight: 320 },
    // 330 below is enough.
    { trigger: box(10, 424), above: false, maxHeight: 320 },
    // Little room either way: clamped up to 120.
    { trigger: box(10, 40, 200, 700), above: false, maxHeight: 120 },
  ])("trigger at $trigger.top opens above: $above", ({ trigger, above, maxHeight }) => {
    expect(selectPlacement(trigger, vp)).toEqual({ above, maxHeight });
  });

  it("sits 4 px from the trigger and never above the 8 px margin", () => {
    expect(listTop(box(0, 500), 300, true)).toBe(196);
    expect(listTop(box(0, 100), 300, true)).toBe(8);
    expect(listTop(box(0, 100), 300, false)).toBe(142);
  });
});

describe("Popover", () => {
  it.each([
    { anchor: box(100, 100), panel: { width: 300, height: 200 }, out: { top: 142, left: 100 } },
    { anchor: box(900, 100), panel: { width: 300, height: 200 }, out: { top: 142, left: 692 } },
    { anchor: box(-50, 100), panel: { width: 300, height: 200 }, out: { top: 142, left: 8 } },
    { anchor: box(100, 600), panel: { width: 300, height: 200 }, out: { top: 396, left: 100 } },
    { anchor: box(100, 150), panel: { width: 300, height: 700 }, out: { top: 92, left: 100 } },
    { anchor: box(100, 150), panel: { width: 300, height: 900 }, out: { top: 8, left: 100 } },
  ])("anchor at ($anchor.left, $anchor.top)", ({ anchor, panel, out }) => {
    expect(popoverPosition(anchor, panel, vp)).toEqual(out);
  });
});

describe("other panels", () => {
  it("puts the date panel above only when below is too small and above larger", () => {
    expect(datePanelPosition(box(10, 600), { width: 300, height: 330 }, vp)).toMatchObject({ above: true, top: 266 });
    expect(datePanelPosition(box(10, 300), { width: 300, height: 330 }, vp)).toMatchObject({ above: false, top: 342 });
  });

  it.each([
    [box(0, 700), 380, 380, 8, { above: true, maxHeight: 380 }],
    [box(0, 300), 380, 380, 8, { above: false, maxHeight: 380 }],
    [box(0, 600), 120, 300, 0, { above: false, maxHeight: 154 }],
    [box(0, 700), 120, 300, 0, { above: true, maxHeight: 300 }],
  ] as const)("searchable list %#", (trigger, minBelow, cap, slack, out) => {
    expect(searchListPlacement(trigger, vp, minBelow, cap, slack)).toEqual(out);
  });

  it("opens a five-entry row menu upward near the bottom", () => {
    expect(actionsMenuAbove(box(900, 700, 32, 32), 5, vp)).toBe(true);
    expect(actionsMenuAbove(box(900, 300, 32, 32), 5, vp)).toBe(false);
  });

  it("aligns menus by their right edge within the window", () => {
    expect(rightAlignedLeft(box(700, 10, 36, 36), 220, vp)).toBe(516);
    expect(rightAlignedLeft(box(980, 10, 36, 36), 220, vp)).toBe(772);
    expect(rightAlignedLeft(box(0, 10, 36, 36), 220, vp)).toBe(8);
    expect(filterListLeft(box(100, 10, 140), 180, vp)).toBe(100);
    expect(filterListLeft(box(850, 10, 140), 180, vp)).toBe(810);
  });

  it("keeps a tooltip at the right edge inside the window", () => {
    expect(tooltipPosition(box(960, 100, 32, 32), { width: 200, height: 24 }, vp, "top")).toEqual({ top: 70, left: 792 });
    expect(tooltipPosition(box(400, 100, 100, 32), { width: 60, height: 24 }, vp, "bottom")).toEqual({ top: 138, left: 420 });
  });
});

describe("Hover hint", () => {
  it.each([
    // 200 px under the trigger: below, 6 px under its bottom, centred.
    { name: "room below", trigger: box(400, 562), place: { top: 606, left: 380, below: true, arrow: 120 } },
    // Exactly 92 px under it is not more than 92: above, 86 px over its top.
    { name: "92 px left below", trigger: box(400, 670), place: { top: 584, left: 380, below: false, arrow: 120 } },
    { name: "near the bottom", trigger: box(400, 740), place: { top: 654, left: 380, below: false, arrow: 120 } },
    // Above, but the top is held 8 px inside the window.
    { name: "short window", trigger: box(400, 20, 200, 760), place: { top: 8, left: 380, below: false, arrow: 120 } },
    // Kept 8 px inside the side edges; the arrow still points at the trigger.
    { name: "left edge", trigger: box(0, 100, 40, 20), place: { top: 126, left: 8, below: true, arrow: 12 } },
    { name: "right edge", trigger: box(940, 100, 40, 20), place: { top: 126, left: 752, below: true, arrow: 208 } },
  ])("$name", ({ trigger, place }) => {
    expect(hoverHintPosition(trigger, vp)).toEqual(place);
  });
});

describe("Hover card", () => {
  it.each([
    // The anchor's top at 260 px is not more than 260: below, 8 px under.
    { name: "top at 260", anchor: box(400, 260), width: 240, place: { above: false, top: 306, centre: 500 } },
    { name: "top at 261", anchor: box(400, 261), width: 240, place: { above: true, top: 253, centre: 500 } },
    { name: "near the top", anchor: box(400, 10), width: 220, place: { above: false, top: 56, centre: 500 } },
    // The centre is held half the card's width and 8 px inside each edge.
    { name: "left edge", anchor: box(0, 100, 40, 20), width: 240, place: { above: false, top: 128, centre: 128 } },
    { name: "right edge", anchor: box(960, 100, 40, 20), width: 250, place: { above: false, top: 128, centre: 867 } },
    { name: "wider than half the window", anchor: box(0, 400, 40, 20), width: 200, place: { above: true, top: 392, centre: 108 } },
  ])("$name", ({ anchor, width, place }) => {
    expect(hoverCardPosition(anchor, width, vp)).toEqual(place);
  });
});
