// Who may work a support record (an incident, a change): every person, and
// an AI employee only when it is a support engineer and the record is
// internal work (an internal project of ours, no client, not raised by a
// client or a lead). The service refuses an AI assignee that breaks this
// with the code AI_ASSIGNEE_CANNOT_OPEN. Pure.
import { SUPPORT_ENGINEER_ROLE } from "./templates";

export type AssignableEmployee = {
  id?: string;
  _id?: string;
  kind?: string;
  ai?: { template_key?: string | null } | null;
};

export type SupportRecordOrigin = {
  client_id?: string | null;
  project_id?: string | null;
  reporter_source?: string | null;
  source?: string | null;
};

export type SupportProject = {
  id?: string;
  _id?: string;
  project_type?: string | null;
  client_id?: string | null;
  ai_allowed?: boolean | null;
};

const CLIENT_REPORTER_SOURCES = new Set(["portal", "email", "website_sales", "customer_dashboard"]);
const CLIENT_SOURCES = new Set(["customer_dashboard", "sales_lead"]);

const idOf = (r: { id?: string; _id?: string }) => String(r.id ?? r._id ?? "");

export function isAiEligibleSupportRecord(record: SupportRecordOrigin, projects: readonly SupportProject[]): boolean {
  if (record.client_id) return false;
  if (!record.project_id) return false;
  if (record.reporter_source && CLIENT_REPORTER_SOURCES.has(record.reporter_source)) return false;
  if (record.source && CLIENT_SOURCES.has(record.source)) return false;
  const project = projects.find((p) => idOf(p) === String(record.project_id));
  if (!project) return false;
  return project.project_type === "internal" && !project.client_id && project.ai_allowed !== false;
}

export function isSupportEngineer(employee: AssignableEmployee): boolean {
  return employee.kind === "ai" && employee.ai?.template_key === SUPPORT_ENGINEER_ROLE;
}

export function filterAssignableEmployees<E extends AssignableEmployee>(
  employees: readonly E[],
  record: SupportRecordOrigin,
  projects: readonly SupportProject[],
  currentAssigneeId?: string | null,
): E[] {
  const eligible = isAiEligibleSupportRecord(record, projects);
  return employees.filter((e) => {
    if (e.kind !== "ai") return true;
    if (currentAssigneeId && idOf(e) === String(currentAssigneeId)) return true;
    return eligible && isSupportEngineer(e);
  });
}

export const AI_ASSIGNEE_CANNOT_OPEN = "AI_ASSIGNEE_CANNOT_OPEN";

// The text key (namespace `support`) of a refusal of the assignee, if it was one.
export function aiAssigneeErrorKey(error: unknown): "support:assigneeAiCannotOpen" | null {
  const data = error && typeof error === "object" ? (error as { data?: unknown }).data : undefined;
  const code = data && typeof data === "object" ? (data as { code?: unknown }).code : undefined;
  return code === AI_ASSIGNEE_CANNOT_OPEN ? "support:assigneeAiCannotOpen" : null;
}
