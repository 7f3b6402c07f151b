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

// The employee's full record as the profile and the detail dialogs read it:
// older records carry flat salary fields and a text status beside the newer
// objects, so every part is optional and read with its fallbacks.
export type LeaveBalance = {
  leave_type_id?: ServiceId;
  leave_type_name?: string;
  total_days?: number;
  used_days?: number;
  remaining_days?: number;
};

export type EmployeeSalary = {
  amount?: number;
  currency?: string;
  type?: string;
  pay_frequency?: string;
  effective_date?: string;
};

export type WorkSchedule = {
  type?: string;
  weekly_hours?: number;
  days?: string[];
  start_time?: string;
  end_time?: string;
  break_duration_minutes?: number;
  timezone?: string;
};

export type PostalAddress = { street?: string; city?: string; state?: string; postal_code?: string; country?: string };

export type EmergencyContact = { name?: string; relationship?: string; phone?: string; email?: string };

export type EducationRecord = {
  degree?: string;
  field_of_study?: string;
  institution?: string;
  start_date?: string;
  end_date?: string;
};

export type EmployeeProfile = Omit<Employee, "status"> & {
  status?: { is_active?: boolean } | string;
  employee_number?: string | number;
  avatar_url?: string;
  avatar?: string;
  profile_picture_path?: string;
  seniority_level?: string;
  contract_type?: string;
  hire_date?: string;
  probation_end_date?: string;
  phone?: string;
  leave_balances?: LeaveBalance[];
  salary?: EmployeeSalary;
  base_salary?: number;
  salary_amount?: number;
  salary_currency?: string;
  currency?: string;
  salary_type?: string;
  pay_frequency?: string;
  salary_effective_date?: string;
  work_schedule?: WorkSchedule;
  work_schedule_type?: string;
  bank_details?: { bank_name?: string; iban?: string };
  date_of_birth?: string;
  nationality?: string;
  gender?: string;
  tax_id?: string;
  address?: PostalAddress;
  emergency_contact?: EmergencyContact;
  education?: EducationRecord[];
  skills?: string[];
  languages?: string[];
  certifications?: string[];
};

export type Team = Identified & {
  name?: string;
  department_id?: ServiceId | null;
  department_name?: string;
  lead_id?: ServiceId | null;
  leader_id?: ServiceId | null;
  leader_name?: string;
  manager_id?: ServiceId | null;
  is_executive_team?: boolean;
  created_at?: string;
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
  is_system?: boolean;
  system_type?: "unassigned" | "dismissed" | null;
  color_code?: string;
  is_office?: boolean;
  created_at?: string;
};

export type Role = Identified & {
  name?: string;
  description?: string;
  type?: string;
  access_level?: number | string;
  is_system?: boolean;
  base_salaries?: Record<string, unknown>;
  permissions?: PermissionMap;
  currency?: string;
  max_occupancy?: number | null;
  required_skills?: string[];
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
  tenant_id?: string;
  description?: string;
  type?: string;
  priority?: string;
  start_date?: string;
  due_date?: string;
  completed_date?: string | null;
  completed_at?: string | null;
  parent_goal_title?: string;
  child_goal_count?: number;
  milestones?: unknown[];
  aligned_project_ids?: unknown[];
  aligned_kpi_ids?: unknown[];
  tags?: unknown[];
  visibility?: string;
  created_by?: string;
  created_by_name?: string;
  created_at?: string;
  updated_at?: string;
  progress_history?: unknown[];
  reward_amount?: number;
  award_snapshot?: GoalAwardSnapshot | null;
};

// The award a goal made from a template carries from its creation on.
export type GoalAwardSnapshot = {
  title?: string;
  description?: string;
  icon?: string;
  category?: string;
  i18n_key?: string;
  reward_points?: number;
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
  award?: { title?: string; description?: string; icon?: string; category?: string; i18n_key?: string };
  // A built-in template, restored by the reset of the defaults.
  is_system?: boolean;
};

export type Award = Identified & {
  type?: string;
  title?: string;
  name?: string;
  description?: string;
  user_id?: ServiceId;
  employee_id?: ServiceId;
  awarded_date?: string;
  created_at?: string;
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
  related_goal_id?: ServiceId;
  icon?: string;
  category?: string;
};
