// A text that changes every second or so (a counter), written into its span
// as a new text node each time. WebKitGTK runs its display link for a change
// of an existing text node's data, some two dozen frames a change, while a
// new node costs the one repaint; React changes a lone text child in place,
// so the text is not given to React as children. Render thread only.
//
// `LiveText` goes further for a text that changes on its own clock: it reads
// its source and writes the node itself whenever the source says it changed,
// so the change renders no component at all. Its text sits one span deeper
// than the box it is given: WebKitGTK lays out and repaints the whole flex
// row around an item whose own text node is replaced, contained or not,
// while a node replaced deeper repaints only what holds it. In a box of a
// fixed size (`clockBox`), the text placed out of the flow, a change repaints
// the text's own few pixels and lays out nothing else.
import { useLayoutEffect, useRef, type CSSProperties, type HTMLAttributes } from "react";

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

export type LiveTextProps = SpanProps & { source: TextSource; textStyle?: CSSProperties };

export function LiveText({ source, textStyle, ...props }: LiveTextProps) {
  const ref = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    const span = ref.current;
    if (!span) return;
    const show = () => write(span, source.read());
    show();
    return source.subscribe(show);
  }, [source]);
  return (
    <span {...props}>
      <span ref={ref} style={textStyle} />
    </span>
  );
}

// The box of a clock of `characters` monospaced, tabular characters with a
// letter spacing of `trackingEm` after each and `paddingPx` either side: its
// size fixed and contained, its text out of the flow at the padding's edge.
export function clockBox(characters: number, trackingEm: number, paddingPx: number): { box: CSSProperties; text: CSSProperties } {
  return {
    box: {
      display: "inline-block",
      position: "relative",
      boxSizing: "border-box",
      width: `calc(${characters}ch + ${characters * trackingEm}em + ${2 * paddingPx}px)`,
      height: "1.5em",
      lineHeight: 1.5,
      whiteSpace: "nowrap",
      contain: "strict",
    },
    text: { position: "absolute", left: `${paddingPx}px`, top: 0 },
  };
}
