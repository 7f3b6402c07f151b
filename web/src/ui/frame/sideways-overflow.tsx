// A strip or table wider than its box keeps what does not fit within reach:
// while content is cut off at an edge, a round arrow button sits on that
// edge and scrolls the box by most of its width, so a user without a
// sideways scroll gesture still sees that there is more and gets to it.
import { ChevronLeft, ChevronRight } from "lucide-react";
import { forwardRef, useCallback, useLayoutEffect, useRef, useState, type HTMLAttributes, type ReactNode, type RefObject } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";

export type SidewaysCut = { before: boolean; after: boolean };

// One pixel of slack: fractional widths round either way.
const SLACK_PX = 1;

export function sidewaysCut(box: { scrollLeft: number; scrollWidth: number; clientWidth: number }): SidewaysCut {
  if (box.scrollWidth - box.clientWidth <= SLACK_PX) return { before: false, after: false };
  return {
    before: box.scrollLeft > SLACK_PX,
    after: box.scrollLeft + box.clientWidth < box.scrollWidth - SLACK_PX,
  };
}

// Follows the box's scrolling, its size and its content's size.
export function useSidewaysOverflow(ref: RefObject<HTMLElement | null>): SidewaysCut & { scrollBy: (direction: -1 | 1) => void } {
  const [cut, setCut] = useState<SidewaysCut>({ before: false, after: false });
  const measure = useCallback(() => {
    const el = ref.current;
    if (!el) return;
    const next = sidewaysCut(el);
    setCut((prev) => (prev.before === next.before && prev.after === next.after ? prev : next));
  }, [ref]);

  // Measured before the first paint; after that the observer reports every
  // change of size, after the browser's own layout. Measuring again on every
  // drawing of the page instead forced a layout of all of it each time (a
  // page under the tabs redrawing thousands of cells paid twice). Without
  // the observer it measures on every drawing.
  const measured = useRef(false);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return undefined;
    if (!measured.current || typeof ResizeObserver === "undefined") measure();
    measured.current = true;
    el.addEventListener("scroll", measure, { passive: true });
    window.addEventListener("resize", measure);
    let observer: ResizeObserver | undefined;
    if (typeof ResizeObserver !== "undefined") {
      observer = new ResizeObserver(measure);
      observer.observe(el);
      for (const child of Array.from(el.children)) observer.observe(child);
    }
    return () => {
      el.removeEventListener("scroll", measure);
      window.removeEventListener("resize", measure);
      observer?.disconnect();
    };
  });

  const scrollBy = useCallback(
    (direction: -1 | 1) => {
      const el = ref.current;
      if (!el) return;
      const step = Math.max(80, Math.round(el.clientWidth * 0.8));
      el.scrollBy({ left: direction * step, behavior: "smooth" });
    },
    [ref],
  );
  return { ...cut, scrollBy };
}

export type SidewaysScrollButtonsProps = {
  cut: SidewaysCut;
  onScroll: (direction: -1 | 1) => void;
  // Where on the edge the buttons sit; the parent is positioned.
  className?: string;
  // The colour the cut edge fades into: the box's own background.
  fadeClassName?: string;
};

// Drawn over the parent's edges, so the parent must be `relative` and hold
// the scrolling box.
export function SidewaysScrollButtons({ cut, onScroll, className, fadeClassName = "from-background" }: SidewaysScrollButtonsProps) {
  const { t } = useTranslation("common");
  const button = cn(
    focusRing,
    "absolute z-10 inline-flex h-7 w-7 -translate-y-1/2 items-center justify-center rounded-full border border-border bg-card text-foreground shadow-floating hover:bg-muted",
    className ?? "top-1/2",
  );
  return (
    <>
      {cut.before ? (
        <>
          <span aria-hidden="true" className={cn("pointer-events-none absolute inset-y-0 left-0 z-[5] w-8 bg-gradient-to-r to-transparent", fadeClassName)} />
          <button type="button" className={cn(button, "left-1")} aria-label={t("scrollLeft", { defaultValue: "Scroll left" })} onClick={() => onScroll(-1)}>
            <ChevronLeft aria-hidden="true" className="h-4 w-4" />
          </button>
        </>
      ) : null}
      {cut.after ? (
        <>
          <span aria-hidden="true" className={cn("pointer-events-none absolute inset-y-0 right-0 z-[5] w-8 bg-gradient-to-l to-transparent", fadeClassName)} />
          <button type="button" className={cn(button, "right-1")} aria-label={t("scrollRight", { defaultValue: "Scroll right" })} onClick={() => onScroll(1)}>
            <ChevronRight aria-hidden="true" className="h-4 w-4" />
          </button>
        </>
      ) : null}
    </>
  );
}

export type SidewaysScrollerProps = HTMLAttributes<HTMLDivElement> & {
  // Classes of the scrolling box; `className` goes to the positioned frame.
  scrollClassName?: string;
  buttonClassName?: string;
  fadeClassName?: string;
  children: ReactNode;
};

// A box that scrolls sideways, with the arrow buttons on its cut edges.
export const SidewaysScroller = forwardRef<HTMLDivElement, SidewaysScrollerProps>(function SidewaysScroller(
  { className, scrollClassName, buttonClassName, fadeClassName, children, ...rest },
  forwarded,
) {
  const box = useRef<HTMLDivElement | null>(null);
  const overflow = useSidewaysOverflow(box);
  const setBox = (el: HTMLDivElement | null) => {
    box.current = el;
    if (typeof forwarded === "function") forwarded(el);
    else if (forwarded) forwarded.current = el;
  };
  return (
    <div className={cn("relative", className)}>
      <div ref={setBox} {...rest} className={cn("overflow-x-auto", scrollClassName)}>
        {children}
      </div>
      <SidewaysScrollButtons cut={overflow} onScroll={overflow.scrollBy} className={buttonClassName} fadeClassName={fadeClassName} />
    </div>
  );
});
