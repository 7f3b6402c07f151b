// What the getting-started checklist counts as done, from the workspace's
// lists. `useChecklistFacts` reads them only while the checklist is shown.
// Render thread only for the hook.
import { useClients } from "../../api/resources/clients/clients";
import { usePayrollComponents, usePayrollSettings } from "../../api/resources/company/payroll";
import { useDepartments, useEmployees } from "../../api/resources/people/organisation";
import { useShiftTemplates } from "../../api/resources/time/shifts";
import { listOf } from "../../api/resources/rest-resource";
import type { ChecklistFacts } from "../../guidance/checklist-items";
import { useProjects } from "./api/dashboard-queries";

export type FactCounts = {
  departments: number;
  employees: number;
  projects: number;
  clients: number;
  shiftTemplates: number;
  payrollSettings: number;
  payrollComponents: number;
};

export function checklistFacts(c: FactCounts): ChecklistFacts {
  return {
    hasOrganization: true,
    hasDepartments: c.departments >= 1,
    hasTeamMembers: c.employees >= 2,
    hasProjects: c.projects >= 1,
    hasClients: c.clients >= 1,
    hasShifts: c.shiftTemplates >= 1,
    hasPayroll: c.payrollSettings >= 1 || c.payrollComponents >= 1,
  };
}

export function useChecklistFacts(enabled: boolean): ChecklistFacts {
  const on = { enabled };
  const count = (data: unknown) => listOf(data).length;
  return checklistFacts({
    departments: count(useDepartments(undefined, on).data),
    employees: count(useEmployees(undefined, on).data),
    projects: count(useProjects(undefined, on).data),
    clients: count(useClients(undefined, on).data),
    shiftTemplates: count(useShiftTemplates(on).data),
    payrollSettings: count(usePayrollSettings(undefined, on).data),
    payrollComponents: count(usePayrollComponents(undefined, on).data),
  });
}
