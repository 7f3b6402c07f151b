// The common close-on-scroll rule of floating panels: while open, a scroll
// anywhere in the document (seen in the capture phase) that does not happen
// inside an element marked `data-scroll-ignore`, or a window resize, calls
// the latest close function. Every floating panel marks itself, so scrolling
// its own list does not close it.
import { useEffect, useRef } from "react";

export function isInsideScrollIgnore(target: EventTarget | null): boolean {
  return target instanceof Element && target.closest("[data-scroll-ignore]") !== null;
}

export function useCloseOnScroll(open: boolean, close: () => void): void {
  const latest = useRef(close);
  latest.current = close;
  useEffect(() => {
    if (!open) return;
    const onScroll = (event: Event) => {
      if (!isInsideScrollIgnore(event.target)) latest.current();
    };
    const onResize = () => latest.current();
    document.addEventListener("scroll", onScroll, true);
    window.addEventListener("resize", onResize);
    return () => {
      document.removeEventListener("scroll", onScroll, true);
      window.removeEventListener("resize", onResize);
    };
  }, [open]);
}
