// Pointer, wheel and keyboard input of a board, handed to its controller.
// Keys count only while the board holds the focus or the pointer is over it,
// and never while the user types in a field.
import { useEffect, useRef, type MouseEvent as ReactMouseEvent, type PointerEvent as ReactPointerEvent, type RefObject } from "react";

import type { BoardController, PointerInput } from "./engine/controller";

function isTyping(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  const tag = target.tagName;
  return tag === "INPUT" || tag === "TEXTAREA" || tag === "SELECT" || target.isContentEditable;
}

export function useBoardInput(rootRef: RefObject<HTMLDivElement | null>, controller: BoardController | null) {
  const hovered = useRef(false);

  const local = (e: { clientX: number; clientY: number }): [number, number] => {
    const box = rootRef.current?.getBoundingClientRect();
    return box ? [e.clientX - box.left, e.clientY - box.top] : [e.clientX, e.clientY];
  };
  const pointer = (e: ReactPointerEvent): PointerInput => {
    const [x, y] = local(e);
    return { pointerId: e.pointerId, x, y, button: e.button, shiftKey: e.shiftKey };
  };

  useEffect(() => {
    const root = rootRef.current;
    if (!root || !controller) return;
    const onWheel = (e: WheelEvent) => {
      e.preventDefault();
      const [x, y] = local(e);
      controller.wheel({ deltaX: e.deltaX, deltaY: e.deltaY, deltaMode: e.deltaMode, zoom: e.ctrlKey || e.metaKey, x, y });
    };
    const ours = (e: KeyboardEvent) => {
      // While a text is edited every key is part of the text.
      if (isTyping(e.target) || controller.editing !== null) return false;
      return root.contains(document.activeElement) || hovered.current;
    };
    const onKeyDown = (e: KeyboardEvent) => {
      if (!ours(e)) return;
      if (controller.keyDown({ key: e.key, ctrlKey: e.ctrlKey, metaKey: e.metaKey, shiftKey: e.shiftKey, repeat: e.repeat })) e.preventDefault();
    };
    const onKeyUp = (e: KeyboardEvent) => {
      if (e.key === " ") controller.releaseSpace();
    };
    const onBlur = () => controller.releaseSpace();
    root.addEventListener("wheel", onWheel, { passive: false });
    window.addEventListener("keydown", onKeyDown);
    window.addEventListener("keyup", onKeyUp);
    window.addEventListener("blur", onBlur);
    return () => {
      root.removeEventListener("wheel", onWheel);
      window.removeEventListener("keydown", onKeyDown);
      window.removeEventListener("keyup", onKeyUp);
      window.removeEventListener("blur", onBlur);
    };
  }, [controller, rootRef]);

  return {
    rootHandlers: {
      onPointerEnter: () => {
        hovered.current = true;
      },
      onPointerLeave: () => {
        hovered.current = false;
      },
    },
    canvasHandlers: {
      onPointerDown: (e: ReactPointerEvent<HTMLCanvasElement>) => {
        if (!controller) return;
        // A press while a text is edited only commits it; the commit comes
        // before the focus moves, so the editor's blur finds nothing left.
        const editing = controller.editing !== null;
        if (editing) controller.commitText();
        // The board moves the focus itself: the browser's own move, after
        // this press, would take it from a text the press has just opened.
        e.preventDefault();
        rootRef.current?.focus({ preventScroll: true });
        if (editing) return;
        e.currentTarget.setPointerCapture?.(e.pointerId);
        controller.pointerDown(pointer(e));
      },
      onPointerMove: (e: ReactPointerEvent<HTMLCanvasElement>) => controller?.pointerMove(pointer(e)),
      onPointerUp: (e: ReactPointerEvent<HTMLCanvasElement>) => controller?.pointerUp(pointer(e)),
      onPointerCancel: (e: ReactPointerEvent<HTMLCanvasElement>) => controller?.pointerCancel(pointer(e)),
      onDoubleClick: (e: ReactMouseEvent<HTMLCanvasElement>) => {
        const [x, y] = local(e);
        controller?.doubleClick(x, y);
      },
      onContextMenu: (e: ReactMouseEvent) => e.preventDefault(),
    },
  };
}
