// `ItemMenu`: a trigger that opens a short list of choices under it, above
// everything else. A choice calls back with its key and closes the list; a
// press outside, Escape, a scroll outside the list or a window resize close
// it too. It opens in read-only views as well; what a choice then does is
// the caller's.
import { type ReactNode } from "react";

import { BadgeDot } from "../../../ui/status/badge-dot";
import { focusRing } from "../../../ui/design/recipes";
import { FloatingPanel } from "../../../ui/layers/floating-panel";
import { popoverPosition } from "../../../ui/layers/placement";
import { usePopupLayer } from "../../../ui/layers/use-popup-layer";
import { cn } from "../../../lib/cn";

export type ItemMenuItem = { key: string; label: string; color?: string };

export type ItemMenuProps = {
  trigger: ReactNode;
  label: string;
  items: readonly ItemMenuItem[];
  onSelect: (key: string) => void;
  className?: string;
};

export function ItemMenu({ trigger, label, items, onSelect, className }: ItemMenuProps) {
  const { open, toggle, close, buttonRef, panelRef } = usePopupLayer();
  return (
    <>
      <button
        ref={buttonRef}
        type="button"
        aria-label={label}
        aria-haspopup="menu"
        aria-expanded={open}
        className={cn(focusRing, "inline-flex max-w-full cursor-pointer rounded-full", className)}
        onClick={(e) => {
          e.stopPropagation();
          toggle();
        }}
        onPointerDown={(e) => e.stopPropagation()}
      >
        {trigger}
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          role="menu"
          aria-label={label}
          className="min-w-[140px] overflow-y-auto"
          style={{ maxHeight: 240 }}
          place={(anchor, size, vp) => popoverPosition(anchor, size, vp)}
          onClick={(e) => e.stopPropagation()}
        >
          {items.map((item) => (
            <button
              key={item.key}
              type="button"
              role="menuitem"
              className="flex w-full items-center gap-2 rounded-md px-2.5 py-1.5 text-left text-sm text-foreground hover:bg-muted"
              onClick={() => {
                close();
                onSelect(item.key);
              }}
            >
              {item.color ? <BadgeDot color={item.color} size="sm" /> : null}
              <span className="min-w-0 truncate">{item.label}</span>
            </button>
          ))}
        </FloatingPanel>
      ) : null}
    </>
  );
}
