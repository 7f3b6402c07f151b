import { describe, expect, it } from "vitest";

import { rowHeights, rowOffsets, rowsInBand, visibleWindow } from "./windowing";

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

describe("rows in a band of the page", () => {
  // Rows of 50, 100, 50 and 100 px: tops at 0, 50, 150, 200; 300 in all.
  const offsets = rowOffsets([50, 100, 50, 100]);

  it.each<[string, number, number, { start: number; end: number }]>([
    ["the band over the whole block", -500, 900, { start: 0, end: 4 }],
    ["the band inside the first row", 10, 20, { start: 0, end: 1 }],
    ["a band ending where a row starts leaves that row out", 0, 50, { start: 0, end: 1 }],
    ["a band starting where a row ends leaves that row out", 150, 160, { start: 2, end: 3 }],
    ["the band across the middle rows", 60, 180, { start: 1, end: 3 }],
    ["the band over the last row only", 250, 2000, { start: 3, end: 4 }],
    ["the block wholly below the band", -900, -100, { start: 0, end: 0 }],
    ["the block wholly above the band", 300, 900, { start: 0, end: 0 }],
    ["a band of no height", 100, 100, { start: 0, end: 0 }],
  ])("%s", (_case, top, bottom, expected) => {
    expect(rowsInBand(offsets, top, bottom)).toEqual(expected);
  });

  it("an empty block has no rows in any band", () => {
    expect(rowsInBand(rowOffsets([]), 0, 500)).toEqual({ start: 0, end: 0 });
  });
});

describe("row heights, measured or guessed", () => {
  it.each<[string, string[], [string, number][], number[]]>([
    ["nothing measured yet: every row the guess", ["a", "b", "c"], [], [64, 64, 64]],
    ["measured rows keep their heights, the others the guess", ["a", "b", "c"], [["b", 120]], [64, 120, 64]],
    // A group collapsed to its header row: its tasks left the keys, the
    // heights measured for them stay aside for when it opens again.
    ["a collapsed group counts only the rows still listed", ["header"], [["header", 44], ["a", 80], ["b", 90]], [44]],
    ["the group opened again finds its rows' heights", ["header", "a", "b"], [["header", 44], ["a", 80], ["b", 90]], [44, 80, 90]],
  ])("%s", (_case, keys, measured, expected) => {
    expect(rowHeights(keys, new Map(measured), 64)).toEqual(expected);
  });
});
