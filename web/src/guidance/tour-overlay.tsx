// `TourOverlay`: the running tour's veil, spotlight and card. The target is
// brought into view and followed while it settles and after, and measured
// again when its scrolling container scrolls or the window changes size. A transparent
// layer over the window takes every click, so the page waits while the tour
// runs.
import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";

import type { TourStep } from "./page-tours";
import {
  CARD_HEIGHT_UNMEASURED,
  CARD_WIDTH,
  placeCard,
  spotlightOf,
  type Box,
  type CardPlacement,
  VEIL,
} from "./tour-layout";
import { cn } from "../lib/cn";
import { buttonPrimary, buttonSecondary } from "../ui/design/recipes";

export type TourOverlayProps = {
  steps: readonly TourStep[];
  currentStep: number;
  totalSteps: number;
  onNext: () => void;
  onPrev: () => void;
  onSkip: () => void;
};

// Above the page's dialogs and menus, below the toasts.
const TOUR_LAYER = 9990;

function scrollParentOf(element: Element): Element | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const { overflowY, overflow } = getComputedStyle(node);
    if (/(auto|scroll)/.test(overflowY) || /(auto|scroll)/.test(overflow)) return node;
  }
  return null;
}

const boxOf = (r: DOMRect): Box => ({ top: r.top, left: r.left, width: r.width, height: r.height });
const sameBox = (a: Box, b: Box) =>
  Math.abs(a.top - b.top) < 0.5 && Math.abs(a.left - b.left) < 0.5 && Math.abs(a.width - b.width) < 0.5 && Math.abs(a.height - b.height) < 0.5;
const viewport = () => ({ width: window.innerWidth, height: window.innerHeight });

// The spotlight box of the step's target, or null when it is not on screen.
function useSpotlight(step: TourStep | undefined): Box | null {
  const [spot, setSpot] = useState<Box | null>(null);
  useLayoutEffect(() => {
    const target = step ? document.querySelector(step.targetSelector) : null;
    if (!target) {
      setSpot(null);
      return undefined;
    }
    const container = scrollParentOf(target);
    const measure = () => {
      if (!target.isConnected) return setSpot(null);
      const containerTop = container ? container.getBoundingClientRect().top : 0;
      const next = spotlightOf(boxOf(target.getBoundingClientRect()), viewport(), containerTop);
      setSpot((prev) => (prev && sameBox(prev, next) ? prev : next));
    };
    const tall = target.getBoundingClientRect().height > window.innerHeight * 0.6;
    target.scrollIntoView?.({ behavior: "smooth", block: tall ? "start" : "center" });
    // Follow the smooth scroll until the target's top holds still, and keep
    // following it after that at a lower rate: cards that arrive later above
    // it move it without any scroll or resize to tell.
    let frame = 0;
    let lastTop = Number.NaN;
    let still = 0;
    const follow = () => {
      const top = target.getBoundingClientRect().top;
      still = Math.abs(top - lastTop) < 1 ? still + 1 : 0;
      if (still === 0 || still % 10 === 0) measure();
      lastTop = top;
      frame = requestAnimationFrame(follow);
    };
    follow();
    container?.addEventListener("scroll", measure, { passive: true });
    window.addEventListener("resize", measure);
    return () => {
      cancelAnimationFrame(frame);
      container?.removeEventListener("scroll", measure);
      window.removeEventListener("resize", measure);
    };
  }, [step]);
  return spot;
}

function Arrow({ placement, spot }: { placement: CardPlacement; spot: Box | null }) {
  if (!spot || placement.side === "center") return null;
  const vertical = placement.side === "top" || placement.side === "bottom";
  const along = vertical
    ? Math.min(Math.max(spot.left + spot.width / 2 - placement.left, 16), CARD_WIDTH - 16)
    : Math.min(Math.max(spot.top + spot.height / 2 - placement.top, 16), 200);
  const edge = { bottom: "top", top: "bottom", right: "left", left: "right" }[placement.side];
  const style = vertical ? { left: along - 8, [edge]: -8 } : { top: along - 8, [edge]: -8 };
  return <span aria-hidden="true" className="absolute h-4 w-4 rotate-45 border border-border bg-card" style={style} />;
}

export function TourOverlay({ steps, currentStep, totalSteps, onNext, onPrev, onSkip }: TourOverlayProps) {
  const { t } = useTranslation("onboarding");
  const step = steps[currentStep];
  const spot = useSpotlight(step);
  const cardRef = useRef<HTMLDivElement | null>(null);
  const nextRef = useRef<HTMLButtonElement | null>(null);
  const [cardHeight, setCardHeight] = useState(CARD_HEIGHT_UNMEASURED);

  useLayoutEffect(() => {
    const height = cardRef.current?.offsetHeight;
    if (height && height !== cardHeight) setCardHeight(height);
  });
  useEffect(() => nextRef.current?.focus(), [currentStep]);

  if (!step) return null;
  const title = step.titleKey ? t(step.titleKey) : (step.title ?? "");
  const description = step.descriptionKey ? t(step.descriptionKey) : (step.description ?? "");
  const last = currentStep >= totalSteps - 1;
  const placement = placeCard(step.position, spot, { width: CARD_WIDTH, height: cardHeight }, viewport());

  return createPortal(
    <div className="fixed inset-0" style={{ zIndex: TOUR_LAYER }} data-tour-overlay="">
      {/* Takes every press, so the page cannot be used while the tour runs. */}
      <div className="absolute inset-0" onPointerDown={(e) => e.preventDefault()} onClick={(e) => e.stopPropagation()} />
      {spot ? (
        <div
          aria-hidden="true"
          data-tour-spotlight=""
          className="pointer-events-none absolute rounded-lg transition-all duration-150"
          style={{ top: spot.top, left: spot.left, width: spot.width, height: spot.height, boxShadow: VEIL }}
        />
      ) : (
        <div aria-hidden="true" className="pointer-events-none absolute inset-0 bg-black/50" />
      )}
      <div
        ref={cardRef}
        role="dialog"
        aria-modal="true"
        aria-label={title}
        className="absolute rounded-xl border border-border bg-card p-4 text-card-foreground shadow-floating transition-all duration-150"
        style={{ top: placement.top, left: placement.left, width: CARD_WIDTH }}
      >
        <Arrow placement={placement} spot={spot} />
        <div className="relative flex flex-col gap-2">
          <h2 className="text-sm font-semibold text-foreground">{title}</h2>
          <p className="text-sm text-muted-foreground">{description}</p>
          {spot ? null : <p className="text-xs text-warning">{t("tourCard.notVisible")}</p>}
          <ol className="flex items-center gap-1.5 pt-1" aria-label={t("tourCard.progress", { current: currentStep + 1, total: totalSteps })}>
            {steps.map((s, i) => (
              <li
                key={s.targetSelector}
                aria-current={i === currentStep ? "step" : undefined}
                className={cn("h-1.5 rounded-full transition-all", i === currentStep ? "w-4 bg-primary" : i < currentStep ? "w-1.5 bg-primary/60" : "w-1.5 bg-muted")}
              />
            ))}
          </ol>
          <div className="flex items-center justify-between gap-2 pt-2">
            <button type="button" className="text-xs text-muted-foreground hover:text-foreground" onClick={onSkip}>
              {t("tourCard.skip")}
            </button>
            <div className="flex gap-2">
              {currentStep > 0 ? (
                <button type="button" className={cn(buttonSecondary, "px-3 py-1.5")} onClick={onPrev}>
                  {t("tourCard.back")}
                </button>
              ) : null}
              <button ref={nextRef} type="button" className={cn(buttonPrimary, "px-3 py-1.5")} onClick={onNext}>
                {last ? t("tourCard.finish") : t("tourCard.next")}
              </button>
            </div>
          </div>
        </div>
      </div>
    </div>,
    document.body,
  );
}
