// `TourHost`: what the dashboard layout mounts for the guided tours: the
// runner of the route's tour, its overlay while one runs, and the coach mark
// for reorderable view switches. A tour asked for from a page's menu starts
// here, the request cleared first.
import { useEffect } from "react";
import { useLocation } from "react-router";

import { getPageTour } from "./page-tours";
import { usePageTour } from "./use-page-tour";
import { useOnboardingStore } from "../stores/onboarding/onboarding-store";
import { ToggleReorderCoachmark } from "./toggle-reorder-coachmark";
import { TourOverlay } from "./tour-overlay";

export function TourHost() {
  const { pathname } = useLocation();
  const tour = usePageTour();
  const tourRequested = useOnboardingStore((s) => s.tourRequested);
  const clearTourRequest = useOnboardingStore((s) => s.clearTourRequest);
  const { startTour } = tour;

  useEffect(() => {
    if (!tourRequested) return;
    clearTourRequest();
    if (getPageTour(pathname)) startTour();
  }, [tourRequested, clearTourRequest, pathname, startTour]);

  return (
    <>
      {tour.isActive && tour.tour ? (
        <TourOverlay
          steps={tour.tour.steps}
          currentStep={tour.currentStep}
          totalSteps={tour.totalSteps}
          onNext={tour.nextStep}
          onPrev={tour.prevStep}
          onSkip={tour.endTour}
        />
      ) : null}
      <ToggleReorderCoachmark tourActive={tour.isActive} />
    </>
  );
}
