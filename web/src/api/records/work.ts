// Records of projects and the work inside them.
import type { Identified, ServiceId } from "./identity";

export type StatusDetails = { name?: string; category?: string; color?: string };

export type PlaceDeclarations = { domains?: string[]; keywords?: string[]; apps?: string[] };

export type Project = Identified & {
  name?: string;
  code?: string;
  client_id?: ServiceId | null;
  client_name?: string;
  project_type?: "client" | "internal" | "proposal";
  status_id?: ServiceId;
  status_name?: string;
  status_details?: StatusDetails;
  priority?: TaskPriority;
  manager_id?: ServiceId | null;
  start_date?: string;
  end_date?: string;
  budget_type?: string;
  budget_structure_type?: string;
  budget_structure?: unknown;
  budget?: number | { overall?: { estimated_cost?: number } } | Record<string, unknown>;
  currency?: string;
  estimated_hours?: number;
  actual_hours?: number;
  progress_percentage?: number;
  task_count?: number;
  member_count?: number;
  is_archived?: boolean;
  completed_at?: string | null;
  attribution?: PlaceDeclarations;
};

export type TaskPriority = "critical" | "high" | "medium" | "low";

// What a task and a subtask both carry.
type WorkItemFields = {
  title?: string;
  description?: string;
  status_id?: ServiceId;
  status_name?: string;
  priority?: TaskPriority;
  assignee_id?: ServiceId | null;
  assignee_name?: string;
  start_date?: string;
  due_date?: string;
  estimated_hours?: number;
  actual_hours?: number;
  is_completed?: boolean;
  resource_role?: string;
  phase_name?: string;
  created_at?: string;
  updated_at?: string;
};

export type Task = Identified &
  WorkItemFields & {
    project_id?: ServiceId | null;
    project_name?: string;
    milestone_id?: ServiceId | null;
    status_details?: StatusDetails;
    completed_at?: string | null;
    subtask_count?: number;
    attribution_keywords?: string[];
    milestone_name?: string;
    tags?: string[];
    blocked?: boolean;
    blocked_by?: TaskBlockerRef[];
    blockers?: TaskBlocker[];
    order?: number;
  };

// What a task waits on: `blocked_by` as the service stores it (ids, or
// records carrying one), `blockers` as it reads them out for display.
export type TaskBlockerRef = ServiceId | { id?: ServiceId; _id?: ServiceId; task_id?: ServiceId };
export type TaskBlocker = { id?: ServiceId; title?: string | null; done?: boolean };

export type Subtask = Identified &
  WorkItemFields & {
    task_id?: ServiceId;
  };

export type Milestone = Identified & {
  title?: string;
  project_id?: ServiceId;
  status_id?: ServiceId;
  status_details?: StatusDetails;
  start_date?: string;
  due_date?: string;
  completed_date?: string | null;
  description?: string;
  status_name?: string;
  estimated_hours?: number;
  actual_hours?: number;
  phase_name?: string;
  order?: number;
  created_at?: string;
  updated_at?: string;
};

export type WorkStatus = Identified & {
  tenant_id?: ServiceId;
  name?: string;
  color?: string;
  icon?: string;
  description?: string;
  order?: number;
  is_default?: boolean;
  is_closed?: boolean;
  is_system?: boolean;
  system_type?: string;
  category?: string;
  // Proposal statuses only: the client acts in the portal to move on.
  requires_client_action?: boolean;
  created_at?: string;
  updated_at?: string;
};

export type ProjectAssignment = Identified & {
  project_id?: ServiceId;
  employee_id?: ServiceId;
  employee_name?: string;
  role_name?: string;
  resource_role?: string;
  allocation_percentage?: number;
  hourly_rate?: number;
  start_date?: string;
  end_date?: string;
  metadata?: { phase_name?: string } | null;
};

export type ClassificationRule = Identified & {
  pattern?: string;
  match_type?: "app" | "title" | "domain";
  label?: "productive" | "idle";
  is_active?: boolean;
};

export type ServiceAttributionSignal = {
  signal_type?: "domain" | "app" | "title_token";
  signal_value?: string;
  entity_id?: ServiceId;
  project_id?: ServiceId | null;
  confirmations?: number;
};

export type ProjectNote = Identified & { content?: string; created_at?: string; author_name?: string };
export type TaskNote = ProjectNote & { author_user_id?: ServiceId | number | null };

export type ProjectFile = Identified & {
  name?: string;
  filename?: string;
  original_name?: string;
  folder_path?: string | null;
  size?: number | null;
  mime_type?: string | null;
  description?: string;
  uploaded_at?: string | null;
  uploaded_by_name?: string | null;
  client_visible?: boolean | null;
};

// The service answers a folder as its path alone or as a record.
export type ProjectFolderRecord = {
  folder_path?: string | null;
  modified_at?: string | null;
  modified_by_name?: string | null;
};
export type ProjectFolder = string | ProjectFolderRecord;

// A ready-made plan: milestones and tasks timed as fractions (0..1) of a
// project's window rather than as dates.
export type ProjectPreset = Identified & {
  name?: string;
  description?: string;
  category?: string;
  icon?: string;
  is_system?: boolean;
  nominal_duration_days?: number;
  default_priority?: TaskPriority;
  milestones?: PresetMilestone[];
};

export type PresetMilestone = {
  title: string;
  description?: string;
  start_pct: number;
  end_pct: number;
  tasks?: PresetTask[];
};

// A task without `start_pct` and `end_pct` is unplaced: it is laid out by
// its hours inside its milestone.
export type PresetTask = {
  title: string;
  description?: string;
  priority?: TaskPriority;
  estimated_hours?: number;
  start_pct?: number;
  end_pct?: number;
};

export type WhiteboardRevisionStatus = "draft" | "pending_approval" | "approved" | "rejected";

export type WhiteboardRevisionApproval = {
  requested_at?: string | null;
  approver_name?: string | null;
  decision_at?: string | null;
  comments?: string | null;
};

// A frozen copy of a project's board; a client may be asked to approve it.
export type WhiteboardRevision = Identified & {
  revision_number?: number;
  title?: string | null;
  note?: string | null;
  status?: WhiteboardRevisionStatus | (string & {}) | null;
  element_count?: number | null;
  created_by_name?: string | null;
  created_at?: string;
  approval?: WhiteboardRevisionApproval | null;
};
