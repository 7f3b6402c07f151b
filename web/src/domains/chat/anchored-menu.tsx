// `AnchoredMenu`: the small floating menu of a message, right-aligned with
// the element it belongs to, below it when the estimated height fits and
// above it otherwise. A press outside both, or Escape, closes it.
import { useRef, type ReactNode } from "react";

import { anchoredMenuPosition } from "./message-parts";
import { cn } from "../../lib/cn";
import { FloatingPanel } from "../../ui/layers/floating-panel";
import { useEscapeLayer } from "../../ui/layers/use-escape-layer";
import { useOutsidePress } from "../../ui/layers/use-outside-press";

export type AnchoredMenuProps = {
  anchor: HTMLElement;
  onClose: () => void;
  width?: number;
  estimatedHeight: number;
  className?: string;
  children: ReactNode;
};

export function AnchoredMenu({ anchor, onClose, width = 240, estimatedHeight, className, children }: AnchoredMenuProps) {
  const anchorRef = useRef<HTMLElement | null>(anchor);
  anchorRef.current = anchor;
  const panelRef = useRef<HTMLDivElement | null>(null);
  useOutsidePress(true, [anchorRef, panelRef], onClose);
  useEscapeLayer(true, onClose);
  return (
    <FloatingPanel
      role="menu"
      anchorRef={anchorRef}
      panelRef={panelRef}
      prepare={() => ({ width })}
      place={(box, _size, vp) => anchoredMenuPosition(box, width, estimatedHeight, vp)}
      className={cn("p-1", className)}
    >
      {children}
    </FloatingPanel>
  );
}
