// Records of tracked time, shifts, leave and company settings. Shift records
// use camelCase keys, as the service sends them.
import type { Identified, ServiceId } from "./identity";

export type HourSource = "auto" | "manual" | "mixed" | "corrected";

export type HourStateEntry = {
  duration: number;
  source?: HourSource;
  task_time?: Record<string, number>;
  subtask_time?: Record<string, number>;
  project_time?: Record<string, number>;
  incident_time?: Record<string, number>;
  change_time?: Record<string, number>;
};

// Keyed by the hour of the day ("0" to "23"), then by timer state.
export type HoursMap = Record<string, Record<string, HourStateEntry>>;

export type TimeEntry = Identified & {
  date?: string;
  user_id?: ServiceId;
  team_id?: ServiceId | null;
  hours?: HoursMap;
};

export type ShiftBreak = { start_time?: string; duration_minutes?: number; label?: string };

export type ShiftTemplate = Identified & {
  name?: string;
  template_name?: string;
  startTime?: string;
  start_time?: string;
  endTime?: string;
  end_time?: string;
  breaks?: ShiftBreak[];
  break_start_time?: string;
  break_duration_minutes?: number;
  is_overnight?: boolean;
  color_hex?: string;
  is_active?: boolean;
};

export type AssignedShift = Identified & {
  employeeId?: ServiceId;
  templateId?: ServiceId;
  date?: string;
  startTime?: string;
  endTime?: string;
};

export type TimeOffRequest = Identified & {
  employee_id?: ServiceId;
  employee_name?: string;
  leave_type_id?: ServiceId;
  leave_type_name?: string;
  leave_type_code?: string;
  request_type?: string;
  requested_dates?: string[];
  start_date?: string;
  end_date?: string;
  total_days?: number;
  status?: string;
  approved_by?: ServiceId;
  approval_date?: string;
  rejected_by?: ServiceId;
};

export type LeaveType = Identified & {
  name?: string;
  code?: string;
  color_hex?: string;
  is_paid?: boolean;
  default_days_per_year?: number;
  is_carry_over_allowed?: boolean;
  max_carry_over_days?: number;
  requires_approval?: boolean;
  requires_documentation?: boolean;
  waiting_period_days?: number;
  icon_name?: string;
};

export type LeaveBalance = Identified & {
  employee_id?: ServiceId;
  leave_type_id?: ServiceId;
  total_days?: number;
  used_days?: number;
  pending_days?: number;
  remaining_days?: number;
  carried_over_days?: number;
};

export type CompanyHoliday = Identified & {
  name?: string;
  date?: string;
  type?: string;
  category?: "publicHoliday" | "religiousHoliday" | "companyHoliday" | "observance";
  is_active?: boolean;
};

export type CalendarEvent = Identified & {
  title?: string;
  type?: string;
  color?: string;
  start_date?: string;
  end_date?: string;
  start_time?: string;
  end_time?: string;
  duration_minutes?: number;
  user_id?: ServiceId;
  organizer_id?: ServiceId;
  attendee_ids?: ServiceId[];
  company_event?: boolean;
  occurrence_start?: string;
  meeting_format?: string;
  project_id?: ServiceId | null;
  client_id?: ServiceId | null;
  recurrence?: string | null;
};

export type MeetingSession = {
  id: string;
  _id?: string;
  event_id?: ServiceId;
  occurrence_start?: string;
  status?: "live" | "ended";
  minutes?: string | null;
  has_minutes?: boolean;
  started_at?: string;
  ended_at?: string | null;
  conversation_id?: ServiceId;
  ai_turns?: number;
  ai_turn_limit?: number;
  template_key?: string;
};

export type CompanySettings = Identified & {
  company_name?: string;
  default_currency?: string;
  default_tax_rate?: number;
  standard_hours_per_day?: number;
  standard_hours_per_week?: number;
  pay_frequency?: string;
  idle_threshold_minutes?: number;
  break_threshold_minutes?: number;
  timezone?: string;
  ai_work_scout_enabled?: boolean;
  ai_may_complete_own_tasks?: boolean;
  ai_planning_observer?: boolean;
  [field: string]: unknown;
};

export type TerminationSettings = Record<string, unknown>;
export type LaborLawPayRate = Identified & Record<string, unknown>;

export type Payslip = Identified & {
  payroll_run_id?: ServiceId;
  employee_id?: ServiceId;
  employee_name?: string;
  period_start?: string;
  period_end?: string;
  pay_date?: string;
  gross_salary?: number;
  net_salary?: number;
  base_salary?: number;
  additional_pay?: number;
  total_deductions?: number;
  total_employer_costs?: number;
  hours_worked?: number;
  deduction_items?: unknown[];
  premium_items?: unknown[];
  employer_cost_items?: unknown[];
  salary_currency?: string;
  status?: string;
};

export type PayrollRun = Identified & Record<string, unknown>;
export type PayrollComponent = Identified & Record<string, unknown>;
export type PayrollSettings = Record<string, unknown>;
export type Transaction = Identified & Record<string, unknown>;
export type OperatingExpense = Identified & Record<string, unknown>;
export type VendorBill = Identified & Record<string, unknown>;
export type CompanyAsset = Identified & Record<string, unknown>;
