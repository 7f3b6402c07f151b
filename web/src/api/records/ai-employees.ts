// What the service returns about AI employees: the record of an AI employee
// (an employee of kind "ai" with its `ai` sub-record), the hire templates and
// the replies the hire and placement screens read.
export const AI_STATES = ["provisioning", "ready", "working", "idle", "paused", "suspended", "error"] as const;
export type AiState = (typeof AI_STATES)[number];

export type AiTierKey = "junior" | "mid" | "senior" | "principal";

export type AiSubRecord = {
  template_key?: string;
  handle?: string;
  tier?: AiTierKey | string;
  state?: AiState | string;
  shift_template_id?: string | null;
  executive_focus?: "technology" | "marketing" | "product" | string | null;
  bio?: string;
  monthly_cap_cents?: number;
  included_active_hours?: number;
  pc_id?: string | null;
  pc_released_at?: string | null;
  session_reason?: string | null;
  idle_reason?: string | null;
  update_state?: string | null;
  pc_region?: string | null;
  runtime_version?: string | null;
  image_version?: string | null;
  last_update?: AiLastUpdate | null;
  last_session_at?: string | null;
  is_active?: boolean;
  [field: string]: unknown;
};

// The machine's last software change; `kind` "rebuild" is a move to a fresh
// machine, any other an update in place.
export type AiLastUpdate = {
  at?: string | null;
  outcome?: string | null;
  kind?: string | null;
  from?: string | null;
  to?: string | null;
  notes_en?: string | null;
  notes_bg?: string | null;
};

export type AiEmployee = {
  id: string;
  _id?: unknown;
  kind?: string;
  name?: string;
  job_title?: string;
  email?: string;
  team_id?: string | null;
  department_id?: string | null;
  reports_to?: string | null;
  status?: { is_active?: boolean; start_date?: string | null; end_date?: string | null };
  hire_date?: string | null;
  activity_status?: string | null;
  activity_status_updated_at?: string | null;
  shift_intervals?: { start?: string; end?: string }[] | null;
  heads?: { name?: string } | null;
  executive_seat?: boolean;
  works_inside?: { name?: string; team_name?: string } | null;
  ai?: AiSubRecord;
  [field: string]: unknown;
};

export type AiExecutiveFocus = { key: string; name?: string; description?: string; skills?: string[] };

export type AiTemplate = {
  key: string;
  name?: string;
  description?: string;
  default_tier?: AiTierKey | string;
  skills?: string[];
  allowed_tools?: string[];
  allowed_hosts?: string[];
  executive_focuses?: AiExecutiveFocus[];
  executive_modes?: { mode: "heads" | "inside" }[];
};

export type AiLeadProposal = {
  option?: "team" | "ai_members";
  source?: "team_manager";
  reports_to?: string | null;
  reason?: "AI_TEAM_HAS_AI_LEAD" | "AI_TEAM_LED_BY_AI" | "TEAM_MANAGER_UNQUALIFIED" | "NO_QUALIFIED_PERSON";
};

export type AiLeadAccess = { role?: { name?: string; created?: boolean }; lead_role?: { name?: string } };

export type AssignableAiRole = {
  _id: string;
  name: string;
  stock_ai?: boolean;
  preferred?: boolean;
  ignored_for_ai?: string[];
};

export type AiSupportProject = { id?: string; _id?: string; name?: string; code?: string };

export type AiDocKind = "soul" | "instructions" | "skill" | "memory";
export type AiDoc = { kind: string; name: string; version?: number; body?: string; updated_at?: string; by_ai?: boolean };
export type AiDocVersion = { version: number; body?: string; updated_at?: string };
export type AiConnection = {
  id: string;
  client_id?: string;
  client_name?: string;
  connected_at?: string;
  last_used_at?: string | null;
  scope?: string[] | string;
};
export type AiActivityEntry = {
  at?: string;
  tool?: string;
  task_id?: string | null;
  task_title?: string | null;
  target?: string | null;
  status_name?: string | null;
};
export type AiLiveView = { url?: string; expires_at?: string };
