// Keeps the structure in step with the rest of the wizard on every step:
// the wizard mounts this once. New project dates move every milestone and
// task; other phases of a phased budget mark the structure for a rebuild.
import { useEffect } from "react";

import type { WizardSetState, WizardState } from "../wizard-state";
import { structureFollowUp } from "./structure-plan";

export function useStructureFollowUp(state: WizardState, setState: WizardSetState): void {
  const due = structureFollowUp(state) !== null;
  useEffect(() => {
    if (!due) return;
    setState((current) => {
      const patch = structureFollowUp(current);
      return patch ? { ...current, ...patch } : current;
    });
  }, [due, setState]);
}
