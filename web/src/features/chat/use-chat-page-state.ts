// The chat page's own state: the rail's collapsed flag kept on the device,
// the search text debounced by 300 ms, and whether the page is wide.
import { useLayoutEffect, useRef, useState } from "react";

import { RAIL_COLLAPSED_KEY } from "../../domains/chat/chat-rules";

const readCollapsed = () => {
  try {
    return window.localStorage.getItem(RAIL_COLLAPSED_KEY) === "1";
  } catch {
    return false;
  }
};

export function useRailCollapsed() {
  const [collapsed, setCollapsed] = useState(readCollapsed);
  const toggle = () =>
    setCollapsed((was) => {
      try {
        window.localStorage.setItem(RAIL_COLLAPSED_KEY, was ? "0" : "1");
      } catch {
        // A device that refuses to store still toggles for this visit.
      }
      return !was;
    });
  return { collapsed, toggle };
}

export const WIDE_PX = 900;

export function useIsWide<T extends HTMLElement>() {
  const ref = useRef<T | null>(null);
  const [wide, setWide] = useState(true);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return undefined;
    const measure = () => setWide(el.getBoundingClientRect().width >= WIDE_PX);
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, []);
  return { ref, wide };
}
