// A block drawn only once it comes near the visible part of its scrolling
// area, with a placeholder of about its height until then. A long list of
// heavy blocks then costs only the few on screen when it first appears;
// once drawn, a block stays, so its state and the page's height hold.
import { useEffect, useRef, useState, type ReactNode } from "react";

// The nearest ancestor that scrolls vertically; the margin only widens a
// scrolling root, not the areas it clips, so that area is the root. A box
// that only scrolls sideways also computes as "auto" vertically, hence the
// test of its heights.
function scrollingAncestor(el: HTMLElement): HTMLElement | null {
  for (let at = el.parentElement; at; at = at.parentElement) {
    const { overflowY } = getComputedStyle(at);
    if ((overflowY === "auto" || overflowY === "scroll") && at.scrollHeight > at.clientHeight) return at;
  }
  return null;
}

export function MountWhenNear({ height, margin = 800, children }: { height: number; margin?: number; children: ReactNode }) {
  // Without the observer (older engines, test DOMs) everything is drawn.
  const [near, setNear] = useState(() => typeof IntersectionObserver === "undefined");
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const el = ref.current;
    if (near || !el) return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((e) => e.isIntersecting)) {
          observer.disconnect();
          setNear(true);
        }
      },
      { root: scrollingAncestor(el), rootMargin: `${margin}px 0px` },
    );
    observer.observe(el);
    return () => observer.disconnect();
  }, [near, margin]);
  if (near) return <>{children}</>;
  return <div ref={ref} aria-hidden="true" style={{ height }} />;
}
