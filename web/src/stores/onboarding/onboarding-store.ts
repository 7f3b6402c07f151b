// `useOnboardingStore`: this computer's onboarding progress as far as the
// dashboard needs it: whether the wizard was completed here and whether the
// getting-started checklist was dismissed. Both are kept in local storage and
// read once when the store is created; a storage failure reads as the
// default and a failed write only leaves the choice unremembered. One store
// per window, on the page's single event loop.
import { create } from "zustand";

const KEY_PREFIX = "corvane_onboarding_";
export const WIZARD_COMPLETED_KEY = `${KEY_PREFIX}wizard_completed`;
export const CHECKLIST_DISMISSED_KEY = `${KEY_PREFIX}checklist_dismissed`;
export const WIZARD_DATA_KEY = `${KEY_PREFIX}wizard_data`;
// Older builds kept the wizard's position; it always starts at its first step now.
const STALE_STEP_KEY = `${KEY_PREFIX}current_wizard_step`;

// Only the exact texts count; anything else is the default.
export function readFlag(key: string, fallback = false): boolean {
  try {
    const stored = globalThis.localStorage?.getItem(key);
    if (stored === "true") return true;
    if (stored === "false") return false;
    return fallback;
  } catch {
    return fallback;
  }
}

function write(key: string, value: string): void {
  try {
    globalThis.localStorage?.setItem(key, value);
  } catch {
    // The state still holds for this window.
  }
}

function forget(key: string): void {
  try {
    globalThis.localStorage?.removeItem(key);
  } catch {
    // Nothing to forget when storage cannot be reached.
  }
}

export type OnboardingState = {
  wizardCompleted: boolean;
  checklistDismissed: boolean;
  completeWizard: () => void;
  dismissChecklist: () => void;
};

export function loadOnboardingState(): Pick<OnboardingState, "wizardCompleted" | "checklistDismissed"> {
  forget(STALE_STEP_KEY);
  return {
    wizardCompleted: readFlag(WIZARD_COMPLETED_KEY),
    checklistDismissed: readFlag(CHECKLIST_DISMISSED_KEY),
  };
}

export const useOnboardingStore = create<OnboardingState>()((set) => ({
  ...loadOnboardingState(),
  completeWizard: () => {
    write(WIZARD_COMPLETED_KEY, "true");
    write(WIZARD_DATA_KEY, "{}");
    set({ wizardCompleted: true });
  },
  dismissChecklist: () => {
    write(CHECKLIST_DISMISSED_KEY, "true");
    set({ checklistDismissed: true });
  },
}));
