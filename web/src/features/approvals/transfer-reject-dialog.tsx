// `TransferRejectDialog`: the reason a manager gives for rejecting a
// transfer from the list; a blank reason cannot be sent.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonDanger, buttonSecondary } from "../../ui/design/recipes";
import { RejectionReasonField } from "./rejection-reason-field";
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
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonSecondary} onClick={cancel}>
          {t("common:cancel")}
        </button>
        <button
          type="button"
          className={buttonDanger}
          disabled={isPending || reason.trim() === ""}
          onClick={() => {
            onConfirm(reason);
            setReason("");
          }}
        >
          {isPending ? t("rejecting") : t("rejectBtn")}
        </button>
      </div>
    </DialogPanel>
  );
}
