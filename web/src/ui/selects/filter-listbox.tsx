// The list a filter trigger drops: a listbox below the trigger, at least as
// wide as it, moved left when it would pass the window's right edge; and
// the colour dot that marks a chosen or offered value.
import type { ReactNode, RefObject } from "react";

import { FloatingPanel } from "../layers/floating-panel";
import { filterListLeft } from "../layers/placement";

// Room kept free under the list for the window's edge and the status bar.
const BOTTOM_ROOM_PX = 80;

export type FilterListboxProps = {
  anchorRef: RefObject<HTMLButtonElement | null>;
  panelRef: RefObject<HTMLDivElement | null>;
  label: string | undefined;
  minWidth: number;
  maxHeight: number;
  children: ReactNode;
};

export function FilterListbox({ anchorRef, panelRef, label, minWidth, maxHeight, children }: FilterListboxProps) {
  return (
    <FloatingPanel
      anchorRef={anchorRef}
      panelRef={panelRef}
      role="listbox"
      aria-label={label}
      className="overflow-y-auto"
      prepare={(trigger, vp) => ({ minWidth: Math.max(trigger.width, minWidth), maxHeight: Math.min(maxHeight, vp.height - BOTTOM_ROOM_PX) })}
      place={(trigger, size, vp) => ({ top: trigger.bottom + 4, left: filterListLeft(trigger, size.width, vp) })}
    >
      {children}
    </FloatingPanel>
  );
}

export function ColorDot({ color }: { color: string }) {
  return <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: color }} />;
}
