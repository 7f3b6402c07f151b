// The shape of one engine step: it takes the state, the instant and its input,
// and answers the next state and the writes to make, which the runner makes
// in order once the store holds the new state. A write is plain data, so a
// step can be checked without a service, a storage or a native side.
import type { WindowEventName, WindowEventPayloads } from "../windows/window-events";
import type { EngineState } from "./engine-state";
import type { HoursMap } from "./hours-map";

// The trusted clock's reading and the employee's time zone at that moment.
export type Instant = { now: number; zone: string | null };

type WindowEventWrite = {
  [K in WindowEventName]: { kind: "window-event"; name: K; payload: WindowEventPayloads[K] };
}[WindowEventName];

export type Write =
  | { kind: "native"; command: string; args?: Record<string, unknown> }
  | { kind: "keep"; key: string; value: string }
  | WindowEventWrite
  | { kind: "log" | "warn"; args: unknown[] }
  | { kind: "flush" }
  | { kind: "activity-status"; status: string }
  | { kind: "save-pending"; userId: string; date: string; hours: HoursMap }
  | { kind: "drop-pending"; userId: string; date: string }
  | { kind: "forget-pre-jump" };

export type Step = { state: EngineState; writes: Write[] };

export type Transition<I, R extends Step = Step> = (state: EngineState, at: Instant, input: I) => R;

// A step that writes nothing.
export const silent = (state: EngineState): Step => ({ state, writes: [] });

export const log = (...args: unknown[]): Write => ({ kind: "log", args });
export const warn = (...args: unknown[]): Write => ({ kind: "warn", args });
export const native = (command: string, args?: Record<string, unknown>): Write =>
  args === undefined ? { kind: "native", command } : { kind: "native", command, args };

// Runs `next` on the state a first step left, its writes after the first's.
export function andThen(first: Step, next: (state: EngineState) => Step): Step {
  const second = next(first.state);
  return { state: second.state, writes: [...first.writes, ...second.writes] };
}
