import { describe, expect, it } from "vitest";

import {
  actorColor,
  arrowHead,
  currentPage,
  elementBounds,
  elementsBounds,
  geometryPatch,
  handleAt,
  hitTest,
  marqueeHits,
  moveElement,
  normRect,
  resizeBox,
  scaleElement,
  snapAngle,
  topmostHit,
} from "./geometry";
import { element } from "./testing";
import { STANDARD_PAGE, type BoardElement } from "./types";

const rect = (over: Partial<BoardElement> = {}) => element({ type: "rect", x: 0, y: 0, w: 100, h: 50, stroke_width: 2, ...over });

describe("bounds", () => {
  it.each([
    ["negative width and height", normRect(10, 10, -4, -6), { x: 6, y: 4, w: 4, h: 6 }],
    ["points win over the box", elementBounds(element({ type: "freehand", x: 99, y: 99, w: 1, h: 1, points: [5, 7, -3, 20, 8, 1] })), { x: -3, y: 1, w: 11, h: 19 }],
    ["box of a shape drawn up and left", elementBounds(rect({ x: 50, y: 50, w: -20, h: -30 })), { x: 30, y: 20, w: 20, h: 30 }],
    ["union of two", elementsBounds([rect(), rect({ x: 200, y: -10, w: 10, h: 10 })]), { x: 0, y: -10, w: 210, h: 60 }],
  ])("%s", (_name, actual, expected) => {
    expect(actual).toEqual(expected);
  });

  it("has no bounds for an empty list", () => {
    expect(elementsBounds([])).toBeNull();
  });
});

describe("hit test", () => {
  const dot = element({ type: "freehand", points: [10, 10], stroke_width: 4 });
  const stroke = element({ type: "freehand", points: [0, 0, 100, 0, 100, 100], stroke_width: 2 });
  const ellipse = element({ type: "ellipse", x: 0, y: 0, w: 100, h: 50, stroke_width: 2 });
  const cases: [string, BoardElement, number, number, boolean][] = [
    ["a single-point stroke near its point (tolerance + half width)", dot, 17.9, 10, true],
    ["a single-point stroke just beyond reach", dot, 18.1, 10, false],
    ["a stroke near its second segment", stroke, 104, 50, true],
    ["a stroke in the corner it does not pass", stroke, 20, 80, false],
    ["a stroke with no points", element({ type: "line", points: [] }), 0, 0, false],
    ["an unfilled rectangle on its border", rect(), 1, 25, true],
    ["an unfilled rectangle in its empty interior", rect(), 50, 25, false],
    ["a filled rectangle in its interior", rect({ fill: "#C9A765" }), 50, 25, true],
    ["a rectangle just outside the band", rect(), -7.1, 25, false],
    ["an unfilled ellipse on its outline", ellipse, 100, 25, true],
    ["an unfilled ellipse at its centre", ellipse, 50, 25, false],
    ["a filled ellipse at its centre", { ...ellipse, fill: "#000" }, 50, 25, true],
    ["an ellipse of zero width", element({ type: "ellipse", x: 0, y: 0, w: 0, h: 50 }), 0, 25, false],
    ["a text inside its box, stroke width ignored", element({ type: "text", x: 0, y: 0, w: 50, h: 20, stroke_width: 24 }), 55, 10, true],
    ["a text beyond the tolerance", element({ type: "text", x: 0, y: 0, w: 50, h: 20, stroke_width: 24 }), 57, 10, false],
    ["a rotated note hit in its turned frame", element({ type: "note", x: 0, y: 0, w: 100, h: 20, rotation: 90 }), 50, 50, true],
    ["a rotated note missed where it was before turning", element({ type: "note", x: 0, y: 0, w: 100, h: 20, rotation: 90 }), 5, 10, false],
  ];
  it.each(cases)("%s", (_name, el, px, py, hit) => {
    expect(hitTest(el, px, py, 6)).toBe(hit);
  });

  it("finds the topmost element first", () => {
    const below = rect({ element_id: "below", fill: "#111" });
    const above = rect({ element_id: "above", fill: "#222" });
    expect(topmostHit([below, above], 50, 25, 6)?.element_id).toBe("above");
    expect(topmostHit([below, above], 500, 25, 6)).toBeNull();
  });

  it("selects by marquee what the rectangle touches, edges included", () => {
    const a = rect({ element_id: "a" });
    const b = rect({ element_id: "b", x: 200 });
    expect(marqueeHits([a, b], { x: 100, y: 50, w: 50, h: 50 })).toEqual(["a"]);
    expect(marqueeHits([a, b], { x: 300, y: 60, w: -200, h: -70 })).toEqual(["a", "b"]);
  });
});

describe("handles and transforms", () => {
  const box = { x: 100, y: 100, w: 200, h: 100 };
  it.each([
    [100, 100, "nw"],
    [309, 191, "se"],
    [200, 100, "n"],
    [310, 150, null],
    [91, 150, "w"],
  ] as const)("pointer at %d,%d is on handle %s", (x, y, handle) => {
    expect(handleAt(box, x, y)).toBe(handle);
  });

  it.each([
    ["west moves the left edge", "w", 20, 0, { x: 120, y: 100, w: 180, h: 100 }],
    ["south-east grows", "se", 10, 20, { x: 100, y: 100, w: 210, h: 120 }],
    ["north moves the top", "n", 0, -30, { x: 100, y: 70, w: 200, h: 130 }],
    ["west past the right edge flips", "w", 250, 0, { x: 300, y: 100, w: 50, h: 100 }],
    ["west exactly onto the right edge stays 1 wide", "w", 200, 0, { x: 300, y: 100, w: 1, h: 100 }],
  ] as const)("%s", (_name, handle, dx, dy, expected) => {
    expect(resizeBox(box, handle, dx, dy)).toEqual(expected);
  });

  it.each([
    ["half the height halves the font", 40, 20],
    ["never below 10", 15, 10],
    ["doubling 60 stops at 96", 60, 96],
  ] as const)("a text resized: %s", (_name, fontSize, expected) => {
    const text = element({ type: "text", x: 0, y: 0, w: 100, h: 100, font_size: fontSize });
    const to = fontSize === 60 ? { x: 0, y: 0, w: 200, h: 200 } : { x: 0, y: 0, w: 100, h: fontSize === 40 ? 50 : 25 };
    expect(scaleElement(text, { x: 0, y: 0, w: 100, h: 100 }, to).font_size).toBe(expected);
  });

  it("maps points into the new box and recomputes the bounds", () => {
    const line = element({ type: "line", points: [0, 0, 10, 20] });
    const scaled = scaleElement(line, { x: 0, y: 0, w: 10, h: 20 }, { x: 5, y: 5, w: 20, h: 10 });
    expect(scaled.points).toEqual([5, 5, 25, 15]);
    expect([scaled.x, scaled.y, scaled.w, scaled.h]).toEqual([5, 5, 20, 10]);
  });

  it("moves the box and every point, and sends rounded geometry", () => {
    const moved = moveElement(element({ type: "freehand", element_id: "s", x: 0, y: 0, w: 10, h: 10, points: [0, 0, 10, 10] }), 1.234, -2.26);
    expect(geometryPatch(moved)).toEqual({ element_id: "s", x: 1.2, y: -2.3, w: 10, h: 10, points: [1.2, -2.3, 11.2, 7.7] });
    expect(geometryPatch(element({ type: "text", element_id: "t", font_size: 24 }))).toHaveProperty("font_size", 24);
  });
});

describe("arrow head, snapping, colours, pages", () => {
  it("has no head on a line shorter than half a unit", () => {
    expect(arrowHead(0, 0, 0.3, 0.3, 2)).toBeNull();
  });

  it("caps the head at a third of a short line plus twice the stroke", () => {
    const head = arrowHead(0, 0, 12, 0, 2)!;
    const length = Math.hypot(head[1]![0] - 12, head[1]![1]);
    expect(length).toBeCloseTo(12 / 3 + 4);
  });

  it.each([
    [10, 1, 10, 0],
    [10, 9, 9.55, 9.55],
    [-1, 10, 0, 10.05],
  ])("snaps %d,%d to 45 degrees", (x, y, ex, ey) => {
    const [sx, sy] = snapAngle(0, 0, x, y);
    expect(sx).toBeCloseTo(ex, 1);
    expect(sy).toBeCloseTo(ey, 1);
  });

  it("gives a person the same colour every time, in the fixed saturation and lightness", () => {
    expect(actorColor("user-1")).toBe(actorColor("user-1"));
    expect(actorColor("user-1")).toMatch(/^hsl\(\d+, 62%, 58%\)$/);
    expect(actorColor("")).toBe(`hsl(${Math.abs(5381 * 137) % 360}, 62%, 58%)`);
  });

  it.each([
    ["no pages", null, { x: 0, y: 0, scale: 1 }, 0],
    ["the end of page 1 and most of page 2", 3, { x: 0, y: -(1123 - 200), scale: 1 }, 1],
    ["scrolled past the last page", 3, { x: 0, y: -100000, scale: 1 }, 2],
    ["zoomed out over all three, the first wins a tie of full overlaps", 3, { x: 0, y: 0, scale: 0.2 }, 0],
  ] as const)("current page with %s", (_name, count, viewport, page) => {
    const pages = count === null ? null : { ...STANDARD_PAGE, count };
    expect(currentPage(pages, viewport, 1000)).toBe(page);
  });
});
