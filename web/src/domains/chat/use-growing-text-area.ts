// A text area of one row that grows with its text up to a height, then
// scrolls; the composers of chat and meetings and the message edit box use it.
import { useLayoutEffect, useRef } from "react";

export const COMPOSER_MAX_HEIGHT = 140;

export function useGrowingTextArea(value: string, maxHeight = COMPOSER_MAX_HEIGHT) {
  const ref = useRef<HTMLTextAreaElement | null>(null);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    el.style.height = "auto";
    el.style.height = `${Math.min(el.scrollHeight, maxHeight)}px`;
  }, [value, maxHeight]);
  return ref;
}
