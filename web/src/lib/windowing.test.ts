import { describe, expect, it } from "vitest";

import { rowOffsets, visibleWindow } from "./windowing";

describe("windowing", () => {
  const offsets = rowOffsets([40, 56, 56, 32, 56, 56, 56, 56, 56, 56]);

  it.each<[string, number, number, number, { start: number; end: number; before: number; after: number }]>([
    ["the top of the list", 0, 100, 0, { start: 0, end: 3, before: 0, after: 368 }],
    ["a window in the middle", 200, 60, 0, { start: 4, end: 6, before: 184, after: 224 }],
    ["overscan on both sides, clipped at the ends", 200, 60, 2, { start: 2, end: 8, before: 96, after: 112 }],
    ["scrolled past the end", 5000, 100, 1, { start: 8, end: 10, before: 408, after: 0 }],
  ])("%s", (_case, scrollTop, viewport, overscan, expected) => {
    expect(visibleWindow(offsets, scrollTop, viewport, overscan)).toEqual({ ...expected, total: 520 });
  });

  it("an empty list draws nothing", () => {
    expect(visibleWindow(rowOffsets([]), 0, 500)).toEqual({ start: 0, end: 0, before: 0, after: 0, total: 0 });
  });
});
