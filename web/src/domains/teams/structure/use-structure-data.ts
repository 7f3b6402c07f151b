// What the team dialogs read while open: everyone in the company, the
// departments, teams and roles, from the shared cache; loading until all
// have arrived, failed when any could not be read.
import { useMemo } from "react";

import { entityId } from "../../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../../api/records/people";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";

export type StructureEmployee = Employee & { is_department_head?: boolean; ai?: Employee["ai"] & { template_key?: string | null } };

export type StructureData = {
  isLoading: boolean;
  failed: boolean;
  retry: () => void;
  employees: StructureEmployee[];
  departments: Department[];
  teams: Team[];
  roles: Role[];
};

const withIds = <T extends { id?: unknown; _id?: unknown }>(reply: unknown): T[] => listOf<T>(reply).map((r) => (r.id ? r : { ...r, id: entityId(r) }));

export function useStructureData(): StructureData {
  const employees = useEmployees();
  const departments = useDepartments();
  const teams = useTeams();
  const roles = useRoles();
  const reads = [employees, departments, teams, roles];
  return {
    isLoading: reads.some((r) => r.isLoading),
    failed: reads.some((r) => r.isError),
    retry: () => {
      for (const r of reads) if (r.isError) void r.refetch();
    },
    employees: useMemo(() => withIds<StructureEmployee>(employees.data), [employees.data]),
    departments: useMemo(() => withIds<Department>(departments.data), [departments.data]),
    teams: useMemo(() => withIds<Team>(teams.data), [teams.data]),
    roles: useMemo(() => withIds<Role>(roles.data), [roles.data]),
  };
}
