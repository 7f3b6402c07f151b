// `DepartmentTeamsView`: the department's teams in a table, each with the
// actions the viewer gets on it, adding a team and choosing the department
// head above it, and the team dialogs those actions open.
import { Plus, UsersRound } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../../api/records/identity";
import type { Employee } from "../../../api/records/people";
import { useAccessScope } from "../../../domains/people/approval-gate/access-scope";
import { useApprovalGate } from "../../../domains/people/approval-gate/use-approval-gate";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import type { TeamPerformanceMap } from "../../../domains/people/team-figures/member-activity";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import type { RowAction } from "../../../ui/blocks/actions-menu";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { TeamDialogs, type OpenDialog } from "./team-dialogs";
import { teamRowActions, type TeamRowAction } from "./team-row-actions";
import { executiveTeamOf, type ListedTeam } from "./team-rows";
import { TeamTable } from "./team-table";
import { useOpenTeam } from "./use-open-team";

export type DepartmentTeamsViewProps = {
  teams: readonly ListedTeam[];
  members: readonly Employee[];
  departmentId: string;
  isLoading: boolean;
  teamPerformanceMap: TeamPerformanceMap;
};

const LABELS: Record<TeamRowAction, string> = {
  viewMembers: "actionViewMembers",
  manageMembers: "actionManageMembers",
  manageExecutives: "actionManageExecutives",
  transferMember: "actionTransferMember",
  transferExecutive: "actionTransferExecutive",
  editDetails: "actionEditDetails",
  changeManager: "actionChangeManager",
  chooseManager: "actionChooseManager",
  deleteTeam: "actionDeleteTeam",
  requestManagerChange: "",
  requestDeletion: "",
};

export function DepartmentTeamsView({ teams, members, departmentId, isLoading, teamPerformanceMap }: DepartmentTeamsViewProps) {
  const { t } = useTranslation(["department", "common"]);
  const permissions = usePermissions();
  const scope = useAccessScope();
  const deleteGate = useApprovalGate({ entityType: "team", action: "delete" });
  const managerGate = useApprovalGate({ entityType: "team", action: "change_manager" });
  const membersOf = useOpenTeam(teams);
  const [dialog, setDialog] = useState<OpenDialog | null>(null);

  if (isLoading) return <LoadingState message={t("loadingTeamsData")} />;

  const mayManageStructure = permissions.hasEditAny("dept_teams.management");
  const mayManage = (team: ListedTeam) => permissions.canManageTeam({ ...team, id: entityId(team), department_id: idText(team.department_id) });

  const run = (team: ListedTeam, action: TeamRowAction) => {
    if (action === "viewMembers" || action === "manageMembers" || action === "manageExecutives") return membersOf.open(team);
    if (action === "transferMember" || action === "transferExecutive") return setDialog({ kind: "transfer", team });
    if (action === "editDetails") return setDialog({ kind: "edit", team });
    if (action === "changeManager" || action === "chooseManager" || action === "requestManagerChange") return setDialog({ kind: "manager", team });
    // The menu leaves deletion out for a viewer the gate leaves out; this
    // guards any other way in.
    if (deleteGate.band === "hidden") return toast.error(t("common:noPermission"));
    return setDialog({ kind: "delete", team });
  };

  const actionsOf = (team: ListedTeam): RowAction[] =>
    teamRowActions({
      isExecutive: team.is_executive_team === true,
      isOffice: team.is_office === true,
      hasManager: idText(team.manager_id) !== "",
      mayManageTeam: mayManage(team),
      inScope: scope.teamInScope(team),
      deleteBand: deleteGate.band,
      asksDeletion: !deleteGate.hasPermission && deleteGate.canRequest,
      asksManagerChange: !managerGate.hasPermission && managerGate.canRequest,
    }).map((action) => ({
      label: action === "requestDeletion" ? deleteGate.requestLabel : action === "requestManagerChange" ? managerGate.requestLabel : t(LABELS[action]),
      onClick: () => run(team, action),
      ...(action === "deleteTeam" || action === "requestDeletion" ? { variant: "danger" as const } : {}),
    }));

  const executive = executiveTeamOf(teams);
  const toolbar = (
    <div className="flex flex-wrap items-center gap-2">
      <p className="text-sm text-muted-foreground">{t(teams.length === 1 ? "teamsInDepartment" : "teamsInDepartmentPlural", { count: teams.length })}</p>
      {mayManageStructure ? (
        <div className="ml-auto flex items-center gap-2">
          {executive ? (
            <button type="button" className={buttonSecondary} onClick={() => setDialog({ kind: "manager", team: executive })}>
              {t(idText(executive.manager_id) ? "actionChangeDeptHead" : "actionChooseDeptHead")}
            </button>
          ) : null}
          <button type="button" data-tour="dept-create" className={buttonPrimary} onClick={() => setDialog({ kind: "create" })}>
            <Plus aria-hidden="true" className="h-4 w-4" />
            {t("addTeam")}
          </button>
        </div>
      ) : null}
    </div>
  );

  return (
    <div className="flex flex-col gap-3">
      {toolbar}
      {teams.length === 0 ? (
        <EmptyState icon={UsersRound} title={t("noTeamsTitle")} description={t("noTeamsDescription")} />
      ) : (
        <TeamTable teams={teams} members={members} teamPerformanceMap={teamPerformanceMap} actionsOf={actionsOf} />
      )}
      <TeamDialogs
        dialog={dialog}
        onClose={() => setDialog(null)}
        membersTeam={membersOf.team}
        membersReadOnly={membersOf.team ? !mayManage(membersOf.team) : true}
        onCloseMembers={membersOf.close}
        departmentId={departmentId}
        members={members}
        teams={teams}
      />
    </div>
  );
}
