// The range extractor of a windowed list whose drawn rows change only a few at
// a time (keptRange), with one row kept drawn wherever it lies (the one being
// edited, or the one holding the focus). While the drawn rows stay the same it
// hands the virtualizer the same list of indexes, so the virtualizer's items
// stay the same list too and a memoised body of rows is not drawn again.
import type { Range } from "@tanstack/react-virtual";
import { useCallback, useRef } from "react";

import { keptRange, type IndexRange } from "./windowing";

export type KeptRangeOptions = {
  overscan: number;
  margin: number;
  // The row to keep drawn, -1 for none: a number makes a new extractor when
  // it changes; a function is read whenever the rows in view change.
  kept?: number | (() => number);
};

type Drawn = { range: IndexRange; kept: number; indexes: number[] };

export function useKeptRangeExtractor({ overscan, margin, kept = -1 }: KeptRangeOptions): (range: Range) => number[] {
  const drawn = useRef<Drawn | null>(null);
  const keptNow = useRef(kept);
  keptNow.current = kept;
  // A number in the extractor's own making, so a new one asks the virtualizer
  // to extract again.
  const keptValue = typeof kept === "number" ? kept : null;
  return useCallback(
    (range: Range) => {
      const last = drawn.current;
      const next = keptRange(last?.range ?? null, { first: range.startIndex, last: range.endIndex }, range.count, overscan, margin);
      const read = keptNow.current;
      const wanted = keptValue ?? (typeof read === "function" ? read() : read);
      const keep = wanted >= 0 && wanted < range.count && (wanted < next.first || wanted > next.last) ? wanted : -1;
      if (last && last.range === next && last.kept === keep) return last.indexes;
      const indexes: number[] = [];
      if (keep >= 0 && keep < next.first) indexes.push(keep);
      for (let i = next.first; i <= next.last; i += 1) indexes.push(i);
      if (keep > next.last) indexes.push(keep);
      drawn.current = { range: next, kept: keep, indexes };
      return indexes;
    },
    [overscan, margin, keptValue],
  );
}
