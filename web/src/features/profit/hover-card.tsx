// A card that follows the pointer over its element, drawn above the page:
// above the element when it lies low enough in the window, else below it,
// and kept clear of the window's edges.
import { useState, type CSSProperties, type ReactNode } from "react";
import { createPortal } from "react-dom";

const GAP = 8;
const ROOM_ABOVE = 200;

export type HoverPlacement = { left: number; top: number; above: boolean };

// Where the card stands for an element's box, centred on it. Pure.
export function hoverPlacement(box: { top: number; bottom: number; left: number; right: number }, width: number, windowWidth: number): HoverPlacement {
  const half = width / 2;
  const left = Math.min(Math.max((box.left + box.right) / 2, half + GAP), windowWidth - half - GAP);
  const above = box.top > ROOM_ABOVE;
  return { left: left - half, top: above ? box.top - GAP : box.bottom + GAP, above };
}

export type HoverCardProps = { content: ReactNode; width?: number; block?: boolean; children: ReactNode; className?: string; style?: CSSProperties };

export function HoverCard({ content, width = 220, block = false, children, className, style }: HoverCardProps) {
  const [place, setPlace] = useState<HoverPlacement | null>(null);
  const Wrapper = block ? "div" : "span";
  // Measured again on every move: the page may have scrolled beneath the pointer.
  const follow = (event: React.PointerEvent<HTMLElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    setPlace(hoverPlacement(box, width, window.innerWidth));
  };
  return (
    <Wrapper className={className} style={style} onPointerEnter={follow} onPointerMove={follow} onPointerLeave={() => setPlace(null)}>
      {children}
      {place
        ? createPortal(
            <div
              role="tooltip"
              className="pointer-events-none fixed z-[60] rounded-md border border-border bg-popover p-3 text-xs text-popover-foreground shadow-floating"
              style={{ left: place.left, top: place.top, width, transform: place.above ? "translateY(-100%)" : undefined }}
            >
              {content}
            </div>,
            document.body,
          )
        : null}
    </Wrapper>
  );
}
