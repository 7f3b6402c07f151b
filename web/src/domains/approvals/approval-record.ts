// The approval request as the approval screens read it, the holds that keep
// a place with a person, and a transfer between teams. The service may send
// any of these fields or none; the screens read them defensively.
import type { ApprovalRequest } from "../../api/records/communication";
import type { TransferRequest } from "../../api/records/people";

export type AiRouteStep = { decider_id?: string; outcome?: string; at?: string; reason?: string };

export type ApprovalRecord = ApprovalRequest & {
  entity_id?: string;
  action?: string;
  label?: string;
  payload?: Record<string, unknown> | null;
  target_endpoint?: string;
  created_at?: string;
  execution_error?: string | null;
  ai_confident?: boolean;
  undone_by?: string | null;
  undo_result?: { items?: { kind?: string; id?: string; result?: string }[]; error?: string } | null;
  ai_route?: { decider_kind?: string; due_at?: string | null; trail?: AiRouteStep[] } | null;
  routing_reason?: { code?: string; detail_code?: string } | null;
  held_scope?: { until?: string } | null;
  live_pr?: LivePr | null;
  merge_pushes?: MergePush[];
};

export type LiveCheck = { name?: string; state?: string; detail?: string };

export type LivePr = {
  checks?: {
    items?: LiveCheck[];
    passed?: number;
    pending?: number;
    failing?: number;
    idle?: number;
    total?: number;
    unreadable?: boolean;
  };
  mergeable_state?: string;
  head_sha?: string;
  reviews?: { changes_requested?: number };
};

export type MergePush = {
  request_id?: string;
  head_sha?: string;
  decided_by?: string;
  decider_name?: string;
  undone?: boolean;
  verified?: boolean;
};

export type ApprovalHold = {
  id?: string;
  _id?: string;
  scope?: { kind?: string; name?: string };
  reason?: string;
  held_by?: string;
  requester_id?: string;
  until?: string;
  label?: string;
  comment?: string;
};

export type TransferStep = {
  manager_id?: string;
  manager_name?: string;
  team_name?: string;
  approved?: boolean | null;
  decision_at?: string;
  comments?: string;
};

export type TransferRecord = TransferRequest & {
  request_number?: string;
  direction?: string;
  reason?: string;
  requested_by_name?: string;
  created_at?: string;
  completed_at?: string;
  metadata?: { is_executive_move?: boolean; subordinate_ids?: unknown[] } | null;
  source_approval?: TransferStep | null;
  target_approval?: TransferStep | null;
};

export function textOf(value: unknown): string {
  return typeof value === "string" ? value : "";
}
