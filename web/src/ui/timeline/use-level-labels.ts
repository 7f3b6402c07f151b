// Keeps a timeline's label column level with its chart pane: the pane leads,
// and the names follow its vertical scroll. Keyboard focus moving to a name
// out of view scrolls the pane to that row first, so the chart (and what it
// draws of its rows) moves with the focus instead of the names drifting off
// their bars; the names' own scroll, which the browser does to show a
// focused name, is taken back to the pane's.
import { useRef, type FocusEvent as ReactFocusEvent } from "react";

// The element whose rows a focused control sits in; the control itself
// when it sits in none.
const ROW_SELECTOR = "[data-timeline-row]";

// The pane scroll that shows [top, bottom) within `view` px below the
// header, changing as little as it can.
export function scrollToShow(scrollTop: number, view: number, top: number, bottom: number): number {
  if (top < scrollTop) return top;
  if (bottom > scrollTop + view) return Math.min(top, bottom - view);
  return scrollTop;
}

export function useLevelLabels(pane: HTMLElement | null, headerHeight: number) {
  const labelsRef = useRef<HTMLDivElement | null>(null);
  const follow = () => {
    const labels = labelsRef.current;
    if (labels && pane && labels.scrollTop !== pane.scrollTop) labels.scrollTop = pane.scrollTop;
  };
  const onFocus = (e: ReactFocusEvent<HTMLDivElement>) => {
    const labels = labelsRef.current;
    if (!labels || !pane || !(e.target instanceof Element)) return;
    const row = e.target.closest(ROW_SELECTOR) ?? e.target;
    const box = labels.getBoundingClientRect();
    const at = row.getBoundingClientRect();
    const top = at.top - box.top + labels.scrollTop;
    pane.scrollTop = scrollToShow(pane.scrollTop, pane.clientHeight - headerHeight, top, top + at.height);
    follow();
  };
  return { labelsRef, follow, labelEvents: { onFocus, onScroll: follow } };
}
