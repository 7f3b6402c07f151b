// The in-place editor of a text or note: a text area laid over the element
// at the current zoom. Leaving it or Ctrl+Enter commits; Escape cancels.
import { useEffect, useRef } from "react";

import type { BoardController } from "./engine/controller";
import type { WhiteboardEngine } from "./engine/engine";
import { noteTextColor } from "./engine/theme";
import { LINE_HEIGHT, NOTE_PADDING, type WhiteboardTheme } from "./engine/types";
import type { WhiteboardLabels } from "./labels";

export type TextEditorProps = { engine: WhiteboardEngine; controller: BoardController; labels: WhiteboardLabels; theme: WhiteboardTheme };

export function TextEditor({ engine, controller, labels, theme }: TextEditorProps) {
  const editing = controller.editing!;
  const el = engine.get(editing.elementId);
  const ref = useRef<HTMLTextAreaElement | null>(null);
  useEffect(() => {
    ref.current?.focus({ preventScroll: true });
  }, [editing.elementId]);
  if (!el) return null;
  const v = controller.viewport;
  const inset = el.type === "note" ? NOTE_PADDING : 0;
  const fontSize = el.font_size * v.scale;
  const color = el.type === "note" ? noteTextColor(el.fill ?? theme.noteFill, theme) : (el.stroke ?? theme.text);
  return (
    <textarea
      ref={ref}
      aria-label={labels.textPlaceholder}
      placeholder={labels.textPlaceholder}
      value={editing.value}
      maxLength={2000}
      onChange={(e) => controller.typeText(e.target.value)}
      onBlur={() => controller.commitText()}
      onKeyDown={(e) => {
        e.stopPropagation();
        if (e.key === "Escape") {
          e.preventDefault();
          controller.cancelText();
        } else if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) {
          e.preventDefault();
          controller.commitText();
        }
      }}
      className="absolute resize-none overflow-hidden border-0 bg-transparent p-0 outline-none"
      style={{
        left: (el.x + inset) * v.scale + v.x,
        top: (el.y + inset) * v.scale + v.y,
        width: Math.max(32, (el.w - inset * 2) * v.scale),
        height: Math.max(20, (el.h - inset * 2) * v.scale),
        fontSize,
        lineHeight: `${fontSize * LINE_HEIGHT}px`,
        fontFamily: theme.fontFamily,
        color,
      }}
    />
  );
}
