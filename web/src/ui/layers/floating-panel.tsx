// A panel drawn into the body at a fixed position above everything, placed
// against the element that opened it: it is first laid out invisibly, sized
// by `prepare` (widths, maximum height), measured, then put where `place`
// says, and placed again whenever its own size changes (a list that a search
// shortens) or, with `follow`, on every animation frame. It marks itself
// `data-scroll-ignore`, so scrolling inside it does not close panels.
import {
  useLayoutEffect,
  useRef,
  useState,
  type CSSProperties,
  type HTMLAttributes,
  type ReactNode,
  type RefObject,
} from "react";
import { createPortal } from "react-dom";

import { cn } from "../../lib/cn";
import { floatingPanel, layer } from "../design/recipes";
import { boxOf, viewportOf, type Box, type Size, type Viewport } from "./placement";

export type FloatingPanelProps = Omit<HTMLAttributes<HTMLDivElement>, "children"> & {
  anchorRef: RefObject<HTMLElement | null>;
  place: (anchor: Box, size: Size, vp: Viewport) => { top: number; left: number };
  prepare?: (anchor: Box, vp: Viewport) => CSSProperties;
  follow?: boolean;
  panelRef?: RefObject<HTMLDivElement | null>;
  children: ReactNode;
};

type Placed = { prepared: CSSProperties; top: number; left: number };

function samePlace(a: Placed | null, b: Placed): boolean {
  return !!a && a.top === b.top && a.left === b.left && JSON.stringify(a.prepared) === JSON.stringify(b.prepared);
}

export function FloatingPanel({
  anchorRef,
  place,
  prepare,
  follow = false,
  panelRef,
  className,
  style,
  children,
  ...rest
}: FloatingPanelProps) {
  const ownRef = useRef<HTMLDivElement | null>(null);
  const ref = panelRef ?? ownRef;
  const [placed, setPlaced] = useState<Placed | null>(null);
  const latest = useRef({ place, prepare });
  latest.current = { place, prepare };

  useLayoutEffect(() => {
    const measure = () => {
      const anchor = anchorRef.current;
      const panel = ref.current;
      if (!anchor || !panel) return;
      const vp = viewportOf();
      const anchorBox = boxOf(anchor);
      const prepared = latest.current.prepare?.(anchorBox, vp) ?? {};
      Object.assign(panel.style, prepared);
      const size = { width: panel.offsetWidth, height: panel.offsetHeight };
      const next = { prepared, ...latest.current.place(anchorBox, size, vp) };
      setPlaced((prev) => (samePlace(prev, next) ? prev : next));
    };
    measure();
    let frame = 0;
    const loop = () => {
      measure();
      frame = requestAnimationFrame(loop);
    };
    if (follow) frame = requestAnimationFrame(loop);
    let observer: ResizeObserver | undefined;
    if (typeof ResizeObserver !== "undefined" && ref.current) {
      observer = new ResizeObserver(measure);
      observer.observe(ref.current);
    }
    return () => {
      if (frame) cancelAnimationFrame(frame);
      observer?.disconnect();
    };
  }, [anchorRef, ref, follow]);

  return createPortal(
    <div
      {...rest}
      ref={ref}
      data-scroll-ignore=""
      className={cn(floatingPanel, className)}
      style={{
        zIndex: layer.floating,
        ...placed?.prepared,
        top: placed?.top ?? 0,
        left: placed?.left ?? 0,
        visibility: placed ? "visible" : "hidden",
        ...style,
      }}
    >
      {children}
    </div>,
    document.body,
  );
}
