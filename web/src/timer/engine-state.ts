// Bookkeeping of the timer engine that lives beside its store rather than in
// it: the start guard, the settlement chain and its settling and stop flags,
// the state that owned a deferred suspect span, the flush's suspect hold and
// not-saving warning, and the waits a stop must cut short. Shared by the
// store, the flush and the resume settlement; single event loop.
import type { ActivityState } from "./hours-map";

export const engine = {
  starting: false,
  settling: false,
  stopped: false,
  chain: Promise.resolve() as Promise<void>,
  deferredOwner: null as ActivityState | null,
  suspectHoldSince: null as number | null,
  rollingOver: false,
  notSavingWarned: false,
  lastStatus: null as string | null,
  flushTimer: null as ReturnType<typeof setInterval> | null,
};

// Waits that end at once when the engine stops.
const waiters = new Set<() => void>();

export function abortableWait(ms: number, aborted: () => boolean): Promise<void> {
  if (aborted() || ms <= 0) return Promise.resolve();
  return new Promise((resolve) => {
    const done = () => {
      clearTimeout(timer);
      waiters.delete(done);
      resolve();
    };
    const timer = setTimeout(done, ms);
    waiters.add(done);
  });
}

export function wakeAllWaits(): void {
  for (const done of [...waiters]) done();
}

export function resetEngineState(): void {
  if (engine.flushTimer) clearInterval(engine.flushTimer);
  Object.assign(engine, {
    starting: false,
    settling: false,
    stopped: false,
    chain: Promise.resolve(),
    deferredOwner: null,
    suspectHoldSince: null,
    rollingOver: false,
    notSavingWarned: false,
    lastStatus: null,
    flushTimer: null,
  });
  wakeAllWaits();
}

export const SUSPECT_SPAN_MS = 70_000;
