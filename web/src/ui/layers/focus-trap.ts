// Keeps keyboard focus inside an open dialog and gives it back to where it
// was when the dialog closes.
import { useEffect, useRef, type RefObject } from "react";

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"]), [contenteditable="true"]';

export function focusableIn(root: HTMLElement): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(FOCUSABLE)).filter((el) => !el.closest("[inert]"));
}

// `initial` picks the element to focus on open (else the container itself).
export function useFocusTrap(
  open: boolean,
  container: RefObject<HTMLElement | null>,
  initial?: (root: HTMLElement) => HTMLElement | null,
): void {
  const pickInitial = useRef(initial);
  pickInitial.current = initial;
  useEffect(() => {
    if (!open) return;
    const root = container.current;
    if (!root) return;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const first = root.querySelector<HTMLElement>("[data-autofocus]") ?? pickInitial.current?.(root) ?? root;
    first.focus();
    // A floating panel is laid out hidden until it has been placed, and a
    // hidden element takes no focus: try again once it has been drawn.
    const retry = document.activeElement === first ? 0 : requestAnimationFrame(() => {
      if (first.isConnected && !root.contains(document.activeElement)) first.focus();
    });

    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Tab") return;
      const items = focusableIn(root);
      if (items.length === 0) {
        event.preventDefault();
        root.focus();
        return;
      }
      const head = items[0]!;
      const tail = items[items.length - 1]!;
      const active = document.activeElement;
      const inside = active instanceof Node && root.contains(active);
      if (event.shiftKey && (active === head || active === root || !inside)) {
        event.preventDefault();
        tail.focus();
      } else if (!event.shiftKey && (active === tail || !inside)) {
        event.preventDefault();
        head.focus();
      }
    };
    root.addEventListener("keydown", onKeyDown);
    return () => {
      if (retry) cancelAnimationFrame(retry);
      root.removeEventListener("keydown", onKeyDown);
      if (before && before.isConnected) before.focus();
    };
  }, [open, container]);
}
