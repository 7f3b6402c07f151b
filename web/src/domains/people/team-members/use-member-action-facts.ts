// The viewer's side of the member action matrix, read once per render: the
// edit rights by team and department, the approval gates of the guarded
// employee changes and the viewer's reach.
import { useCallback } from "react";

import { entityId, idText } from "../../../api/records/identity";
import { useAuthStore } from "../../../stores/auth-store";
import { useAccessScope } from "../approval-gate/access-scope";
import { useApprovalGate, type ApprovalGate } from "../approval-gate/use-approval-gate";
import { usePermissions } from "../permissions/use-permissions";
import type { GateFacts, MemberActionFacts } from "./member-action-matrix";

export type ActionMember = { id?: unknown; _id?: unknown; access_level?: unknown; team_id?: unknown; department_id?: unknown };

const gateFacts = (gate: ApprovalGate): GateFacts => ({ hasPermission: gate.hasPermission, canRequest: gate.canRequest });

// `scope` fixes the team and department the edit rights are checked in;
// without it each member's own team and department count.
export function useMemberActionFacts(scope?: { teamId: string; departmentId: string }) {
  const permissions = usePermissions();
  const access = useAccessScope();
  const viewer = useAuthStore((s) => s.employee);
  const role = useApprovalGate({ entityType: "employee", action: "change_role" });
  const seniority = useApprovalGate({ entityType: "employee", action: "change_seniority" });
  const reporting = useApprovalGate({ entityType: "employee", action: "change_reporting" });
  const transfer = useApprovalGate({ entityType: "employee", action: "transfer" });
  const gates = { role: gateFacts(role), seniority: gateFacts(seniority), reporting: gateFacts(reporting), transfer: gateFacts(transfer) };
  const gatesKey = JSON.stringify(gates);

  return useCallback(
    (member: ActionMember): MemberActionFacts => {
      const teamId = scope ? scope.teamId : idText(member.team_id);
      const departmentId = scope ? scope.departmentId : idText(member.department_id);
      const may = (key: string) => permissions.hasEditScoped(key, teamId || null, departmentId || null);
      return {
        viewerLevel: viewer?.access_level,
        memberLevel: member.access_level,
        isSelf: entityId(member) !== "" && entityId(member) === idText(viewer?.id),
        inScope: access.employeeInScope(member),
        mayViewPerformance: permissions.hasViewAny("employees.performance"),
        rights: {
          edit: may("employees.edit"),
          role: may("employees.role"),
          compensation: may("employees.salary"),
          seniority: may("employees.seniority"),
          reporting: may("employees.reporting"),
          permissions: may("roles.permissions"),
          remove: may("employees.remove"),
        },
        gates: JSON.parse(gatesKey) as MemberActionFacts["gates"],
      };
    },
    [permissions, access, viewer, scope?.teamId, scope?.departmentId, gatesKey],
  );
}
