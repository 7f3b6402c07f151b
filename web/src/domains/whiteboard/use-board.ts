// One board's engine and controller for the lifetime of a `Whiteboard`:
// started on mount, flushed and closed on unmount, with both versions read
// as external stores so the component redraws on every change.
import { useEffect, useReducer, useRef, useState } from "react";

import { BoardController } from "./engine/controller";
import { WhiteboardEngine, type ErrorKind } from "./engine/engine";
import type { MeasureText } from "./engine/text-layout";
import type { WhiteboardTransport } from "./engine/transport";

let measuringContext: CanvasRenderingContext2D | null | undefined;

// Text widths in the board's font; a rough estimate where no canvas exists.
export function textMeasurer(fontFamily: () => string): (fontSize: number) => MeasureText {
  return (fontSize) => {
    if (measuringContext === undefined) {
      try {
        measuringContext = document.createElement("canvas").getContext("2d");
      } catch {
        measuringContext = null;
      }
    }
    const ctx = measuringContext;
    if (!ctx) return (text) => text.length * fontSize * 0.6;
    const font = `${fontSize}px ${fontFamily()}`;
    return (text) => {
      ctx.font = font;
      return ctx.measureText(text).width;
    };
  };
}

export type Board = { engine: WhiteboardEngine; controller: BoardController };

// Built inside the effect, so a development double mount gets a fresh pair
// instead of a closed engine.
export function useBoard(
  transport: WhiteboardTransport,
  onError: ((error: Error, kind: ErrorKind) => void) | undefined,
  fontFamily: () => string,
): (Board & { tick: number }) | null {
  const onErrorRef = useRef(onError);
  onErrorRef.current = onError;
  const fontRef = useRef(fontFamily);
  fontRef.current = fontFamily;
  const [board, setBoard] = useState<Board | null>(null);
  const [tick, bump] = useReducer((n: number) => n + 1, 0);

  useEffect(() => {
    let controller: BoardController | null = null;
    const engine = new WhiteboardEngine({
      transport,
      onError: (error, kind) => onErrorRef.current?.(error, kind),
      isInteracting: () => controller?.interacting ?? false,
      onRemoved: (ids) => {
        if (!controller) return;
        const gone = new Set(ids);
        controller.hiddenIds = new Set([...controller.hiddenIds].filter((id) => !gone.has(id)));
        if (controller.editing && gone.has(controller.editing.elementId)) controller.editing = null;
      },
    });
    controller = new BoardController(engine, textMeasurer(() => fontRef.current()));
    const offEngine = engine.subscribe(bump);
    controller.onChange(bump);
    engine.start();
    setBoard({ engine, controller });
    const flush = () => void engine.flushPendingWrites();
    const onHidden = () => {
      if (document.visibilityState === "hidden") flush();
    };
    document.addEventListener("visibilitychange", onHidden);
    window.addEventListener("pagehide", flush);
    window.addEventListener("beforeunload", flush);
    return () => {
      document.removeEventListener("visibilitychange", onHidden);
      window.removeEventListener("pagehide", flush);
      window.removeEventListener("beforeunload", flush);
      offEngine();
      controller?.onChange(() => undefined);
      void engine.close();
    };
  }, [transport]);

  return board ? { ...board, tick } : null;
}
