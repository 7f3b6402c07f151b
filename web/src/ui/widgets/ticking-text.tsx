// A text that changes every second or so (a counter), written into its span
// as a new text node each time. WebKitGTK runs its display link for a change
// of an existing text node's data, some two dozen frames a change, while a
// new node costs the one repaint; React changes a lone text child in place,
// so the text is not given to React as children. Render thread only.
import { useLayoutEffect, useRef, type HTMLAttributes } from "react";

export type TickingTextProps = Omit<HTMLAttributes<HTMLSpanElement>, "children"> & { text: string };

export function TickingText({ text, ...props }: TickingTextProps) {
  const ref = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    const span = ref.current;
    // Setting textContent replaces the children with a new text node.
    if (span && span.textContent !== text) span.textContent = text;
  }, [text]);
  return <span ref={ref} {...props} />;
}
