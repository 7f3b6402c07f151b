// The end of the wizard: the service is told that this employee's onboarding
// is complete, this window's copy of the employee takes it (so the layout
// leaves the wizard), the timer window is told so that tracking may start,
// and this computer remembers the wizard as done. A failed request still ends
// the wizard here; the service's flag stays false, so the next sign-in shows
// it again.
import { employeesApi } from "../../api/resources/people/organisation";
import { sendWindowEvent } from "../../windows/window-events";
import { useAuthStore } from "../../stores/auth-store";
import { useOnboardingStore } from "../../stores/onboarding/onboarding-store";

export type CompletionSteps = {
  tellService: () => Promise<unknown>;
  markEmployee: () => void;
  tellTimerWindow: () => void;
  completeWizard: () => void;
  signedIn: () => boolean;
};

export const COMPLETION_STEPS: CompletionSteps = {
  tellService: () => employeesApi.updateMe({ onboarding_completed: true }),
  markEmployee: () => useAuthStore.getState().setEmployee({ onboarding_completed: true }),
  tellTimerWindow: () => sendWindowEvent("onboarding-completed", {}),
  completeWizard: () => useOnboardingStore.getState().completeWizard(),
  signedIn: () => useAuthStore.getState().employee !== null,
};

export async function completeOnboarding(steps: CompletionSteps = COMPLETION_STEPS): Promise<void> {
  if (steps.signedIn()) {
    try {
      await steps.tellService();
    } catch (error) {
      console.error("[onboarding] completion request failed:", error);
    }
    steps.markEmployee();
    steps.tellTimerWindow();
  }
  steps.completeWizard();
}
