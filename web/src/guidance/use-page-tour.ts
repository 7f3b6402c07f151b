// `usePageTour`: the guided tour of the page in front. A route's tour is
// offered once, a second after the page opens (looking again for a few
// seconds while the page's elements are not there yet), while this computer
// has been through the wizard and has not yet finished or skipped that tour;
// asked for, it starts at once. Either way only the steps whose element is on the
// page take part, and a tour with none does not start. Ending it, by the last
// "Next" or by "Skip tour", marks the route's tour seen. Render thread only.
import { useCallback, useEffect, useState } from "react";
import { useLocation } from "react-router";

import { useOnboardingStore } from "../stores/onboarding/onboarding-store";
import { getPageTour, shouldShowTour, type PageTour, type TourStep } from "./page-tours";
import { presentSteps } from "./tour-layout";

export const TOUR_OFFER_DELAY_MS = 1000;
// A page may still be loading its code or data when the offer is due; the
// offer looks again a few times before it gives up.
export const TOUR_OFFER_RETRY_MS = 500;
export const TOUR_OFFER_RETRIES = 10;

export type TourRun = { route: string; steps: TourStep[]; index: number };

// Ahead one step; past the last one the tour is over.
export function tourNext(run: TourRun): TourRun | null {
  return run.index + 1 < run.steps.length ? { ...run, index: run.index + 1 } : null;
}

export function tourPrev(run: TourRun): TourRun {
  return run.index > 0 ? { ...run, index: run.index - 1 } : run;
}

// On the page: in the document and not inside anything that is not drawn.
export function isTargetPresent(selector: string, doc: Document = document): boolean {
  const element = doc.querySelector(selector);
  if (!element) return false;
  const view = doc.defaultView;
  for (let node: Element | null = element; node; node = node.parentElement) {
    if (node instanceof HTMLElement && node.hidden) return false;
    if (view && view.getComputedStyle(node).display === "none") return false;
  }
  return true;
}

export function beginTour(route: string, isPresent: (selector: string) => boolean = (s) => isTargetPresent(s)): TourRun | null {
  const tour = getPageTour(route);
  if (!tour) return null;
  const steps = presentSteps(tour.steps, isPresent);
  return steps.length > 0 ? { route, steps, index: 0 } : null;
}

export type PageTourView = {
  isActive: boolean;
  currentStep: number;
  tour: PageTour | null;
  totalSteps: number;
  startTour: () => void;
  nextStep: () => void;
  prevStep: () => void;
  endTour: () => void;
};

export function usePageTour(): PageTourView {
  const { pathname } = useLocation();
  const wizardCompleted = useOnboardingStore((s) => s.wizardCompleted);
  const toursCompleted = useOnboardingStore((s) => s.toursCompleted);
  const completeTour = useOnboardingStore((s) => s.completeTour);
  const [run, setRun] = useState<TourRun | null>(null);
  // A tour belongs to the page it started on; leaving the page drops it.
  const current = run && run.route === pathname ? run : null;
  const idle = current === null;

  useEffect(() => {
    if (!idle || !shouldShowTour(pathname, wizardCompleted, toursCompleted)) return undefined;
    let tries = 0;
    let timer = setTimeout(function offer() {
      const begun = beginTour(pathname);
      if (begun) return setRun(begun);
      tries += 1;
      if (tries <= TOUR_OFFER_RETRIES) timer = setTimeout(offer, TOUR_OFFER_RETRY_MS);
    }, TOUR_OFFER_DELAY_MS);
    return () => clearTimeout(timer);
  }, [pathname, idle, wizardCompleted, toursCompleted]);

  const startTour = useCallback(() => setRun(beginTour(pathname)), [pathname]);
  const endTour = useCallback(() => {
    if (current) completeTour(current.route);
    setRun(null);
  }, [current, completeTour]);
  const nextStep = useCallback(() => {
    if (!current) return;
    const next = tourNext(current);
    if (next) setRun(next);
    else endTour();
  }, [current, endTour]);
  const prevStep = useCallback(() => setRun((r) => (r ? tourPrev(r) : r)), []);

  return {
    isActive: current !== null,
    currentStep: current?.index ?? 0,
    tour: current ? { route: current.route, steps: current.steps } : null,
    totalSteps: current?.steps.length ?? 0,
    startTour,
    nextStep,
    prevStep,
    endTour,
  };
}
