// The lists the AI employee page reads only to turn the record's ids into
// names. The shift templates are read when there is a shift to name or a
// manager who may pick one.
import type { AiEmployee } from "../../api/records/ai-employees";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useShiftTemplates } from "../../api/resources/time/shifts";

export function usePageLists(employee: AiEmployee, canManage: boolean) {
  const employees = useEmployees({ is_active: "true" });
  const teams = useTeams();
  const departments = useDepartments();
  const shiftTemplates = useShiftTemplates({ enabled: canManage || Boolean(employee.ai?.shift_template_id) });
  return {
    employees: employees.data,
    teams: teams.data,
    departments: departments.data,
    shiftTemplates: shiftTemplates.data,
  };
}
