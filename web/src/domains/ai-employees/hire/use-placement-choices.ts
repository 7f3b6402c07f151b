// Whom the manager picker of the placement step offers, and whether it is
// fixed to the one person a team's AI-members lead must report to.
import { useMemo } from "react";

import { executiveManagerCandidates } from "./hire-executive";
import { teamManagerCandidates } from "./hire-placement";
import type { AiHireWizardState } from "./use-ai-hire-wizard";

export function usePlacementChoices(wizard: AiHireWizardState) {
  const { values, data, executive, inForce } = wizard;
  return useMemo(() => {
    if (executive) return { candidates: executiveManagerCandidates(values, data.activeEmployees, data.departments), locked: false };
    return teamManagerCandidates({
      activeEmployees: data.activeEmployees,
      teamId: values.team_id,
      teams: data.teams,
      departments: data.departments,
      currentManagerId: "",
      inForce,
      proposal: data.proposal,
    });
  }, [executive, values, data.activeEmployees, data.departments, data.teams, data.proposal, inForce]);
}
