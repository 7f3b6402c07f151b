// The engine's steps for what the user chooses and the workstation does
// beside the classifications: the state, breaks and activity chosen by hand,
// the tracking mode, the pinned task, task attribution, the lock and days
// edited elsewhere. Each one is pure, as in transitions.ts.
import { NO_ATTRIBUTION, type EngineState, type TrackingMode } from "./engine-state";
import { creditHours, totalsFromHours, type ActivityState, type HoursMap } from "./hours-map";
import { andThen, log, native, silent, type Instant, type Step, type Write } from "./step";
import {
  TRACKING_MODE_KEY,
  TASK_ATTRIBUTION_KEY,
  type PinChoice,
  creditSource,
  segmentStart,
  mapOutsideShiftState,
  isSuspect,
  creditsAttribution,
  creditToNow,
  switchState,
} from "./transitions";

export function setManualState(s: EngineState, at: Instant, chosen: ActivityState): Step {
  const activity: ActivityState = chosen === "break" || chosen === "off_work" ? "break" : "productive";
  const first: Step = {
    state: { ...s, userBreak: false },
    writes: [native("set_break_override", { enabled: false }), native("set_manual_state", { activity })],
  };
  if (!s.isRunning) return first;
  return andThen(first, (state) => switchState(state, at, mapOutsideShiftState(state.activityState, activity)));
}

export function toggleBreak(s: EngineState, at: Instant): Step {
  const resting = s.activityState === "break" || s.activityState === "off_work";
  if (s.trackingMode === "manual") return setManualState(s, at, resting ? "productive" : "break");
  const target: ActivityState = resting ? "productive" : "break";
  const first: Step = { state: { ...s, userBreak: target === "break" }, writes: [native("set_break_override", { enabled: target === "break" })] };
  return andThen(first, (state) => switchState(state, at, mapOutsideShiftState(s.activityState, target)));
}

export function setActivity(s: EngineState, at: Instant, chosen: ActivityState): Step {
  if (s.activityState === chosen) return silent(s);
  if (s.trackingMode === "manual") return setManualState(s, at, chosen);
  const first: Step = { state: { ...s, userBreak: chosen === "break" }, writes: [native("set_break_override", { enabled: chosen === "break" })] };
  return andThen(first, (state) => switchState(state, at, chosen));
}

export function setTrackingMode(s: EngineState, _at: Instant, mode: TrackingMode): Step {
  const writes: Write[] = [
    { kind: "keep", key: TRACKING_MODE_KEY, value: mode },
    { kind: "window-event", name: "tracking-mode-changed", payload: { mode } },
    native("set_manual_mode", { enabled: mode === "manual" }),
    native("set_ml_enabled", { enabled: mode === "auto" }),
    native("set_break_override", { enabled: false }),
    native("start_activity_monitor"),
  ];
  if (mode === "manual") writes.push(native("set_manual_state", { activity: s.activityState === "break" ? "break" : "productive" }));
  return { state: { ...s, trackingMode: mode, userBreak: false }, writes };
}

// The mode chosen in the other window: kept and taken, nothing sent on.
export function adoptTrackingMode(s: EngineState, _at: Instant, mode: TrackingMode): Step {
  if (mode === s.trackingMode) return silent(s);
  return { state: { ...s, trackingMode: mode }, writes: [{ kind: "keep", key: TRACKING_MODE_KEY, value: mode }] };
}

export function setPinnedTask(s: EngineState, at: Instant, pin: PinChoice | null): Step {
  const writes: Write[] = [
    native("set_pinned_task", {
      taskId: pin?.taskId ?? null,
      taskTitle: pin?.taskTitle ?? null,
      projectId: pin?.projectId ?? null,
      entityType: pin?.entityType ?? null,
    }),
  ];
  const credited = creditsAttribution(s) ? creditToNow(s, at) : s;
  if (!pin) return { state: { ...credited, ...NO_ATTRIBUTION }, writes };
  return {
    state: {
      ...credited,
      ...NO_ATTRIBUTION,
      currentAttribution: { level: pin.entityType, entityId: pin.taskId, projectId: pin.projectId },
      attributionLabel: pin.taskTitle,
      attributionSource: "pin",
    },
    writes,
  };
}

// Attribution switched here or in the other window: kept and taken.
export function applyAttributionEnabled(s: EngineState, at: Instant, on: boolean): Step {
  const writes: Write[] = [{ kind: "keep", key: TASK_ATTRIBUTION_KEY, value: on ? "on" : "off" }];
  const credited = !on && creditsAttribution(s) ? creditToNow(s, at) : s;
  return { state: on ? { ...credited, attributionEnabled: true } : { ...credited, attributionEnabled: false, ...NO_ATTRIBUTION }, writes };
}

// Attribution switched here: also told to the other window and the monitor.
export function setAttributionEnabled(s: EngineState, at: Instant, on: boolean): Step {
  const applied = applyAttributionEnabled(s, at, on);
  return {
    state: applied.state,
    writes: [
      ...applied.writes,
      { kind: "window-event", name: "attribution-enabled-changed", payload: { enabled: on } },
      native("set_attribution_enabled", { enabled: on }),
    ],
  };
}

export function sessionLocked(s: EngineState, at: Instant): Step {
  if (!s.isRunning) return silent(s);
  if (s.activityState === "productive" || s.activityState === "idle") return switchState(s, at, "break");
  if (s.activityState === "overtime") return switchState(s, at, "off_work");
  return silent(s);
}

export function sessionUnlocked(s: EngineState, at: Instant): Step {
  const first: Step = { state: s, writes: [log("[Timer] Session unlocked")] };
  if (!s.isRunning || s.trackingMode === "manual" || s.userBreak) return first;
  if (s.activityState === "break" && s.classificationSource === "session-lock") return andThen(first, (state) => switchState(state, at, "productive"));
  return first;
}

// A day edited in the other window replaces the engine's map; the live span
// since the cursor is credited on top of it.
export function adoptHours(s: EngineState, at: Instant, input: { hours: HoursMap; entryId?: string | null | undefined }): Step {
  if (s.settling || !s.isRunning) return silent(s);
  const { now, zone } = at;
  let map = input.hours && typeof input.hours === "object" ? input.hours : {};
  if (s.hasClassified && s.lastAccumulatorUpdate !== null && s.lastAccumulatorUpdate <= now && !isSuspect(s, now)) {
    map = creditHours(map, s.activityState, s.lastAccumulatorUpdate, now, creditSource(s), s.currentAttribution, zone);
  }
  return silent({
    ...s,
    hoursAccumulator: map,
    accumulatedSeconds: totalsFromHours(map),
    lastAccumulatorUpdate: now,
    currentStateStartTime: segmentStart(s.activityState, now),
    ...(input.entryId ? { activeEntryId: input.entryId } : {}),
  });
}
