// A text that changes every second or so (a counter), written into its span
// as a new text node each time. WebKitGTK runs its display link for a change
// of an existing text node's data, some two dozen frames a change, while a
// new node costs the one repaint; React changes a lone text child in place,
// so the text is not given to React as children. Render thread only.
//
// `LiveText` goes further for a text that changes on its own clock: it reads
// its source and writes the node itself whenever the source says it changed,
// so the change renders no component at all. Give it a box of a fixed size
// (`contain: strict`) and the change lays out nothing outside that box.
import { useLayoutEffect, useRef, type HTMLAttributes } from "react";

type SpanProps = Omit<HTMLAttributes<HTMLSpanElement>, "children">;

export type TickingTextProps = SpanProps & { text: string };

function write(span: HTMLSpanElement, text: string): void {
  // Setting textContent replaces the children with a new text node.
  if (span.textContent !== text) span.textContent = text;
}

export function TickingText({ text, ...props }: TickingTextProps) {
  const ref = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    if (ref.current) write(ref.current, text);
  }, [text]);
  return <span ref={ref} {...props} />;
}

// What a LiveText shows: `read` the text now, `subscribe` calls back after
// each change and answers its removal.
export type TextSource = {
  read(): string;
  subscribe(changed: () => void): () => void;
};

export type LiveTextProps = SpanProps & { source: TextSource };

export function LiveText({ source, ...props }: LiveTextProps) {
  const ref = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    const span = ref.current;
    if (!span) return;
    const show = () => write(span, source.read());
    show();
    return source.subscribe(show);
  }, [source]);
  return <span ref={ref} {...props} />;
}
