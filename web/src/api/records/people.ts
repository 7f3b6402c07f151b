// Records of people and the organisation, as the service sends them
// (snake_case keys, kept as received apart from the identity rule).
import type { Identified, ServiceId } from "./identity";

export type PermissionValue = { view?: boolean; edit?: boolean };
export type PermissionMap = Record<string, Record<string, PermissionValue | boolean> | boolean>;

export type Employee = Identified & {
  platform_user_id?: string | number | null;
  name?: string;
  first_name?: string;
  last_name?: string;
  email?: string;
  job_title?: string;
  access_level?: number | string;
  team_id?: ServiceId | null;
  role_id?: ServiceId | null;
  department_id?: ServiceId | null;
  department_name?: string;
  reports_to?: ServiceId | null;
  manager_id?: ServiceId | null;
  timezone?: string | null;
  custom_permissions?: PermissionMap;
  effective_permissions?: PermissionMap;
  activity_status?: string;
  activity_status_updated_at?: string;
  kind?: "ai" | string;
  ai?: { state?: string; session_reason?: string };
  status?: { is_active?: boolean };
  executive_scope?: unknown;
  onboarding_completed?: boolean;
  placement_pending?: boolean;
};

export type Team = Identified & {
  name?: string;
  department_id?: ServiceId | null;
  department_name?: string;
  lead_id?: ServiceId | null;
  leader_id?: ServiceId | null;
  leader_name?: string;
  is_executive_team?: boolean;
  member_count?: number;
  color_code?: string;
};

export type AiSeat = Record<string, unknown>;

export type Department = Identified & {
  name?: string;
  description?: string;
  head_id?: ServiceId | null;
  head_employee_id?: ServiceId | null;
  head_employee_name?: string;
  parent_department_id?: ServiceId | null;
  system_type?: "unassigned" | "dismissed" | null;
  color_code?: string;
  is_office?: boolean;
};

export type Role = Identified & {
  name?: string;
  description?: string;
  type?: string;
  access_level?: number | string;
  is_system?: boolean;
  base_salaries?: Record<string, unknown>;
  permissions?: PermissionMap;
};

export type TransferRequestStatus =
  | "pending"
  | "awaiting_target"
  | "approved"
  | "completed"
  | "rejected"
  | "failed"
  | "cancelled";

export type TransferRequest = Identified & {
  employee_id?: ServiceId;
  employee_name?: string;
  source_team_id?: ServiceId;
  source_team_name?: string;
  target_team_id?: ServiceId;
  target_team_name?: string;
  status?: TransferRequestStatus;
  requested_by_id?: ServiceId;
  is_executive_move?: boolean;
  effective_date?: string;
  failure_reason?: string;
};

export type Goal = Identified & {
  title?: string;
  category?: string;
  owner_id?: ServiceId;
  user_id?: ServiceId;
  team_id?: ServiceId;
  department_id?: ServiceId;
  target_value?: number;
  current_value?: number;
  start_value?: number;
  unit?: string;
  time_frame?: string;
  difficulty?: string;
  reward_points?: number;
  measurement_type?: string;
  tracking_type?: "auto" | "manual";
  progress_percentage?: number;
  completion_status?: string;
  is_completed?: boolean;
  status?: string;
  parent_goal_id?: ServiceId | null;
  template_id?: ServiceId | null;
};

// A goal template as the goal form reads it.
export type GoalTemplate = {
  id: string;
  title: string;
  description: string;
  category: string;
  icon: string;
  defaultTarget: number | undefined;
  unit: string;
  timeFrame: string;
  difficulty: string;
  measurementType: string;
  rewardPoints: number | undefined;
  award: { title: string; description: string; icon: string; category: string };
};

export type RawGoalTemplate = Identified & {
  title?: string;
  description?: string;
  category?: string;
  icon?: string;
  default_target?: number;
  unit?: string;
  time_frame?: string;
  difficulty?: string;
  measurement_type?: string;
  reward_points?: number;
  award?: { title?: string; description?: string; icon?: string; category?: string };
};

export type Award = Identified & {
  award_title?: string;
  award_description?: string;
  reward_type?: string;
  recipient_id?: ServiceId;
  recipient_name?: string;
  issued_by_id?: ServiceId;
  issued_by_name?: string;
  issued_at?: string;
  date_earned?: string;
  monetary_value?: number;
  monetary_currency?: string;
  reward_points?: number;
  is_featured?: boolean;
  is_public?: boolean;
  peer_nomination?: boolean;
  nomination_reason?: string;
  badge_url?: string;
  goal_id?: ServiceId;
};
