// Hover hints wait for the wheel to rest. While the wheel turns, the page
// moves under a pointer held still, and the browser tells each element that
// passes under it that the pointer entered: every hint and card on the way
// would open, measure itself and close again at the next step, a frame's
// work each time for nothing anyone could read. So a hint asked to open
// while the wheel is turning opens once the wheel has rested a moment, and
// only if the pointer is still over it by then (its leave cancels it); one
// asked with the wheel at rest opens at once, as before.
import { useRef } from "react";

// How long the wheel must rest before a hint opens: longer than the pause
// between two notches of a wheel turned on.
export const WHEEL_REST_MS = 150;

let lastWheel = Number.NEGATIVE_INFINITY;
let heard = false;

function hearWheel(): void {
  if (heard || typeof window === "undefined") return;
  heard = true;
  window.addEventListener(
    "wheel",
    () => {
      lastWheel = performance.now();
    },
    { capture: true, passive: true },
  );
}

// Heard from the start, so the first turn of the wheel already counts.
hearWheel();

// How long, in ms, until the wheel has rested long enough; 0 when it has.
export function untilWheelRests(now = performance.now()): number {
  hearWheel();
  const since = now - lastWheel;
  // A clock that went back (a test's) finds the wheel at rest.
  return since < 0 ? 0 : Math.max(0, WHEEL_REST_MS - since);
}

// Runs `open` after `delay` ms (at once, in the caller's event, for none),
// and not before the wheel rests. Returns what cancels it.
export function openWhenWheelRests(open: () => void, delay = 0): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  let cancelled = false;
  const attempt = () => {
    timer = undefined;
    if (cancelled) return;
    const wait = untilWheelRests();
    if (wait > 0) timer = setTimeout(attempt, wait);
    else open();
  };
  if (delay > 0) timer = setTimeout(attempt, delay);
  else attempt();
  return () => {
    cancelled = true;
    if (timer !== undefined) clearTimeout(timer);
    timer = undefined;
  };
}

// The opening of one hint: `later` opens it as above, replacing an opening
// still waiting; `cancel` drops the one waiting, as the pointer leaves. No
// effect of its own, as a list draws hundreds of hints: an opening still
// waiting when its hint is gone finds nothing to open.
export function useWheelRestOpening(): { later: (open: () => void, delay?: number) => void; cancel: () => void } {
  const handle = useRef<{ later: (open: () => void, delay?: number) => void; cancel: () => void } | null>(null);
  if (handle.current === null) {
    let waiting: (() => void) | null = null;
    const cancel = () => {
      waiting?.();
      waiting = null;
    };
    handle.current = {
      later: (open, delay = 0) => {
        cancel();
        waiting = openWhenWheelRests(() => {
          waiting = null;
          open();
        }, delay);
      },
      cancel,
    };
  }
  return handle.current;
}
