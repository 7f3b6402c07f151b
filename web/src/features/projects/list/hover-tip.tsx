// A list cell that explains itself: while the pointer is over the cell, a
// card in the top layer (transparent to the pointer) sits above or below
// it; a scroll anywhere or a resize closes it.
import { useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";

import { layer } from "../../../ui/design/recipes";
import { useCloseOnScroll } from "../../../ui/layers/use-close-on-scroll";
import { useWheelRestOpening } from "../../../ui/layers/wheel-still";
import { cn } from "../../../lib/cn";
import { hoverTipPlace, leadCardPlace } from "./tip-math";

export type HoverTipProps = {
  tip: ReactNode;
  width?: number;
  // Where the cell sits on the window: the lead card keeps clear of the right edge.
  placement?: "cell" | "lead";
  disabled?: boolean;
  className?: string;
  children: ReactNode;
};

const ABOVE_FROM = 260;

export function HoverTip({ tip, width = 240, placement = "cell", disabled = false, className, children }: HoverTipProps) {
  const cell = useRef<HTMLDivElement | null>(null);
  const [place, setPlace] = useState<{ above: boolean; y: number; centre: number } | null>(null);
  const opening = useWheelRestOpening();
  const close = () => {
    opening.cancel();
    setPlace(null);
  };

  const open = () =>
    opening.later(() => {
      const el = cell.current;
      if (!el || disabled) return;
      const box = el.getBoundingClientRect();
      setPlace(placement === "lead" ? leadCardPlace(box, window.innerWidth) : hoverTipPlace(box, width, window.innerWidth, ABOVE_FROM));
    });

  return (
    <div ref={cell} className={cn("min-w-0", className)} onPointerEnter={open} onPointerLeave={close}>
      {children}
      {place ? createPortal(<TipCard place={place} width={width} onClose={close}>{tip}</TipCard>, document.body) : null}
    </div>
  );
}

// Drawn only while shown, with the rule that closes it: the cells of a long
// list listen for scrolls only while one of them shows its card.
function TipCard({ place, width, onClose, children }: { place: { above: boolean; y: number; centre: number }; width: number; onClose: () => void; children: ReactNode }) {
  useCloseOnScroll(true, onClose);
  return (
    <div
      role="tooltip"
      className="pointer-events-none fixed rounded-md border border-border bg-card p-3 text-xs text-card-foreground shadow-floating"
      style={{
        zIndex: layer.floating,
        width,
        left: place.centre - width / 2,
        top: place.y,
        transform: place.above ? "translateY(-100%)" : undefined,
      }}
    >
      {children}
    </div>
  );
}

const TONE_FILL: Readonly<Record<string, string>> = {
  sage: "bg-sage",
  primary: "bg-primary",
  amber: "bg-amber",
  destructive: "bg-destructive",
  dusty: "bg-dusty",
};

export function TipBar({ label, percent, tone, value }: { label: ReactNode; percent: number; tone: string; value: ReactNode }) {
  return (
    <div className="mt-2">
      <div className="flex justify-between text-[11px] text-muted-foreground">
        <span>{label}</span>
        <span className="tabular-nums">{value}</span>
      </div>
      <div className="mt-1 h-1.5 overflow-hidden rounded-full bg-muted">
        <div className={cn("h-full rounded-full", TONE_FILL[tone] ?? TONE_FILL.primary)} style={{ width: `${Math.min(100, Math.max(0, percent))}%` }} />
      </div>
    </div>
  );
}

export function TipRow({ label, children, className }: { label: ReactNode; children: ReactNode; className?: string }) {
  return (
    <div className={cn("mt-1 flex justify-between gap-3", className)}>
      <span className="text-muted-foreground">{label}</span>
      <span className="min-w-0 truncate text-right">{children}</span>
    </div>
  );
}
