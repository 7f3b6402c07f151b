// Where the shown count starts on the wall clock: the time at which today's
// seconds in the current state would have been zero had they run without a
// break, so that another window derives the count from its own clock, every
// second, without being told each one. Only while the count moves (running,
// in a state that counts); null otherwise, the count then standing still.
// Pure.
import type { EngineState } from "./engine-state";

export function countOrigin(s: EngineState, trustedNowMs: number, wallNowMs: number): number | null {
  if (!s.isRunning || s.currentStateStartTime === null) return null;
  const countedMs = (s.accumulatedSeconds[s.activityState] ?? 0) * 1000 + (trustedNowMs - s.currentStateStartTime);
  return wallNowMs - countedMs;
}

// The count at `wallNowMs` from an origin, in whole seconds.
export function countAt(origin: number, wallNowMs: number): number {
  return Math.max(0, Math.floor((wallNowMs - origin) / 1000));
}
