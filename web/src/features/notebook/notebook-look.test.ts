import { describe, expect, it } from "vitest";

import { pdfPlacement, rasterPlan } from "./rasterize";
import { element } from "../../domains/whiteboard/engine/testing";
import { clampPages, notebookFileName, tintColor } from "./notebook-look";

describe("export file names", () => {
  it.each([
    ["Plan: Q3/Q4?", "Plan- Q3-Q4-"],
    ['a\\b*c"d<e>f|g', "a-b-c-d-e-f-g"],
    ["  lots   of\tspace \n here ", "lots of space here"],
    ["", "notebook"],
    ["   ", "notebook"],
    ["x".repeat(100), "x".repeat(80)],
  ])("%j is saved as %j", (title, name) => {
    expect(notebookFileName(title)).toBe(name);
  });
});

describe("covers and pages", () => {
  it.each([
    ["clay", "var(--color-terracotta)"],
    ["ocean", "var(--color-dusty)"],
    ["purple", "var(--color-slate)"],
    [undefined, "var(--color-slate)"],
  ])("cover %s is %s", (tint, color) => {
    expect(tintColor(tint)).toBe(color);
  });

  it.each([
    [51, 50],
    [-1, 0],
    [3, 3],
  ])("%d pages clamp to %d", (n, clamped) => {
    expect(clampPages(n)).toBe(clamped);
  });
});

describe("rasterising for export", () => {
  const box = (w: number, h: number) => [element({ type: "rect", x: 10, y: 20, w, h })];
  it.each([
    ["a small board at the requested scale", box(100, 50), 2, { width: 196, height: 146, scale: 2 }],
    ["never below 1", box(100, 50), 0.5, { width: 196, height: 146, scale: 1 }],
    ["a large board keeps its sides within 8000 px", box(9904, 100), 2, { width: 10000, height: 196, scale: 0.8 }],
  ])("%s", (_name, elements, scale, expected) => {
    expect(rasterPlan(elements, scale)).toMatchObject(expected);
  });

  it("has nothing to paint without elements or with a flat box", () => {
    expect(rasterPlan([])).toBeNull();
    expect(rasterPlan(box(100, 0))).toBeNull();
  });

  it.each([
    ["a wide picture lies on a landscape page", 2000, 1000, { orientation: "landscape", x: 10, w: 277, h: 138.5 }],
    ["a tall picture on a portrait page", 1000, 2000, { orientation: "portrait", y: 10, h: 277, w: 138.5 }],
    ["a square one is landscape", 500, 500, { orientation: "landscape", w: 190, h: 190, x: 53.5, y: 10 }],
  ])("%s", (_name, w, h, expected) => {
    expect(pdfPlacement(w, h)).toMatchObject(expected);
  });
});
