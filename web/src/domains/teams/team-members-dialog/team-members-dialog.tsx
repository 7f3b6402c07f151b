// `TeamMembersDialog`: one team's members (or a department's executives)
// with role, manager, presence and seniority, and per member every change
// the viewer may make or ask for. Opened from the department's pages and
// the organization page; in read-only mode it only shows and asks.
import { Bot, UserPlus, Users } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../../api/records/identity";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { ActionsMenu } from "../../../ui/blocks/actions-menu";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { Modal } from "../../../ui/dialogs/modal";
import { AiBetaChip } from "../../../ui/status/ai-chips";
import { PresenceBadge } from "../../../ui/status/presence-badge";
import { useAiEmployeeActions } from "../../ai-employees/actions/use-ai-employee-actions";
import { TeamAiSeats } from "../../ai-employees/heads/team-ai-seats";
import { aiExecutiveTitle } from "../../ai-employees/placement/ai-units";
import { AddTeamMemberDialog } from "../../people/add-member/add-member-dialog";
import { usePermissions } from "../../people/permissions/use-permissions";
import { teamDialogMemberActions, type MemberAction } from "../../people/team-members/member-action-matrix";
import { MemberCell } from "../../people/team-members/member-cells";
import { MemberChangeDialogs, useMemberChangeDialogs } from "../../people/team-members/member-change-host";
import { memberMenu } from "../../people/team-members/member-menu";
import { useMemberActionFacts } from "../../people/team-members/use-member-action-facts";
import { MemberPerformanceDialog } from "../../time/performance/member-performance-dialog";
import { dialogTitleKey, headerButtons, reportsToName, seniorityLabel, type DialogTeam } from "./dialog-modes";
import { useTeamMembersDialogData, type DialogMember } from "./use-dialog-data";

export type TeamMembersDialogProps = {
  open: boolean;
  onClose: () => void;
  team: DialogTeam;
  readOnly?: boolean;
  aiHeaded?: boolean;
};

export function TeamMembersDialog(props: TeamMembersDialogProps) {
  if (!props.open) return null;
  return <OpenTeamMembersDialog {...props} />;
}

const HEAD = "border-b border-border px-3 py-2 text-left text-xs font-medium uppercase tracking-wide text-muted-foreground";
const CELL = "border-b border-border px-3 py-2.5 align-middle";

function OpenTeamMembersDialog({ onClose, team, readOnly = false, aiHeaded = false }: TeamMembersDialogProps) {
  const { t } = useTranslation(["team", "department", "common"]);
  const permissions = usePermissions();
  const data = useTeamMembersDialogData(team);
  const factsOf = useMemberActionFacts();
  const [adding, setAdding] = useState(false);
  const changes = useMemberChangeDialogs();
  const recordOf = (subject: { id: string }) => data.members.find((m) => m.id === subject.id) ?? subject;
  const ai = useAiEmployeeActions({
    employees: data.activeEmployees,
    teams: data.allTeams,
    departments: data.departments,
    onDetails: (subject) => changes.openDetails(recordOf(subject)),
    onPerformance: (subject) => changes.openPerformance(recordOf(subject)),
  });
  const { modes } = data;
  const buttons = headerButtons(modes, { readOnly, aiHeaded, canHire: ai.canHire, mayAddSomewhere: permissions.hasEditAny("employees.add"), aiLed: data.aiLed });

  const menuOf = (m: DialogMember) => {
    if (m.kind === "ai") return ai.rowActions({ id: m.id, name: m.name });
    const openers: Partial<Record<MemberAction, () => void>> = changes.openersFor(m);
    return memberMenu(teamDialogMemberActions(factsOf(m), readOnly), openers, t, "department");
  };

  const headerRow = (
    <div className="flex items-center justify-end gap-2">
      {buttons.hire ? (
        <button type="button" className={buttonSecondary} onClick={() => ai.hire(team.id, team.department_id ?? null, { executive: buttons.hire === "executive" })}>
          <Bot aria-hidden="true" className="h-4 w-4" />
          {t(buttons.hire === "executive" ? "team:aiHireExecutiveButton" : "team:aiHireButton")}
          <AiBetaChip />
        </button>
      ) : null}
      {buttons.add ? (
        <button type="button" className={buttonPrimary} onClick={() => setAdding(true)}>
          <UserPlus aria-hidden="true" className="h-4 w-4" />
          {t(buttons.add === "executive" ? "team:addExecutive" : "team:addMember")}
        </button>
      ) : null}
    </div>
  );
  const count = data.members.length;
  const managerTip = t(modes.executive ? "department:departmentHeadLabel" : "team:managerLabel");

  return (
    <Modal
      open
      onClose={onClose}
      size="xl"
      title={`${t(dialogTitleKey(readOnly, modes.executive))} — ${team.name ?? ""}`}
      description={count > 0 ? t(count === 1 ? "team:memberCount" : "team:memberCountPlural", { count }) : undefined}
      headerActions={count > 0 ? headerRow : undefined}
    >
      {data.isLoading ? (
        <LoadingState message={t("department:loadingTeamMembersMsg")} />
      ) : data.isError ? (
        <LoadFailedState message={t("team:membersLoadFailed")} onRetry={data.retry} />
      ) : count === 0 ? (
        <div className="flex flex-col items-center gap-3">
          <EmptyState
            icon={Users}
            title={t(modes.executive ? "department:dialogNoExecutivesFoundTitle" : "department:dialogNoMembersFoundTitle")}
            description={t(modes.executive ? "department:dialogThisTeamDoesntHaveAnyExecutivesYet" : "department:dialogThisTeamDoesntHaveAnyMembersYetAddTeamMember")}
          />
          {headerRow}
        </div>
      ) : (
        <div className="overflow-x-auto">
          <table className="w-full min-w-[720px] border-collapse text-sm">
            <thead>
              <tr>
                <th className={HEAD}>{t("team:columnMemberHeader")}</th>
                <th className={HEAD}>{t("team:columnRole")}</th>
                <th className={HEAD}>{t("team:reportsToLabel")}</th>
                <th className={HEAD}>{t("team:columnStatus")}</th>
                <th className={HEAD}>{t("team:columnSeniorityHeader")}</th>
                <th className={HEAD}>
                  <span className="sr-only">{t("common:rowActions")}</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {data.members.map((m) => (
                <tr key={m.id} data-member-id={m.id}>
                  <td className={CELL}>
                    <MemberCell name={m.name} email={m.email} isAi={m.kind === "ai"} highlighted={m.id === idText(team.manager_id) ? managerTip : undefined} />
                  </td>
                  <td className={`${CELL} text-muted-foreground`}>{aiExecutiveTitle(m, t) ?? (m.role_id ? data.roleNames.get(idText(m.role_id)) : undefined) ?? "--"}</td>
                  <td className={`${CELL} text-muted-foreground`}>{reportsToName(m, data.members, data.outside)}</td>
                  <td className={CELL}>
                    <PresenceBadge status={m.activity_status} employee={m} />
                  </td>
                  <td className={`${CELL} text-muted-foreground`}>{seniorityLabel(m.seniority_level, t)}</td>
                  <td className={`${CELL} text-right`}>
                    <ActionsMenu actions={menuOf(m)} bordered />
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {modes.companyExecutive && !data.isLoading ? <TeamAiSeats teamId={team.id} employees={data.activeEmployees} departments={data.departments} teams={data.allTeams} /> : null}
      {ai.dialogs}
      <MemberChangeDialogs
        open={changes.open}
        onClose={changes.close}
        teamId={team.id}
        allEmployees={data.activeEmployees}
        allTeams={data.allTeams}
        allDepartments={data.departments}
        roleNameOf={(m) => data.roleNames.get(idText(m.role_id))}
        executiveTitleOf={(m) => aiExecutiveTitle(m as DialogMember, t)}
        renderPerformance={(member, close) => <MemberPerformanceDialog open onClose={close} member={member} />}
      />
      <AddTeamMemberDialog open={adding} onClose={() => setAdding(false)} teamId={team.id} departmentId={team.department_id ?? null} managerId={team.manager_id ?? null} isExecutiveTeam={modes.executive} />
    </Modal>
  );
}
