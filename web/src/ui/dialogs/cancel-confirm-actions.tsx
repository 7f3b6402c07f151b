// The pair of buttons that ends most dialogs and inline editors: Cancel on
// the left, the step itself on the right in the tone of what it does.
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { buttonDanger, buttonPrimary, buttonSecondary, buttonWarning } from "../design/recipes";

export type CancelConfirmTone = "primary" | "warning" | "danger";

const TONE_CLASS: Record<CancelConfirmTone, string> = {
  primary: buttonPrimary,
  warning: buttonWarning,
  danger: buttonDanger,
};

export type CancelConfirmActionsProps = {
  onCancel: () => void;
  onConfirm: () => void;
  confirmLabel: ReactNode;
  tone?: CancelConfirmTone;
  confirmDisabled?: boolean;
  confirmTitle?: string;
  cancelDisabled?: boolean;
  cancelLabel?: ReactNode;
  className?: string;
};

export function CancelConfirmActions({
  onCancel,
  onConfirm,
  confirmLabel,
  tone = "primary",
  confirmDisabled,
  confirmTitle,
  cancelDisabled,
  cancelLabel,
  className,
}: CancelConfirmActionsProps) {
  const { t } = useTranslation("common");
  return (
    <div className={cn("flex justify-end gap-2", className)}>
      <button type="button" className={buttonSecondary} disabled={cancelDisabled} onClick={onCancel}>
        {cancelLabel ?? t("cancel")}
      </button>
      <button type="button" className={TONE_CLASS[tone]} disabled={confirmDisabled} title={confirmTitle} onClick={onConfirm}>
        {confirmLabel}
      </button>
    </div>
  );
}
