// The approvals page's own rules: which tab shows, the one list of approval
// and time-off requests, and the badge counts. Pure.
import type { TimeOffRequest } from "../../api/records/time";
import type { ApprovalRecord } from "../../domains/approvals/approval-record";
import { timeOrZero } from "../../domains/approvals/english-time";

export const APPROVAL_TABS = [
  { id: "pending", labelKey: "tabPending" },
  { id: "my-requests", labelKey: "tabMyRequests" },
  { id: "transfers", labelKey: "tabTransfers" },
  { id: "ai-decisions", labelKey: "tabAiDecisions" },
] as const;

export type ApprovalTab = (typeof APPROVAL_TABS)[number]["id"];

export function isApprovalTab(value: string | null | undefined): value is ApprovalTab {
  return APPROVAL_TABS.some((tab) => tab.id === value);
}

// A selection that names a tab the user cannot see yet waits, unchanged,
// while the default tab shows.
export function shownTab(selection: string, mayDecide: boolean, aiVisible: boolean): ApprovalTab {
  const fallback: ApprovalTab = mayDecide ? "pending" : "my-requests";
  if (!isApprovalTab(selection)) return fallback;
  if (selection === "pending" && !mayDecide) return fallback;
  if (selection === "ai-decisions" && !aiVisible) return fallback;
  return selection;
}

export function visibleTabs(mayDecide: boolean, aiVisible: boolean): ApprovalTab[] {
  return APPROVAL_TABS.map((tab) => tab.id).filter(
    (id) => (id !== "pending" || mayDecide) && (id !== "ai-decisions" || aiVisible),
  );
}

export type RequestEntry =
  | { kind: "approval"; key: string; time: number; record: ApprovalRecord }
  | { kind: "leave"; key: string; time: number; record: TimeOffRequest & { createdAt?: string; created_at?: string } };

export function leaveId(record: { _id?: unknown; id?: unknown }): string {
  const raw = record._id ?? record.id;
  return raw === undefined || raw === null ? "" : String(raw);
}

// Newest first; on equal times approval requests stay before time off, each
// kind in the order of its list (the sort is stable).
export function mergeEntries(
  approvals: readonly ApprovalRecord[],
  leaves: readonly (TimeOffRequest & { createdAt?: string; created_at?: string })[],
): RequestEntry[] {
  const entries: RequestEntry[] = [
    ...approvals.map((record): RequestEntry => ({ kind: "approval", key: `a:${String(record.id ?? record._id ?? "")}`, time: timeOrZero(record.created_at), record })),
    ...leaves.map((record): RequestEntry => ({ kind: "leave", key: `l:${leaveId(record)}`, time: timeOrZero(record.createdAt ?? record.created_at), record })),
  ];
  return entries.sort((a, b) => b.time - a.time);
}

export type StatusFilter = "pending" | "approved" | "rejected" | "cancelled" | "all";

export const STATUS_FILTERS: readonly StatusFilter[] = ["pending", "approved", "rejected", "cancelled", "all"];

export function emptyTexts(tab: ApprovalTab, filter: StatusFilter): { title: string; description: string } {
  if (tab !== "pending") return { title: "noRequests", description: "noRequestsDesc" };
  if (filter === "pending") return { title: "noPendingApprovals", description: "noPendingApprovalsDesc" };
  return { title: "noMatchingApprovals", description: "noMatchingApprovalsDesc" };
}

const HELP_LEAD_KEYS: Readonly<Record<string, string>> = {
  ceo: "helpLeadCeo",
  cLevelExecutive: "helpLeadExec",
  mLevelExecutive: "helpLeadManager",
  teamLeader: "helpLeadLeader",
};

export function helpLeadKey(accessLevel: string | null | undefined): string {
  return HELP_LEAD_KEYS[accessLevel ?? ""] ?? "helpLeadMember";
}
