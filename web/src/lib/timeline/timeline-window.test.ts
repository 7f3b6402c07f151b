import { describe, expect, it } from "vitest";

import { evenOffsets, indicesToDraw, marginItems, nextSpan, spanInView, type Span } from "./timeline-window";

describe("spanInView", () => {
  // 44 px rows, as the charts draw them.
  it.each<[string, number, number, number, number, Span]>([
    ["the top of a long list", 100, 0, 500, 0, { start: 0, end: 12 }],
    ["a margin below only at the top", 100, 0, 500, 10, { start: 0, end: 22 }],
    ["a row cut at the top counts", 100, 50, 100, 0, { start: 1, end: 4 }],
    ["a margin on both sides in the middle, the view's end counted in", 100, 44 * 40 + 10, 430, 5, { start: 35, end: 56 }],
    ["clipped at the end", 100, 44 * 95, 440, 5, { start: 90, end: 100 }],
    ["a scroll left past the end of a shortened list shows its last rows", 20, 44 * 95, 440, 2, { start: 17, end: 20 }],
    ["a negative scroll (overscroll) reads as the top", 100, -30, 80, 0, { start: 0, end: 2 }],
    ["no height still draws the row at the top", 100, 88, 0, 0, { start: 2, end: 3 }],
    ["nothing to draw", 0, 0, 500, 10, { start: 0, end: 0 }],
  ])("%s", (_, count, offset, extent, margin, expected) => {
    expect(spanInView(evenOffsets(count, 44), offset, extent, margin)).toEqual(expected);
  });

  it("day columns at a fractional width", () => {
    // 1,000 px of a pane at 1.6 px a day, from within day 625 on.
    expect(spanInView(evenOffsets(731, 1.6), 1001, 1000, 0)).toEqual({ start: 625, end: 731 });
  });
});

describe("nextSpan", () => {
  const drawn: Span = { start: 30, end: 60 };
  it.each<[string, number, number, Span]>([
    ["a small scroll keeps what is drawn", 100, 44 * 42, drawn],
    ["nearing the drawn bottom draws anew", 100, 44 * 46, { start: 36, end: 68 }],
    ["nearing the drawn top draws anew", 100, 44 * 33, { start: 23, end: 55 }],
    ["a list now shorter than what is drawn draws anew", 50, 44 * 40, { start: 30, end: 50 }],
  ])("%s", (_, count, offset, expected) => {
    expect(nextSpan(drawn, evenOffsets(count, 44), offset + 10, 44 * 12 - 20, 10)).toEqual(expected);
  });
});

describe("indicesToDraw", () => {
  it.each<[string, Span, number, number, number, number[]]>([
    ["the span alone", { start: 2, end: 5 }, 10, -1, 0, [2, 3, 4]],
    ["a kept row above comes first", { start: 5, end: 7 }, 10, 1, 0, [1, 5, 6]],
    ["a kept row below comes last", { start: 5, end: 7 }, 10, 9, 0, [5, 6, 9]],
    ["a kept row inside is not drawn twice", { start: 5, end: 7 }, 10, 6, 0, [5, 6]],
    ["a kept row that no longer exists is left out", { start: 0, end: 2 }, 2, 4, 0, [0, 1]],
    ["a span longer than the list stops at its end", { start: 0, end: 8 }, 3, -1, 0, [0, 1, 2]],
    ["the rows around a kept row at the span's end carry it on", { start: 0, end: 4 }, 20, 3, 2, [0, 1, 2, 3, 4, 5]],
    ["the rows around a kept row far below follow the span", { start: 0, end: 3 }, 20, 10, 1, [0, 1, 2, 9, 10, 11]],
    ["the rows around a kept row above come first", { start: 10, end: 12 }, 20, 2, 2, [0, 1, 2, 3, 4, 10, 11]],
    ["the rows around a kept row touching the span join it", { start: 4, end: 6 }, 20, 2, 2, [0, 1, 2, 3, 4, 5]],
    ["the rows around a kept row stop at the list's ends", { start: 5, end: 7 }, 8, 7, 3, [4, 5, 6, 7]],
    ["no kept row, no rows around it", { start: 2, end: 4 }, 10, -1, 3, [2, 3]],
  ])("%s", (_, span, count, kept, around, expected) => {
    expect(indicesToDraw(span, count, kept, around)).toEqual(expected);
  });
});

describe("marginItems", () => {
  it.each([
    [640, 12, 54],
    [640, 1.6, 400],
    [640, 30, 22],
    [640, 0, 0],
  ])("%s px at %s px an item holds %s", (px, size, items) => {
    expect(marginItems(px, size)).toBe(items);
  });
});
