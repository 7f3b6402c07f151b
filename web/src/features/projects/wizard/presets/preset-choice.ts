// Choosing blank or a preset on the Start step. The preset is a copy taken
// now; later edits of it never reach this wizard. Pure.
import { entityId } from "../../../../api/records/identity";
import { presetEndDate, type ProjectPreset } from "../../presets";
import { withStructureDiscarded, type WizardState } from "../wizard-state";

const choiceId = (preset: ProjectPreset | null) => (preset ? entityId(preset) : null);

export function presetChoice(state: WizardState, preset: ProjectPreset | null): WizardState {
  if (choiceId(state.preset) === choiceId(preset)) return state;
  const next: WizardState = { ...state, preset: preset ? structuredClone(preset) : null };
  if (preset) {
    if (preset.default_priority && next.priority === "medium") next.priority = preset.default_priority;
    if (next.start_date && !next.end_date) {
      const end = presetEndDate(preset, next.start_date);
      if (end) next.end_date = end;
    }
  }
  return withStructureDiscarded(next);
}
