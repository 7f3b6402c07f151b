// The check of the Structure step on "Next", as the wizard shows it: one
// message at the top of the step, in the interface language.
import type { TFunction } from "i18next";

import { formatDuration } from "../../../../lib/format-duration";
import type { WizardErrors, WizardState } from "../wizard-state";
import { structureProblem, type StructureRights } from "./structure-plan";

export function structureStepErrors(state: WizardState, rights: StructureRights, t: TFunction): WizardErrors {
  const problem = structureProblem(state, rights);
  if (!problem) return {};
  if (problem.kind === "milestonesRequired") return { milestones: t("projects:wizardMilestonesRequired") };
  return {
    milestones: t("projects:wizardMilestoneOverCapacity", {
      milestone: problem.milestone.title.trim() || t("projects:wizardUntitled"),
      hours: formatDuration(problem.hours),
      capacity: formatDuration(problem.capacity),
    }),
  };
}
