// Where the engine's steps meet the world: a handle that applies a step to
// the store and then makes its writes in order (native commands, kept
// choices, window events, the console, flush requests, the activity status,
// the local copies of unsent days), and the handles of a run that are not
// state: the settlement chain, the flush interval and the waits a stop must
// cut short. Single event loop.
import { employeesApi } from "../api/resources/people/organisation";
import { sendWindowEvent } from "../windows/window-events";
import { invoke } from "../native/bridge";
import { employeeZone } from "./employee";
import type { EngineState } from "./engine-state";
import { env } from "./environment";
import { dropPendingHours, savePendingHours } from "./pending-hours";
import type { Instant, Step, Transition, Write } from "./step";
import { forgetPreJumpCursor, trustedNow } from "./trusted-clock";

export type EngineHandle = {
  state(): EngineState;
  instant(): Instant;
  // Applies `step` at `at` (now, by default) and makes its writes; answers
  // the step's result for the caller to go on from.
  apply<I, R extends Step>(step: Transition<I, R>, input: I, at?: Instant): R;
  requestFlush(): void;
};

export type EngineStore = {
  get(): EngineState;
  set(next: EngineState): void;
  // The store's own flush, so that a flush asked for by a step goes the way
  // every other flush goes.
  flush(): void;
};

export function currentInstant(): Instant {
  return { now: trustedNow(), zone: employeeZone() };
}

export function createEngineHandle(store: EngineStore): EngineHandle {
  const perform = (write: Write) => {
    switch (write.kind) {
      case "native":
        invoke(write.command, write.args).catch(() => undefined);
        return;
      case "keep":
        try {
          env.storage()?.setItem(write.key, write.value);
        } catch {
          // The choice still holds for this run.
        }
        return;
      case "window-event":
        // The name and its payload were checked together where the write was made.
        sendWindowEvent(write.name, write.payload as never);
        return;
      case "log":
        env.log(...write.args);
        return;
      case "warn":
        env.warn(...write.args);
        return;
      case "flush":
        store.flush();
        return;
      case "activity-status":
        employeesApi.updateActivityStatus(write.status).catch(() => undefined);
        return;
      case "save-pending":
        savePendingHours(write.userId, write.date, write.hours);
        return;
      case "drop-pending":
        dropPendingHours(write.userId, write.date);
        return;
      case "forget-pre-jump":
        forgetPreJumpCursor();
        return;
    }
  };
  return {
    state: store.get,
    instant: currentInstant,
    apply(step, input, at = currentInstant()) {
      const before = store.get();
      const result = step(before, at, input);
      if (result.state !== before) store.set(result.state);
      for (const write of result.writes) perform(write);
      return result;
    },
    requestFlush: store.flush,
  };
}

export const runner = {
  chain: Promise.resolve() as Promise<void>,
  flushInterval: null as ReturnType<typeof setInterval> | null,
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

export function resetRunner(): void {
  if (runner.flushInterval) clearInterval(runner.flushInterval);
  runner.chain = Promise.resolve();
  runner.flushInterval = null;
  wakeAllWaits();
}
