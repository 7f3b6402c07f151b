// The kept values of a detail modal as React state, following the record it
// shows (see kept-values.ts), and state of the modal's own (the open tab,
// an open action panel) that starts afresh whenever it shows another record.
import { useCallback, useState } from "react";

import { followRecord, forgetValues, keepValues, noKeptValues, shownRecord, type KeptValues } from "./kept-values";

export type KeptValuesControl<F> = {
  shown: F;
  kept: Partial<F>;
  keep: (patch: Partial<F>) => void;
  forget: (keys: readonly (keyof F)[]) => void;
};

export function useKeptValues<F extends object>(record: F, recordId: string | null, updatedAt: string | null | undefined): KeptValuesControl<F> {
  const [state, setState] = useState<KeptValues<F>>(() => followRecord(noKeptValues<F>(), recordId, updatedAt));
  const next = followRecord(state, recordId, updatedAt);
  // Adjusted while drawing, so no frame ever shows dropped values.
  if (next !== state) setState(next);
  const keep = useCallback((patch: Partial<F>) => setState((s) => keepValues(s, patch)), []);
  const forget = useCallback((keys: readonly (keyof F)[]) => setState((s) => forgetValues(s, keys)), []);
  return { shown: shownRecord(record, next), kept: next.values, keep, forget };
}

// A piece of state that returns to its initial value when the record changes.
export function useRecordState<T>(recordId: string | null, initial: T): [T, (value: T | ((current: T) => T)) => void] {
  const [state, setState] = useState<{ recordId: string | null; value: T }>({ recordId, value: initial });
  const current = state.recordId === recordId ? state : { recordId, value: initial };
  if (current !== state) setState(current);
  const set = useCallback(
    (value: T | ((c: T) => T)) =>
      setState((s) => ({ recordId: s.recordId, value: typeof value === "function" ? (value as (c: T) => T)(s.value) : value })),
    [],
  );
  return [current.value, set];
}
