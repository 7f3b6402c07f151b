// What the add-member dialog reads while it is open: the company currency,
// the roles, departments and teams that group the pickers, the employees
// waiting in the unassigned department and everyone who can be reported to.
import { useMemo } from "react";

import { entityId } from "../../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../../api/records/people";
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { companyCurrency, isActivePerson } from "./add-member-rules";

const UNASSIGNED_QUERY = { system_type: "unassigned", is_system: "true" } as const;

export type AddMemberData = {
  // Until the currency and the waiting employees are known the dialog waits,
  // so that their arrival does not start it afresh under the user's hands.
  isLoading: boolean;
  currency: string;
  roles: Role[];
  departments: Department[];
  teams: Team[];
  candidates: Employee[];
  employees: Employee[];
};

const withIds = <T extends { id?: unknown; _id?: unknown }>(reply: unknown): T[] =>
  listOf<T>(reply).map((r) => (r.id ? r : { ...r, id: entityId(r) }));

export function useAddMemberData(): AddMemberData {
  const settings = useCompanySettings();
  const roles = useRoles();
  const departments = useDepartments();
  const teams = useTeams();
  const unassigned = useDepartments(UNASSIGNED_QUERY);
  const unassignedId = withIds<Department>(unassigned.data).find((d) => d.system_type === "unassigned");
  const departmentId = unassignedId ? entityId(unassignedId) : "";
  const waiting = useEmployees({ department_id: departmentId }, { enabled: departmentId !== "" });
  const everyone = useEmployees();

  const candidates = useMemo(() => withIds<Employee>(waiting.data).filter(isActivePerson), [waiting.data]);
  const employees = useMemo(() => withIds<Employee>(everyone.data).filter(isActivePerson), [everyone.data]);
  return {
    isLoading: settings.isLoading || unassigned.isLoading || (departmentId !== "" && waiting.isLoading),
    currency: companyCurrency(settings.data),
    roles: withIds<Role>(roles.data),
    departments: withIds<Department>(departments.data),
    teams: withIds<Team>(teams.data),
    candidates: departmentId === "" ? [] : candidates,
    employees,
  };
}
