// The contract between the wizard frame and each step view: how a step moves
// the wizard on or back, reads and adds to what earlier steps created, and
// tells the frame that a request runs or that the primary button must wait.
import type { WizardData } from "../../stores/onboarding/onboarding-store";
import type { WizardVariant } from "./wizard-steps";

export type StepProps = {
  onNext: () => void;
  onBack: () => void;
  wizardData: WizardData;
  setWizardData: (partial: Partial<WizardData>) => void;
  setBusy: (busy: boolean) => void;
  setCanAdvance: (can: boolean) => void;
  variant: WizardVariant;
};
