// `TeamMembersTab`: the team page's members, people and AI employees in one
// table with each row's menu of what the viewer may do or ask for, the AI
// filter, the team thread's readers, the add and hire entry points and, for
// the company's executive team, its AI seats. At most one dialog is open.
import { Bot, UserPlus, Users } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../api/records/identity";
import type { EmployeeProfile, Role } from "../../api/records/people";
import { useAiTeamRoster } from "../../api/resources/communication/chat";
import { useAiEmployeeActions } from "../../domains/ai-employees/actions/use-ai-employee-actions";
import { TeamAiSeats } from "../../domains/ai-employees/heads/team-ai-seats";
import { AiHireWizard } from "../../domains/ai-employees/hire/ai-hire-wizard";
import { aiExecutiveTitle } from "../../domains/ai-employees/placement/ai-units";
import type { PlacementEmployee } from "../../domains/ai-employees/placement/placement-records";
import { AddTeamMemberDialog } from "../../domains/people/add-member/add-member-dialog";
import { ChangeReportingDialog } from "../../domains/people/member-dialogs/change-reporting-dialog";
import { ChangeRoleDialog } from "../../domains/people/member-dialogs/change-role-dialog";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import type { TeamMemberActivity } from "../../domains/people/team-figures/member-activity";
import { teamViewMemberActions, type MemberAction } from "../../domains/people/team-members/member-action-matrix";
import { MemberChangeDialogs, useMemberChangeDialogs } from "../../domains/people/team-members/member-change-host";
import { memberMenu } from "../../domains/people/team-members/member-menu";
import { useMemberActionFacts } from "../../domains/people/team-members/use-member-action-facts";
import { MemberPerformanceDialog } from "../../domains/time/performance/member-performance-dialog";
import { TransferMemberDialog } from "../../domains/teams/transfer/transfer-member-dialog";
import type { RowActions } from "../../ui/blocks/actions-menu";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { buttonPrimary, buttonSecondary, chip } from "../../ui/design/recipes";
import { AiBetaChip } from "../../ui/status/ai-chips";
import { TeamMembersTable } from "./team-members-table";
import { TeamThreadBanner } from "./team-thread-banner";
import { activityLookup, roleNameMap, useTeamContext } from "./use-team-members-context";

export type TeamMembersTabProps = {
  members: readonly EmployeeProfile[];
  roles: readonly Role[];
  teamPerformance: readonly TeamMemberActivity[];
  isLoading: boolean;
  isError: boolean;
  onRetry: () => void;
  teamId: string;
  departmentId: string;
  managerId: string;
  isExecutiveTeam: boolean;
  isCompanyExecutiveTeam?: boolean;
};

type OpenDialog = { kind: "add" | "hire" } | { kind: "transfer"; memberId: string } | { kind: "role" | "reporting"; member: EmployeeProfile } | null;

export function TeamMembersTab(props: TeamMembersTabProps) {
  const { members, roles, teamPerformance, isLoading, isError, onRetry, teamId, departmentId, managerId, isExecutiveTeam, isCompanyExecutiveTeam = false } = props;
  const { t } = useTranslation(["team", "common"]);
  const permissions = usePermissions();
  const [dialog, setDialog] = useState<OpenDialog>(null);
  const [aiOnly, setAiOnly] = useState(false);
  const context = useTeamContext(teamId);
  const roster = useAiTeamRoster(teamId);
  const changes = useMemberChangeDialogs();
  const recordOf = (ai: { id: string }) => members.find((m) => entityId(m) === ai.id) ?? ai;
  const aiActions = useAiEmployeeActions({
    employees: context.employees,
    teams: context.teams,
    departments: context.departments,
    onDetails: (ai) => changes.openDetails(recordOf(ai)),
    onPerformance: (ai) => changes.openPerformance(recordOf(ai)),
  });
  const factsOf = useMemberActionFacts(useMemo(() => ({ teamId, departmentId }), [teamId, departmentId]));
  const roleNames = useMemo(() => roleNameMap(roles), [roles]);
  const activityOf = useMemo(() => activityLookup(teamPerformance), [teamPerformance]);

  const mayAdd = permissions.hasEditScoped("employees.add", teamId, departmentId || null) && !context.aiLed;
  const mayHire = aiActions.canHire && (!isExecutiveTeam || isCompanyExecutiveTeam);
  const aiCount = members.filter((m) => m.kind === "ai").length;
  const shown = aiOnly ? members.filter((m) => m.kind === "ai") : members;
  const close = () => setDialog(null);

  // The matrix says which entries a row has; their texts and icons are built
  // only when its menu opens.
  const menuOf = (m: EmployeeProfile): RowActions => {
    if (m.kind === "ai") return aiActions.rowActions({ id: entityId(m), name: m.name });
    const openers: Partial<Record<MemberAction, () => void>> = {
      ...changes.openersFor(m),
      requestTransfer: () => setDialog({ kind: "transfer", memberId: entityId(m) }),
      role: () => setDialog({ kind: "role", member: m }),
      requestRole: () => setDialog({ kind: "role", member: m }),
      reporting: () => setDialog({ kind: "reporting", member: m }),
      requestReporting: () => setDialog({ kind: "reporting", member: m }),
    };
    const actions = teamViewMemberActions(factsOf(m)).filter((action) => openers[action]);
    return actions.length === 0 ? [] : () => memberMenu(actions, openers, t, "team");
  };

  const buttons = (
    <>
      {mayHire ? (
        <button type="button" className={`${buttonSecondary} ml-auto`} data-tour="team-hire-ai" onClick={() => setDialog({ kind: "hire" })}>
          <Bot aria-hidden="true" className="h-4 w-4" />
          {t(isCompanyExecutiveTeam ? "aiHireExecutiveButton" : "aiHireButton")}
          <AiBetaChip />
        </button>
      ) : null}
      {mayAdd ? (
        <button type="button" className={`${buttonPrimary} ${mayHire ? "" : "ml-auto"}`} data-tour="team-add-member" onClick={() => setDialog({ kind: "add" })}>
          <UserPlus aria-hidden="true" className="h-4 w-4" />
          {t("addMember")}
        </button>
      ) : null}
    </>
  );
  const seats = isCompanyExecutiveTeam ? <TeamAiSeats teamId={teamId} employees={context.employees} departments={context.departments} teams={context.teams} /> : null;
  const dialogs = (
    <>
      {aiActions.dialogs}
      <MemberChangeDialogs
        open={changes.open}
        onClose={changes.close}
        teamId={teamId}
        allEmployees={context.employees}
        allTeams={context.teams}
        allDepartments={context.departments}
        roleNameOf={(m) => roleNames.get(idText(m.role_id))}
        executiveTitleOf={(m) => aiExecutiveTitle(m as PlacementEmployee, t)}
        renderPerformance={(member, onClose) => <MemberPerformanceDialog open onClose={onClose} member={member} />}
      />
      <AddTeamMemberDialog open={dialog?.kind === "add"} onClose={close} teamId={teamId} departmentId={departmentId || null} managerId={managerId || null} isExecutiveTeam={isExecutiveTeam} />
      <AiHireWizard open={dialog?.kind === "hire"} onClose={close} teamId={teamId} departmentId={departmentId} executiveTeam={isCompanyExecutiveTeam ? { teamId, departmentId } : null} />
      {dialog?.kind === "transfer" ? <TransferMemberDialog open onClose={close} sourceTeamId={teamId} defaultMemberId={dialog.memberId} /> : null}
      {dialog?.kind === "role" ? <ChangeRoleDialog open onClose={close} member={{ ...dialog.member, name: dialog.member.name || dialog.member.email }} teamId={teamId} /> : null}
      {dialog?.kind === "reporting" ? (
        <ChangeReportingDialog open onClose={close} member={dialog.member} allEmployees={context.employees} allTeams={context.teams} allDepartments={context.departments} />
      ) : null}
    </>
  );

  if (isLoading) return <LoadingState message={t("loadingTeamMembers")} />;
  if (isError) return <LoadFailedState message={t("membersLoadFailed")} onRetry={onRetry} />;
  if (members.length === 0) {
    return (
      <div className="flex flex-col gap-3">
        <EmptyState icon={Users} title={t("noMembersTitle")} description={t("noMembersDescription")} className="py-6" />
        <div className="flex justify-center gap-2">{buttons}</div>
        {seats}
        {dialogs}
      </div>
    );
  }
  return (
    <div className="flex flex-col gap-3">
      <div className="flex flex-wrap items-center gap-3" data-tour="team-filters">
        <p className="text-sm text-muted-foreground">{t(shown.length === 1 ? "memberCount" : "memberCountPlural", { count: shown.length })}</p>
        {aiCount > 0 ? (
          <button type="button" aria-pressed={aiOnly} className={`${chip.sm} ${aiOnly ? "border-primary bg-primary/10 text-primary" : ""}`} onClick={() => setAiOnly((on) => !on)}>
            <Bot aria-hidden="true" className="h-3.5 w-3.5" />
            {t("aiFilterChip", { count: aiCount })}
          </button>
        ) : null}
        {context.aiLeadName ? <p className="text-sm text-muted-foreground">{t("teamAiLeadHeader", { name: context.aiLeadName })}</p> : null}
        {buttons}
      </div>
      <TeamThreadBanner roster={roster.data} />
      <TeamMembersTable members={shown} roleNames={roleNames} activityOf={activityOf} menuOf={menuOf} aiLeadId={context.aiLeadId} canViewAi={aiActions.canView} />
      {seats}
      {dialogs}
    </div>
  );
}
