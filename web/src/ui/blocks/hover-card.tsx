// A card of details shown while the pointer is over its anchor, on the
// floating layer above everything. It takes no pointer input and closes when
// the pointer leaves, on any scroll and on a window resize.
import { useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";

import { cn } from "../../lib/cn";
import { layer } from "../design/recipes";
import { boxOf, hoverCardPosition, viewportOf } from "../layers/placement";
import { useCloseOnScroll } from "../layers/use-close-on-scroll";
import { useWheelRestOpening } from "../layers/wheel-still";

export type HoverCardProps = { content: ReactNode; width?: number; children: ReactNode; className?: string };

type Placed = ReturnType<typeof hoverCardPosition>;

export function HoverCard({ content, width = 240, children, className = "inline-flex" }: HoverCardProps) {
  const ref = useRef<HTMLSpanElement | null>(null);
  const [placed, setPlaced] = useState<Placed | null>(null);
  const opening = useWheelRestOpening();
  const hide = () => {
    opening.cancel();
    setPlaced(null);
  };
  const show = () =>
    opening.later(() => {
      if (ref.current) setPlaced(hoverCardPosition(boxOf(ref.current), width, viewportOf()));
    });
  return (
    <span ref={ref} className={className} onPointerEnter={show} onPointerLeave={hide}>
      {children}
      {placed ? <OpenCard placed={placed} width={width} onClose={hide} content={content} /> : null}
    </span>
  );
}

// The open card and its watch on scrolls: a list of many rows, each with
// its cards, mounts no listener for the cards nobody points at.
function OpenCard({ placed, width, onClose, content }: { placed: Placed; width: number; onClose: () => void; content: ReactNode }) {
  useCloseOnScroll(true, onClose);
  return createPortal(
    <div
      role="tooltip"
      data-placement={placed.above ? "above" : "below"}
      className={cn(
        "pointer-events-none fixed -translate-x-1/2 rounded-lg border border-border bg-card p-3 text-xs text-card-foreground shadow-floating",
        placed.above && "-translate-y-full",
      )}
      style={{ zIndex: layer.floating, top: placed.top, left: placed.centre, width }}
    >
      {content}
    </div>,
    document.body,
  );
}

export type HoverCardRowProps = { icon?: ReactNode; label: ReactNode; value: ReactNode; color?: string };

export function HoverCardRow({ icon, label, value, color }: HoverCardRowProps) {
  return (
    <div className="flex items-center justify-between gap-3 py-0.5">
      <span className="flex items-center gap-1.5 text-muted-foreground">
        {icon}
        {label}
      </span>
      <span className="font-medium tabular-nums" style={color ? { color } : undefined}>
        {value}
      </span>
    </div>
  );
}
