import { describe, expect, it } from "vitest";

import { bringToFront, duplicateElements, fitViewport, imageElement, pageViewport, resetViewport, sendToBack, stylePatch, wheelViewport, zoomAt } from "./actions";
import { element } from "./testing";
import { STANDARD_PAGE } from "./types";

const a = element({ type: "rect", element_id: "A", z: 3, x: 0, y: 0, w: 10, h: 10 });
const b = element({ type: "rect", element_id: "B", z: 7, x: 20, y: 0, w: 10, h: 10 });

describe("reordering and duplicating", () => {
  it.each([
    ["send to back keeps A below B under the lowest z", sendToBack([b, a], 1), [{ element_id: "B", z: 0 }, { element_id: "A", z: -1 }]],
    ["bring to front keeps A below B above the highest z", bringToFront([b, a], 9), [{ element_id: "A", z: 10 }, { element_id: "B", z: 11 }]],
  ])("%s", (_name, reorder, after) => {
    expect(reorder.after).toEqual(after);
    expect(reorder.before.map((p) => p.z).sort()).toEqual([3, 7]);
  });

  it("duplicates 16 units away under new ids above everything, without service times", () => {
    const copies = duplicateElements([{ ...a, created_at: "t", points: [0, 0, 10, 10] }], 9);
    expect(copies[0]).toMatchObject({ x: 16, y: 16, z: 10, points: [16, 16, 26, 26] });
    expect(copies[0]!.element_id).not.toBe("A");
    expect(copies[0]).not.toHaveProperty("created_at");
  });

  it.each([
    ["stroke is not for notes", element({ type: "note", element_id: "n" }), { stroke: "#fff" }, null],
    ["text size only for texts and notes", element({ type: "rect", element_id: "r", font_size: 18 }), { font_size: 30, opacity: 0.5 }, { element_id: "r", opacity: 0.5 }],
    ["a text takes the text size", element({ type: "text", element_id: "t" }), { font_size: 30 }, { element_id: "t", font_size: 30 }],
  ])("style: %s", (_name, el, change, after) => {
    expect(stylePatch(el, change)?.after ?? null).toEqual(after);
  });
});

describe("view", () => {
  it.each([
    ["zooming in keeps the point under the pointer", zoomAt({ x: 0, y: 0, scale: 1 }, 2, 100, 50), { x: -100, y: -50, scale: 2 }],
    ["never below 10 %", zoomAt({ x: 0, y: 0, scale: 0.12 }, 0.5, 0, 0).scale, 0.1],
    ["never above 500 %", zoomAt({ x: 0, y: 0, scale: 4 }, 2, 0, 0).scale, 5],
    ["a line wheel pans by 16 px a line", wheelViewport({ x: 0, y: 0, scale: 1 }, { deltaX: 1, deltaY: 2, deltaMode: 1, zoom: false, x: 0, y: 0 }, 500), { x: -16, y: -32, scale: 1 }],
    ["a page wheel pans by the canvas height", wheelViewport({ x: 0, y: 0, scale: 1 }, { deltaX: 0, deltaY: 1, deltaMode: 2, zoom: false, x: 0, y: 0 }, 500), { x: 0, y: -500, scale: 1 }],
    ["a zoom wheel of −400 px multiplies by e", wheelViewport({ x: 0, y: 0, scale: 1 }, { deltaX: 0, deltaY: -400, deltaMode: 0, zoom: true, x: 0, y: 0 }, 500).scale, Math.E],
    ["fit without bounds resets", fitViewport(null, 800, 600), { x: 0, y: 0, scale: 1 }],
    ["fit centres with a 96 px margin", fitViewport({ x: 0, y: 0, w: 704, h: 100 }, 800, 600), { scale: 1, x: 48, y: 250 }],
    ["page 2 sits 24 px from the corner", pageViewport({ ...STANDARD_PAGE, count: 3 }, 1, 0.5), { scale: 0.5, x: 24, y: 24 - (1123 + 48) * 0.5 }],
    ["a page past the last is the last", pageViewport({ ...STANDARD_PAGE, count: 3 }, 7, 1).y, 24 - 2 * (1123 + 48)],
    ["under a 50 px tool bar the reset view starts below it", resetViewport(50), { x: 0, y: 50, scale: 1 }],
    ["under a tool bar fit without bounds resets below it", fitViewport(null, 800, 600, 50), { x: 0, y: 50, scale: 1 }],
    ["under a tool bar fit centres in the part below it", fitViewport({ x: 0, y: 0, w: 704, h: 100 }, 800, 600, 50), { scale: 1, x: 48, y: 50 + 275 - 50 }],
    ["under a tool bar fit shrinks to the room below it", fitViewport({ x: 0, y: 0, w: 100, h: 454 }, 800, 600, 50).scale, 1],
    ["under a tool bar a page sits 24 px below it", pageViewport({ ...STANDARD_PAGE, count: 3 }, 0, 1, 50), { scale: 1, x: 24, y: 74 }],
  ])("%s", (_name, actual, expected) => {
    if (typeof expected === "number") expect(actual as number).toBeCloseTo(expected);
    else expect(actual).toEqual(expected);
  });

  it("shrinks a large picture to 60 % of the view, centred", () => {
    const el = imageElement({ imageKey: "k", width: 2000, height: 1000 }, { x: 0, y: 0, scale: 1 }, { width: 1000, height: 800 }, 4);
    expect(el).toMatchObject({ type: "image", w: 600, h: 300, x: 200, y: 250, z: 4, image_key: "k", stroke: null, fill: null });
  });
});
