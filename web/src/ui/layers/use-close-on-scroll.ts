// The common close-on-scroll rule of floating panels: while open, a scroll
// anywhere in the document (seen in the capture phase) that does not happen
// inside an element marked `data-scroll-ignore`, or a window resize, calls
// the latest close function. Every floating panel marks itself, so scrolling
// its own list does not close it.
//
// With an `anchor`, a scroll closes the panel only when it moved the anchor.
// Scroll events arrive a frame after the scroll: a button scrolled into view
// by its focus (or a row's sideways scroll) and pressed at once would
// otherwise open its menu and lose it to its own scroll a moment later, and
// a list growing above a scrolled page (which the browser offsets to keep
// the view still) would close a menu whose button never moved.
import { useEffect, useRef, type RefObject } from "react";

export function isInsideScrollIgnore(target: EventTarget | null): boolean {
  return target instanceof Element && target.closest("[data-scroll-ignore]") !== null;
}

type Place = { top: number; left: number };

function placeOf(el: HTMLElement | null | undefined): Place | null {
  if (!el) return null;
  const box = el.getBoundingClientRect();
  return { top: box.top, left: box.left };
}

function moved(from: Place | null, to: Place | null): boolean {
  if (!from || !to) return true;
  return Math.abs(from.top - to.top) >= 1 || Math.abs(from.left - to.left) >= 1;
}

export function useCloseOnScroll(open: boolean, close: () => void, anchor?: RefObject<HTMLElement | null>): void {
  const latest = useRef(close);
  latest.current = close;
  useEffect(() => {
    if (!open) return;
    const start = anchor ? placeOf(anchor.current) : null;
    const onScroll = (event: Event) => {
      if (isInsideScrollIgnore(event.target)) return;
      if (anchor && !moved(start, placeOf(anchor.current))) return;
      latest.current();
    };
    const onResize = () => latest.current();
    document.addEventListener("scroll", onScroll, true);
    window.addEventListener("resize", onResize);
    return () => {
      document.removeEventListener("scroll", onScroll, true);
      window.removeEventListener("resize", onResize);
    };
  }, [open, anchor]);
}
