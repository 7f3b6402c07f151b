// `UndoApprovalDialog`: the confirmation that undoes one AI decision (or one
// under a standing permission), with what undoing does for its kind.
import { useRef } from "react";
import { useTranslation } from "react-i18next";

import { serviceErrorMessage } from "../../api/api-error";
import { useAiMergesEnabled, useUndoApproval } from "../../api/resources/communication/approval-requests";
import type { ApprovalRecord } from "./approval-record";
import { undoEffectKey, undoWasPartial } from "./vocabulary";
import { toast } from "../../ui/toast/toast-store";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";

export type UndoApprovalDialogProps = { request: ApprovalRecord | null | undefined; onClose: () => void };

export function UndoApprovalDialog({ request, onClose }: UndoApprovalDialogProps) {
  const { t } = useTranslation("approvals");
  const mergesOn = useAiMergesEnabled();
  const undo = useUndoApproval();
  const running = useRef(false);
  if (!request) return null;
  const id = String(request.id ?? request._id ?? "");

  // The confirmation would close itself on confirm; it stays while the undo
  // runs and after a failure, so that the user can try again.
  const confirm = () => {
    running.current = true;
    return undo
      .mutateAsync(id)
      .then((result) => {
        const undone = (result ?? {}) as ApprovalRecord;
        if (undoWasPartial(undone.undo_result)) toast.warning(t("aiUndonePartly"));
        else toast.success(t("aiUndone"));
        onClose();
      })
      .catch((error: unknown) => {
        toast.error(serviceErrorMessage(error, t("aiUndoFailed")));
      })
      .finally(() => {
        running.current = false;
      });
  };

  return (
    <ConfirmDialog
      open
      variant="warning"
      title={t("aiUndoTitle", { label: request.label ?? "" })}
      description={t(undoEffectKey(request.action, mergesOn))}
      {...(request.action === "repo_merge" ? { warning: t("undoMergeWarning") } : {})}
      confirmLabel={t("aiUndoBtn")}
      disabled={undo.isPending}
      onConfirm={confirm}
      onClose={() => {
        if (!running.current) onClose();
      }}
    />
  );
}
