// A hint in a box of fixed width shown while the pointer is over what it
// explains, on the floating layer above everything else. Unlike `Tooltip`
// it places itself by a fixed rule (an assumed box height rather than the
// measured one), so it opens at once in the right place and never jumps.
import { useId, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";

import { cn } from "../../lib/cn";
import { layer } from "../design/recipes";
import { boxOf, HOVER_HINT_WIDTH, hoverHintPosition, viewportOf } from "../layers/placement";
import { useCloseOnScroll } from "../layers/use-close-on-scroll";
import { useWheelRestOpening } from "../layers/wheel-still";

export type HoverHintProps = { text: string; children: ReactNode; className?: string };

type Placed = ReturnType<typeof hoverHintPosition>;

export function HoverHint({ text, children, className = "inline-flex" }: HoverHintProps) {
  const ref = useRef<HTMLSpanElement | null>(null);
  const [placed, setPlaced] = useState<Placed | null>(null);
  const id = useId();
  const opening = useWheelRestOpening();
  const hide = () => {
    opening.cancel();
    setPlaced(null);
  };
  useCloseOnScroll(placed !== null, hide);

  const show = () =>
    opening.later(() => {
      if (ref.current) setPlaced(hoverHintPosition(boxOf(ref.current), viewportOf()));
    });

  return (
    <span ref={ref} className={className} aria-describedby={placed ? id : undefined} onPointerEnter={show} onPointerLeave={hide}>
      {children}
      {placed && text
        ? createPortal(
            <div
              id={id}
              role="tooltip"
              data-placement={placed.below ? "below" : "above"}
              className="pointer-events-none fixed rounded-md border border-border bg-card px-3 py-2 text-xs leading-relaxed text-card-foreground shadow-floating"
              style={{ zIndex: layer.floating, top: placed.top, left: placed.left, width: HOVER_HINT_WIDTH }}
            >
              {text}
              <span
                aria-hidden="true"
                className={cn("absolute h-2 w-2 -translate-x-1/2 rotate-45 border-border bg-card", placed.below ? "-top-1 border-l border-t" : "-bottom-1 border-b border-r")}
                style={{ left: placed.arrow }}
              />
            </div>,
            document.body,
          )
        : null}
    </span>
  );
}
