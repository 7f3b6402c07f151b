// `ToggleReorderCoachmark`: shown once per computer, it points at the first
// reorderable view switch on the page and tells that its options can be
// dragged into the order the page opens with. It waits while a tour runs,
// while the page still has a tour to offer or while a dialog is open, so it
// never covers either. It never holds the page: a press anywhere outside
// the spotlight dismisses it and still reaches what was pressed.
import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";
import { useLocation } from "react-router";

import { hasSeenToggleReorderHint, markToggleReorderHintSeen } from "../ui/widgets/toggle-order";
import { useDialogOpen } from "../ui/layers/use-dialog-open";
import { useEscapeLayer } from "../ui/layers/use-escape-layer";
import { isWhollyVisible, placeCoachmarkCard, VEIL, type Box } from "./tour-layout";
import { shouldShowTour } from "./page-tours";
import { cn } from "../lib/cn";
import { useOnboardingStore } from "../stores/onboarding/onboarding-store";
import { buttonPrimary } from "../ui/design/recipes";

export const COACHMARK_DELAY_MS = 1400;
export const COACHMARK_RETRY_MS = 400;
export const COACHMARK_RETRIES = 25;
// The view switch marks itself when it may be reordered and hinted at.
const SWITCH_SELECTOR = "main [data-toggle-reorder-hint]";
const PADDING = 8;

const boxOf = (element: Element): Box => {
  const r = element.getBoundingClientRect();
  return { top: r.top, left: r.left, width: r.width, height: r.height };
};
const viewport = () => ({ width: window.innerWidth, height: window.innerHeight });

function findSwitch(): Element | null {
  for (const element of document.querySelectorAll(SWITCH_SELECTOR)) {
    if (isWhollyVisible(boxOf(element), viewport())) return element;
  }
  return null;
}

// The first text line of each option, as the switch shows it.
export function optionLabels(element: Element): string[] {
  return [...element.querySelectorAll('[role="radio"]')]
    .map((option) => (option.textContent ?? "").split("\n")[0]!.trim())
    .filter(Boolean)
    .slice(0, 3);
}

export type ToggleReorderCoachmarkProps = { tourActive: boolean };

export function ToggleReorderCoachmark({ tourActive }: ToggleReorderCoachmarkProps) {
  const { t } = useTranslation("onboarding");
  const { pathname } = useLocation();
  const wizardCompleted = useOnboardingStore((s) => s.wizardCompleted);
  const toursCompleted = useOnboardingStore((s) => s.toursCompleted);
  const tourPending = shouldShowTour(pathname, wizardCompleted, toursCompleted);
  const [target, setTarget] = useState<Element | null>(null);
  const [box, setBox] = useState<Box | null>(null);
  const [seen, setSeen] = useState(hasSeenToggleReorderHint);
  const dialogOpen = useDialogOpen();
  const waiting = seen || tourActive || tourPending || dialogOpen;
  const cardRef = useRef<HTMLDivElement | null>(null);
  const gotItRef = useRef<HTMLButtonElement | null>(null);
  const spotRef = useRef<Box | null>(null);
  const shown = target !== null && box !== null && !waiting;

  useEffect(() => {
    setTarget(null);
    if (waiting) return undefined;
    let tries = 0;
    let timer = setTimeout(function look() {
      const found = findSwitch();
      if (found) return setTarget(found);
      tries += 1;
      if (tries <= COACHMARK_RETRIES) timer = setTimeout(look, COACHMARK_RETRY_MS);
    }, COACHMARK_DELAY_MS);
    return () => clearTimeout(timer);
  }, [pathname, waiting]);

  useEffect(() => {
    if (!target) return undefined;
    const measure = () => {
      if (!target.isConnected) {
        setTarget(null);
        setBox(null);
        return;
      }
      setBox(boxOf(target));
    };
    measure();
    window.addEventListener("resize", measure);
    window.addEventListener("scroll", measure, true);
    return () => {
      window.removeEventListener("resize", measure);
      window.removeEventListener("scroll", measure, true);
    };
  }, [target]);

  const dismiss = () => {
    markToggleReorderHintSeen();
    setSeen(true);
    setTarget(null);
  };

  useEscapeLayer(shown, dismiss);

  // Shown, it takes the focus to its button and hands it back when it goes.
  useEffect(() => {
    if (!shown) return undefined;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    gotItRef.current?.focus({ preventScroll: true });
    return () => {
      // Unless a press outside took it somewhere else.
      const lost = document.activeElement === null || document.activeElement === document.body;
      if (lost && before?.isConnected) before.focus({ preventScroll: true });
    };
  }, [shown]);

  useEffect(() => {
    if (!shown) return undefined;
    const onPress = (event: PointerEvent) => {
      if (event.target instanceof Node && cardRef.current?.contains(event.target)) return;
      const spot = spotRef.current;
      const inSpot = spot !== null && event.clientX >= spot.left && event.clientX <= spot.left + spot.width && event.clientY >= spot.top && event.clientY <= spot.top + spot.height;
      if (!inSpot) dismiss();
    };
    document.addEventListener("pointerdown", onPress, true);
    return () => document.removeEventListener("pointerdown", onPress, true);
  }, [shown]);

  if (!shown) return null;
  const labels = optionLabels(target);
  const demo = labels.length >= 2 ? labels : [t("coachmark.demoList"), t("coachmark.demoBoard"), t("coachmark.demoTimeline")];
  const width = Math.min(320, window.innerWidth - 32);
  const card = placeCoachmarkCard(box, { width, height: 200 }, viewport());
  const spot = { top: box.top - PADDING, left: box.left - PADDING, width: box.width + 2 * PADDING, height: box.height + 2 * PADDING };

  spotRef.current = spot;

  return createPortal(
    <div className="pointer-events-none fixed inset-0" style={{ zIndex: 9980 }} data-coachmark="">
      <div
        aria-hidden="true"
        className="pointer-events-none absolute rounded-[10px]"
        style={{ ...spot, boxShadow: VEIL }}
      />
      <div
        ref={cardRef}
        role="dialog"
        aria-label={t("coachmark.title")}
        className="pointer-events-auto absolute flex flex-col gap-2 rounded-xl border border-border bg-card p-4 text-card-foreground shadow-floating"
        style={{ top: card.top, left: card.left, width }}
      >
        <h2 className="text-sm font-semibold">{t("coachmark.title")}</h2>
        <p className="text-sm text-muted-foreground">{t("coachmark.body")}</p>
        <div aria-hidden="true" className="flex gap-1 rounded-md border border-border bg-muted/50 p-1 text-xs">
          {demo.map((label, i) => (
            <span key={label} className={cn("rounded px-2 py-0.5", i === 0 ? "animate-pulse bg-card font-medium text-foreground" : "text-muted-foreground")}>
              {label}
            </span>
          ))}
        </div>
        <p className="text-xs text-muted-foreground">{t("coachmark.keyboard")}</p>
        <div className="flex justify-end">
          <button ref={gotItRef} type="button" className={cn(buttonPrimary, "px-3 py-1.5")} onClick={dismiss}>
            {t("coachmark.gotIt")}
          </button>
        </div>
      </div>
    </div>,
    document.body,
  );
}
