// The hover notes of the support guides: a small note above its content
// while the pointer rests on it, gone when it leaves or the page scrolls.
import { Info } from "lucide-react";
import { createPortal } from "react-dom";
import { useRef, useState, type ReactNode } from "react";

import { useCloseOnScroll } from "../../ui/layers/use-close-on-scroll";

export function HoverNote({ text, children }: { text: string; children: ReactNode }) {
  const ref = useRef<HTMLSpanElement | null>(null);
  const [at, setAt] = useState<{ x: number; y: number } | null>(null);
  useCloseOnScroll(at !== null, () => setAt(null));
  return (
    <span
      ref={ref}
      className="inline-flex"
      onPointerEnter={() => {
        const box = ref.current?.getBoundingClientRect();
        if (box) setAt({ x: box.left + box.width / 2, y: box.top - 6 });
      }}
      onPointerLeave={() => setAt(null)}
    >
      {children}
      {at
        ? createPortal(
            <span
              role="tooltip"
              className="pointer-events-none fixed z-[100] w-52 -translate-x-1/2 -translate-y-full rounded-md border border-border bg-popover px-2 py-1.5 text-[10px] leading-snug text-popover-foreground shadow-floating"
              style={{ left: at.x, top: at.y }}
            >
              {text}
            </span>,
            document.body,
          )
        : null}
    </span>
  );
}

export function InfoTip({ text }: { text: string }) {
  return (
    <HoverNote text={text}>
      <Info aria-label={text} className="h-3 w-3 text-muted-foreground" />
    </HoverNote>
  );
}
