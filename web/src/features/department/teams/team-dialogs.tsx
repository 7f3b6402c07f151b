// The dialogs the department's teams view opens, one at a time, and the
// members dialog of the team named in the address.
import { useEffect, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../../api/records/identity";
import type { Employee } from "../../../api/records/people";
import { useEmployees } from "../../../api/resources/people/organisation";
import { listWithIds } from "../../../api/records/list-with-ids";
import { DeleteTeamDialog } from "../../../domains/teams/delete-team/delete-team-dialog";
import { TeamManagerDialog } from "../../../domains/teams/team-manager/team-manager-dialog";
import { CreateTeamDialog } from "../../../domains/teams/team-dialog/create-team-dialog";
import { EditTeamDialog } from "../../../domains/teams/team-dialog/edit-team-dialog";
import { TeamMembersDialog } from "../../../domains/teams/team-members-dialog/team-members-dialog";
import { TransferMemberDialog } from "../../../domains/teams/transfer/transfer-member-dialog";
import { MemberPerformanceDialog } from "../../../domains/time/performance/member-performance-dialog";
import { toast } from "../../../ui/toast/toast-store";
import type { ListedTeam } from "./team-rows";

export type OpenDialog =
  | { kind: "create" }
  | { kind: "edit" | "manager" | "transfer" | "delete" | "performance"; team: ListedTeam };

export type TeamDialogsProps = {
  dialog: OpenDialog | null;
  onClose: () => void;
  membersTeam: ListedTeam | null;
  membersReadOnly: boolean;
  onCloseMembers: () => void;
  departmentId: string;
  members: readonly Employee[];
  teams: readonly ListedTeam[];
};

export function TeamDialogs({ dialog, onClose, membersTeam, membersReadOnly, onCloseMembers, departmentId, members, teams }: TeamDialogsProps) {
  const { t } = useTranslation("department");
  const team = dialog && dialog.kind !== "create" ? dialog.team : null;
  return (
    <>
      {membersTeam ? (
        <TeamMembersDialog
          open
          onClose={onCloseMembers}
          team={{ id: entityId(membersTeam), name: membersTeam.name, department_id: idText(membersTeam.department_id) || null, manager_id: idText(membersTeam.manager_id) || null }}
          readOnly={membersReadOnly}
        />
      ) : null}
      <CreateTeamDialog open={dialog?.kind === "create"} onClose={onClose} departmentId={departmentId} departmentMembers={members} existingTeams={teams} />
      {team && dialog?.kind === "edit" ? <EditTeamDialog open onClose={onClose} team={{ id: entityId(team), name: team.name, description: team.description }} /> : null}
      {team && dialog?.kind === "manager" ? (
        <TeamManagerDialog open onClose={onClose} team={{ ...team, id: entityId(team) }} departmentMembers={members} existingTeams={teams} />
      ) : null}
      {team && dialog?.kind === "delete" ? <DeleteWithEveryone team={team} onClose={onClose} /> : null}
      {team && dialog?.kind === "performance" ? (
        <MemberPerformanceDialog open onClose={onClose} member={{ id: entityId(team), name: team.name ?? "" }} teamId={entityId(team)} entityLabel={t("performanceEntityTeam")} />
      ) : null}
      {team && dialog?.kind === "transfer" ? (
        <TransferMemberDialog open onClose={onClose} sourceTeamId={entityId(team)} mode={team.is_executive_team ? "executive" : "team-member"} />
      ) : null}
    </>
  );
}

// The team's members may be supervisors of people in other departments, so
// the deletion sees everyone in the company, not the department alone.
function DeleteWithEveryone({ team, onClose }: { team: ListedTeam; onClose: () => void }) {
  const { t } = useTranslation("department");
  const everyone = useEmployees();
  const employees = useMemo(() => listWithIds<Employee>(everyone.data), [everyone.data]);
  // Without the list no reporting line could be resettled, so nothing is offered.
  const failed = everyone.isError;
  useEffect(() => {
    if (!failed) return;
    toast.error(t("employeesLoadFailed"));
    onClose();
  }, [failed, onClose, t]);
  if (everyone.isLoading || failed) return null;
  return <DeleteTeamDialog open onClose={onClose} team={{ id: entityId(team), name: team.name }} employees={employees} />;
}
