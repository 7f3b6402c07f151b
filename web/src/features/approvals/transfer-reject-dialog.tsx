// `TransferRejectDialog`: the reason a manager gives for rejecting a
// transfer from the list; a blank reason cannot be sent.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { CancelConfirmActions } from "../../ui/dialogs/cancel-confirm-actions";
import { RejectionReasonField } from "../../domains/approvals/rejection-reason-field";
import { DialogPanel } from "../../ui/dialogs/dialog-panel";

export type TransferRejectDialogProps = {
  open: boolean;
  onClose: () => void;
  onConfirm: (reason: string) => void;
  isPending: boolean;
};

export function TransferRejectDialog({ open, onClose, onConfirm, isPending }: TransferRejectDialogProps) {
  const { t } = useTranslation(["approvals", "common"]);
  const [reason, setReason] = useState("");
  if (!open) return null;
  const cancel = () => {
    setReason("");
    onClose();
  };
  return (
    <DialogPanel onClose={cancel} layerClassName="items-center justify-center px-4" label={t("rejectRequestTitle")} className="w-full max-w-[28rem] space-y-3 p-5">
      <h2 className="text-lg font-semibold">{t("rejectRequestTitle")}</h2>
      <p className="text-sm text-muted-foreground">{t("provideReasonRejectionHelp")}</p>
      <RejectionReasonField value={reason} onChange={setReason} />
      <CancelConfirmActions
        onCancel={cancel}
        tone="danger"
        confirmDisabled={isPending || reason.trim() === ""}
        onConfirm={() => {
          onConfirm(reason);
          setReason("");
        }}
        confirmLabel={isPending ? t("rejecting") : t("rejectBtn")}
      />
    </DialogPanel>
  );
}
