// The employees, departments, teams and roles an employee picker groups
// by; lists still loading or failed are empty.
import { useMemo } from "react";

import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../people/selects/org-records";

export function useOrgLists() {
  const employees = useEmployees();
  const departments = useDepartments();
  const teams = useTeams();
  const roles = useRoles();
  return useMemo(
    () => ({
      employees: listOf<OrgEmployee>(employees.data),
      departments: listOf<OrgDepartment>(departments.data),
      teams: listOf<OrgTeam>(teams.data),
      roles: listOf<OrgRole>(roles.data),
    }),
    [employees.data, departments.data, teams.data, roles.data],
  );
}
