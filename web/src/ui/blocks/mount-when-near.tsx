// A block drawn only once it comes near the visible part of its scrolling
// area, with a placeholder of about its height until then. A long list of
// heavy blocks then costs only the few on screen when it first appears;
// once drawn, a block stays, so its state and the page's height hold.
//
// A block already in view when it appears is drawn before that frame is
// painted (one measurement of the placeholders, shared by every block of the
// same commit), not a frame later when the observer first reports; the
// observer then brings in the rest as they come within `margin`.
import { useLayoutEffect, useRef, useState, type ReactNode } from "react";

// A box that only scrolls sideways also computes as "auto" vertically, hence
// the test of its heights. The blocks of one drawing all ask about the same
// ancestors, so each answer is kept until that drawing's task is over (the
// page may change after it).
let scrollers: Map<Element, boolean> | null = null;

function scrollsVertically(el: HTMLElement): boolean {
  if (!scrollers) {
    scrollers = new Map();
    queueMicrotask(() => {
      scrollers = null;
    });
  }
  let known = scrollers.get(el);
  if (known === undefined) {
    const { overflowY } = getComputedStyle(el);
    known = (overflowY === "auto" || overflowY === "scroll") && el.scrollHeight > el.clientHeight;
    scrollers.set(el, known);
  }
  return known;
}

// The nearest ancestor that scrolls vertically; the margin only widens a
// scrolling root, not the areas it clips, so that area is the root.
function scrollingAncestor(el: HTMLElement): HTMLElement | null {
  for (let at = el.parentElement; at; at = at.parentElement) {
    if (scrollsVertically(at)) return at;
  }
  return null;
}

function inView(el: HTMLElement, root: HTMLElement | null): boolean {
  const box = el.getBoundingClientRect();
  const area = root ? root.getBoundingClientRect() : { top: 0, bottom: window.innerHeight };
  return box.bottom > area.top && box.top < area.bottom;
}

export function MountWhenNear({ height, margin = 800, children }: { height: number; margin?: number; children: ReactNode }) {
  // Without the observer (older engines, test DOMs) everything is drawn.
  const [near, setNear] = useState(() => typeof IntersectionObserver === "undefined");
  const ref = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const el = ref.current;
    if (near || !el) return;
    const root = scrollingAncestor(el);
    if (inView(el, root)) {
      setNear(true);
      return;
    }
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((e) => e.isIntersecting)) {
          observer.disconnect();
          setNear(true);
        }
      },
      { root, rootMargin: `${margin}px 0px` },
    );
    observer.observe(el);
    return () => observer.disconnect();
  }, [near, margin]);
  if (near) return <>{children}</>;
  return <div ref={ref} aria-hidden="true" style={{ height }} />;
}
