// The timer engine's store (timer window, sign-in to sign-out): one zustand
// store holding the engine's state (engine-state.ts). Every action applies a
// pure step (transitions.ts, flush-steps.ts) through the runner, which makes
// the step's writes; the flush, the start, the stop and the resume settlement
// go on from the service's answers the same way. The dashboard holds an
// unstarted copy that only mirrors classifications and tracking choices.
// Everything runs on the page's event loop; the hazards are overlapping
// asynchronous steps, kept apart by the start guard, the settlement chain and
// its settling flag.
import { create } from "zustand";

import { employeeZone } from "./employee";
import { initialEngineState, type EngineState, type KeptChoices, type TrackingMode } from "./engine-state";
import { env } from "./environment";
import { flushTimer } from "./flush";
import type { ActivityState, HoursMap } from "./hours-map";
import type { SystemResumedPayload } from "./resume-gap";
import { queueSettlement, startRun, stopRun } from "./run";
import { createEngineHandle } from "./runner";
import type { Transition } from "./step";
import { classify, displaySeconds, rebaseAnchors, reset, TASK_ATTRIBUTION_KEY, tick, TRACKING_MODE_KEY, type ActivityRecord, type PinChoice } from "./transitions";
import { adoptHours, adoptTrackingMode, applyAttributionEnabled, sessionLocked, sessionUnlocked, setActivity, setAttributionEnabled, setManualState, setPinnedTask, setTrackingMode, toggleBreak } from "./choice-steps";
import { setJumpHandler, trustedNow } from "./trusted-clock";

// The types the bar and the work context read the engine by.
export type { Suggestion, TrackingMode } from "./engine-state";

export type TimerState = EngineState & {
  start(initial?: ActivityState): Promise<void>;
  stop(): Promise<void>;
  tick(): void;
  flush(): Promise<void>;
  // The flush as the program ends: like the stop's, it releases a held span.
  finalFlush(): Promise<void>;
  getDisplaySeconds(): number;
  updateClassification(record: ActivityRecord): void;
  toggleBreak(): void;
  setActivity(state: ActivityState): void;
  setManualState(state: ActivityState): void;
  setTrackingMode(mode: TrackingMode): void;
  // The mode chosen in the other window.
  applyTrackingMode(mode: TrackingMode): void;
  setPinnedTask(pin: PinChoice | null): void;
  setAttributionEnabled(on: boolean): void;
  applyAttributionEnabled(on: boolean): void;
  handleSystemResume(payload: SystemResumedPayload): void;
  handleSessionLocked(): void;
  handleSessionUnlocked(): void;
  adoptHours(hours: HoursMap, entryId?: string | null): void;
  reset(): void;
};

function readKept(key: string): string | null {
  try {
    return env.storage()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function keptChoices(): KeptChoices {
  const mode = readKept(TRACKING_MODE_KEY);
  return {
    trackingMode: mode === "rules" || mode === "manual" || mode === "auto" ? mode : "auto",
    attributionEnabled: readKept(TASK_ATTRIBUTION_KEY) !== "off",
  };
}

export const useTimerStore = create<TimerState>((set, get) => {
  const engine = createEngineHandle({ get, set, flush: () => void get().flush() });
  const step = <I>(transition: Transition<I>) => (input: I) => void engine.apply(transition, input);
  const act = (transition: Transition<undefined>) => () => void engine.apply(transition, undefined);

  setJumpHandler((jump, now) => engine.apply(rebaseAnchors, jump, { now, zone: employeeZone() }).cursor);

  return {
    ...initialEngineState(keptChoices()),
    start: (initial = "productive") => startRun(engine, initial),
    stop: () => stopRun(engine),
    tick: act(tick),
    flush: () => flushTimer(engine, false),
    finalFlush: () => flushTimer(engine, true),
    getDisplaySeconds: () => displaySeconds(get(), trustedNow()),
    updateClassification: step(classify),
    toggleBreak: act(toggleBreak),
    setActivity: step(setActivity),
    setManualState: step(setManualState),
    setTrackingMode: step(setTrackingMode),
    applyTrackingMode: step(adoptTrackingMode),
    setPinnedTask: step(setPinnedTask),
    setAttributionEnabled: step(setAttributionEnabled),
    applyAttributionEnabled: step(applyAttributionEnabled),
    handleSystemResume: (payload) => queueSettlement(engine, payload),
    handleSessionLocked: act(sessionLocked),
    handleSessionUnlocked: act(sessionUnlocked),
    adoptHours: (hours, entryId) => void engine.apply(adoptHours, { hours, entryId }),
    reset: act(reset),
  };
});
