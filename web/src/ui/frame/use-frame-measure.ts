// Runs `measure` now and again when any observed element changes size, at
// most once per animation frame.
import { useLayoutEffect, useRef, type RefObject } from "react";

export function useFrameMeasure(
  measure: () => void,
  targets: ReadonlyArray<RefObject<Element | null> | (() => Element | null)>,
  deps: readonly unknown[],
): void {
  const latest = useRef(measure);
  latest.current = measure;
  useLayoutEffect(() => {
    latest.current();
    if (typeof ResizeObserver === "undefined") return;
    let frame = 0;
    const observer = new ResizeObserver(() => {
      if (frame) return;
      frame = requestAnimationFrame(() => {
        frame = 0;
        latest.current();
      });
    });
    for (const target of targets) {
      const el = typeof target === "function" ? target() : target.current;
      if (el) observer.observe(el);
    }
    return () => {
      observer.disconnect();
      if (frame) cancelAnimationFrame(frame);
    };
    // The element list is read at each (re)subscription.
  }, deps);
}
