// The timer engine's state store (timer window, sign-in to sign-out): the
// current activity state and attribution, seconds per state today, and the
// day's hours map credited up to a cursor on the trusted clock. The dashboard
// holds an unstarted copy that only mirrors classifications and tracking
// choices. Everything runs on the page's event loop; the hazards are
// overlapping asynchronous steps, kept apart by the start guard, the
// settlement chain and its settling flag (engine-state.ts).
import { create } from "zustand";

import { invoke } from "../native/bridge";
import { sendWindowEvent } from "../features/windows/window-events";
import { employeeZone, todayInEmployeeZone } from "./employee";
import { engine, SUSPECT_SPAN_MS, wakeAllWaits } from "./engine-state";
import { env } from "./environment";
import { ensureDayEntry, flushTimer, replayPendingHours, reportActivityStatus } from "./flush";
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
  type StateTotals,
} from "./hours-map";
import { settleResumeGap, type SystemResumedPayload } from "./resume-gap";
import { setJumpHandler, trustedNow } from "./trusted-clock";

export type TrackingMode = "auto" | "rules" | "manual";

export const TRACKING_MODE_KEY = "corvane_tracking_mode";
export const TASK_ATTRIBUTION_KEY = "corvane_task_attribution";
const FLUSH_INTERVAL_MS = 30_000;
const STOP_WAIT_MS = 10_000;

export type Suggestion = {
  projectId: string;
  label: string;
  candidateIds: string[];
  altProjectId: string | null;
  altLabel: string | null;
};

export type PinChoice = { taskId: string; taskTitle: string; projectId: string | null; entityType: string };

export type ActivityRecord = {
  category?: string;
  timer_state?: string;
  confidence?: number;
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

type TimerData = {
  activityState: ActivityState;
  isRunning: boolean;
  userBreak: boolean;
  accumulatedSeconds: StateTotals;
  currentStateStartTime: number | null;
  sessionStartTime: number | null;
  activeEntryId: string | null;
  activeEntryDate: string | null;
  hoursAccumulator: HoursMap;
  lastAccumulatorUpdate: number | null;
  trackingMode: TrackingMode;
  hasClassified: boolean;
  currentCategory: string;
  classificationSource: string;
  classificationReason: string;
  currentWindowTitle: string;
  currentAppName: string;
  classificationConfidence: number;
  currentAttribution: Attribution | null;
  attributionLabel: string;
  attributionSource: string;
  attributionReason: string;
  attributionSuggestion: Suggestion | null;
  pinChallenge: { id: string; label: string } | null;
  attributionDeliberating: boolean;
  attributionEnabled: boolean;
};

export type TimerState = TimerData & {
  start(initial?: ActivityState): Promise<void>;
  stop(): Promise<void>;
  tick(): void;
  flush(): Promise<void>;
  getDisplaySeconds(): number;
  updateClassification(record: ActivityRecord): void;
  toggleBreak(): void;
  setActivity(state: ActivityState): void;
  setManualState(state: ActivityState): void;
  setTrackingMode(mode: TrackingMode): void;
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

function keep(key: string, value: string): void {
  try {
    env.storage()?.setItem(key, value);
  } catch {
    // The choice still holds for this run.
  }
}

function keptTrackingMode(): TrackingMode {
  const v = readKept(TRACKING_MODE_KEY);
  return v === "rules" || v === "manual" || v === "auto" ? v : "auto";
}

const fire = (cmd: string, args?: Record<string, unknown>) => {
  invoke(cmd, args).catch(() => undefined);
};

const NO_ATTRIBUTION = {
  currentAttribution: null,
  attributionLabel: "",
  attributionSource: "none",
  attributionReason: "",
  attributionSuggestion: null,
  pinChallenge: null,
  attributionDeliberating: false,
} as const;

function initialData(): TimerData {
  return {
    activityState: "productive",
    isRunning: false,
    userBreak: false,
    accumulatedSeconds: zeroTotals(),
    currentStateStartTime: null,
    sessionStartTime: null,
    activeEntryId: null,
    activeEntryDate: null,
    hoursAccumulator: {},
    lastAccumulatorUpdate: null,
    trackingMode: keptTrackingMode(),
    hasClassified: false,
    currentCategory: "",
    classificationSource: "",
    classificationReason: "",
    currentWindowTitle: "",
    currentAppName: "",
    classificationConfidence: 0,
    ...NO_ATTRIBUTION,
    attributionEnabled: readKept(TASK_ATTRIBUTION_KEY) !== "off",
  };
}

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

export const useTimerStore = create<TimerState>((set, get) => {
  const creditSource = (): HourSource => (get().trackingMode === "manual" ? "manual" : "auto");
  const segmentStart = (state: ActivityState, now: number) => (state === "off_work" ? null : now);

  const isSuspect = (now: number) => {
    const s = get();
    return s.lastAccumulatorUpdate !== null && now - s.lastAccumulatorUpdate > SUSPECT_SPAN_MS && s.activeEntryId !== null;
  };

  const creditsAttribution = () => {
    const s = get();
    return s.isRunning && s.hasClassified && carriesEntities(s.activityState);
  };

  function creditToNow(): void {
    if (engine.settling) return;
    const s = get();
    const now = trustedNow();
    if (s.lastAccumulatorUpdate === null || s.lastAccumulatorUpdate > now || isSuspect(now)) return;
    const seconds = Math.floor((now - s.lastAccumulatorUpdate) / 1000);
    if (seconds <= 0) return;
    const to = s.lastAccumulatorUpdate + seconds * 1000;
    set({
      hoursAccumulator: creditHours(
        s.hoursAccumulator, s.activityState, s.lastAccumulatorUpdate, to, creditSource(), s.currentAttribution, employeeZone(),
      ),
      lastAccumulatorUpdate: to,
    });
  }

  function switchState(next: ActivityState): void {
    if (engine.settling) return;
    const s = get();
    const now = trustedNow();
    if (!s.isRunning) {
      set({ activityState: next });
      return;
    }
    if (isSuspect(now)) {
      env.log("[Timer] switchState over a suspect suspend span — deferring credit to settlement");
      engine.deferredOwner ??= s.activityState;
      set({ activityState: next, currentStateStartTime: segmentStart(next, now) });
      return;
    }
    const accumulated = { ...s.accumulatedSeconds };
    if (s.currentStateStartTime !== null) {
      accumulated[s.activityState] += Math.max(0, Math.floor((now - s.currentStateStartTime) / 1000));
    }
    const from = s.lastAccumulatorUpdate ?? now;
    set({
      accumulatedSeconds: accumulated,
      hoursAccumulator: creditHours(s.hoursAccumulator, s.activityState, from, now, creditSource(), s.currentAttribution, employeeZone()),
      activityState: next,
      currentStateStartTime: segmentStart(next, now),
      lastAccumulatorUpdate: now,
    });
    void get().flush();
  }

  // Moves the live anchors by a re-anchor's jump: forward past a sleep that
  // the monotonic clock did not see, back when the clock was set back.
  setJumpHandler((jump, now) => {
    const s = get();
    if (!s.isRunning || s.lastAccumulatorUpdate === null) return null;
    const cursor = s.lastAccumulatorUpdate;
    set({
      lastAccumulatorUpdate: Math.min(now, cursor + jump),
      currentStateStartTime: s.currentStateStartTime === null ? null : Math.min(now, s.currentStateStartTime + jump),
    });
    return cursor;
  });

  return {
    ...initialData(),

    async start(initial = "productive") {
      if (engine.starting || get().isRunning) return;
      engine.starting = true;
      try {
        const now = trustedNow();
        engine.stopped = false;
        set({
          isRunning: true,
          hasClassified: false,
          activityState: initial,
          accumulatedSeconds: zeroTotals(),
          currentStateStartTime: null,
          sessionStartTime: now,
          hoursAccumulator: {},
          lastAccumulatorUpdate: now,
          activeEntryDate: todayInEmployeeZone(),
          activeEntryId: null,
          userBreak: false,
        });
        fire("set_break_override", { enabled: false });
        try {
          await ensureDayEntry();
        } catch (error) {
          env.warn("[Timer] Failed to establish today's time entry (will retry on next flush):", error);
        }
        try {
          await replayPendingHours();
        } catch (error) {
          env.warn("[Timer] pending-hours replay failed (will retry next launch):", error);
        }
        if (engine.flushTimer) clearInterval(engine.flushTimer);
        engine.flushTimer = setInterval(() => void get().flush(), FLUSH_INTERVAL_MS);
      } finally {
        engine.starting = false;
      }
    },

    async stop() {
      if (engine.flushTimer) clearInterval(engine.flushTimer);
      engine.flushTimer = null;
      engine.stopped = true;
      wakeAllWaits();
      let timeout: ReturnType<typeof setTimeout> | undefined;
      await Promise.race([
        engine.chain.catch(() => undefined),
        new Promise<void>((resolve) => {
          timeout = setTimeout(resolve, STOP_WAIT_MS);
        }),
      ]);
      clearTimeout(timeout);
      await flushTimer(true);
      reportActivityStatus("offline", true);
      set({
        isRunning: false,
        currentStateStartTime: null,
        sessionStartTime: null,
        activeEntryId: null,
        activeEntryDate: null,
        userBreak: false,
        ...NO_ATTRIBUTION,
      });
    },

    tick() {
      const s = get();
      if (!s.isRunning) return;
      const now = trustedNow();
      const stepped =
        (s.currentStateStartTime !== null && s.currentStateStartTime > now) ||
        (s.lastAccumulatorUpdate !== null && s.lastAccumulatorUpdate > now);
      if (stepped) {
        env.warn("[Timer] backward clock step detected — re-anchoring");
        set({
          currentStateStartTime: s.currentStateStartTime === null ? null : Math.min(s.currentStateStartTime, now),
          lastAccumulatorUpdate: s.lastAccumulatorUpdate === null ? null : Math.min(s.lastAccumulatorUpdate, now),
        });
      }
      const today = todayInEmployeeZone();
      if (s.activeEntryDate && today !== s.activeEntryDate) {
        env.log("[Timer] tick: midnight detected, rolling over from", s.activeEntryDate, "to", today);
        void get().flush();
      }
    },

    flush: () => flushTimer(false),

    getDisplaySeconds() {
      const s = get();
      let seconds = s.accumulatedSeconds[s.activityState] ?? 0;
      if (s.currentStateStartTime !== null) seconds += Math.floor((trustedNow() - s.currentStateStartTime) / 1000);
      return Math.max(0, seconds);
    },

    updateClassification(record) {
      const s = get();
      const on = s.attributionEnabled;
      let match: Attribution | null = null;
      let suggestion: Suggestion | null = null;
      if (on) {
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
      }
      if (!sameAttribution(match, s.currentAttribution) && creditsAttribution()) creditToNow();
      const challengeId = idOrNull(record.pin_challenge_id);
      const challengeLabel = idOrNull(record.pin_challenge_label);
      set({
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
      });
      const now = get();
      if (!now.isRunning) return;
      const target = record.timer_state;
      if (!isActivityState(target)) return;
      const confident = typeof record.confidence === "number" && record.confidence > 0.5;
      const flip = isShiftEdgeFlip(now.activityState, target, now.trackingMode === "manual", now.userBreak);
      if (!confident && !(now.hasClassified && flip)) return;
      if (!now.hasClassified) {
        const at = trustedNow();
        set({ hasClassified: true, activityState: target, currentStateStartTime: segmentStart(target, at), lastAccumulatorUpdate: at });
        return;
      }
      if (target !== now.activityState) switchState(target);
    },

    toggleBreak() {
      const s = get();
      const resting = s.activityState === "break" || s.activityState === "off_work";
      if (s.trackingMode === "manual") {
        get().setManualState(resting ? "productive" : "break");
        return;
      }
      const target: ActivityState = resting ? "productive" : "break";
      fire("set_break_override", { enabled: target === "break" });
      set({ userBreak: target === "break" });
      switchState(mapOutsideShiftState(s.activityState, target));
    },

    setManualState(state) {
      const activity: ActivityState = state === "break" || state === "off_work" ? "break" : "productive";
      fire("set_break_override", { enabled: false });
      set({ userBreak: false });
      fire("set_manual_state", { activity });
      if (get().isRunning) switchState(mapOutsideShiftState(get().activityState, activity));
    },

    setActivity(state) {
      const s = get();
      if (s.activityState === state) return;
      if (s.trackingMode === "manual") {
        get().setManualState(state);
        return;
      }
      fire("set_break_override", { enabled: state === "break" });
      set({ userBreak: state === "break" });
      switchState(state);
    },

    setTrackingMode(mode) {
      keep(TRACKING_MODE_KEY, mode);
      set({ trackingMode: mode, userBreak: false });
      sendWindowEvent("tracking-mode-changed", { mode });
      fire("set_manual_mode", { enabled: mode === "manual" });
      fire("set_ml_enabled", { enabled: mode === "auto" });
      fire("set_break_override", { enabled: false });
      fire("start_activity_monitor");
      if (mode === "manual") fire("set_manual_state", { activity: get().activityState === "break" ? "break" : "productive" });
    },

    setPinnedTask(pin) {
      fire("set_pinned_task", {
        taskId: pin?.taskId ?? null,
        taskTitle: pin?.taskTitle ?? null,
        projectId: pin?.projectId ?? null,
        entityType: pin?.entityType ?? null,
      });
      if (creditsAttribution()) creditToNow();
      if (!pin) {
        set({ ...NO_ATTRIBUTION });
        return;
      }
      set({
        ...NO_ATTRIBUTION,
        currentAttribution: { level: pin.entityType, entityId: pin.taskId, projectId: pin.projectId },
        attributionLabel: pin.taskTitle,
        attributionSource: "pin",
      });
    },

    applyAttributionEnabled(on) {
      keep(TASK_ATTRIBUTION_KEY, on ? "on" : "off");
      if (!on && creditsAttribution()) creditToNow();
      set(on ? { attributionEnabled: true } : { attributionEnabled: false, ...NO_ATTRIBUTION });
    },

    setAttributionEnabled(on) {
      get().applyAttributionEnabled(on);
      sendWindowEvent("attribution-enabled-changed", { enabled: on });
      fire("set_attribution_enabled", { enabled: on });
    },

    handleSystemResume(payload) {
      if (!get().isRunning) return;
      const runId = get().sessionStartTime;
      engine.chain = engine.chain
        .then(() => settleResumeGap(payload, runId))
        .catch((error) => env.warn("[Timer] resume settlement failed:", error));
    },

    handleSessionLocked() {
      const s = get();
      if (!s.isRunning) return;
      if (s.activityState === "productive" || s.activityState === "idle") switchState("break");
      else if (s.activityState === "overtime") switchState("off_work");
    },

    handleSessionUnlocked() {
      env.log("[Timer] Session unlocked");
      const s = get();
      if (!s.isRunning || s.trackingMode === "manual" || s.userBreak) return;
      if (s.activityState === "break" && s.classificationSource === "session-lock") switchState("productive");
    },

    adoptHours(hours, entryId) {
      const s = get();
      if (engine.settling || !s.isRunning) return;
      const now = trustedNow();
      let map = hours && typeof hours === "object" ? hours : {};
      if (s.hasClassified && s.lastAccumulatorUpdate !== null && s.lastAccumulatorUpdate <= now && !isSuspect(now)) {
        map = creditHours(map, s.activityState, s.lastAccumulatorUpdate, now, creditSource(), s.currentAttribution, employeeZone());
      }
      set({
        hoursAccumulator: map,
        accumulatedSeconds: totalsFromHours(map),
        lastAccumulatorUpdate: now,
        currentStateStartTime: segmentStart(s.activityState, now),
        ...(entryId ? { activeEntryId: entryId } : {}),
      });
    },

    reset() {
      const { trackingMode, attributionEnabled } = get();
      fire("set_break_override", { enabled: false });
      set({ ...initialData(), trackingMode, attributionEnabled });
    },
  };
});

// For the flush and the settlement, which credit on the engine's behalf.
export function timerCreditSource(): HourSource {
  return useTimerStore.getState().trackingMode === "manual" ? "manual" : "auto";
}
