// The card every hand-framed dialog sits in: the dialog layer (backdrop,
// Escape, focus kept inside, first on what `initialFocus` picks) and a
// focusable panel that screen readers announce as a modal dialog (or, for a
// question that needs an answer, an alert dialog), named by a title's id or
// by a label. The frames around it (header, body, footer) stay the caller's
// own.
import { X } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { dialogCard, iconButton } from "../design/recipes";
import { DialogLayer, type DialogLayerProps } from "./dialog-layer";

export type DialogPanelProps = {
  onClose: () => void;
  closeOnEscape?: boolean;
  closeOnBackdrop?: boolean;
  layerClassName?: string;
  className?: string;
  labelledBy?: string;
  label?: string;
  describedBy?: string;
  role?: "dialog" | "alertdialog";
  initialFocus?: DialogLayerProps["initialFocus"];
  children: ReactNode;
};

export function DialogPanel({
  onClose,
  closeOnEscape,
  closeOnBackdrop,
  layerClassName,
  className,
  labelledBy,
  label,
  describedBy,
  role = "dialog",
  initialFocus,
  children,
}: DialogPanelProps) {
  return (
    <DialogLayer onClose={onClose} closeOnEscape={closeOnEscape} closeOnBackdrop={closeOnBackdrop} className={layerClassName} initialFocus={initialFocus}>
      {(panelRef) => (
        <div
          ref={panelRef}
          role={role}
          aria-modal="true"
          tabIndex={-1}
          aria-labelledby={labelledBy}
          aria-label={label}
          aria-describedby={describedBy}
          className={cn(dialogCard, "outline-none", className)}
        >
          {children}
        </div>
      )}
    </DialogLayer>
  );
}

// The × at the end of a dialog's header.
export function DialogCloseButton({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation("common");
  return (
    <button type="button" className={cn(iconButton, "border-transparent bg-transparent")} aria-label={t("close")} onClick={onClose}>
      <X aria-hidden="true" className="h-4 w-4" />
    </button>
  );
}
