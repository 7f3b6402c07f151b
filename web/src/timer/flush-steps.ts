// The engine's steps around writing its day: taking the day's entry as found
// or made, the flush's decision (hold a suspect span, roll the day over at
// midnight, re-anchor a stepped cursor, or credit and send), what a sent or
// failed write leaves, and the settlement's start and end. Pure: the flush
// and the settlement in flush.ts and resume-gap.ts make the service calls.
import { SUSPECT_SPAN_MS, type EngineState } from "./engine-state";
import { creditHours, mergeHoursMaps, totalsFromHours, type ActivityState, type HoursMap } from "./hours-map";
import { log, silent, warn, type Instant, type Step, type Write } from "./step";
import { dateInZone } from "./time-zone";
import { creditSource, segmentStart } from "./transitions";

const SUSPECT_HOLD_MS = 90_000;

export const NOT_SAVING =
  "[Timer] Time is NOT being saved to the server — the daily entry could not be created/updated. The timer will keep retrying. If this persists, check the API connection and that this account is permitted to write its own time entries.";

// The day's entry found on the service: what was credited in memory before
// it was found stays.
export function adoptFoundEntry(s: EngineState, _at: Instant, found: { id: string; date: string; hours: HoursMap }): Step {
  const merged = mergeHoursMaps(found.hours, s.hoursAccumulator);
  return {
    state: { ...s, activeEntryId: found.id, activeEntryDate: found.date, hoursAccumulator: merged, accumulatedSeconds: totalsFromHours(merged) },
    writes: [log("[Timer] Found existing entry for", found.date)],
  };
}

export function adoptCreatedEntry(s: EngineState, _at: Instant, created: { id: string; date: string }): Step {
  return {
    state: { ...s, activeEntryId: created.id, activeEntryDate: created.date },
    writes: [log("[Timer] Created entry:", created.id)],
  };
}

// A kept copy of the engine's own day joins the map at start.
export function mergeKeptDay(s: EngineState, _at: Instant, kept: HoursMap): Step {
  const merged = mergeHoursMaps(s.hoursAccumulator, kept);
  return silent({ ...s, hoursAccumulator: merged, accumulatedSeconds: totalsFromHours(merged) });
}

export function noteNotSaving(s: EngineState): Step {
  return { state: { ...s, notSavingWarned: true }, writes: s.notSavingWarned ? [] : [warn(NOT_SAVING)] };
}

export type FlushOutcome =
  | { kind: "none" }
  | { kind: "roll-over"; oldId: string | null; oldDate: string; oldMap: HoursMap; today: string }
  | { kind: "send"; id: string; date: string; hours: HoursMap };

export type FlushInput = { releasing: boolean; employeeId: string };

// Decides what one flush does once the day's entry is known. A span longer
// than a suspend may be is held for the resume settlement, for 90 s at most
// (a stop releases it at once); a released span is credited without an
// entity. The cursor moves before any write is awaited, so overlapping
// flushes credit a span once.
export function flushStep(s: EngineState, at: Instant, { releasing, employeeId }: FlushInput): Step & { outcome: FlushOutcome } {
  const none = { kind: "none" } as const;
  if (s.settling || !s.isRunning) return { ...silent(s), outcome: none };
  const { now, zone } = at;
  const cursor = s.lastAccumulatorUpdate ?? now;
  const writes: Write[] = [];
  let state = s;
  let released = false;
  if (now - cursor > SUSPECT_SPAN_MS) {
    if (releasing) {
      writes.push(log("[Timer] flush: releasing suspect span on stop"));
      released = true;
    } else {
      const since = s.suspectHoldSince ?? now;
      state = { ...state, suspectHoldSince: since };
      if (since === now) writes.push(log("[Timer] flush: suspect suspend span — holding credit for the resume settlement"));
      if (now - since < SUSPECT_HOLD_MS) return { state, writes, outcome: none };
      writes.push(log("[Timer] flush: no system-resumed arrived — releasing suspect hold"));
      released = true;
    }
  }
  state = { ...state, suspectHoldSince: null };
  if (released) {
    writes.push({ kind: "forget-pre-jump" });
    state = { ...state, deferredOwner: null };
  }
  const today = dateInZone(now, zone);
  if (state.activeEntryDate && state.activeEntryDate !== today) {
    if (state.rollingOver) return { state, writes, outcome: none };
    return beginRollOver(state, at, { employeeId, today, writes });
  }
  if (cursor > now) {
    writes.push(warn("[Timer] flush: backward clock step — re-anchoring cursor"));
    return { state: { ...state, lastAccumulatorUpdate: now }, writes, outcome: none };
  }
  const to = cursor + Math.floor((now - cursor) / 1000) * 1000;
  const attribution = released ? null : state.currentAttribution;
  const hours = creditHours(state.hoursAccumulator, state.activityState, cursor, to, creditSource(state), attribution, zone);
  state = { ...state, hoursAccumulator: hours, lastAccumulatorUpdate: to };
  if (released) state = { ...state, accumulatedSeconds: totalsFromHours(hours), currentStateStartTime: segmentStart(state.activityState, now) };
  const date = state.activeEntryDate ?? today;
  writes.push({ kind: "save-pending", userId: employeeId, date, hours });
  return { state, writes, outcome: { kind: "send", id: state.activeEntryId!, date, hours } };
}

// The old day is credited up to now and kept locally; the new day starts
// now, before any write is awaited.
function beginRollOver(
  s: EngineState,
  { now, zone }: Instant,
  { employeeId, today, writes }: { employeeId: string; today: string; writes: Write[] },
): Step & { outcome: FlushOutcome } {
  const oldDate = s.activeEntryDate!;
  const oldMap = creditHours(s.hoursAccumulator, s.activityState, s.lastAccumulatorUpdate ?? now, now, creditSource(s), s.currentAttribution, zone);
  return {
    state: {
      ...s,
      rollingOver: true,
      hoursAccumulator: {},
      accumulatedSeconds: totalsFromHours({}),
      activeEntryId: null,
      activeEntryDate: today,
      lastAccumulatorUpdate: now,
      currentStateStartTime: segmentStart(s.activityState, now),
    },
    writes: [
      ...writes,
      log("[Timer] Midnight crossed! Old date:", oldDate, "New date:", today),
      { kind: "save-pending", userId: employeeId, date: oldDate, hours: oldMap },
    ],
    outcome: { kind: "roll-over", oldId: s.activeEntryId, oldDate, oldMap, today },
  };
}

// The new day's entry, found or made after the roll-over: its hours and the
// kept copy under what was credited meanwhile. A later roll-over wins.
export function adoptNewDay(s: EngineState, _at: Instant, day: { today: string; id: string | null; base: HoursMap }): Step {
  if (s.activeEntryDate !== day.today) return silent(s);
  const merged = mergeHoursMaps(day.base, s.hoursAccumulator);
  return silent({ ...s, activeEntryId: day.id, hoursAccumulator: merged, accumulatedSeconds: totalsFromHours(merged) });
}

export const endRollOver = (s: EngineState): Step => silent({ ...s, rollingOver: false });

// The day reached the service. A newer flush may have kept a longer copy
// meanwhile; only ours is dropped.
export function flushSent(s: EngineState, _at: Instant, sent: { employeeId: string; date: string; hours: HoursMap }): Step {
  const writes: Write[] = [];
  if (s.hoursAccumulator === sent.hours) writes.push({ kind: "drop-pending", userId: sent.employeeId, date: sent.date });
  writes.push({ kind: "window-event", name: "timer-flushed", payload: {} });
  return { state: { ...s, notSavingWarned: false }, writes };
}

export function flushFailed(s: EngineState, _at: Instant, error: unknown): Step {
  const writes: Write[] = [warn("[Timer] flush PATCH failed:", error)];
  if (!s.notSavingWarned) writes.push(warn(NOT_SAVING));
  return { state: { ...s, notSavingWarned: true }, writes };
}

// A settlement starts: the suspect hold ends, the owner of a deferred span is
// taken, and the settling flag keeps every other credit away meanwhile.
export function beginSettlement(s: EngineState): Step & { owner: ActivityState } {
  return {
    state: { ...s, suspectHoldSince: null, deferredOwner: null, settling: true },
    writes: [],
    owner: s.deferredOwner ?? s.activityState,
  };
}

// The settled day replaces the engine's map, and the engine goes on in the
// state the native side reported for the gap.
export function resumeAfterGap(s: EngineState, { now }: Instant, settled: { gapState: ActivityState; hours: HoursMap }): Step {
  return silent({
    ...s,
    activityState: settled.gapState,
    hoursAccumulator: settled.hours,
    accumulatedSeconds: totalsFromHours(settled.hours),
    currentStateStartTime: segmentStart(settled.gapState, now),
    lastAccumulatorUpdate: now,
  });
}

export const endSettlement = (s: EngineState): Step => silent({ ...s, settling: false });
