// The lists the AI employee page reads to turn the record's ids into names
// and to decide its placement actions, each as a list of records with a text
// `id`. The shift templates are read when there is a shift to name or a
// manager who may pick one.
import { useMemo } from "react";

import type { AiEmployee } from "../../api/records/ai-employees";
import { entityId } from "../../api/records/identity";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useShiftTemplates } from "../../api/resources/time/shifts";
import { normalizeIdList } from "../../domains/projects/formatters";

type Listed = { id: string; _id?: string; name?: string } & Record<string, unknown>;

const listed = (response: unknown): Listed[] =>
  normalizeIdList<Record<string, unknown>>(response).map((row) => ({ ...row, id: entityId(row), _id: undefined }) as Listed);

export function usePageLists(employee: AiEmployee, canManage: boolean) {
  const employees = useEmployees({ is_active: "true" });
  const teams = useTeams();
  const departments = useDepartments();
  const shiftTemplates = useShiftTemplates({ enabled: canManage || Boolean(employee.ai?.shift_template_id) });
  return useMemo(
    () => ({
      employees: listed(employees.data),
      teams: listed(teams.data),
      departments: listed(departments.data),
      shiftTemplates: listed(shiftTemplates.data),
    }),
    [employees.data, teams.data, departments.data, shiftTemplates.data],
  );
}
