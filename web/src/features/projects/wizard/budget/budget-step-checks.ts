// The check of Budget Config on "Next", as the wizard shows it: each message
// under its field, in the interface language.
import type { TFunction } from "i18next";

import { budgetConfigErrors } from "../../wizard-budget";
import type { WizardErrors, WizardState } from "../wizard-state";

export function budgetStepErrors(state: WizardState, t: TFunction): WizardErrors {
  const errors: WizardErrors = {};
  for (const [fieldName, key] of Object.entries(budgetConfigErrors(state))) errors[fieldName] = t(`projects:${key}`);
  return errors;
}
