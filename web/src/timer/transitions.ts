// The engine's steps for what the monitor and the counter do:
// classifications, state switches, the counter's clock checks and the run's
// start and end (what the user chooses is in choice-steps.ts). Each one is
// pure: the state, the instant and the input in; the next state and the
// writes out.
import { initialEngineState, NO_ATTRIBUTION, SUSPECT_SPAN_MS, type EngineState, type Suggestion } from "./engine-state";
import {
  carriesEntities,
  creditHours,
  isActivityState,
  zeroTotals,
  type ActivityState,
  type Attribution,
  type HourSource,
} from "./hours-map";
import { log, native, silent, warn, type Instant, type Step, type Write } from "./step";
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

export function isShiftEdgeFlip(from: ActivityState, to: ActivityState, manual: boolean, userBreak: boolean): boolean {
  if (from === "productive" && to === "overtime") return true;
  if (from === "overtime" && to === "productive") return true;
  if ((from === "idle" || from === "break") && to === "off_work") return true;
  if (from === "off_work" && (to === "idle" || to === "break")) return true;
  return from === "off_work" && to === "overtime" && !manual && !userBreak;
}

export const text = (v: unknown) => (typeof v === "string" ? v : "");
export const idOrNull = (v: unknown) => (typeof v === "string" && v !== "" ? v : null);

export function sameAttribution(a: Attribution | null, b: Attribution | null): boolean {
  if (!a || !b) return a === b;
  return a.level === b.level && a.entityId === b.entityId && a.projectId === b.projectId;
}

export function isSuspect(s: EngineState, now: number): boolean {
  return s.lastAccumulatorUpdate !== null && now - s.lastAccumulatorUpdate > SUSPECT_SPAN_MS && s.activeEntryId !== null;
}

export const creditsAttribution = (s: EngineState) => s.isRunning && s.hasClassified && carriesEntities(s.activityState);

// Credits the whole seconds since the cursor to the attribution in force.
export function creditToNow(s: EngineState, { now, zone }: Instant): EngineState {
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

export function readMatch(s: EngineState, record: ActivityRecord): { match: Attribution | null; suggestion: Suggestion | null } {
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
