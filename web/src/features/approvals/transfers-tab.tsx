// `TransfersTab`: the transfers the user decides or asked for, one list,
// with approve at the user's own step, reject with a reason, and cancel.
import { ArrowLeftRight, ArrowRight, CheckCircle2, Crown, Eye, Undo2, XCircle } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { ApiError } from "../../api/api-error";
import {
  useApproveTransferAsSource,
  useApproveTransferAsTarget,
  useCancelTransferRequest,
  useRejectTransferRequest,
  useTransferRequests,
} from "../../api/resources/people/transfer-requests";
import { AccentChip } from "../../domains/approvals/accent-chip";
import { TransferRequestDialog, useTransferStatus } from "./transfer-request-dialog";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { listItems, type TransferRecord } from "../../domains/approvals/approval-record";
import { relativeTime } from "../../domains/approvals/english-time";
import { isCancellable, isOwnTransfer, mergeTransfers, transferKey, transferTurn } from "./transfers";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";
import { requestRowClass, RequestTable, RowButton } from "./request-rows";
import { TransferRejectDialog } from "./transfer-reject-dialog";

const GRID =
  "grid grid-cols-[minmax(200px,1.2fr)_minmax(220px,1.4fr)_minmax(120px,140px)_140px_140px_150px] items-center gap-3 px-4";

// The service's own words when it gave any, else ours.
function failureText(error: unknown, fallback: string): string {
  if (error instanceof ApiError) {
    const message = (error.data as { message?: unknown } | null | undefined)?.message;
    const first = Array.isArray(message) ? message[0] : message;
    if (typeof first === "string" && first) return first;
    if (error.message) return error.message;
  } else if (error instanceof Error && error.message) {
    return error.message;
  }
  return fallback;
}

export function useTransferLists() {
  const approver = useTransferRequests({ role: "approver" });
  const requester = useTransferRequests({ role: "requester" });
  const transfers = mergeTransfers(listItems<TransferRecord>(approver.data), listItems<TransferRecord>(requester.data));
  return { transfers, loading: approver.isLoading || requester.isLoading };
}

export function TransfersTab() {
  const { t } = useTranslation("approvals");
  const me = useAuthStore((s) => s.employee?.id ?? "");
  const statusOf = useTransferStatus();
  const { transfers, loading } = useTransferLists();
  const approveSource = useApproveTransferAsSource();
  const approveTarget = useApproveTransferAsTarget();
  const reject = useRejectTransferRequest();
  const cancel = useCancelTransferRequest();
  const [viewed, setViewed] = useState<TransferRecord | null>(null);
  const [rejecting, setRejecting] = useState<TransferRecord | null>(null);
  const now = Date.now();
  const busy = approveSource.isPending || approveTarget.isPending || reject.isPending || cancel.isPending;

  const approve = (transfer: TransferRecord) => {
    const id = transferKey(transfer);
    const turn = transferTurn(transfer, me);
    const run =
      turn === "source"
        ? approveSource.mutateAsync({ id }).then(() => toast.success(t("sourceApprovedToast")))
        : turn === "target"
          ? approveTarget.mutateAsync({ id }).then(() => toast.success(t("transferCompletedToast")))
          : Promise.resolve();
    run.then(() => setViewed(null)).catch((error: unknown) => toast.error(failureText(error, t("failedApproveTransfer"))));
  };

  const rejectWith = (id: string, reason: string) => {
    if (reason.trim() === "") {
      toast.error(t("rejectionReasonRequired"));
      return;
    }
    reject
      .mutateAsync({ id, comments: reason })
      .then(() => {
        toast.success(t("transferRejectedToast"));
        setRejecting(null);
        setViewed(null);
      })
      .catch((error: unknown) => toast.error(failureText(error, t("failedRejectTransfer"))));
  };

  const cancelOne = (id: string) =>
    cancel
      .mutateAsync(id)
      .then(() => {
        toast.success(t("transferCancelledToast"));
        setViewed(null);
      })
      .catch((error: unknown) => toast.error(failureText(error, t("failedCancelTransfer"))));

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
                  <RowButton title={t("cancelRequestBtn")} danger disabled={busy} onClick={() => void cancelOne(id)}>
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
        onReject={rejectWith}
        onCancel={(id) => void cancelOne(id)}
        isApproving={approveSource.isPending || approveTarget.isPending}
        isRejecting={reject.isPending}
        isCancelling={cancel.isPending}
      />
      <TransferRejectDialog
        open={rejecting !== null}
        onClose={() => setRejecting(null)}
        onConfirm={(reason) => rejecting && rejectWith(transferKey(rejecting), reason)}
        isPending={reject.isPending}
      />
    </>
  );
}
