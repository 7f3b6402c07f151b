// How many of a row's items fit before the rest fold into a menu. Each item's
// width is remembered from when it was last drawn in the row (the items may
// hold state, so they are not drawn twice to be measured); `fit` gets the
// remembered width of each item (undefined until it was drawn) and the row's
// width. A row not laid out yet (no width) shows every item.
import { useRef, useState, type RefObject } from "react";

import { useFrameMeasure } from "./use-frame-measure";

export type FitRow = (widths: ReadonlyArray<number | undefined>, rowWidth: number) => number;

export function useFoldingRow(
  rowRef: RefObject<HTMLElement | null>,
  keys: readonly string[],
  fit: FitRow,
  deps: readonly unknown[] = [],
) {
  const widths = useRef(new Map<string, number>());
  const itemEls = useRef(new Map<string, HTMLElement>());
  const [shown, setShown] = useState(keys.length);

  useFrameMeasure(
    () => {
      const row = rowRef.current;
      if (!row) return;
      for (const [key, el] of itemEls.current) {
        const w = Math.ceil(el.getBoundingClientRect().width);
        if (w > 0) widths.current.set(key, w);
      }
      if (row.clientWidth <= 0) {
        setShown(keys.length);
        return;
      }
      setShown(fit(keys.map((key) => widths.current.get(key)), row.clientWidth));
    },
    [rowRef],
    [keys.join("|"), ...deps],
  );

  // The ref callback for the item drawn in the row under `key`.
  const itemRef = (key: string) => (el: HTMLElement | null) => {
    if (el) itemEls.current.set(key, el);
    else itemEls.current.delete(key);
  };

  return { shown, itemRef };
}
