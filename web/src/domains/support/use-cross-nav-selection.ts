// The record a support list has open, and the request from another tab to
// open one. A request waits for the list, then is dropped whether or not the
// list holds it; the open record follows the list, so a refetch without it
// closes it.
import { useEffect, useState } from "react";

export function useCrossNavSelection<R extends { id: string }>(rows: readonly R[], crossNavId: string | null | undefined, onClearCrossNav: () => void) {
  const [selectedId, setSelectedId] = useState<string | null>(null);

  useEffect(() => {
    if (!crossNavId || rows.length === 0) return;
    if (rows.some((r) => r.id === crossNavId)) setSelectedId(crossNavId);
    onClearCrossNav();
  }, [crossNavId, rows, onClearCrossNav]);

  const selected = selectedId ? rows.find((r) => r.id === selectedId) ?? null : null;
  return { selected, setSelectedId };
}
