// `useOnboarding`: what the frame asks of onboarding, derived from this
// window's onboarding store and the signed-in employee's permissions. The
// checklist shows once the wizard was completed on this computer and until
// the user dismisses it. Render thread only.
import { useMemo } from "react";

import { usePermissions } from "../../lib/permissions/use-permissions";
import { visibleChecklistItems, type ChecklistItem } from "./checklist-items";
import { useOnboardingStore } from "./onboarding-store";

export type OnboardingView = {
  shouldShowChecklist: boolean;
  visibleChecklistItems: ChecklistItem[];
  dismissChecklist: () => void;
};

export function useOnboarding(): OnboardingView {
  const wizardCompleted = useOnboardingStore((s) => s.wizardCompleted);
  const checklistDismissed = useOnboardingStore((s) => s.checklistDismissed);
  const dismissChecklist = useOnboardingStore((s) => s.dismissChecklist);
  const checks = usePermissions();
  const items = useMemo(() => visibleChecklistItems(checks), [checks]);
  return {
    shouldShowChecklist: wizardCompleted && !checklistDismissed,
    visibleChecklistItems: items,
    dismissChecklist,
  };
}
