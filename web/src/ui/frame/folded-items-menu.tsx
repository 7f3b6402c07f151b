// The button at the end of a folding row and the panel of what was folded
// out of it, opened below the button's right edge. Controls inside the
// panel may open their own lists; choosing in those keeps the panel open.
import type { LucideIcon } from "lucide-react";
import type { CSSProperties, ReactNode } from "react";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { FloatingPanel } from "../layers/floating-panel";
import { rightAlignedLeft, type Viewport } from "../layers/placement";
import { usePopupLayer } from "../layers/use-popup-layer";

// Gap between the button and the panel, and the least room kept below it.
const GAP_PX = 6;
const EDGE_PX = 8;

export type FoldedItemsMenuProps = {
  label: string;
  icon: LucideIcon;
  buttonClassName: string;
  openClassName?: string;
  // The panel's width settings for the window it opens in.
  panelWidth: (vp: Viewport) => CSSProperties;
  minPanelHeight: number;
  asDialog?: boolean;
  children: ReactNode;
};

export function FoldedItemsMenu({ label, icon: Icon, buttonClassName, openClassName, panelWidth, minPanelHeight, asDialog = false, children }: FoldedItemsMenuProps) {
  const { open, toggle, buttonRef, panelRef } = usePopupLayer({ sparePanels: true });
  return (
    <>
      <button
        ref={buttonRef}
        type="button"
        aria-label={label}
        aria-haspopup={asDialog ? "dialog" : undefined}
        aria-expanded={open}
        className={cn(focusRing, "inline-flex shrink-0 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground", buttonClassName, open && openClassName)}
        onClick={toggle}
      >
        <Icon aria-hidden="true" className="h-4 w-4" />
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          role={asDialog ? "dialog" : undefined}
          aria-label={asDialog ? label : undefined}
          className="overflow-y-auto p-2"
          prepare={(button, vp) => ({ ...panelWidth(vp), maxHeight: Math.max(minPanelHeight, vp.height - EDGE_PX - (button.bottom + GAP_PX)) })}
          place={(button, size, vp) => ({ top: button.bottom + GAP_PX, left: rightAlignedLeft(button, size.width, vp) })}
        >
          {children}
        </FloatingPanel>
      ) : null}
    </>
  );
}
