// `useOnboarding`: what the frame asks of onboarding, derived from this
// window's onboarding store, the signed-in employee and its permissions. The
// wizard is due while the employee's record says onboarding is not complete,
// whichever computer completed it; the checklist shows once the wizard was
// completed on this computer and until the user dismisses it. Render thread
// only.
import { useMemo } from "react";

import { usePermissions } from "../domains/people/permissions/use-permissions";
import type { PageHelp } from "../ui/frame/page-guidance";
import { getPageHelp } from "./page-help";
import { getPageTour, shouldShowTour, type PageTour } from "./page-tours";
import { useAuthStore } from "../stores/auth-store";
import { visibleChecklistItems, type ChecklistItem } from "./checklist-items";
import { useOnboardingStore } from "../stores/onboarding/onboarding-store";

export type OnboardingView = {
  shouldShowWizard: boolean;
  shouldShowChecklist: boolean;
  visibleChecklistItems: ChecklistItem[];
  dismissChecklist: () => void;
  getPageTour: (route: string) => PageTour | undefined;
  shouldShowTour: (route: string) => boolean;
  getPageHelp: (route: string) => PageHelp | null;
};

export function useShouldShowWizard(): boolean {
  return useAuthStore((s) => s.employee !== null && s.employee.onboarding_completed !== true);
}

export function useOnboarding(): OnboardingView {
  const shouldShowWizard = useShouldShowWizard();
  const wizardCompleted = useOnboardingStore((s) => s.wizardCompleted);
  const checklistDismissed = useOnboardingStore((s) => s.checklistDismissed);
  const dismissChecklist = useOnboardingStore((s) => s.dismissChecklist);
  const toursCompleted = useOnboardingStore((s) => s.toursCompleted);
  const checks = usePermissions();
  const items = useMemo(() => visibleChecklistItems(checks), [checks]);
  return {
    shouldShowWizard,
    shouldShowChecklist: wizardCompleted && !checklistDismissed,
    visibleChecklistItems: items,
    dismissChecklist,
    getPageTour,
    shouldShowTour: (route) => shouldShowTour(route, wizardCompleted, toursCompleted),
    getPageHelp: (route) => getPageHelp(route, checks.hasViewAny),
  };
}
