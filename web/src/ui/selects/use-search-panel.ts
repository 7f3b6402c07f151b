// The open state, search text and closing rules of a searchable picker:
// the search is focused on open and cleared whenever the list closes.
import { useEffect, useRef, useState } from "react";

import { useListClosing } from "./list-parts";

export function useSearchPanel<Trigger extends HTMLElement = HTMLDivElement>() {
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const triggerRef = useRef<Trigger | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  const searchRef = useRef<HTMLInputElement | null>(null);
  const close = () => {
    setOpen(false);
    setQuery("");
  };
  useListClosing(open, [triggerRef, panelRef], close);
  useEffect(() => {
    if (open) searchRef.current?.focus();
  }, [open]);
  return { open, toggle: () => (open ? close() : setOpen(true)), close, query, setQuery, triggerRef, panelRef, searchRef };
}
