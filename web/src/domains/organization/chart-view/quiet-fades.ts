// The chart's cards and arrows fade by CSS transitions, and the browser
// hands the page four events for every fade (run, start, end, cancel)
// because the program's root listens for them on every element. Nothing in
// the chart reads them, yet each one walks the program's whole tree of
// components: dimming the cards of a chart seen whole starts hundreds of
// fades at once, and their events took more of that frame than the
// dimming itself. They are stopped before the root sees them, for the
// chart's own elements alone.
import { useEffect, type RefObject } from "react";

export const FADE_EVENTS = ["transitionrun", "transitionstart", "transitionend", "transitioncancel"] as const;

export function quietFadesWithin(root: HTMLElement, target: EventTarget = window): () => void {
  const stop = (event: Event) => {
    if (event.target instanceof Node && root.contains(event.target)) event.stopImmediatePropagation();
  };
  for (const type of FADE_EVENTS) target.addEventListener(type, stop, true);
  return () => {
    for (const type of FADE_EVENTS) target.removeEventListener(type, stop, true);
  };
}

export function useQuietFades(container: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    const root = container.current;
    return root ? quietFadesWithin(root) : undefined;
  }, [container]);
}
