// The hover details of an assignee: e-mail, job title and the names of the
// department, team and role.
import { useCallback, useMemo } from "react";

import { entityId } from "../../api/records/identity";
import { useRoleList } from "../../domains/projects/work-item/work-item-queries";
import type { EmployeeDetails } from "../../domains/projects/work-item/work-item-assignee";
import { listOf } from "../../api/resources/rest-resource";

type Named = { _id?: string; id?: string; name?: string };
type Person = Named & { email?: string; job_title?: string; department_id?: string | null; team_id?: string | null; role_id?: string | null };

export function useEmployeeDetails(employees: readonly Person[], departments: readonly Named[], teams: readonly Named[]) {
  const rolesData = useRoleList().data;
  const roles = useMemo(() => listOf<Named>(rolesData), [rolesData]);
  const maps = useMemo(() => {
    const names = (list: readonly Named[]) => new Map(list.map((x) => [entityId(x), x.name ?? ""]));
    return {
      people: new Map(employees.map((e) => [entityId(e), e])),
      departments: names(departments),
      teams: names(teams),
      roles: names(roles),
    };
  }, [employees, departments, teams, roles]);
  return useCallback(
    (id: string): EmployeeDetails | undefined => {
      const person = maps.people.get(id);
      if (!person) return undefined;
      return {
        name: person.name,
        job_title: person.job_title,
        email: person.email,
        department: person.department_id ? maps.departments.get(person.department_id) : undefined,
        team: person.team_id ? maps.teams.get(person.team_id) : undefined,
        role: person.role_id ? maps.roles.get(person.role_id) : undefined,
      };
    },
    [maps],
  );
}
