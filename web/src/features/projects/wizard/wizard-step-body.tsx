// The creation wizard's steps by key: what each shows and what each checks
// on "Next". Steps without a check pass at once.
import type { TFunction } from "i18next";

import { budgetTypeChoice } from "../wizard-budget-request";
import { budgetStepErrors } from "./budget/budget-step-checks";
import { WizardBudgetConfigStep } from "./budget/wizard-budget-config-step";
import { WizardBudgetTypeStep } from "./budget/wizard-budget-type-step";
import { presetChoice } from "./presets/preset-choice";
import { SaveAsPresetBox } from "./presets/save-as-preset-box";
import { WizardPresetStep } from "./presets/wizard-preset-step";
import { structureStepErrors } from "./structure/structure-step-checks";
import { WizardStructureStep } from "./structure/wizard-structure-step";
import type { WizardData, WizardRights } from "./use-wizard-data";
import { basicsErrors } from "./wizard-basics";
import { WizardBasicsStep } from "./wizard-basics-step";
import { WizardReviewControls, WizardReviewStep } from "./wizard-review-step";
import type { WizardErrors, WizardProjectType, WizardSetState, WizardState, WizardUpdate } from "./wizard-state";
import type { WizardStepKey } from "./wizard-steps";
import { WizardTypeStep } from "./wizard-type-step";

export function stepErrors(step: WizardStepKey, state: WizardState, rights: WizardRights, t: TFunction): WizardErrors {
  if (step === "basics") return basicsErrors(state, (key, options) => t(key, options));
  if (step === "budgetConfig") return budgetStepErrors(state, t);
  if (step === "structure") return structureStepErrors(state, rights, t);
  return {};
}

export type WizardStepBodyProps = {
  step: WizardStepKey;
  state: WizardState;
  update: WizardUpdate;
  patch: (fields: Partial<WizardState>) => void;
  setState: WizardSetState;
  errors: WizardErrors;
  data: WizardData;
  rights: WizardRights;
  onChooseType: (type: WizardProjectType) => void;
  onMoveOn: () => void;
};

export function WizardStepBody({ step, state, update, patch, setState, errors, data, rights, onChooseType, onMoveOn }: WizardStepBodyProps) {
  switch (step) {
    case "type":
      return <WizardTypeStep state={state} mayCreateProposal={rights.mayCreateProposal} onChoose={onChooseType} />;
    case "preset":
      return <WizardPresetStep state={state} onChoose={(preset) => setState((current) => presetChoice(current, preset))} />;
    case "basics":
      return <WizardBasicsStep state={state} update={update} patch={patch} errors={errors} data={data} />;
    case "budgetType":
      return (
        <WizardBudgetTypeStep
          state={state}
          onSelect={(type) => {
            const chosen = budgetTypeChoice(state.budget_type, type);
            if (chosen) setState((current) => ({ ...current, ...chosen }));
            onMoveOn();
          }}
        />
      );
    case "budgetConfig":
      return (
        <WizardBudgetConfigStep
          state={state}
          setState={setState}
          update={update}
          errors={errors}
          roleOptions={data.projectRoleNames}
          rolesLoading={data.projectRolesLoading}
        />
      );
    case "structure":
      return (
        <WizardStructureStep
          state={state}
          setState={setState}
          errors={errors}
          canCreateTasks={rights.canCreateTasks}
          canCreateMilestones={rights.canCreateMilestones}
        />
      );
    case "review":
      return (
        <div className="flex flex-col gap-5">
          <WizardReviewStep
            state={state}
            clients={data.clients}
            employees={data.employees}
            departments={data.departments}
            canCreateMilestones={rights.canCreateMilestones}
            canCreateTasks={rights.canCreateTasks}
          />
          <WizardReviewControls state={state} update={update} maySavePresets={rights.maySavePresets} saveBox={<SaveAsPresetBox state={state} update={update} />} />
        </div>
      );
  }
}
