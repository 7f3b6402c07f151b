// The reads of the team members dialog: the members, the roles, the teams of
// the team's department, the members of the department's executive team,
// all teams and departments and the active employees.
import { useMemo } from "react";

import { entityId } from "../../../api/records/identity";
import { listWithIds } from "../../../api/records/list-with-ids";
import type { Department, EmployeeProfile, Role, Team } from "../../../api/records/people";
import { useDepartments, useEmployees, useTeamMembers, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { isAiLedTeam } from "../../ai-employees/placement/ai-units";
import type { PlacementEmployee, PlacementTeam } from "../../ai-employees/placement/placement-records";
import { dialogModes, orderedMembers, outsideManagers, type DialogTeam } from "./dialog-modes";

export type DialogMember = EmployeeProfile & PlacementEmployee & { id: string };

export function useTeamMembersDialogData(team: DialogTeam) {
  const members = useTeamMembers(team.id);
  const roles = useRoles();
  const departmentTeams = useTeams(team.department_id ? { department_id: team.department_id } : {});
  const allTeams = useTeams({});
  const departments = useDepartments({});
  const employees = useEmployees({ is_active: true });
  const teamList = useMemo(() => listWithIds<Team & PlacementTeam>(departmentTeams.data), [departmentTeams.data]);
  const modes = useMemo(() => dialogModes(team, teamList), [team, teamList]);
  const executiveMembers = useTeamMembers(modes.executiveTeamId && modes.executiveTeamId !== team.id ? modes.executiveTeamId : null);

  return useMemo(() => {
    const memberList = listWithIds<DialogMember>(members.data);
    const active = listWithIds<DialogMember>(employees.data);
    const all = listWithIds<Team & PlacementTeam>(allTeams.data);
    const roleNames = new Map(listWithIds<Role>(roles.data).map((r) => [entityId(r), r.name ?? ""]));
    const teamRecord = all.find((x) => x.id === team.id) ?? teamList.find((x) => x.id === team.id);
    return {
      modes,
      isLoading: members.isLoading,
      isError: members.isError,
      retry: () => void members.refetch(),
      members: orderedMembers(memberList, team.manager_id),
      outside: outsideManagers(modes, memberList, listWithIds(executiveMembers.data), active, all),
      roleNames,
      activeEmployees: active,
      allTeams: all,
      departments: listWithIds<Department>(departments.data),
      aiLed: isAiLedTeam(teamRecord ?? { id: team.id, manager_id: team.manager_id ?? null }, active),
    };
  }, [members, employees.data, allTeams.data, roles.data, departments.data, executiveMembers.data, modes, team, teamList]);
}
