// The rail draws only the conversations near its visible part, however many
// the list holds. The row that has the keyboard's focus stays drawn while it
// is scrolled away, so the focus is not lost with it; the browser scrolls a
// row that takes the focus into view, and the rows beyond it are drawn as it
// does, so Tab walks the whole list. Rows come a few at a time as the rail
// scrolls (use-kept-range.ts).
import { useCallback, useRef, type FocusEvent } from "react";

import { useKeptRangeExtractor } from "../../lib/use-kept-range";
import { useSteadyVirtualizer } from "../../lib/use-steady-virtualizer";

export type RailWindowOptions = {
  // The rows' keys, a new list only when the rows change: the virtualizer
  // lays every row out again when its key function changes.
  keys: readonly string[];
  // A first guess at a row's height; with `fixed` it is the height.
  rowPx: number;
  fixed?: boolean;
};

const OVERSCAN = 8;
const REDRAW_MARGIN = 2;

export function useRailWindow<T extends HTMLElement>({ keys, rowPx, fixed = false }: RailWindowOptions) {
  const scroller = useRef<T | null>(null);
  const focused = useRef<string | null>(null);
  const keysRef = useRef(keys);
  keysRef.current = keys;

  // Read at every new range, so the focused row needs no render of its own.
  const focusedIndex = useCallback(() => (focused.current === null ? -1 : keysRef.current.indexOf(focused.current)), []);
  const rangeExtractor = useKeptRangeExtractor({ overscan: OVERSCAN, margin: REDRAW_MARGIN, kept: focusedIndex });
  const getItemKey = useCallback((i: number) => keys[i] ?? String(i), [keys]);
  const estimateSize = useCallback(() => rowPx, [rowPx]);

  const virtualizer = useSteadyVirtualizer<T, Element>({
    count: keys.length,
    getScrollElement: () => scroller.current,
    estimateSize,
    getItemKey,
    rangeExtractor,
    overscan: OVERSCAN,
  });

  const focusHandlers = {
    onFocus: (event: FocusEvent<HTMLElement>) => {
      const row = (event.target as HTMLElement).closest<HTMLElement>("[data-rail-key]");
      focused.current = row?.dataset.railKey ?? null;
    },
    onBlur: (event: FocusEvent<HTMLElement>) => {
      const next = event.relatedTarget as Node | null;
      if (!next || !event.currentTarget.contains(next)) focused.current = null;
    },
  };

  return { scroller, virtualizer, focusHandlers, measure: fixed ? undefined : virtualizer.measureElement };
}
