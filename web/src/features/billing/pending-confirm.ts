// The one confirmation the billing page shows at a time: its texts and what
// confirming runs. Dismissing may run something too (an edit whose
// confirmation is closed is discarded).
export type PendingConfirm = {
  title: string;
  description: string;
  confirmLabel: string;
  variant: "danger" | "warning";
  run: () => void;
  onDismiss?: () => void;
};

export type AskConfirm = (confirm: PendingConfirm) => void;
