// What the department teams dialog needs to decide its actions: the
// viewer's rank, the department rights in any scope and the two gates.
import { useApprovalGate, type ApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { usePermissions } from "../../people/permissions/use-permissions";
import { useAuthStore } from "../../../stores/auth-store";
import type { DialogFacts, GateFacts } from "../team-actions/team-actions";

const factsOf = (gate: ApprovalGate): GateFacts => ({ band: gate.band, hasPermission: gate.hasPermission, canRequest: gate.canRequest });

export function useTeamActionFacts(): DialogFacts {
  const checks = usePermissions();
  const viewerLevel = useAuthStore((s) => s.employee?.access_level);
  const deleteGate = useApprovalGate({ entityType: "team", action: "delete" });
  const managerGate = useApprovalGate({ entityType: "team", action: "change_manager" });
  const manage = checks.hasEditAny("dept_teams.management");
  const addTeams = checks.hasEditAny("dept_teams.add_rights");
  return {
    viewerLevel,
    rights: {
      addTeams,
      editDetails: checks.hasEditAny("dept_teams.details"),
      manage,
      removeTeams: checks.hasEditAny("dept_teams.remove_rights"),
      manageMembers: manage || addTeams || checks.hasEditAny("employees.add"),
    },
    gates: { delete: factsOf(deleteGate), changeManager: factsOf(managerGate) },
  };
}
