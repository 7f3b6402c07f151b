// The engine's steps for what the user, the monitor and the workstation do:
// classifications, state switches, breaks, tracking choices, pins, the lock,
// the counter's clock checks and days edited elsewhere. Each one is pure: the
// state, the instant and the input in; the next state and the writes out.
import { initialEngineState, NO_ATTRIBUTION, SUSPECT_SPAN_MS, type EngineState, type Suggestion, type TrackingMode } from "./engine-state";
import {
  carriesEntities,
  creditHours,
  isActivityState,
  totalsFromHours,
  zeroTotals,
  type ActivityState,
  type Attribution,
  type HourSource,
  type HoursMap,
} from "./hours-map";
import { andThen, log, native, silent, warn, type Instant, type Step, type Write } from "./step";
import { dateInZone } from "./time-zone";

export const TRACKING_MODE_KEY = "corvane_tracking_mode";
export const TASK_ATTRIBUTION_KEY = "corvane_task_attribution";

export type PinChoice = { taskId: string; taskTitle: string; projectId: string | null; entityType: string };

export type ActivityRecord = {
  category?: string;
  timer_state?: string;
  confidence?: number | null;
  source?: string;
  reason?: string;
  window_title?: string;
  app_name?: string;
  matched_entity_id?: string | null;
  matched_entity_label?: string | null;
  matched_project_id?: string | null;
  match_level?: string | null;
  match_source?: string | null;
  match_confidence?: number | null;
  match_reason?: string | null;
  suggested_project_id?: string | null;
  suggested_project_label?: string | null;
  suggest_candidate_ids?: string[] | null;
  suggested_alt_project_id?: string | null;
  suggested_alt_project_label?: string | null;
  pin_challenge_id?: string | null;
  pin_challenge_label?: string | null;
  attribution_deliberating?: boolean | null;
};

export function creditSource(s: EngineState): HourSource {
  return s.trackingMode === "manual" ? "manual" : "auto";
}

export const segmentStart = (state: ActivityState, now: number) => (state === "off_work" ? null : now);

// Outside the shift, work becomes overtime and everything else off-work time.
export function mapOutsideShiftState(current: ActivityState, target: ActivityState): ActivityState {
  if (current !== "overtime" && current !== "off_work") return target;
  return target === "productive" ? "overtime" : "off_work";
}

function isShiftEdgeFlip(from: ActivityState, to: ActivityState, manual: boolean, userBreak: boolean): boolean {
  if (from === "productive" && to === "overtime") return true;
  if (from === "overtime" && to === "productive") return true;
  if ((from === "idle" || from === "break") && to === "off_work") return true;
  if (from === "off_work" && (to === "idle" || to === "break")) return true;
  return from === "off_work" && to === "overtime" && !manual && !userBreak;
}

const text = (v: unknown) => (typeof v === "string" ? v : "");
const idOrNull = (v: unknown) => (typeof v === "string" && v !== "" ? v : null);

function sameAttribution(a: Attribution | null, b: Attribution | null): boolean {
  if (!a || !b) return a === b;
  return a.level === b.level && a.entityId === b.entityId && a.projectId === b.projectId;
}

function isSuspect(s: EngineState, now: number): boolean {
  return s.lastAccumulatorUpdate !== null && now - s.lastAccumulatorUpdate > SUSPECT_SPAN_MS && s.activeEntryId !== null;
}

const creditsAttribution = (s: EngineState) => s.isRunning && s.hasClassified && carriesEntities(s.activityState);

// Credits the whole seconds since the cursor to the attribution in force.
function creditToNow(s: EngineState, { now, zone }: Instant): EngineState {
  if (s.settling) return s;
  const cursor = s.lastAccumulatorUpdate;
  if (cursor === null || cursor > now || isSuspect(s, now)) return s;
  const seconds = Math.floor((now - cursor) / 1000);
  if (seconds <= 0) return s;
  const to = cursor + seconds * 1000;
  return {
    ...s,
    hoursAccumulator: creditHours(s.hoursAccumulator, s.activityState, cursor, to, creditSource(s), s.currentAttribution, zone),
    lastAccumulatorUpdate: to,
  };
}

export function displaySeconds(s: EngineState, now: number): number {
  let seconds = s.accumulatedSeconds[s.activityState] ?? 0;
  if (s.currentStateStartTime !== null) seconds += Math.floor((now - s.currentStateStartTime) / 1000);
  return Math.max(0, seconds);
}

export function switchState(s: EngineState, at: Instant, next: ActivityState): Step {
  if (s.settling) return silent(s);
  const { now, zone } = at;
  if (!s.isRunning) return silent({ ...s, activityState: next });
  if (isSuspect(s, now)) {
    return {
      state: { ...s, deferredOwner: s.deferredOwner ?? s.activityState, activityState: next, currentStateStartTime: segmentStart(next, now) },
      writes: [log("[Timer] switchState over a suspect suspend span — deferring credit to settlement")],
    };
  }
  const accumulated = { ...s.accumulatedSeconds };
  if (s.currentStateStartTime !== null) {
    accumulated[s.activityState] += Math.max(0, Math.floor((now - s.currentStateStartTime) / 1000));
  }
  const from = s.lastAccumulatorUpdate ?? now;
  return {
    state: {
      ...s,
      accumulatedSeconds: accumulated,
      hoursAccumulator: creditHours(s.hoursAccumulator, s.activityState, from, now, creditSource(s), s.currentAttribution, zone),
      activityState: next,
      currentStateStartTime: segmentStart(next, now),
      lastAccumulatorUpdate: now,
    },
    writes: [{ kind: "flush" }],
  };
}

// The counter's clock checks: a clock stepped back re-anchors the live
// anchors, and a new day in the employee's zone sends the flush that rolls over.
export function tick(s: EngineState, { now, zone }: Instant): Step {
  if (!s.isRunning) return silent(s);
  let state = s;
  const writes: Write[] = [];
  const stepped =
    (s.currentStateStartTime !== null && s.currentStateStartTime > now) || (s.lastAccumulatorUpdate !== null && s.lastAccumulatorUpdate > now);
  if (stepped) {
    writes.push(warn("[Timer] backward clock step detected — re-anchoring"));
    state = {
      ...s,
      currentStateStartTime: s.currentStateStartTime === null ? null : Math.min(s.currentStateStartTime, now),
      lastAccumulatorUpdate: s.lastAccumulatorUpdate === null ? null : Math.min(s.lastAccumulatorUpdate, now),
    };
  }
  const today = dateInZone(now, zone);
  if (s.activeEntryDate && today !== s.activeEntryDate) {
    writes.push(log("[Timer] tick: midnight detected, rolling over from", s.activeEntryDate, "to", today), { kind: "flush" });
  }
  return { state, writes };
}

// A re-anchor of the trusted clock by `jump`: forward past a sleep that the
// monotonic clock did not see, back when the clock was set back. Answers the
// cursor as it was before (null when the engine is not running).
export function rebaseAnchors(s: EngineState, { now }: Instant, jump: number): Step & { cursor: number | null } {
  if (!s.isRunning || s.lastAccumulatorUpdate === null) return { ...silent(s), cursor: null };
  const cursor = s.lastAccumulatorUpdate;
  return {
    state: {
      ...s,
      lastAccumulatorUpdate: Math.min(now, cursor + jump),
      currentStateStartTime: s.currentStateStartTime === null ? null : Math.min(now, s.currentStateStartTime + jump),
    },
    writes: [],
    cursor,
  };
}

function readMatch(s: EngineState, record: ActivityRecord): { match: Attribution | null; suggestion: Suggestion | null } {
  if (!s.attributionEnabled) return { match: null, suggestion: null };
  let match: Attribution | null = null;
  let suggestion: Suggestion | null = null;
  const level = text(record.match_level);
  if (record.match_source !== "suggest" && level !== "" && level !== "none" && idOrNull(record.matched_entity_id)) {
    match = { level, entityId: idOrNull(record.matched_entity_id), projectId: idOrNull(record.matched_project_id) };
  }
  if (record.match_source === "suggest" && idOrNull(record.suggested_project_id)) {
    suggestion = {
      projectId: record.suggested_project_id!,
      label: text(record.suggested_project_label),
      candidateIds: Array.isArray(record.suggest_candidate_ids) ? record.suggest_candidate_ids.map(String) : [],
      altProjectId: idOrNull(record.suggested_alt_project_id),
      altLabel: idOrNull(record.suggested_alt_project_label),
    };
  }
  return { match, suggestion };
}

// A record from the monitor: its facts are shown at once; its state is taken
// when it is confident, or when it is a shift-edge flip after the first record.
export function classify(s: EngineState, at: Instant, record: ActivityRecord): Step {
  const on = s.attributionEnabled;
  const { match, suggestion } = readMatch(s, record);
  let state = !sameAttribution(match, s.currentAttribution) && creditsAttribution(s) ? creditToNow(s, at) : s;
  const challengeId = idOrNull(record.pin_challenge_id);
  const challengeLabel = idOrNull(record.pin_challenge_label);
  state = {
    ...state,
    currentCategory: text(record.category),
    classificationSource: text(record.source),
    classificationReason: text(record.reason),
    currentWindowTitle: text(record.window_title),
    currentAppName: text(record.app_name),
    classificationConfidence: typeof record.confidence === "number" ? record.confidence : 0,
    currentAttribution: match,
    attributionLabel: match ? text(record.matched_entity_label) : "",
    attributionSource: on ? text(record.match_source) || "none" : "none",
    attributionReason: on ? text(record.match_reason) : "",
    attributionSuggestion: suggestion,
    pinChallenge: on && challengeId && challengeLabel ? { id: challengeId, label: challengeLabel } : null,
    attributionDeliberating: on && record.attribution_deliberating === true,
  };
  if (!state.isRunning) return silent(state);
  const target = record.timer_state;
  if (!isActivityState(target)) return silent(state);
  const confident = typeof record.confidence === "number" && record.confidence > 0.5;
  const flip = isShiftEdgeFlip(state.activityState, target, state.trackingMode === "manual", state.userBreak);
  if (!confident && !(state.hasClassified && flip)) return silent(state);
  if (!state.hasClassified) {
    return silent({
      ...state,
      hasClassified: true,
      activityState: target,
      currentStateStartTime: segmentStart(target, at.now),
      lastAccumulatorUpdate: at.now,
    });
  }
  return target !== state.activityState ? switchState(state, at, target) : silent(state);
}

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

// A new run: the start guard raised, today's map empty and its date set.
export function beginRun(s: EngineState, { now, zone }: Instant, initial: ActivityState): Step & { begun: boolean } {
  if (s.starting || s.isRunning) return { ...silent(s), begun: false };
  return {
    state: {
      ...s,
      starting: true,
      stopped: false,
      isRunning: true,
      hasClassified: false,
      activityState: initial,
      accumulatedSeconds: zeroTotals(),
      currentStateStartTime: null,
      sessionStartTime: now,
      hoursAccumulator: {},
      lastAccumulatorUpdate: now,
      activeEntryDate: dateInZone(now, zone),
      activeEntryId: null,
      userBreak: false,
    },
    writes: [native("set_break_override", { enabled: false })],
    begun: true,
  };
}

export const startSettled = (s: EngineState): Step => silent({ ...s, starting: false });

export const markStopped = (s: EngineState): Step => silent({ ...s, stopped: true });

export function endRun(s: EngineState): Step {
  return silent({
    ...s,
    isRunning: false,
    currentStateStartTime: null,
    sessionStartTime: null,
    activeEntryId: null,
    activeEntryDate: null,
    userBreak: false,
    ...NO_ATTRIBUTION,
  });
}

export function reset(s: EngineState): Step {
  return {
    state: initialEngineState({ trackingMode: s.trackingMode, attributionEnabled: s.attributionEnabled }),
    writes: [native("set_break_override", { enabled: false })],
  };
}

export function reportStatus(s: EngineState, _at: Instant, input: { status: string; always?: boolean }): Step {
  if (!input.always && s.lastStatus === input.status) return silent(s);
  return { state: { ...s, lastStatus: input.status }, writes: [{ kind: "activity-status", status: input.status }] };
}
