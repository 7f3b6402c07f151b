// Calls back on a press that lands outside every given element while open.
// With `sparePanels`, presses inside any floating panel (marked
// `data-scroll-ignore`) count as inside too, for menus that hold other
// floating controls.
import { useEffect, useRef, type RefObject } from "react";

import { isInsideScrollIgnore } from "./use-close-on-scroll";

export function useOutsidePress(
  open: boolean,
  inside: ReadonlyArray<RefObject<HTMLElement | null>>,
  onOutside: () => void,
  options: { sparePanels?: boolean } = {},
): void {
  const latest = useRef({ inside, onOutside, sparePanels: options.sparePanels ?? false });
  latest.current = { inside, onOutside, sparePanels: options.sparePanels ?? false };
  useEffect(() => {
    if (!open) return;
    const onPointerDown = (event: PointerEvent) => {
      const { inside: refs, onOutside: call, sparePanels } = latest.current;
      const target = event.target;
      if (!(target instanceof Node)) return;
      if (refs.some((ref) => ref.current?.contains(target))) return;
      if (sparePanels && isInsideScrollIgnore(target)) return;
      call();
    };
    document.addEventListener("pointerdown", onPointerDown, true);
    return () => document.removeEventListener("pointerdown", onPointerDown, true);
  }, [open]);
}
