// What the members view reads beyond the team's members: the active
// employees, all teams and departments, and what follows from them for
// this team (AI-led, its AI lead); and the lookups of role names and of each
// member's activity row.
import { useMemo } from "react";

import { entityId, idText } from "../../api/records/identity";
import type { Department, EmployeeProfile, Role, Team } from "../../api/records/people";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { listWithIds } from "../../api/records/list-with-ids";
import { aiMembersLeadOf, isAiLedTeam } from "../../domains/ai-employees/placement/ai-units";
import type { PlacementEmployee, PlacementTeam } from "../../domains/ai-employees/placement/placement-records";
import type { TeamMemberActivity } from "../../domains/people/team-figures/member-activity";

export function useTeamContext(teamId: string) {
  const employees = useEmployees({ is_active: true });
  const teams = useTeams({});
  const departments = useDepartments({});
  return useMemo(() => {
    const people = listWithIds<EmployeeProfile & PlacementEmployee>(employees.data);
    const teamList = listWithIds<Team & PlacementTeam>(teams.data);
    const team = teamList.find((x) => x.id === teamId);
    const aiLeadId = aiMembersLeadOf(team, people);
    return {
      employees: people,
      teams: teamList,
      departments: listWithIds<Department>(departments.data),
      aiLed: isAiLedTeam(team, people),
      aiLeadId,
      aiLeadName: aiLeadId ? (people.find((p) => p.id === aiLeadId)?.name ?? "") : "",
    };
  }, [employees.data, teams.data, departments.data, teamId]);
}

export function roleNameMap(roles: readonly Role[]): Map<string, string> {
  const names = new Map<string, string>();
  for (const role of roles) {
    const name = role.name ?? "";
    if (idText(role.id)) names.set(idText(role.id), name);
    if (idText((role as { _id?: unknown })._id)) names.set(idText((role as { _id?: unknown })._id), name);
  }
  return names;
}

// A member's row is found under its id, else under its name.
export function activityLookup(rows: readonly TeamMemberActivity[]) {
  const byId = new Map<string, TeamMemberActivity>();
  const byName = new Map<string, TeamMemberActivity>();
  for (const row of rows) {
    if (row.employee_id) byId.set(String(row.employee_id), row);
    if (row.employee_name) byName.set(row.employee_name, row);
  }
  return (member: EmployeeProfile) => byId.get(entityId(member)) ?? (member.name ? byName.get(member.name) : undefined);
}
