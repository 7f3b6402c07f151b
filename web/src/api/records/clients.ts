// Records of clients, invoices and support.
import type { Identified, ServiceId } from "./identity";
import type { StatusDetails } from "./work";

export type Client = Identified & {
  name?: string;
  legal_name?: string;
  industry?: string;
  tier?: string;
  tier_id?: ServiceId | null;
  status_id?: ServiceId | null;
  status_details?: StatusDetails;
  account_manager_id?: ServiceId | null;
  email?: string;
  phone?: string;
  website?: string;
  address?: string;
  city?: string;
  country?: string;
  tax_id?: string;
  default_hourly_rate?: number;
  contract_currency?: string;
  billing_configuration?: Record<string, unknown>;
  sla_configuration?: Record<string, unknown>;
  support_pricing_incident_price?: number;
  support_pricing_change_price?: number;
  support_pricing_change_mode?: string;
  change_freeze_windows?: unknown[];
};

export type ClientOption = { id?: string; _id?: string; name?: string };

export type ClientContact = Identified & {
  client_id?: ServiceId;
  first_name?: string;
  last_name?: string;
  email?: string;
  job_title?: string;
  is_primary?: boolean;
  is_billing_contact?: boolean;
  can_request_projects?: boolean;
  can_approve_projects?: boolean;
  can_approve_scope?: boolean;
  can_approve_budgets?: boolean;
  can_approve_changes?: boolean;
  can_approve_invoices?: boolean;
  portal_permissions?: Record<string, unknown>;
  create_portal_user?: boolean;
};

export type ClientTier = Identified & {
  name?: string;
  color?: string;
  response_minutes?: number;
  resolution_minutes?: number;
  support_24x7?: boolean;
  support_start?: string;
  support_end?: string;
  support_days?: number[];
  incidents_included_per_month?: number;
  incident_overage_rate?: number;
  [field: string]: unknown;
};

export type InvoiceStatus = "draft" | "sent" | "paid" | "partial" | "overdue" | "cancelled";

export type InvoiceLineItem = {
  item_id?: string;
  item_type?: string;
  source_item_id?: string;
  source_item_type?: string;
  unit_price?: number;
  total_price?: number;
  [field: string]: unknown;
};

export type ClientInvoice = Identified & {
  invoice_number?: string;
  client_id?: ServiceId;
  client_name?: string;
  project_ids?: ServiceId[];
  status?: InvoiceStatus;
  issue_date?: string;
  due_date?: string;
  paid_date?: string | null;
  line_items?: InvoiceLineItem[];
  total_amount?: number;
  amount_paid?: number;
  tax_rate?: number;
  tax_amount?: number;
  currency?: string;
};

export type IncidentStatus =
  | "new"
  | "open"
  | "in_progress"
  | "pending_customer"
  | "pending_vendor"
  | "pending_internal"
  | "on_hold"
  | "resolved"
  | "closed"
  | "cancelled"
  | "escalated";

export type Incident = Identified & {
  incident_number?: string;
  title?: string;
  priority?: string;
  status?: IncidentStatus;
  client_id?: ServiceId | null;
  project_id?: ServiceId | null;
  assigned_to_id?: ServiceId | null;
  assigned_team_id?: ServiceId | null;
  reporter_name?: string;
  reporter_email?: string;
  sla_response_due?: string;
  sla_resolution_due?: string;
  sla_response_breached?: boolean;
  sla_resolution_breached?: boolean;
  escalation_level?: number;
  resolution_code?: string;
  root_cause?: string;
  is_billable?: boolean;
  billable_hours?: number;
  billing_status?: string;
};

export type ChangeRequest = Identified & {
  change_number?: string;
  title?: string;
  type?: "standard" | "normal" | "emergency";
  status?: string;
  risk_level?: string;
  risk_impact?: string;
  risk_likelihood?: string;
  implementation_plan?: string;
  rollback_plan?: string;
  test_plan?: string;
  planned_start?: string;
  planned_end?: string;
  actual_start?: string;
  actual_end?: string;
  implementer_id?: ServiceId | null;
  requested_by_id?: ServiceId | null;
  approver_id?: ServiceId | null;
  linked_incident_id?: ServiceId | null;
  is_billable?: boolean;
  billable_hours?: number;
  billing_status?: string;
};

export type WarRoomSeat = Identified & {
  role_key?: string;
  role_label?: string;
  team_key?: string;
  employee_id?: ServiceId | null;
  is_single_holder?: boolean;
  left_at?: string | null;
};

export type WarRoom = Identified & {
  room_number?: string;
  subject_type?: string;
  subject_id?: ServiceId;
  subject_number?: string;
  subject_title?: string;
  status?: string;
  client_participation_enabled?: boolean;
  close_summary?: string;
  conversation_id?: ServiceId;
  seats?: WarRoomSeat[];
};

export type Monitor = Identified & {
  key?: string;
  status?: "ok" | "failing" | "unknown";
  since?: string;
  detail?: string;
  label?: string;
  target?: string;
  project_id?: ServiceId;
};

export type PortalAccess = Identified & Record<string, unknown>;
export type PortalDomainOverview = {
  portal_host?: string | null;
  subdomain_host?: string | null;
  provisioning_configured?: boolean;
  cname_target?: string | null;
  domains?: { domain: string; status: string; error?: string }[];
};
