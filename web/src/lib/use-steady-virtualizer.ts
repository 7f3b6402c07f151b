// The virtualizer of a windowed list that keeps its drawn rows while it
// scrolls (use-kept-range.ts). The package's own hook draws its host again
// whenever the rows in view change, which with a kept range is nearly every
// scroll frame and draws nothing new; this one draws it again only when what
// it draws changes: the drawn items (with their places), the total size, or
// whether the list is scrolling. Otherwise it is the package's hook: the
// same options, a scroll-driven change drawn at once, none forced from inside
// a row's measurement.
import { elementScroll, observeElementOffset, observeElementRect, Virtualizer, type PartialKeys, type VirtualizerOptions } from "@tanstack/react-virtual";
import { useLayoutEffect, useReducer, useRef, useState } from "react";
import { flushSync } from "react-dom";

export type SteadyVirtualizerOptions<S extends Element, I extends Element> = PartialKeys<VirtualizerOptions<S, I>, "observeElementRect" | "observeElementOffset" | "scrollToFn">;

type Drawn = { items: unknown; total: number; scrolling: boolean };

export function useSteadyVirtualizer<S extends Element, I extends Element>(options: SteadyVirtualizerOptions<S, I>): Virtualizer<S, I> {
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const drawn = useRef<Drawn | null>(null);
  const measuring = useRef(false);
  const resolved: VirtualizerOptions<S, I> = {
    observeElementRect,
    observeElementOffset,
    scrollToFn: elementScroll,
    ...options,
    onChange: (instance, sync) => {
      const last = drawn.current;
      const same = last !== null && last.items === instance.getVirtualItems() && last.total === instance.getTotalSize() && last.scrolling === instance.isScrolling;
      if (!same) {
        if (sync && !measuring.current) flushSync(redraw);
        else redraw();
      }
      options.onChange?.(instance, sync);
    },
  };
  const [instance] = useState(() => {
    const virtualizer = new Virtualizer<S, I>(resolved);
    const measure = virtualizer.measureElement;
    virtualizer.measureElement = (node) => {
      measuring.current = true;
      try {
        measure(node);
      } finally {
        measuring.current = false;
      }
    };
    return virtualizer;
  });
  instance.setOptions(resolved);
  // What this render draws, taken as drawn once it is in the page: a render
  // that never lands must not stop the next change from being drawn.
  const items = instance.getVirtualItems();
  const total = instance.getTotalSize();
  const scrolling = instance.isScrolling;
  useLayoutEffect(() => instance._didMount(), [instance]);
  useLayoutEffect(() => {
    drawn.current = { items, total, scrolling };
    return instance._willUpdate();
  });
  return instance;
}
