import type { Range } from "@tanstack/react-virtual";
import { renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { useKeptRangeExtractor, type KeptRangeOptions } from "./use-kept-range";

// The rows in view, as the virtualizer hands them, in a list of 100.
const view = (startIndex: number, endIndex: number): Range => ({ startIndex, endIndex, overscan: 2, count: 100 });
const span = (first: number, last: number) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

function extractor(options: KeptRangeOptions) {
  return renderHook((o: KeptRangeOptions) => useKeptRangeExtractor(o), { initialProps: options });
}

describe("the kept range extractor", () => {
  it("hands back the same list while the view moves inside the drawn rows, a new one past them", () => {
    const { result } = extractor({ overscan: 2, margin: 1 });
    const first = result.current(view(10, 14));
    expect(first).toEqual(span(8, 16));
    expect(result.current(view(11, 15))).toBe(first);
    expect(result.current(view(13, 17))).toEqual(span(11, 19));
  });

  it.each<[string, number, number[]]>([
    ["a kept row above the drawn ones comes first", 3, [3, ...span(8, 16)]],
    ["a kept row below them comes last", 40, [...span(8, 16), 40]],
    ["a kept row among them is not repeated", 12, span(8, 16)],
    ["a row no longer listed is left out", 250, span(8, 16)],
  ])("%s", (_case, kept, expected) => {
    const { result } = extractor({ overscan: 2, margin: 1, kept });
    expect(result.current(view(10, 14))).toEqual(expected);
  });

  it("is made afresh when the kept row changes, and then keeps it", () => {
    const { result, rerender } = extractor({ overscan: 2, margin: 1, kept: -1 });
    const before = result.current;
    expect(before(view(10, 14))).toEqual(span(8, 16));
    rerender({ overscan: 2, margin: 1, kept: 30 });
    expect(result.current).not.toBe(before);
    expect(result.current(view(10, 14))).toEqual([...span(8, 16), 30]);
  });

  it("reads a kept row given as a function each time the view changes", () => {
    let focused = -1;
    const { result } = extractor({ overscan: 2, margin: 1, kept: () => focused });
    const extract = result.current;
    expect(extract(view(10, 14))).toEqual(span(8, 16));
    focused = 2;
    expect(extract(view(11, 15))).toEqual([2, ...span(8, 16)]);
    expect(result.current).toBe(extract);
  });
});
