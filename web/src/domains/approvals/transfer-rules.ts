// Whose step a transfer between teams waits for, who may still withdraw it,
// and the words for its status. Pure.
import type { Accent } from "./vocabulary";
import type { TransferRecord } from "./approval-record";

export const TRANSFER_STATUS_KEYS: Readonly<Record<string, { key: string; accent: Accent }>> = {
  pending: { key: "transferStatusPendingSource", accent: "amber" },
  awaiting_target: { key: "transferStatusPendingTarget", accent: "amber" },
  approved: { key: "transferStatusApproved", accent: "sage" },
  completed: { key: "transferStatusCompleted", accent: "sage" },
  rejected: { key: "transferStatusRejected", accent: "terracotta" },
  cancelled: { key: "transferStatusCancelled", accent: "slate" },
  failed: { key: "transferStatusFailed", accent: "terracotta" },
};

export type TransferStepSide = "source" | "target";

// The step the signed-in employee may take now, if any.
export function transferTurn(transfer: TransferRecord, me: string | null | undefined): TransferStepSide | null {
  if (!me) return null;
  if (transfer.status === "pending" && String(transfer.source_approval?.manager_id ?? "") === me) return "source";
  if (transfer.status === "awaiting_target" && String(transfer.target_approval?.manager_id ?? "") === me) return "target";
  return null;
}

export function isOwnTransfer(transfer: TransferRecord, me: string | null | undefined): boolean {
  return Boolean(me) && String(transfer.requested_by_id ?? "") === me;
}

export function isCancellable(transfer: TransferRecord): boolean {
  return transfer.status === "pending" || transfer.status === "awaiting_target";
}

export function transferKey(transfer: TransferRecord): string {
  return String(transfer.id ?? transfer._id ?? "");
}
