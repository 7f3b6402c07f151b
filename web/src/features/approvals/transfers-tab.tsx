// `TransfersTab`: the transfers the user decides or asked for, one list,
// with approve at the user's own step, reject with a reason, and cancel.
import { ArrowLeftRight, ArrowRight, CheckCircle2, Crown, Eye, Undo2, XCircle } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useTransferRequests } from "../../api/resources/people/transfer-requests";
import { AccentChip } from "../../domains/approvals/accent-chip";
import { listOf } from "../../api/records/list-reply";
import type { TransferRecord } from "../../domains/approvals/approval-record";
import { relativeTime } from "../../domains/approvals/english-time";
import { TransferRequestDialog, useTransferStatus } from "../../domains/approvals/transfer-request-dialog";
import { isCancellable, isOwnTransfer, transferKey, transferTurn } from "../../domains/approvals/transfer-rules";
import { useTransferDecisions } from "../../domains/approvals/use-transfer-decisions";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { requestRowClass, RequestTable, RowButton } from "./request-rows";
import { TransferRejectDialog } from "./transfer-reject-dialog";
import { mergeTransfers } from "./transfers";

const GRID =
  "grid grid-cols-[minmax(200px,1.2fr)_minmax(220px,1.4fr)_minmax(120px,140px)_140px_140px_150px] items-center gap-3 px-4";

export function useTransferLists() {
  const approver = useTransferRequests({ role: "approver" });
  const requester = useTransferRequests({ role: "requester" });
  const transfers = mergeTransfers(listOf<TransferRecord>(approver.data), listOf<TransferRecord>(requester.data));
  return { transfers, loading: approver.isLoading || requester.isLoading };
}

export function TransfersTab() {
  const { t } = useTranslation("approvals");
  const statusOf = useTransferStatus();
  const { transfers, loading } = useTransferLists();
  const [viewed, setViewed] = useState<TransferRecord | null>(null);
  const [rejecting, setRejecting] = useState<TransferRecord | null>(null);
  const decisions = useTransferDecisions(() => {
    setRejecting(null);
    setViewed(null);
  });
  const { me, approve, busy } = decisions;
  const now = Date.now();

  if (loading) return <LoadingState message={t("loadingTransfers")} />;
  if (transfers.length === 0) {
    return <EmptyState icon={ArrowLeftRight} title={t("noTransfersTitle")} description={t("noTransfersDesc")} />;
  }
  return (
    <>
      <RequestTable grid={GRID} headers={[t("colEmployee"), t("colRoute"), t("colDirection"), t("colRequested"), t("colStatus")]}>
        {transfers.map((transfer) => {
          const id = transferKey(transfer);
          const status = statusOf(transfer.status);
          const myTurn = transferTurn(transfer, me) !== null;
          const own = isOwnTransfer(transfer, me) && isCancellable(transfer);
          const executive = Boolean(transfer.metadata?.is_executive_move ?? transfer.is_executive_move);
          return (
            <div key={id} role="row" className={requestRowClass(GRID)}>
              <div role="cell" className="flex min-w-0 items-center gap-2">
                <ArrowLeftRight aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
                <span className="truncate font-medium">{transfer.employee_name || "—"}</span>
                {executive ? <Crown aria-label={t("executiveLabel")} className="h-3.5 w-3.5 shrink-0 text-dusty" /> : null}
              </div>
              <div role="cell" className="flex min-w-0 items-center gap-1.5 text-muted-foreground">
                <span className="truncate">{transfer.source_team_name || t("unassignedLabel")}</span>
                <ArrowRight aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
                <span className="truncate">{transfer.target_team_name || "—"}</span>
              </div>
              <div role="cell" className="truncate font-mono text-xs text-muted-foreground">
                {transfer.direction ? transfer.direction.replace(/_/g, " ") : "—"}
              </div>
              <div role="cell" className="text-muted-foreground">{relativeTime(transfer.created_at, now)}</div>
              <div role="cell">
                <AccentChip text={status.text} accent={status.accent} />
              </div>
              <div role="cell" className="flex justify-end gap-1.5">
                <RowButton title={t("viewDetails")} onClick={() => setViewed(transfer)}>
                  <Eye aria-hidden="true" className="h-4 w-4" />
                </RowButton>
                {myTurn ? (
                  <>
                    <RowButton title={t("approveBtn")} disabled={busy} onClick={() => approve(transfer)}>
                      <CheckCircle2 aria-hidden="true" className="h-4 w-4" />
                    </RowButton>
                    <RowButton title={t("rejectBtn")} danger disabled={busy} onClick={() => setRejecting(transfer)}>
                      <XCircle aria-hidden="true" className="h-4 w-4" />
                    </RowButton>
                  </>
                ) : null}
                {own ? (
                  <RowButton title={t("cancelRequestBtn")} danger disabled={busy} onClick={() => decisions.cancel(id)}>
                    <Undo2 aria-hidden="true" className="h-4 w-4" />
                  </RowButton>
                ) : null}
              </div>
            </div>
          );
        })}
      </RequestTable>
      <TransferRequestDialog
        open={viewed !== null}
        onClose={() => setViewed(null)}
        transfer={viewed}
        canDecide
        isMyTurn={viewed ? transferTurn(viewed, me) !== null : false}
        canCancel={viewed ? isOwnTransfer(viewed, me) : false}
        onApprove={approve}
        onReject={decisions.reject}
        onCancel={decisions.cancel}
        isApproving={decisions.isApproving}
        isRejecting={decisions.isRejecting}
        isCancelling={decisions.isCancelling}
      />
      <TransferRejectDialog
        open={rejecting !== null}
        onClose={() => setRejecting(null)}
        onConfirm={(reason) => rejecting && decisions.reject(transferKey(rejecting), reason)}
        isPending={decisions.isRejecting}
      />
    </>
  );
}
