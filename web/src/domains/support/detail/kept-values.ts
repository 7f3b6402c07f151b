// The values a support detail modal shows before the service confirms them:
// a save keeps its values at once, and they stay until the modal shows
// another record or the record comes back with another `updated_at` (saved
// and read again, or changed by someone else). The first `updated_at` seen
// for a record is only remembered. Pure.

export type KeptValues<F> = {
  recordId: string | null;
  // null until the record's first `updated_at` has been seen.
  seen: { updatedAt: string | null } | null;
  values: Partial<F>;
};

export function noKeptValues<F>(recordId: string | null = null): KeptValues<F> {
  return { recordId, seen: null, values: {} };
}

// The kept values after the modal has drawn the record with this id and
// `updated_at`; the same object when nothing changes, so a caller can tell.
export function followRecord<F>(kept: KeptValues<F>, recordId: string | null, updatedAt: string | null | undefined): KeptValues<F> {
  const stamp = updatedAt ?? null;
  if (recordId !== kept.recordId) return { recordId, seen: recordId === null ? null : { updatedAt: stamp }, values: {} };
  if (recordId === null) return kept;
  if (kept.seen === null) return { ...kept, seen: { updatedAt: stamp } };
  if (kept.seen.updatedAt === stamp) return kept;
  return { recordId, seen: { updatedAt: stamp }, values: {} };
}

export function keepValues<F>(kept: KeptValues<F>, patch: Partial<F>): KeptValues<F> {
  return { ...kept, values: { ...kept.values, ...patch } };
}

export function forgetValues<F>(kept: KeptValues<F>, keys: readonly (keyof F)[]): KeptValues<F> {
  const values = { ...kept.values };
  for (const key of keys) delete values[key];
  return { ...kept, values };
}

// The record as shown: every kept value over the record's own.
export function shownRecord<F extends object>(record: F, kept: KeptValues<F>): F {
  return { ...record, ...kept.values };
}
