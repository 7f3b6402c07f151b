// The fields of employees, teams, departments and roles that the AI placement
// rules read. Service records of every list fit these shapes, whatever else
// they carry.
import { entityId } from "../../../api/records/identity";

export type PlacementEmployee = {
  id?: unknown;
  _id?: unknown;
  kind?: string;
  name?: string;
  job_title?: string;
  team_id?: string | null;
  department_id?: string | null;
  reports_to?: string | null;
  status?: { is_active?: boolean };
  ai?: { template_key?: string | null; executive_focus?: string | null; handle?: string } & Record<string, unknown>;
};

export type PlacementTeam = {
  id?: unknown;
  _id?: unknown;
  name?: string;
  department_id?: string | null;
  manager_id?: string | null;
  ai_lead_id?: string | null;
  is_executive_team?: boolean;
  is_office?: boolean;
  executive_scope?: unknown;
};

export type PlacementDepartment = {
  id?: unknown;
  _id?: unknown;
  name?: string;
  head_id?: string | null;
  ai_headed?: boolean;
  is_system?: boolean;
  system_type?: string | null;
  parent_department_id?: string | null;
  parent_department_ids?: readonly string[] | null;
};

export const idOf = (record: { id?: unknown; _id?: unknown } | null | undefined): string => entityId(record);

export const isActive = (employee: PlacementEmployee): boolean => employee.status?.is_active !== false;

export const isPerson = (employee: PlacementEmployee): boolean => employee.kind !== "ai";

// The service marks its two system departments by the flag, older records
// only by their type.
export const isSystemDepartment = (department: PlacementDepartment): boolean =>
  department.is_system === true || Boolean(department.system_type);

export function findById<T extends { id?: unknown; _id?: unknown }>(list: readonly T[], id: string | null | undefined): T | undefined {
  if (!id) return undefined;
  return list.find((record) => idOf(record) === id);
}
