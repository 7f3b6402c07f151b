// The dialogs the chart's buttons open, each shown while its slot holds a
// record. They are the team and people dialogs every other screen uses; the
// view loads this module only once one of them is first asked for, so they
// are not fetched with the page. The AI employees' dialogs come with their
// actions' hook and are drawn by the view itself.
import { useTranslation } from "react-i18next";

import { idText } from "../../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../../api/records/people";
import type { TransferRecord } from "../../approvals/approval-record";
import { TransferDecisionDialog } from "../../approvals/transfer-decision-dialog";
import { aiExecutiveTitle } from "../../ai-employees/placement/ai-units";
import { AddTeamMemberDialog } from "../../people/add-member/add-member-dialog";
import { isActive, idOf } from "../../people/selects/org-records";
import { MemberChangeDialogs } from "../../people/team-members/member-change-host";
import { CreateDepartmentDialog } from "../../teams/department-dialog/create-department-dialog";
import { EditDepartmentDialog } from "../../teams/department-dialog/edit-department-dialog";
import { DeleteTeamDialog } from "../../teams/delete-team/delete-team-dialog";
import { CreateTeamDialog } from "../../teams/team-dialog/create-team-dialog";
import { EditTeamDialog } from "../../teams/team-dialog/edit-team-dialog";
import { TeamManagerDialog } from "../../teams/team-manager/team-manager-dialog";
import { TransferMemberDialog } from "../../teams/transfer/transfer-member-dialog";
import { MemberPerformanceDialog } from "../../time/performance/member-performance-dialog";
import { DeleteDepartmentConfirm } from "./delete-department-confirm";
import type { ChartActions } from "./use-chart-actions";

export type ChartDialogsProps = {
  actions: ChartActions;
  departments: readonly Department[];
  teams: readonly Team[];
  employees: readonly Employee[];
  roles: readonly Role[];
};

export function ChartDialogs({ actions, departments, teams, employees, roles }: ChartDialogsProps) {
  const { t } = useTranslation(["organization", "team"]);
  const { slot, close } = actions;
  const active = employees.filter((e) => isActive(e));
  const inDepartment = (deptId: string) => active.filter((e) => idText(e.department_id) === deptId);
  const teamsOf = (deptId: string) => teams.filter((x) => idText(x.department_id) === deptId);
  const roleNames = new Map(roles.map((r) => [idOf(r), r.name ?? ""]));
  const department = slot && "department" in slot ? slot.department : null;
  const team = slot && "team" in slot ? slot.team : null;
  const teamDept = team ? idText(team.department_id) : "";
  return (
    <>
      {slot?.kind === "edit-dept" && department ? (
        <EditDepartmentDialog
          open
          onClose={close}
          department={{ id: idOf(department), name: department.name, description: department.description, color_code: (department as { color_code?: string }).color_code }}
        />
      ) : null}
      <DeleteDepartmentConfirm department={slot?.kind === "delete-dept" && department ? { id: idOf(department), name: department.name } : null} onClose={close} />
      {slot?.kind === "add-team" ? (
        <CreateTeamDialog open onClose={close} departmentId={slot.departmentId} departmentMembers={inDepartment(slot.departmentId)} existingTeams={teamsOf(slot.departmentId)} />
      ) : null}
      {slot?.kind === "manager" && team ? (
        <TeamManagerDialog open onClose={close} team={{ ...team, id: idOf(team) }} departmentMembers={inDepartment(teamDept)} existingTeams={teamsOf(teamDept)} />
      ) : null}
      {slot?.kind === "edit-team" && team ? <EditTeamDialog open onClose={close} team={{ id: idOf(team), name: team.name, description: (team as { description?: string }).description }} /> : null}
      {slot?.kind === "add-member" && team ? (
        <AddTeamMemberDialog
          open
          onClose={close}
          teamId={idOf(team)}
          departmentId={teamDept || null}
          managerId={idText(team.manager_id) || null}
          isExecutiveTeam={Boolean(team.is_executive_team)}
        />
      ) : null}
      {slot?.kind === "delete-team" && team ? <DeleteTeamDialog open onClose={close} team={{ id: idOf(team), name: team.name }} employees={employees} /> : null}
      {slot?.kind === "transfer" ? (
        <TransferMemberDialog open onClose={close} sourceTeamId={slot.sourceTeamId} defaultMemberId={slot.memberId} mode={slot.executive ? "executive" : "team-member"} />
      ) : null}
      {slot?.kind === "pending-transfer" ? <TransferDecisionDialog open onClose={close} transfer={slot.transfer as TransferRecord} /> : null}
      <CreateDepartmentDialog open={slot?.kind === "create-dept"} onClose={close} employees={employees} />
      <MemberChangeDialogs
        open={actions.members.open}
        onClose={actions.members.close}
        teamId={actions.memberTeamId}
        allEmployees={employees}
        allTeams={teams}
        allDepartments={departments}
        roleNameOf={(m) => roleNames.get(idText(m.role_id))}
        executiveTitleOf={(m) => aiExecutiveTitle(m as never, t)}
        renderPerformance={(member, onClose) => <MemberPerformanceDialog open onClose={onClose} member={member} />}
      />
    </>
  );
}
