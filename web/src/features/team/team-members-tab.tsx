// The members tab until its table of members and their actions arrives:
// the members' names with their period bars, the menu of actions on an AI
// member, and the add button for those who may add people to this team.
import { UserPlus, Users } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { EmployeeProfile } from "../../api/records/people";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useAiEmployeeActions } from "../../domains/ai-employees/actions/use-ai-employee-actions";
import { AddTeamMemberDialog } from "../../domains/people/add-member/add-member-dialog";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import type { TeamMemberActivity } from "../../domains/people/team-figures/member-activity";
import { MemberProductivityBar } from "../../domains/people/team-figures/member-productivity-bar";
import { ActionsMenu } from "../../ui/blocks/actions-menu";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { buttonPrimary, card } from "../../ui/design/recipes";
import { MemberAvatar } from "./assignments/assignment-cells";

export type TeamMembersTabProps = {
  members: readonly EmployeeProfile[];
  teamPerformance: readonly TeamMemberActivity[];
  isLoading: boolean;
  isError: boolean;
  onRetry: () => void;
  teamId: string;
  departmentId: string;
  managerId: string;
  isExecutiveTeam: boolean;
};

export function TeamMembersTab({ members, teamPerformance, isLoading, isError, onRetry, teamId, departmentId, managerId, isExecutiveTeam }: TeamMembersTabProps) {
  const { t } = useTranslation("team");
  const permissions = usePermissions();
  const [adding, setAdding] = useState(false);
  const mayAdd = permissions.hasEditScoped("employees.add", teamId, departmentId || null);
  const byId = new Map(teamPerformance.map((r) => [r.employee_id, r]));
  const employees = useEmployees();
  const teams = useTeams();
  const departments = useDepartments();
  const aiActions = useAiEmployeeActions({
    employees: employees.data ?? [],
    teams: teams.data ?? [],
    departments: departments.data ?? [],
  });

  if (isLoading) return <LoadingState />;
  if (isError) return <LoadFailedState message={t("membersLoadFailed")} onRetry={onRetry} />;
  return (
    <div className="flex flex-col gap-3">
      <div className="flex items-center gap-3">
        <p className="text-sm text-muted-foreground">{t(members.length === 1 ? "memberCount" : "memberCountPlural", { count: members.length })}</p>
        {mayAdd ? (
          <button type="button" className={`${buttonPrimary} ml-auto`} data-tour="team-add-member" onClick={() => setAdding(true)}>
            <UserPlus aria-hidden="true" className="h-4 w-4" />
            {t("addMember")}
          </button>
        ) : null}
      </div>
      {members.length > 0 ? (
        <ul className={`${card} divide-y divide-border`} data-tour="team-table">
          {members.map((m) => (
            <li key={entityId(m)} className="grid grid-cols-[minmax(200px,1fr)_minmax(160px,260px)_2rem] items-center gap-4 px-4 py-2.5 text-sm">
              <span className="flex min-w-0 items-center gap-2">
                <MemberAvatar name={m.name ?? ""} />
                <span className="min-w-0">
                  <span className="block truncate font-medium text-foreground">{m.name}</span>
                  {m.job_title ? <span className="block truncate text-xs text-muted-foreground">{m.job_title}</span> : null}
                </span>
              </span>
              <MemberProductivityBar perf={byId.get(entityId(m))} />
              {m.kind === "ai" ? <ActionsMenu actions={aiActions.rowActions({ id: entityId(m), name: m.name })} /> : <span />}
            </li>
          ))}
        </ul>
      ) : null}
      <EmptyState icon={Users} title={t("membersPendingTitle")} description={t("membersPendingDescription")} className="py-6" />
      {aiActions.dialogs}
      <AddTeamMemberDialog
        open={adding}
        onClose={() => setAdding(false)}
        teamId={teamId}
        departmentId={departmentId || null}
        managerId={managerId || null}
        isExecutiveTeam={isExecutiveTeam}
      />
    </div>
  );
}
