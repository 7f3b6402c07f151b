// The creation wizard's steps by key: what each shows and what each checks
// on "Next". Steps without a check pass at once.
import type { TFunction } from "i18next";

import { formatDuration } from "../../../lib/format-duration";
import { budgetConfigErrors } from "../../../lib/projects/wizard-budget";
import { SaveAsPresetBox } from "./presets/save-as-preset-box";
import { WizardPresetStep } from "./presets/wizard-preset-step";
import { presetChoice } from "./presets/preset-choice";
import { structureProblem } from "./structure/structure-plan";
import type { WizardData, WizardRights } from "./use-wizard-data";
import { basicsErrors } from "./wizard-basics";
import { WizardBasicsStep } from "./wizard-basics-step";
import { WizardReviewControls, WizardReviewStep } from "./wizard-review-step";
import type { WizardErrors, WizardProjectType, WizardSetState, WizardState, WizardUpdate } from "./wizard-state";
import type { WizardStepKey } from "./wizard-steps";
import { WizardTypeStep } from "./wizard-type-step";

const BUDGET_MESSAGES: Readonly<Record<string, string>> = {
  wizardBudgetMustBeGreaterThan0: "Budget must be greater than 0",
  wizardResourceRequired: "At least one resource with role, rate, and hours is required",
  wizardPhaseRequired: "At least one phase with a name is required",
};

export function stepErrors(step: WizardStepKey, state: WizardState, rights: WizardRights, t: TFunction): WizardErrors {
  if (step === "basics") return basicsErrors(state, (key, options) => t(key, options));
  if (step === "budgetConfig") {
    return Object.fromEntries(
      Object.entries(budgetConfigErrors(state)).map(([field, key]) => [field, t(`projects:${key}`, { defaultValue: BUDGET_MESSAGES[key] ?? key })]),
    );
  }
  if (step === "structure") {
    const problem = structureProblem(state, rights);
    if (!problem) return {};
    if (problem.kind === "milestonesRequired") {
      return { milestones: t("projects:wizardMilestonesRequired", { defaultValue: "Client projects require at least one milestone" }) };
    }
    const title = problem.milestone.title.trim() || t("projects:wizardUntitled", { defaultValue: "Untitled" });
    return {
      milestones: t("projects:wizardMilestoneOverCapacity", {
        defaultValue: "\"{{milestone}}\" has {{hours}} of tasks but only {{capacity}} between its dates. Give it a longer window or trim the hours.",
        milestone: title,
        hours: formatDuration(problem.hours),
        capacity: formatDuration(problem.capacity),
      }),
    };
  }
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

export function WizardStepBody({ step, state, update, patch, setState, errors, data, rights, onChooseType }: WizardStepBodyProps) {
  switch (step) {
    case "type":
      return <WizardTypeStep state={state} mayCreateProposal={rights.mayCreateProposal} onChoose={onChooseType} />;
    case "preset":
      return <WizardPresetStep state={state} onChoose={(preset) => setState((current) => presetChoice(current, preset))} />;
    case "basics":
      return <WizardBasicsStep state={state} update={update} patch={patch} errors={errors} data={data} />;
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
    default:
      return null;
  }
}
