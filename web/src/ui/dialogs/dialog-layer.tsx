// The layer under every dialog: drawn into the body above the page, a dimmed
// and blurred backdrop, Escape for the top-most dialog only, focus kept
// inside while open, and a backdrop click that closes only when both the
// press and the release were on the backdrop (a text selection dragged out
// of the dialog does not close it).
import { useRef, type ReactNode, type RefObject } from "react";
import { createPortal } from "react-dom";

import { cn } from "../../lib/cn";
import { overlayBackdrop } from "../design/recipes";
import { useEscapeLayer } from "../layers/use-escape-layer";
import { useFocusTrap } from "../layers/focus-trap";

export type DialogLayerProps = {
  onClose: () => void;
  closeOnEscape?: boolean;
  // False for dialogs holding typed work, which a stray click must not lose.
  closeOnBackdrop?: boolean;
  className?: string;
  children: (panelRef: RefObject<HTMLDivElement | null>) => ReactNode;
  initialFocus?: (root: HTMLElement) => HTMLElement | null;
};

export function DialogLayer({ onClose, closeOnEscape = true, closeOnBackdrop = true, className, children, initialFocus }: DialogLayerProps) {
  const panelRef = useRef<HTMLDivElement | null>(null);
  const pressedOnBackdrop = useRef(false);
  useEscapeLayer(true, () => {
    if (closeOnEscape) onClose();
  });
  useFocusTrap(true, panelRef, initialFocus);

  return createPortal(
    <div
      data-dialog-backdrop=""
      className={cn("fixed inset-0 z-50 flex", overlayBackdrop, className)}
      onPointerDown={(e) => {
        pressedOnBackdrop.current = e.target === e.currentTarget;
      }}
      onClick={(e) => {
        const pressed = pressedOnBackdrop.current;
        pressedOnBackdrop.current = false;
        if (closeOnBackdrop && pressed && e.target === e.currentTarget) onClose();
      }}
    >
      {children(panelRef)}
    </div>,
    document.body,
  );
}
