// The preset a wizard run saves from its structure: the titled milestones
// and their tasks turned back into fractions of the project's dates, with
// the tasks without a milestone given to the first one. Pure.
import { nominalDurationDays, presetFromStructure, type PresetMilestone } from "../../presets";
import { UNASSIGNED_BUCKET, type WizardState } from "../wizard-state";

export type PresetSaveBody = {
  name: string;
  category: string;
  description?: string;
  nominal_duration_days?: number;
  default_priority: WizardState["priority"];
  milestones: PresetMilestone[];
};

export function presetSaveBody(state: WizardState): PresetSaveBody {
  const description = state.description.trim();
  const days = nominalDurationDays(state.start_date, state.end_date);
  return {
    name: state.save_as_name.trim(),
    category: state.save_as_category,
    ...(description ? { description } : {}),
    ...(days !== undefined ? { nominal_duration_days: days } : {}),
    default_priority: state.priority,
    milestones: presetFromStructure(state.milestones, state.structureTasks, state.start_date, state.end_date, state.structureTasks[UNASSIGNED_BUCKET] ?? []),
  };
}
