// `TransferDecisionDialog`: a transfer opened from any screen that holds only
// the request. The signed-in employee gets approve and reject at their own
// step and withdraw on a request of their own, as on the approvals page.
import type { TransferRecord } from "./approval-record";
import { isOwnTransfer, transferTurn } from "./transfer-rules";
import { TransferRequestDialog } from "./transfer-request-dialog";
import { useTransferDecisions } from "./use-transfer-decisions";

export type TransferDecisionDialogProps = {
  open: boolean;
  onClose: () => void;
  transfer: TransferRecord | null | undefined;
};

export function TransferDecisionDialog({ open, onClose, transfer }: TransferDecisionDialogProps) {
  const decisions = useTransferDecisions(onClose);
  const me = decisions.me;
  return (
    <TransferRequestDialog
      open={open}
      onClose={onClose}
      transfer={transfer}
      canDecide
      isMyTurn={transfer ? transferTurn(transfer, me) !== null : false}
      canCancel={transfer ? isOwnTransfer(transfer, me) : false}
      onApprove={decisions.approve}
      onReject={decisions.reject}
      onCancel={decisions.cancel}
      isApproving={decisions.isApproving}
      isRejecting={decisions.isRejecting}
      isCancelling={decisions.isCancelling}
    />
  );
}
