// The one list of the Transfers tab. Pure.
import { timeOrZero } from "../../domains/approvals/english-time";
import type { TransferRecord } from "../../domains/approvals/approval-record";
import { transferKey } from "../../domains/approvals/transfer-rules";

// Approver list then requester list, each id once (its first occurrence),
// newest first; undated transfers last.
export function mergeTransfers(approver: readonly TransferRecord[], requester: readonly TransferRecord[]): TransferRecord[] {
  const seen = new Set<string>();
  const merged: TransferRecord[] = [];
  for (const transfer of [...approver, ...requester]) {
    const id = transferKey(transfer);
    if (seen.has(id)) continue;
    seen.add(id);
    merged.push(transfer);
  }
  return merged
    .map((transfer, index) => ({ transfer, index, time: timeOrZero(transfer.created_at) }))
    .sort((a, b) => b.time - a.time || a.index - b.index)
    .map((entry) => entry.transfer);
}
