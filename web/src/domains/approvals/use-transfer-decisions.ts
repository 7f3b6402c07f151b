// Approve, reject and withdraw a transfer between teams, each with its toast,
// for whichever screen shows the transfer. Approving takes the step that is
// the signed-in employee's own; `onDone` runs after any decision succeeded.
import { useTranslation } from "react-i18next";

import { ApiError } from "../../api/api-error";
import {
  useApproveTransferAsSource,
  useApproveTransferAsTarget,
  useCancelTransferRequest,
  useRejectTransferRequest,
} from "../../api/resources/people/transfer-requests";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";
import type { TransferRecord } from "./approval-record";
import { transferKey, transferTurn } from "./transfer-rules";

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

export function useTransferDecisions(onDone: () => void) {
  const { t } = useTranslation("approvals");
  const me = useAuthStore((s) => s.employee?.id ?? "");
  const approveSource = useApproveTransferAsSource();
  const approveTarget = useApproveTransferAsTarget();
  const reject = useRejectTransferRequest();
  const cancel = useCancelTransferRequest();

  const approve = (transfer: TransferRecord) => {
    const id = transferKey(transfer);
    const turn = transferTurn(transfer, me);
    const run =
      turn === "source"
        ? approveSource.mutateAsync({ id }).then(() => toast.success(t("sourceApprovedToast")))
        : turn === "target"
          ? approveTarget.mutateAsync({ id }).then(() => toast.success(t("transferCompletedToast")))
          : Promise.resolve();
    run.then(onDone).catch((error: unknown) => toast.error(failureText(error, t("failedApproveTransfer"))));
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
        onDone();
      })
      .catch((error: unknown) => toast.error(failureText(error, t("failedRejectTransfer"))));
  };

  const cancelOne = (id: string) => {
    cancel
      .mutateAsync(id)
      .then(() => {
        toast.success(t("transferCancelledToast"));
        onDone();
      })
      .catch((error: unknown) => toast.error(failureText(error, t("failedCancelTransfer"))));
  };

  return {
    me,
    approve,
    reject: rejectWith,
    cancel: cancelOne,
    isApproving: approveSource.isPending || approveTarget.isPending,
    isRejecting: reject.isPending,
    isCancelling: cancel.isPending,
    busy: approveSource.isPending || approveTarget.isPending || reject.isPending || cancel.isPending,
  };
}
