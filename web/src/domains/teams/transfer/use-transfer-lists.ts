// The lists a transfer is settled over, read once per open dialog: all teams
// and departments, the active employees, the roles for the pickers and the
// members of the source and of the chosen destination team.
import { useMemo } from "react";

import { listWithIds } from "../../../api/records/list-with-ids";
import { useDepartments, useEmployees, useTeamMembers, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { isUnassignedSource, type TransferLists, type TransferMode } from "./transfer-rules";

export function useTransferLists(sourceTeamId: string, mode: TransferMode, destinationTeamId: string) {
  const unassigned = isUnassignedSource(sourceTeamId);
  const teams = useTeams({});
  const departments = useDepartments({});
  const employees = useEmployees({ is_active: true });
  const roles = useRoles();
  const source = useTeamMembers(unassigned ? null : sourceTeamId);
  const destination = useTeamMembers(destinationTeamId || null);

  const lists = useMemo<TransferLists>(
    () => ({
      sourceTeamId,
      mode,
      teams: listWithIds(teams.data),
      departments: listWithIds(departments.data),
      activeEmployees: listWithIds(employees.data),
      sourceMembers: listWithIds(source.data),
    }),
    [sourceTeamId, mode, teams.data, departments.data, employees.data, source.data],
  );
  const destinationMembers = useMemo(() => listWithIds<{ id?: string; name?: string; kind?: string }>(destination.data), [destination.data]);
  const roleList = useMemo(() => listWithIds<{ id?: string; name?: string }>(roles.data), [roles.data]);
  return { lists, destinationMembers, roles: roleList, sourceLoading: source.isLoading && !unassigned };
}
