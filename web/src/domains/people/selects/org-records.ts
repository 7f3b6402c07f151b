// The fields of people, teams and departments that the pickers and the
// reporting-structure functions read. Service records fit these shapes.
import { entityId } from "../../../api/records/identity";

export type OrgEmployee = {
  id?: string;
  _id?: string;
  name?: string;
  email?: string;
  department_id?: string | null;
  team_id?: string | null;
  role_id?: string | null;
  kind?: string;
  reports_to?: string | null;
  status?: { is_active?: boolean };
};

export type OrgDepartment = {
  id?: string;
  _id?: string;
  name?: string;
  is_system?: boolean;
  system_type?: string | null;
  head_id?: string | null;
  parent_department_id?: string | null;
};

export type OrgTeam = {
  id?: string;
  _id?: string;
  name?: string;
  description?: string;
  department_id?: string | null;
  is_executive_team?: boolean;
  is_office?: boolean;
  manager_id?: string | null;
};

export type OrgRole = { id?: string; _id?: string; name?: string };

export const idOf = (record: { id?: string; _id?: string }): string => entityId(record);

export function isActive(employee: OrgEmployee): boolean {
  return employee.status?.is_active !== false;
}

// Marked by the service either as a flag or by its kind of system department.
export function isSystemDepartment(department: OrgDepartment): boolean {
  return department.is_system === true || !!department.system_type;
}
