// A floating panel anchored under a control, for the calendar panels and
// other small choosers: at least as wide as its anchor, kept inside the
// window, closing on a press outside the anchor and itself, on Escape, on a
// resize and on any scroll outside floating panels.
import { useRef, type ReactNode, type RefObject } from "react";

import { cn } from "../../lib/cn";
import { FloatingPanel } from "../layers/floating-panel";
import { popoverPosition } from "../layers/placement";
import { useDismissLayer } from "../layers/use-popup-layer";

export type PopoverProps = {
  open: boolean;
  onClose: () => void;
  anchorRef: RefObject<HTMLElement | null>;
  children: ReactNode;
  className?: string;
};

export function Popover({ open, onClose, anchorRef, children, className }: PopoverProps) {
  if (!open) return null;
  return (
    <OpenPopover onClose={onClose} anchorRef={anchorRef} className={className}>
      {children}
    </OpenPopover>
  );
}

function OpenPopover({ onClose, anchorRef, children, className }: Omit<PopoverProps, "open">) {
  const panelRef = useRef<HTMLDivElement | null>(null);
  useDismissLayer(true, [anchorRef, panelRef], onClose);
  return (
    <FloatingPanel
      anchorRef={anchorRef}
      panelRef={panelRef}
      prepare={(anchor) => ({ minWidth: anchor.width })}
      place={popoverPosition}
      className={cn("rounded-2xl", className)}
    >
      {children}
    </FloatingPanel>
  );
}
