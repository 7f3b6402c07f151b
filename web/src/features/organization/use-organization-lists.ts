// The lists the organization page reads once for all its tabs: departments,
// teams, employees and roles, each record with its `id` (from `_id` where
// the service sent only that). A failed or odd reply is an empty list; the
// tabs show their own empty states.
import { useMemo } from "react";

import { withId } from "../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../api/records/people";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { listOf } from "../../api/resources/rest-resource";

export type OrganizationLists = {
  departments: Department[];
  teams: Team[];
  employees: Employee[];
  roles: Role[];
  // Roles are not waited for.
  isLoading: boolean;
};

const normalised = <T,>(reply: unknown): T[] => listOf<T>(reply).map(withId);

export function useOrganizationLists(): OrganizationLists {
  const departments = useDepartments();
  const teams = useTeams();
  const employees = useEmployees();
  const roles = useRoles();
  const departmentList = useMemo(() => normalised<Department>(departments.data), [departments.data]);
  const teamList = useMemo(() => normalised<Team>(teams.data), [teams.data]);
  const employeeList = useMemo(() => normalised<Employee>(employees.data), [employees.data]);
  const roleList = useMemo(() => normalised<Role>(roles.data), [roles.data]);
  return {
    departments: departmentList,
    teams: teamList,
    employees: employeeList,
    roles: roleList,
    isLoading: departments.isLoading || teams.isLoading || employees.isLoading,
  };
}
