// The three record lists of the expenses page, whole, as rows with their
// names resolved; a list still loading or failed counts as empty.
import { useMemo } from "react";

import { useClients } from "../../api/resources/clients/clients";
import { useCompanyAssets, useOperatingExpenses, useVendorBills } from "../../api/resources/company/finance";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { listOf } from "../../api/resources/rest-resource";
import { useProjects } from "../../api/resources/work/projects";
import {
  buildEmployeeNameMap,
  buildIdNameMap,
  normalizeRecordList,
  toCompanyAssetRow,
  toOperatingExpenseRow,
  toVendorBillRow,
} from "../../domains/expenses/rows";

type Rec = Record<string, unknown>;
export type PersonInfo = { email?: string; department?: string; team?: string; role?: string };

export function useExpenseRows(deletedClientLabel: string) {
  const bills = useVendorBills();
  const expenses = useOperatingExpenses();
  const assets = useCompanyAssets();
  const employees = useEmployees();
  const clients = useClients();
  const projects = useProjects();
  const departments = useDepartments();
  const teams = useTeams();
  const roles = useRoles();

  const names = useMemo(
    () => ({
      employees: buildEmployeeNameMap(listOf<Rec>(employees.data)),
      clients: buildIdNameMap(listOf<Rec>(clients.data)),
      projects: buildIdNameMap(listOf<Rec>(projects.data)),
      deletedClientLabel,
    }),
    [employees.data, clients.data, projects.data, deletedClientLabel],
  );

  // For the employee chips: e-mail and the names of department, team and role.
  const people = useMemo(() => {
    const dept = buildIdNameMap(listOf<Rec>(departments.data));
    const team = buildIdNameMap(listOf<Rec>(teams.data));
    const role = buildIdNameMap(listOf<Rec>(roles.data));
    const map = new Map<string, PersonInfo>();
    for (const e of listOf<Rec>(employees.data)) {
      const id = String(e.id ?? e._id ?? "");
      const pick = (m: Map<string, string>, key: unknown) => (key ? m.get(String(key)) : undefined);
      const info: PersonInfo = {};
      if (typeof e.email === "string") info.email = e.email;
      const d = pick(dept, e.department_id);
      const t = pick(team, e.team_id);
      const r = pick(role, e.role_id);
      if (d) info.department = d;
      if (t) info.team = t;
      if (r) info.role = r;
      if (id) map.set(id, info);
    }
    return map;
  }, [employees.data, departments.data, teams.data, roles.data]);

  const rows = useMemo(
    () => ({
      bills: normalizeRecordList(bills.data).map((r) => toVendorBillRow(r, names)),
      expenses: normalizeRecordList(expenses.data).map((r) => toOperatingExpenseRow(r, names)),
      assets: normalizeRecordList(assets.data).map((r) => toCompanyAssetRow(r, names)),
    }),
    [bills.data, expenses.data, assets.data, names],
  );

  return {
    ...rows,
    people,
    projectNames: names.projects,
    loading: bills.isLoading || expenses.isLoading || assets.isLoading,
    failed: bills.isError || expenses.isError || assets.isError,
    retry: () => {
      void bills.refetch();
      void expenses.refetch();
      void assets.refetch();
    },
  };
}

export type ExpenseRows = ReturnType<typeof useExpenseRows>;
