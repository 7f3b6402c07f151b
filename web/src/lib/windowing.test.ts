import { describe, expect, it } from "vitest";

import { keptHeight, keptRange, rowHeights, rowOffsets, rowsInBand, rowsToDraw, sameKeys, visibleWindow, type IndexRange } from "./windowing";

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

describe("two lists of keys holding the same rows", () => {
  it.each<[string, string[], string[], boolean]>([
    ["the same keys in a new list", ["a", "b", "c"], ["a", "b", "c"], true],
    ["two empty lists", [], [], true],
    ["the same keys in another order", ["a", "b", "c"], ["a", "c", "b"], false],
    ["a row more at the end", ["a", "b"], ["a", "b", "c"], false],
    ["a row less", ["a", "b", "c"], ["a", "b"], false],
    ["one key changed", ["a", "b", "c"], ["a", "x", "c"], false],
  ])("%s", (_case, a, b, expected) => {
    expect(sameKeys(a, b)).toBe(expected);
  });
});

describe("rows to draw, with the focused row kept", () => {
  // Rows of 50, 100, 50, 100 and 50 px: tops at 0, 50, 150, 200, 300; 350 in all.
  const offsets = rowOffsets([50, 100, 50, 100, 50]);
  const drawn = (...rows: [number, number][]) => rows.map(([index, gap]) => ({ index, gap }));

  it.each<[string, { start: number; end: number }, number, ReturnType<typeof rowsToDraw>]>([
    ["nothing kept: the range alone", { start: 1, end: 3 }, -1, { rows: drawn([1, 0], [2, 0]), before: 50, after: 150 }],
    ["the kept row inside the range changes nothing", { start: 1, end: 3 }, 2, { rows: drawn([1, 0], [2, 0]), before: 50, after: 150 }],
    ["a kept row above the range, the rows between it and the range left as space", { start: 3, end: 5 }, 0, { rows: drawn([0, 0], [3, 150], [4, 0]), before: 0, after: 0 }],
    ["a kept row right above the range leaves no space", { start: 2, end: 4 }, 1, { rows: drawn([1, 0], [2, 0], [3, 0]), before: 50, after: 50 }],
    ["a kept row below the range", { start: 0, end: 2 }, 4, { rows: drawn([0, 0], [1, 0], [4, 150]), before: 0, after: 0 }],
    ["a kept row below the range, rows after it left as space", { start: 0, end: 1 }, 2, { rows: drawn([0, 0], [2, 100]), before: 0, after: 150 }],
    ["nothing in range: the kept row alone at its place", { start: 0, end: 0 }, 3, { rows: drawn([3, 0]), before: 200, after: 50 }],
    ["a kept row no longer listed is dropped", { start: 1, end: 2 }, 9, { rows: drawn([1, 0]), before: 50, after: 200 }],
    ["a range past the end is cut to the rows there are", { start: 4, end: 9 }, -1, { rows: drawn([4, 0]), before: 300, after: 0 }],
  ])("%s", (_case, range, kept, expected) => {
    expect(rowsToDraw(offsets, range, kept)).toEqual(expected);
  });

  it("an empty list draws nothing, kept or not", () => {
    expect(rowsToDraw(rowOffsets([]), { start: 0, end: 3 }, 0)).toEqual({ rows: [], before: 0, after: 0 });
  });
});

describe("the drawn range kept while the view stays inside it", () => {
  // 100 rows, 4 drawn beyond those in view, drawn afresh within 1 of an edge.
  const range = (first: number, last: number): IndexRange => ({ first, last });

  it.each<[string, IndexRange | null, IndexRange, number, IndexRange]>([
    ["nothing drawn yet: the view and the overscan", null, range(10, 15), 100, range(6, 19)],
    ["the view moved inside the drawn rows: kept", range(6, 19), range(12, 17), 100, range(6, 19)],
    ["the view within the margin of the bottom edge: drawn afresh", range(6, 19), range(14, 19), 100, range(10, 23)],
    ["the view within the margin of the top edge: drawn afresh", range(6, 19), range(6, 11), 100, range(2, 15)],
    ["the view left the drawn rows: drawn afresh around it", range(6, 19), range(50, 55), 100, range(46, 59)],
    ["at the top of the list no margin is needed above", range(0, 9), range(0, 5), 100, range(0, 9)],
    ["at the bottom of the list no margin is needed below", range(90, 99), range(94, 99), 100, range(90, 99)],
    ["clipped at the list's ends", null, range(1, 97), 100, range(0, 99)],
    ["rows added after the drawn ones: the bottom edge needs its margin again", range(90, 99), range(94, 99), 110, range(90, 103)],
    ["rows gone from under the drawn ones: drawn afresh", range(90, 99), range(80, 85), 86, range(76, 85)],
  ])("%s", (_case, drawn, visible, count, expected) => {
    expect(keptRange(drawn, visible, count, 4, 1)).toEqual(expected);
  });

  it("hands back the very range it kept, so the rows it names need no drawing", () => {
    const drawn = range(6, 19);
    expect(keptRange(drawn, range(9, 14), 100, 4, 1)).toBe(drawn);
  });

  it("an empty list draws nothing", () => {
    expect(keptRange(range(3, 9), range(0, 0), 0, 4, 1)).toEqual({ first: 0, last: -1 });
  });
});

describe("the height a block keeps while the page scrolls through it", () => {
  // A block of four rows guessed at 70 px (280 in all) whose rows come out
  // at 60 px as they are drawn: the block keeps its 280 until its last row
  // is drawn, and grows at once when a row comes out taller than its guess.
  it.each<[string, number | null, number, boolean, number]>([
    ["first drawing: the rows' own height", null, 280, false, 280],
    ["a row drawn shorter than its guess leaves its room at the bottom", 280, 270, false, 280],
    ["rows drawn shorter again: the room stays", 280, 250, false, 280],
    ["a row drawn taller than its guess takes the room it needs", 280, 300, false, 300],
    ["the last row drawn: the block ends where its rows end", 280, 250, true, 250],
    ["the last row drawn and taller: the rows' height again", 280, 320, true, 320],
    ["new rows or a new guess: the rows' own height", null, 140, false, 140],
    ["an empty block", null, 0, false, 0],
  ])("%s", (_case, kept, total, lastDrawn, expected) => {
    expect(keptHeight(kept, total, lastDrawn)).toBe(expected);
  });

  it("held through a scroll, the block's height never drops below what it kept until its end is drawn", () => {
    // Heights read as rows are drawn one by one; the guess is 70.
    const real = [60, 66, 90, 58, 70];
    const measured = new Map<string, number>();
    const keys = real.map((_, i) => `r${i}`);
    let kept: number | null = null;
    const seen: number[] = [];
    real.forEach((height, i) => {
      measured.set(keys[i] as string, height);
      const total = rowOffsets(rowHeights(keys, measured, 70))[keys.length] as number;
      kept = keptHeight(kept, total, i === keys.length - 1);
      seen.push(kept);
    });
    expect(seen).toEqual([340, 340, 356, 356, 344]);
  });
});
