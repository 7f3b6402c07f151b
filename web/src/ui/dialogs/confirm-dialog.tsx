// A short question with Cancel and a confirm button. Confirming calls
// `onConfirm` and closes at once, without waiting for what it starts; a page
// that must wait keeps `disabled` set while its request runs. With
// `closeOnConfirm` false the page closes it itself once its request has
// succeeded, so a refusal leaves the question open to try again, with the
// reason given as `error`.
import { AlertTriangle } from "lucide-react";
import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonDanger, buttonPrimary, buttonSecondary, buttonWarning } from "../design/recipes";
import { DialogPanel } from "./dialog-panel";

export type ConfirmVariant = "danger" | "success" | "warning";

export type ConfirmDialogProps = {
  open: boolean;
  onClose: () => void;
  onConfirm: () => void | Promise<unknown>;
  title: ReactNode;
  description?: ReactNode;
  confirmLabel?: ReactNode;
  variant?: ConfirmVariant | (string & {});
  disabled?: boolean;
  warning?: ReactNode;
  closeOnConfirm?: boolean;
  error?: ReactNode;
};

function confirmClass(variant: string): string {
  if (variant === "danger") return buttonDanger;
  if (variant === "success") return buttonPrimary;
  return buttonWarning;
}

export function ConfirmDialog(props: ConfirmDialogProps) {
  if (!props.open) return null;
  return <OpenConfirmDialog {...props} />;
}

function OpenConfirmDialog({
  onClose,
  onConfirm,
  title,
  description,
  confirmLabel,
  variant = "danger",
  disabled = false,
  warning,
  closeOnConfirm = true,
  error,
}: ConfirmDialogProps) {
  const { t } = useTranslation("common");
  const titleId = useId();
  const descriptionId = useId();

  const confirm = () => {
    if (disabled) return;
    void onConfirm();
    if (closeOnConfirm) onClose();
  };

  return (
    <DialogPanel
      onClose={onClose}
      layerClassName="items-center justify-center px-4"
      initialFocus={(root) => root.querySelector<HTMLElement>("[data-confirm-cancel]")}
      role="alertdialog"
      labelledBy={titleId}
      describedBy={description ? descriptionId : undefined}
      className="flex max-h-[80vh] w-full max-w-[28rem] flex-col gap-3 p-5"
    >
      <h2 id={titleId} className="text-lg font-semibold text-foreground">
        {title}
      </h2>
      {description ? (
        <div id={descriptionId} className="max-h-[50vh] overflow-y-auto text-sm whitespace-pre-line text-muted-foreground">
          {description}
        </div>
      ) : null}
      {warning ? (
        <div className="flex gap-2 rounded-md border border-amber/40 bg-amber/10 p-3 text-sm text-foreground">
          <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-amber" />
          <div className="min-w-0">{warning}</div>
        </div>
      ) : null}
      {error ? (
        <p role="alert" className="rounded-md border border-destructive/40 bg-destructive/10 p-3 text-sm text-foreground">
          {error}
        </p>
      ) : null}
      <div className="mt-2 flex justify-end gap-2">
        <button type="button" data-confirm-cancel="" className={buttonSecondary} onClick={onClose}>
          {t("cancel")}
        </button>
        <button type="button" className={confirmClass(variant)} disabled={disabled} onClick={confirm}>
          {confirmLabel ?? t("delete")}
        </button>
      </div>
    </DialogPanel>
  );
}
