// Dragging the timer window sideways by the bar or the collapsed tab: a press
// outside any button starts it, the window follows the pointer (scaled to
// physical pixels) within its monitor at its fixed height, a move of more
// than 3 px marks a real drag, and releasing after one tells the dashboard by
// `timer-position-changed`. `endedDrag` lets a click that ends a drag be told
// apart. Single event loop; one window move in flight, the latest wins.
import { useCallback, useEffect, useRef, type PointerEvent as ReactPointerEvent } from "react";

import { horizontalBounds, keptOnScreenX, type HorizontalBounds } from "../../windows/timer-geometry";
import { windowCalls } from "../../windows/window-calls";
import { sendWindowEvent } from "../../windows/window-events";

export const DRAG_THRESHOLD_PX = 3;

type Placement = { startWindowX: number; windowY: number; scale: number; physicalWidth: number; bounds: HorizontalBounds };

type DragRecord = {
  startPointerX: number;
  placement: Placement | null;
  dragging: boolean;
  dragged: boolean;
  // The x to move to once the move in flight is done.
  pendingX: number | null;
  moving: boolean;
};

async function readPlacement(): Promise<Placement> {
  const [position, size, monitor] = await Promise.all([
    windowCalls.outerPosition(),
    windowCalls.outerSize(),
    windowCalls.currentMonitor().catch(() => null),
  ]);
  const scale = monitor?.scaleFactor ?? (await windowCalls.scaleFactor().catch(() => 1));
  return { startWindowX: position.x, windowY: position.y, scale, physicalWidth: size.width, bounds: horizontalBounds(monitor, scale) };
}

export function useBarDrag(): { onPointerDown: (e: ReactPointerEvent) => void; endedDrag: () => boolean } {
  const record = useRef<DragRecord | null>(null);
  const detach = useRef<(() => void) | null>(null);

  useEffect(() => () => detach.current?.(), []);

  const moveTo = useCallback((r: DragRecord, x: number) => {
    r.pendingX = x;
    if (r.moving || !r.placement) return;
    const placement = r.placement;
    r.moving = true;
    void (async () => {
      while (r.pendingX !== null) {
        const next = r.pendingX;
        r.pendingX = null;
        await windowCalls.setPosition({ x: next, y: placement.windowY }).catch(() => undefined);
      }
      r.moving = false;
    })();
  }, []);

  const onPointerDown = useCallback(
    (e: ReactPointerEvent) => {
      if (e.button !== 0) return;
      // The collapsed tab is itself a button; any other control keeps its press.
      const control = e.target instanceof Element ? e.target.closest("button, input") : null;
      if (control && control !== e.currentTarget) return;
      detach.current?.();
      try {
        (e.currentTarget as Element).setPointerCapture?.(e.pointerId);
      } catch {
        // Without capture the window still hears the moves while pressed.
      }
      const r: DragRecord = { startPointerX: e.screenX, placement: null, dragging: true, dragged: false, pendingX: null, moving: false };
      record.current = r;
      readPlacement()
        .then((p) => {
          r.placement = p;
        })
        .catch(() => undefined);

      const onMove = (ev: PointerEvent) => {
        if (!r.dragging) return;
        const delta = ev.screenX - r.startPointerX;
        if (Math.abs(delta) > DRAG_THRESHOLD_PX) r.dragged = true;
        const p = r.placement;
        if (!p || !r.dragged) return;
        moveTo(r, Math.round(keptOnScreenX(p.startWindowX + delta * p.scale, p.physicalWidth, p.bounds)));
      };
      const onUp = () => {
        remove();
        r.dragging = false;
        if (r.dragged) sendWindowEvent("timer-position-changed", {});
      };
      const remove = () => {
        window.removeEventListener("pointermove", onMove);
        window.removeEventListener("pointerup", onUp);
        window.removeEventListener("pointercancel", onUp);
        if (detach.current === remove) detach.current = null;
      };
      window.addEventListener("pointermove", onMove);
      window.addEventListener("pointerup", onUp);
      window.addEventListener("pointercancel", onUp);
      detach.current = remove;
    },
    [moveTo],
  );

  const endedDrag = useCallback(() => record.current?.dragged === true, []);
  return { onPointerDown, endedDrag };
}
