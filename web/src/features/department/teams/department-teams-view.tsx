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
import {
  executiveTeamOf,
  headButton,
  managerLabelKey,
  mayAddTeam,
  membersLabelKey,
  seesStructure,
  teamKindOf,
  transferLabelKey,
  viewTeamActions,
  type GateFacts,
  type TeamAction,
} from "../../../domains/teams/team-actions/team-actions";
import type { TeamPerformanceMap } from "../../../domains/people/team-figures/member-activity";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import type { RowAction } from "../../../ui/blocks/actions-menu";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { TeamDialogs, type OpenDialog } from "./team-dialogs";
import type { ListedTeam } from "./team-rows";
import { TeamTable } from "./team-table";
import { useOpenTeam } from "./use-open-team";

export type DepartmentTeamsViewProps = {
  teams: readonly ListedTeam[];
  members: readonly Employee[];
  departmentId: string;
  isLoading: boolean;
  teamPerformanceMap: TeamPerformanceMap;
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

  const level = scope.level;
  const mayManageStructure = permissions.hasEditAny("dept_teams.management");
  const mayManage = (team: ListedTeam) =>
    seesStructure(level) && permissions.canManageTeam({ ...team, id: entityId(team), department_id: idText(team.department_id) });
  const facts = (gate: typeof deleteGate): GateFacts => ({ band: gate.band, hasPermission: gate.hasPermission, canRequest: gate.canRequest });
  const gates = { delete: facts(deleteGate), changeManager: facts(managerGate) };

  const run = (team: ListedTeam, action: TeamAction) => {
    if (action === "members") return membersOf.open(team);
    if (action === "performance") return setDialog({ kind: "performance", team });
    if (action === "transfer") return setDialog({ kind: "transfer", team });
    if (action === "edit") return setDialog({ kind: "edit", team });
    if (action === "manager" || action === "requestManager") return setDialog({ kind: "manager", team });
    // The menu leaves deletion out for a viewer the gate leaves out; this
    // guards any other way in.
    if (deleteGate.band === "hidden") return toast.error(t("common:noPermission"));
    return setDialog({ kind: "delete", team });
  };

  const labelOf = (team: ListedTeam, action: TeamAction): string => {
    if (action === "performance") return t("actionViewPerformance");
    if (action === "members") return t(membersLabelKey(team, mayManage(team)));
    if (action === "transfer") return t(transferLabelKey(team));
    if (action === "edit") return t("actionEditDetails");
    if (action === "manager") return t(managerLabelKey(team));
    if (action === "delete") return t("actionDeleteTeam");
    return action === "requestDelete" ? deleteGate.requestLabel : managerGate.requestLabel;
  };

  const actionsOf = (team: ListedTeam): RowAction[] =>
    viewTeamActions(team, { viewerLevel: level, mayManageTeam: mayManage(team), inScope: scope.teamInScope(team), gates })
      .map((action) => ({
        label: labelOf(team, action),
        onClick: () => run(team, action),
        ...(action === "delete" || action === "requestDelete" ? { variant: "danger" as const } : {}),
      }));

  const executive = executiveTeamOf(teams);
  const head = headButton(executive, mayManageStructure, level, gates.changeManager);
  const toolbar = (
    <div className="flex flex-wrap items-center gap-2">
      <p className="text-sm text-muted-foreground">{t(teams.length === 1 ? "teamsInDepartment" : "teamsInDepartmentPlural", { count: teams.length })}</p>
      {mayAddTeam(mayManageStructure, level) ? (
        <div className="ml-auto flex items-center gap-2">
          {executive && head ? (
            <button type="button" className={buttonSecondary} onClick={() => setDialog({ kind: "manager", team: executive })}>
              {t(head === "change" ? "actionChangeDeptHead" : "actionChooseDeptHead")}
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
        membersReadOnly={membersOf.team ? !mayManage(membersOf.team) || teamKindOf(membersOf.team) === "office" : true}
        onCloseMembers={membersOf.close}
        departmentId={departmentId}
        members={members}
        teams={teams}
      />
    </div>
  );
}
