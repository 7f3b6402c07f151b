// The people of one system department and the role names, read while its
// list is open.
import { useMemo, useState } from "react";

import { useEmployees } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/records/list-reply";
import { roleNamesById, type PoolEmployee } from "./people-pool";

export function useDepartmentPool(departmentId: string) {
  const employees = useEmployees({ department_id: departmentId }, { enabled: Boolean(departmentId) });
  const roles = useRoles();
  const pool = useMemo(() => listOf<PoolEmployee>(employees.data), [employees.data]);
  const roleNames = useMemo(() => roleNamesById(listOf(roles.data)), [roles.data]);
  const [search, setSearch] = useState("");
  return { employees, pool, roleNames, search, setSearch };
}
