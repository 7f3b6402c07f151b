// A hover card that follows the pointer: placed 12 px right of and 8 px
// above it in a layer over the whole document, above every other layer, and
// transparent to the pointer so it never steals the hover from the bar. Its
// place and content live in a slot of their own, so the chart is not drawn
// again as the pointer moves over it.
import { useMemo, type PointerEvent as ReactPointerEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";

import { layer } from "../../../../ui/design/recipes";
import { useTipSlot } from "../../../../ui/layers/tip-slot";

const OFFSET_X = 12;
const OFFSET_Y = 8;

type Shown = { x: number; y: number; content: ReactNode };

export type FloatingTooltip = {
  showTooltip: (e: ReactPointerEvent, content: ReactNode) => void;
  moveTooltip: (e: ReactPointerEvent) => void;
  hideTooltip: () => void;
  tooltip: ReactNode;
};

function place(shown: Shown) {
  return createPortal(
    <div role="tooltip" className="pointer-events-none fixed" style={{ left: shown.x + OFFSET_X, top: shown.y - OFFSET_Y, zIndex: layer.toasts + 1 }} data-gantt-tooltip="">
      {shown.content}
    </div>,
    document.body,
  );
}

export function useFloatingTooltip(): FloatingTooltip {
  const slot = useTipSlot<Shown>();
  return useMemo(
    () => ({
      showTooltip: (e, content) => slot.set({ x: e.clientX, y: e.clientY, content }),
      moveTooltip: (e) => {
        const { clientX: x, clientY: y } = e;
        slot.update((current) => ({ ...current, x, y }));
      },
      hideTooltip: () => slot.set(null),
      tooltip: <slot.Shown>{place}</slot.Shown>,
    }),
    [slot],
  );
}
