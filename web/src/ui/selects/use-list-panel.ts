// The open state of a list dropped from a trigger button, closed the way
// every list closes (a press outside the button and the list, or Escape).
import { useRef, useState } from "react";

import { useListClosing } from "./list-parts";

export function useListPanel() {
  const [open, setOpen] = useState(false);
  const triggerRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  const close = () => setOpen(false);
  useListClosing(open, [triggerRef, panelRef], close);
  return { open, toggle: () => setOpen((v) => !v), close, triggerRef, panelRef };
}
