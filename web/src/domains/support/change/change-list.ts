// The change requests list's own rules: which fields the shared filters
// read, the sort fields, the headline counts and the approval column. Pure.
import { listPredicate, sortedBy, type ListAccessors, type ListFilterState } from "../list-filters";
import { parseSupportInstant } from "../list-format";
import type { SupportChangeRequest } from "./change-record";

export const CHANGE_DEFAULT_SORT = { sortField: "created", sortDir: "desc" } as const;

export const CHANGE_ACCESSORS: ListAccessors<SupportChangeRequest> = {
  searchTexts: (r) => [r.title, r.change_number, r.client_name],
  mine: (r, employeeId) => r.implementer_id === employeeId || r.requested_by_id === employeeId,
  codes: { statusFilter: (r) => r.status, typeFilter: (r) => r.type, riskFilter: (r) => r.risk_level },
  team: (r) => r.assigned_team_id,
  person: (r) => r.implementer_id,
  clientId: (r) => r.client_id,
  clientName: (r) => r.client_name,
  project: (r) => r.project_id,
  createdAt: (r) => r.created_at,
};

const TYPE_RANK: Readonly<Record<string, number>> = { emergency: 0, normal: 1, standard: 2 };
const RISK_RANK: Readonly<Record<string, number>> = { critical: 0, high: 1, medium: 2, low: 3 };
const plain = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

export function changeComparator(field: string): (a: SupportChangeRequest, b: SupportChangeRequest) => number {
  const words = new Intl.Collator(undefined, { sensitivity: "base" });
  switch (field) {
    case "type":
      return (a, b) => (TYPE_RANK[a.type] ?? 9) - (TYPE_RANK[b.type] ?? 9);
    case "title":
      return (a, b) => words.compare(a.title, b.title);
    case "status":
      return (a, b) => plain(a.status, b.status);
    case "risk":
      return (a, b) => (RISK_RANK[a.risk_level] ?? 9) - (RISK_RANK[b.risk_level] ?? 9);
    case "client":
      return (a, b) => words.compare(a.client_name, b.client_name);
    case "implementer":
      return (a, b) => words.compare(a.implementer_name, b.implementer_name);
    case "planned_start":
      return (a, b) => plain(a.planned_start_date ?? "", b.planned_start_date ?? "");
    default:
      return (a, b) => plain(a.created_at, b.created_at);
  }
}

export function filterChangeRequests(rows: readonly SupportChangeRequest[], f: ListFilterState, employeeId: string | null): SupportChangeRequest[] {
  const keep = listPredicate(f, CHANGE_ACCESSORS, employeeId);
  return sortedBy(rows.filter(keep), changeComparator(f.sortField), f.sortDir);
}

export type ChangeStats = { pendingApproval: number; scheduled: number; inProgress: number; completedThisWeek: number };

const WEEK_MS = 10080 * 60000;

export function changeStats(rows: readonly SupportChangeRequest[], now: number = Date.now()): ChangeStats {
  const stats: ChangeStats = { pendingApproval: 0, scheduled: 0, inProgress: 0, completedThisWeek: 0 };
  for (const r of rows) {
    if (r.status === "pending_approval") stats.pendingApproval += 1;
    else if (r.status === "approved" || r.status === "scheduled") stats.scheduled += 1;
    else if (r.status === "in_progress") stats.inProgress += 1;
    else if (r.status === "completed") {
      const end = parseSupportInstant(r.actual_end_date)?.getTime();
      if (end !== undefined && end > now - WEEK_MS) stats.completedThisWeek += 1;
    }
  }
  return stats;
}

export type ApprovalState = "approved" | "rejected" | "pending" | "none";

export function approvalState(approval: { status?: unknown } | null | undefined): ApprovalState {
  if (!approval) return "none";
  if (approval.status === "approved") return "approved";
  if (approval.status === "rejected") return "rejected";
  return "pending";
}

// The table shows the first 80 characters; a longer text gets "..." and a link to read it whole.
export function changeDescriptionPreview(text: string): { text: string; more: boolean } {
  return text.length > 80 ? { text: `${text.slice(0, 80)}...`, more: true } : { text, more: false };
}
