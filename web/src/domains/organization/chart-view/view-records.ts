// The fields of the page's records that the chart view reads beyond what the
// layout needs.
import type { ChartDepartment, ChartEmployee, ChartRole, ChartTeam } from "../chart/types";

export type ViewEmployee = ChartEmployee & {
  access_level?: number | string;
  role_id?: string | null;
  kind?: string;
  ai?: { state?: string; template_key?: string | null; executive_focus?: string | null } & Record<string, unknown>;
  activity_status?: string;
  seniority_level?: string;
  is_team_manager?: boolean;
  is_executive?: boolean;
  job_title?: string;
  [field: string]: unknown;
};

export type ViewTeam = ChartTeam & { description?: string; executive_scope?: unknown; [field: string]: unknown };
export type ViewDepartment = ChartDepartment & { [field: string]: unknown };
export type ViewRole = ChartRole;

export type TransferRecord = {
  id?: string;
  _id?: string;
  employee_id?: string | null;
  target_team_id?: string | null;
  target_team_name?: string | null;
  status?: string;
  [field: string]: unknown;
};
