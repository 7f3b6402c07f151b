// One click is one request: while a change of a record is on its way, a
// second change of the same record is dropped rather than sent beside it.
import { useCallback, useRef } from "react";

export function useOneChangePerRecord() {
  const busy = useRef(new Set<string>());
  return useCallback(async (id: string, work: () => Promise<void>) => {
    if (busy.current.has(id)) return;
    busy.current.add(id);
    try {
      await work();
    } finally {
      busy.current.delete(id);
    }
  }, []);
}
