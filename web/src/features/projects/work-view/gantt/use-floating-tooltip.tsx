// A hover card that follows the pointer: placed 12 px right of and 8 px
// above it in a layer over the whole document, above every other layer, and
// transparent to the pointer so it never steals the hover from the bar.
import { useCallback, useState, type PointerEvent as ReactPointerEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";

import { layer } from "../../../../ui/design/recipes";

const OFFSET_X = 12;
const OFFSET_Y = 8;

type Shown = { x: number; y: number; content: ReactNode };

export type FloatingTooltip = {
  showTooltip: (e: ReactPointerEvent, content: ReactNode) => void;
  moveTooltip: (e: ReactPointerEvent) => void;
  hideTooltip: () => void;
  tooltip: ReactNode;
};

export function useFloatingTooltip(): FloatingTooltip {
  const [shown, setShown] = useState<Shown | null>(null);
  const showTooltip = useCallback((e: ReactPointerEvent, content: ReactNode) => setShown({ x: e.clientX, y: e.clientY, content }), []);
  const moveTooltip = useCallback((e: ReactPointerEvent) => {
    const { clientX: x, clientY: y } = e;
    setShown((current) => (current ? { ...current, x, y } : current));
  }, []);
  const hideTooltip = useCallback(() => setShown(null), []);

  const tooltip = shown
    ? createPortal(
        <div
          role="tooltip"
          className="pointer-events-none fixed"
          style={{ left: shown.x + OFFSET_X, top: shown.y - OFFSET_Y, zIndex: layer.toasts + 1 }}
          data-gantt-tooltip=""
        >
          {shown.content}
        </div>,
        document.body,
      )
    : null;
  return { showTooltip, moveTooltip, hideTooltip, tooltip };
}
