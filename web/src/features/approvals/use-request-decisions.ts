// The writes of the approvals page: deciding and cancelling approval
// requests and time-off requests, each with its toasts. A success closes
// the dialog that shows the request (the caller's `onDone`).
import { useTranslation } from "react-i18next";

import { serviceErrorMessage } from "../../api/api-error";
import type { TimeOffRequest } from "../../api/records/time";
import {
  useApproveRequest,
  useCancelApprovalRequest,
  useRejectRequest,
} from "../../api/resources/communication/approval-requests";
import { useDeleteTimeOffRequest, useUpdateTimeOffRequest } from "../../api/resources/time/leave";
import type { ApprovalRecord } from "../../domains/approvals/approval-record";
import type { ApproveArgs, RejectArgs } from "../../domains/approvals/dialog-rules";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";
import { leaveId } from "./approval-entries";

const conflictMessage = (error: unknown) => serviceErrorMessage(error, "", 409);

export function useRequestDecisions(onDone: () => void) {
  const { t } = useTranslation("approvals");
  const me = useAuthStore((s) => s.employee?.id ?? "");
  const approve = useApproveRequest();
  const reject = useRejectRequest();
  const cancel = useCancelApprovalRequest();
  const updateLeave = useUpdateTimeOffRequest();
  const deleteLeave = useDeleteTimeOffRequest();

  const approveRequest = ({ id, approvedItems, comment, standing }: ApproveArgs) =>
    approve
      .mutateAsync({ id, comment, approved_items: approvedItems, standing })
      .then((result) => {
        const record = (result ?? {}) as ApprovalRecord;
        if (record.execution_status === "failed") {
          toast.warning(t("approvedButNotApplied", { error: record.execution_error ?? "" }));
        } else {
          toast.success(t("requestApprovedSuccess"));
        }
        onDone();
      })
      .catch((error: unknown) => {
        const sentItems = approvedItems !== undefined;
        const message = error instanceof Error && (sentItems || conflictMessage(error)) ? error.message : "";
        toast.error(message || t("failedToApprove"));
      });

  const rejectRequest = ({ id, comment, hold }: RejectArgs) =>
    reject
      .mutateAsync({ id, comment, ...(hold === true ? { hold_scope: true } : {}) })
      .then(() => {
        toast.success(t("requestRejected"));
        onDone();
      })
      .catch((error: unknown) => toast.error(conflictMessage(error) || t("failedToReject")));

  const cancelRequest = (id: string) =>
    cancel
      .mutateAsync({ id })
      .then(() => {
        toast.success(t("requestCancelled"));
        onDone();
      })
      .catch(() => toast.error(t("failedToCancel")));

  const decideLeave = (record: TimeOffRequest, decision: "approved" | "rejected") => {
    const id = leaveId(record);
    if (!id) return;
    const data =
      decision === "approved"
        ? { status: "approved", approved_by: me, approval_date: new Date().toISOString() }
        : { status: "rejected", rejected_by: me };
    updateLeave
      .mutateAsync({ id, data })
      .then(() => toast.success(t(decision === "approved" ? "leaveApproved" : "leaveRejected")))
      .catch(() => toast.error(t("failedToDecideLeave")));
  };

  const cancelLeave = (record: TimeOffRequest) => {
    const id = leaveId(record);
    if (!id) return;
    deleteLeave
      .mutateAsync(id)
      .then(() => toast.success(t("leaveCancelled")))
      .catch(() => toast.error(t("failedToCancelLeave")));
  };

  // The id whose decision runs now, so its buttons stay disabled meanwhile.
  const busyApprovalId = approve.isPending
    ? String(approve.variables?.id ?? "")
    : reject.isPending
      ? String(reject.variables?.id ?? "")
      : cancel.isPending
        ? String(cancel.variables?.id ?? "")
        : null;
  const busyLeaveId = updateLeave.isPending
    ? String(updateLeave.variables?.id ?? "")
    : deleteLeave.isPending
      ? String(deleteLeave.variables ?? "")
      : null;

  return {
    approveRequest,
    rejectRequest,
    cancelRequest,
    decideLeave,
    cancelLeave,
    isApproving: approve.isPending,
    isRejecting: reject.isPending,
    isCancelling: cancel.isPending,
    busyApprovalId,
    busyLeaveId,
  };
}
