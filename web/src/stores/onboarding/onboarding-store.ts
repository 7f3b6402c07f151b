// `useOnboardingStore`: this computer's onboarding progress: whether the
// wizard was completed here, what its earlier steps created (kept across a
// reload, while the position in the wizard is not), whether the
// getting-started checklist was dismissed, and which pages' tours were seen.
// Everything but the position and a pending tour request is kept in local
// storage and read once when the store is created; a storage failure reads
// as the default and a failed write only leaves the choice unremembered. One
// store per window, on the page's single event loop.
import { create } from "zustand";

const KEY_PREFIX = "corvane_onboarding_";
export const WIZARD_COMPLETED_KEY = `${KEY_PREFIX}wizard_completed`;
export const CHECKLIST_DISMISSED_KEY = `${KEY_PREFIX}checklist_dismissed`;
export const WIZARD_DATA_KEY = `${KEY_PREFIX}wizard_data`;
export const TOURS_COMPLETED_KEY = `${KEY_PREFIX}tours_completed`;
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

// An object, or the empty object when absent, unreadable or of another shape.
export function readObject(key: string): Record<string, unknown> {
  try {
    const stored = globalThis.localStorage?.getItem(key);
    if (!stored) return {};
    const value: unknown = JSON.parse(stored);
    return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
  } catch {
    return {};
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

export type CreatedItem = { id: string; name: string };
export type InvitedMember = { name: string; email: string; role_id: string; team_id: string };

// What the wizard's earlier steps created, for the later steps and the
// summary: the single fields hold the first item of each kind, the lists all.
export type WizardData = {
  createdDepartmentId?: string;
  createdDepartmentName?: string;
  createdTeamId?: string;
  createdTeamName?: string;
  createdTeams?: CreatedItem[];
  createdRoles?: CreatedItem[];
  createdShiftTemplateId?: string;
  createdShiftTemplateName?: string;
  createdShiftTemplates?: CreatedItem[];
  invitedMembers?: InvitedMember[];
  createdClientId?: string;
  createdClientName?: string;
  createdClients?: CreatedItem[];
  createdProjectId?: string;
  createdProjectName?: string;
  createdProjects?: CreatedItem[];
};

export type OnboardingState = {
  wizardCompleted: boolean;
  currentWizardStep: number;
  checklistDismissed: boolean;
  toursCompleted: Record<string, true>;
  tourRequested: boolean;
  wizardData: WizardData;
  completeWizard: () => void;
  setWizardStep: (step: number) => void;
  setWizardData: (partial: Partial<WizardData>) => void;
  dismissChecklist: () => void;
  completeTour: (route: string) => void;
  requestTour: () => void;
  clearTourRequest: () => void;
};

type StoredState = Pick<OnboardingState, "wizardCompleted" | "currentWizardStep" | "checklistDismissed" | "toursCompleted" | "tourRequested" | "wizardData">;

function toursOf(stored: Record<string, unknown>): Record<string, true> {
  return Object.fromEntries(Object.entries(stored).filter(([, seen]) => seen === true)) as Record<string, true>;
}

export function loadOnboardingState(): StoredState {
  forget(STALE_STEP_KEY);
  return {
    wizardCompleted: readFlag(WIZARD_COMPLETED_KEY),
    currentWizardStep: 0,
    checklistDismissed: readFlag(CHECKLIST_DISMISSED_KEY),
    toursCompleted: toursOf(readObject(TOURS_COMPLETED_KEY)),
    tourRequested: false,
    wizardData: readObject(WIZARD_DATA_KEY) as WizardData,
  };
}

export const useOnboardingStore = create<OnboardingState>()((set, get) => ({
  ...loadOnboardingState(),
  completeWizard: () => {
    write(WIZARD_COMPLETED_KEY, "true");
    write(WIZARD_DATA_KEY, "{}");
    set({ wizardCompleted: true, wizardData: {}, currentWizardStep: 0 });
  },
  setWizardStep: (step) => set({ currentWizardStep: step }),
  setWizardData: (partial) => {
    const wizardData = { ...get().wizardData, ...partial };
    write(WIZARD_DATA_KEY, JSON.stringify(wizardData));
    set({ wizardData });
  },
  dismissChecklist: () => {
    write(CHECKLIST_DISMISSED_KEY, "true");
    set({ checklistDismissed: true });
  },
  completeTour: (route) => {
    const toursCompleted: Record<string, true> = { ...get().toursCompleted, [route]: true };
    write(TOURS_COMPLETED_KEY, JSON.stringify(toursCompleted));
    set({ toursCompleted });
  },
  requestTour: () => set({ tourRequested: true }),
  clearTourRequest: () => set({ tourRequested: false }),
}));
