import { describe, expect, it } from "vitest";

import { initialEngineState, type EngineState } from "./engine-state";
import { flushStep } from "./flush-steps";
import { creditGap } from "./resume-gap";
import { splitGapAtShiftEdges, windowsToIntervals } from "./shift-windows";
import type { Instant } from "./step";
import { zonedTimeToInstant } from "./time-zone";
import { beginRun, classify, type ActivityRecord } from "./transitions";
import { sessionLocked, sessionUnlocked, toggleBreak } from "./choice-steps";

// The engine's own steps, run without a store, a service or a clock: the
// tables of timer-store.test.ts and flush.test.ts as state in, state and
// writes out.

const SOFIA = "Europe/Sofia";
const at = (date: string, wall: string) => zonedTimeToInstant(date, wall, SOFIA)!;
const START = at("2026-06-10", "10:00");
const instant = (now: number): Instant => ({ now, zone: SOFIA });
const record = (timer_state: string, confidence: number, extra: Partial<ActivityRecord> = {}): ActivityRecord => ({ timer_state, confidence, ...extra });

function running(): EngineState {
  const idle = initialEngineState({ trackingMode: "auto", attributionEnabled: true });
  return { ...beginRun(idle, instant(START), "productive").state, starting: false };
}

describe("classify", () => {
  it.each([
    { name: "low confidence before the first record changes nothing", before: [], rec: record("break", 0.4), want: "productive", classified: false, writes: [] },
    { name: "the first confident record takes its state at once", before: [], rec: record("idle", 0.9), want: "idle", classified: true, writes: [] },
    { name: "a shift-edge flip passes at low confidence", before: [record("productive", 0.9)], rec: record("overtime", 0.3), want: "overtime", classified: true, writes: [{ kind: "flush" }] },
    { name: "any other change needs confidence", before: [record("productive", 0.9)], rec: record("idle", 0.3), want: "productive", classified: true, writes: [] },
    { name: "confidence exactly 0.5 is not enough", before: [], rec: record("idle", 0.5), want: "productive", classified: false, writes: [] },
    { name: "off-work to overtime flips", before: [record("off_work", 0.9)], rec: record("overtime", 0.2), want: "overtime", classified: true, writes: [{ kind: "flush" }] },
  ])("$name", ({ before, rec, want, classified, writes }) => {
    let state = running();
    for (const r of before) state = classify(state, instant(START), r).state;
    const step = classify(state, instant(START + 30_000), rec);
    expect([step.state.activityState, step.state.hasClassified, step.writes]).toEqual([want, classified, writes]);
  });

  it("credits the span before a match change to the old entity and leaves the state it was given alone", () => {
    const match = { match_source: "app", match_level: "task", matched_entity_id: "A", matched_project_id: "P" };
    const first = classify(running(), instant(START), record("productive", 0.9, match)).state;
    const frozen = structuredClone(first);
    const next = classify(first, instant(START + 45_000), record("productive", 0.9)).state;
    expect(next.hoursAccumulator["10"]!.productive).toEqual({ duration: 45, source: "auto", task_time: { A: 45 } });
    expect(next.currentAttribution).toBeNull();
    expect(first).toEqual(frozen);
  });
});

describe("user state changes and the lock", () => {
  it.each([
    { name: "a lock in idle gives a break that the unlock ends", from: "idle", source: "session-lock", userBreak: false, afterLock: "break", afterUnlock: "productive" },
    { name: "a user's break outlives the unlock", from: "productive", source: "rules", userBreak: true, afterLock: "break", afterUnlock: "break" },
    { name: "a lock in overtime gives off-work", from: "overtime", source: "session-lock", userBreak: false, afterLock: "off_work", afterUnlock: "off_work" },
  ])("$name", ({ from, source, userBreak, afterLock, afterUnlock }) => {
    const now = instant(START + 60_000);
    let state = classify(running(), instant(START), record(from, 0.9)).state;
    if (userBreak) {
      const step = toggleBreak(state, now);
      expect(step.writes[0]).toEqual({ kind: "native", command: "set_break_override", args: { enabled: true } });
      state = step.state;
    }
    state = sessionLocked(state, now).state;
    expect(state.activityState).toBe(afterLock);
    state = sessionUnlocked({ ...state, classificationSource: source }, now).state;
    expect(state.activityState).toBe(afterUnlock);
  });
});

describe("flushStep", () => {
  // The engine classified at 10:00 with the day's entry known; `span` has
  // passed since the cursor, and a hold may have started `heldFor` ago.
  const cases = [
    { name: "a short span is credited and sent", span: 30_000, want: "send", credited: 30, holdSince: null },
    { name: "a suspect span is held", span: 75_000, want: "none", credited: 0, holdSince: 75_000 },
    { name: "a held span stays held under 90 s", span: 160_000, heldFor: 85_000, want: "none", credited: 0, holdSince: 75_000 },
    { name: "a held span is released after 90 s, without its entity", span: 165_000, heldFor: 90_000, want: "send", credited: 165, holdSince: null },
    { name: "a stop releases a suspect span at once", span: 75_000, releasing: true, want: "send", credited: 75, holdSince: null },
    { name: "a new day in the employee's zone rolls over", span: 14 * 3600_000, releasing: true, want: "roll-over", credited: 0, holdSince: null },
  ];
  it.each(cases)("$name", ({ span, heldFor, releasing = false, want, credited, holdSince }) => {
    const match = { match_source: "pin", match_level: "task", matched_entity_id: "A", matched_project_id: "P" };
    const classified = classify(running(), instant(START), record("productive", 0.9, match)).state;
    const now = START + span;
    const state: EngineState = { ...classified, activeEntryId: "entry-1", suspectHoldSince: heldFor === undefined ? null : now - heldFor };
    const step = flushStep(state, instant(now), { releasing, employeeId: "emp-1" });
    expect(step.outcome.kind).toBe(want);
    expect(step.state.suspectHoldSince === null ? null : step.state.suspectHoldSince - START).toBe(holdSince);
    const hour = step.state.hoursAccumulator["10"]?.productive;
    expect(hour?.duration ?? 0).toBe(credited);
    if (want === "send") {
      expect(step.writes.at(-1)).toEqual({ kind: "save-pending", userId: "emp-1", date: "2026-06-10", hours: step.state.hoursAccumulator });
      expect(hour?.task_time).toEqual(span > 70_000 ? undefined : { A: credited });
    }
  });

  it("rolls over with the old day kept locally and the new day empty from now", () => {
    const state: EngineState = { ...classify(running(), instant(START), record("productive", 0.9)).state, activeEntryId: "entry-1" };
    const midnight = at("2026-06-11", "00:00");
    const step = flushStep({ ...state, lastAccumulatorUpdate: midnight - 60_000 }, instant(midnight), { releasing: false, employeeId: "emp-1" });
    expect(step.outcome).toMatchObject({ kind: "roll-over", oldId: "entry-1", oldDate: "2026-06-10", today: "2026-06-11" });
    expect(step.writes).toContainEqual({ kind: "save-pending", userId: "emp-1", date: "2026-06-10", hours: { "23": { productive: { duration: 60, source: "auto" } } } });
    expect(step.state).toMatchObject({ rollingOver: true, activeEntryId: null, activeEntryDate: "2026-06-11", hoursAccumulator: {}, lastAccumulatorUpdate: midnight });
    expect(flushStep(step.state, instant(midnight + 1000), { releasing: false, employeeId: "emp-1" }).outcome.kind).toBe("send");
  });

  it("re-anchors a cursor ahead of the clock and credits nothing", () => {
    const state: EngineState = { ...running(), activeEntryId: "entry-1", lastAccumulatorUpdate: START + 20_000 };
    const step = flushStep(state, instant(START), { releasing: false, employeeId: "emp-1" });
    expect([step.outcome.kind, step.state.lastAccumulatorUpdate, step.state.hoursAccumulator]).toEqual(["none", START, {}]);
    expect(step.writes).toEqual([{ kind: "warn", args: ["[Timer] flush: backward clock step — re-anchoring cursor"] }]);
  });
});

describe("creditGap", () => {
  const credit = (shifts: Array<[string, string, string]>, from: number, to: number, gapState: "break" | "off_work", now = to) => {
    const windows = new Map<string, Array<{ start: string; end: string }>>();
    for (const [date, start, end] of shifts) windows.set(date, [...(windows.get(date) ?? []), { start, end }]);
    const segments = splitGapAtShiftEdges(from, to, windowsToIntervals(windows, SOFIA), SOFIA);
    const result = creditGap({
      working: {}, day: "2026-06-10", owner: "productive", creditStart: from - 60_000, gapStart: from, gapEnd: to,
      gapState, segments, now, source: "auto", zone: SOFIA,
    });
    const durations = (hours: Record<string, Record<string, { duration: number } | undefined>>) =>
      Object.fromEntries(Object.entries(hours).map(([h, r]) => [h, Object.fromEntries(Object.entries(r).map(([s, e]) => [s, e!.duration]))]));
    return { working: durations(result.working), others: Object.fromEntries([...result.others].map(([d, h]) => [d, durations(h)])) };
  };

  it.each([
    {
      name: "a sleep inside the shift is break, after the owner's last minute",
      shifts: [["2026-06-10", "9:00", "17:00"]] as Array<[string, string, string]>,
      from: at("2026-06-10", "12:10"), to: at("2026-06-10", "12:50"), gapState: "break" as const,
      working: { "12": { productive: 60, break: 2400 } }, others: {},
    },
    {
      name: "only the part inside the shift counts",
      shifts: [["2026-06-10", "09:00", "17:00"]] as Array<[string, string, string]>,
      from: at("2026-06-10", "16:30"), to: at("2026-06-10", "18:00"), gapState: "off_work" as const,
      working: { "16": { productive: 60, break: 1800 } }, others: {},
    },
    {
      name: "the part after midnight of an overnight shift goes to the next day",
      shifts: [["2026-06-10", "22:00", "06:00"]] as Array<[string, string, string]>,
      from: at("2026-06-10", "23:30"), to: at("2026-06-11", "00:30"), gapState: "break" as const,
      working: { "23": { productive: 60, break: 1800 } }, others: { "2026-06-11": { "0": { break: 1800 } } },
    },
    {
      name: "no shift: nothing of the gap is credited",
      shifts: [] as Array<[string, string, string]>,
      from: at("2026-06-10", "12:10"), to: at("2026-06-10", "12:50"), gapState: "off_work" as const,
      working: { "12": { productive: 60 } }, others: {},
    },
  ])("$name", ({ shifts, from, to, gapState, working, others }) => {
    expect(credit(shifts, from, to, gapState)).toEqual({ working, others });
  });

  it("credits the few minutes since the wake in the reported state", () => {
    const from = at("2026-06-10", "12:10");
    const to = at("2026-06-10", "12:50");
    const got = credit([["2026-06-10", "9:00", "17:00"]], from, to, "break", to + 120_000);
    expect(got.working).toEqual({ "12": { productive: 60, break: 2520 } });
  });
});
