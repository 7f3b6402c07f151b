// What the roles page reads: the roles, the employees who hold them, the
// teams that name those employees' teams and the company's currency and
// weekly hours for the salary average.
import { useMemo } from "react";

import type { EmployeeProfile, Role, Team } from "../../api/records/people";
import { useCompanySettings } from "../../api/resources/company/company-settings";
import { useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { listWithIds } from "../../api/records/list-with-ids";

function firstSettings(reply: unknown): Record<string, unknown> {
  const inner = reply && typeof reply === "object" && !Array.isArray(reply) ? ((reply as { data?: unknown }).data ?? reply) : reply;
  const record = Array.isArray(inner) ? inner[0] : inner;
  return record && typeof record === "object" ? (record as Record<string, unknown>) : {};
}

export function useRolesPageData() {
  const roles = useRoles();
  const employees = useEmployees();
  const teams = useTeams();
  const settings = useCompanySettings();
  const company = firstSettings(settings.data);
  return {
    rolesQuery: roles,
    roles: useMemo(() => listWithIds<Role>(roles.data), [roles.data]),
    employees: useMemo(() => listWithIds<EmployeeProfile>(employees.data), [employees.data]),
    teams: useMemo(() => listWithIds<Team>(teams.data), [teams.data]),
    currency: typeof company.default_currency === "string" && company.default_currency ? company.default_currency : "EUR",
    weeklyHours: Number(company.standard_hours_per_week) || 0,
  };
}
