// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { drain, setUpEngine, tearDownEngine, type EngineFixture } from "./testing/engine-fixture";

const fake = await vi.hoisted(async () => (await import("./testing/fake-service")).mockEngineServices());

const { useTimerStore } = await import("./timer-store");
const { zonedTimeToInstant } = await import("./time-zone");

const store = () => useTimerStore.getState();
const record = (timer_state: string, confidence: number, extra: Record<string, unknown> = {}) => ({ timer_state, confidence, ...extra });

let fx: EngineFixture;

// Time passes as it does in the engine: a flush every 30 s.
async function run(ms: number) {
  for (let left = ms; left > 0; left -= 30_000) {
    fx.advance(Math.min(30_000, left));
    await store().flush();
  }
}

beforeEach(async () => {
  fake.reset();
  fx = setUpEngine(zonedTimeToInstant("2026-06-10", "10:00", "Europe/Sofia")!);
  await store().start();
});

afterEach(() => tearDownEngine());

describe("confidence gate", () => {
  it.each([
    { name: "low confidence before the first record changes nothing", before: [], rec: record("break", 0.4), want: "productive", classified: false },
    { name: "the first confident record takes its state at once", before: [], rec: record("idle", 0.9), want: "idle", classified: true },
    { name: "a shift-edge flip passes at low confidence", before: [record("productive", 0.9)], rec: record("overtime", 0.3), want: "overtime", classified: true },
    { name: "any other change needs confidence", before: [record("productive", 0.9)], rec: record("idle", 0.3), want: "productive", classified: true },
    { name: "confidence exactly 0.5 is not enough", before: [], rec: record("idle", 0.5), want: "productive", classified: false },
    { name: "off-work to overtime flips", before: [record("off_work", 0.9)], rec: record("overtime", 0.2), want: "overtime", classified: true },
  ])("$name", ({ before, rec, want, classified }) => {
    for (const r of before) store().updateClassification(r);
    store().updateClassification(rec);
    expect(store().activityState).toBe(want);
    expect(store().hasClassified).toBe(classified);
  });

  it("starts the first state's segment when it is accepted, not at start", () => {
    fx.advance(40_000);
    store().updateClassification(record("idle", 0.9));
    expect(store().currentStateStartTime).toBe(fx.now());
    expect(store().lastAccumulatorUpdate).toBe(fx.now());
    fx.advance(5_000);
    expect(store().getDisplaySeconds()).toBe(5);
  });
});

describe("crediting per state and entity", () => {
  it("credits the time before a pin change to the task in force", async () => {
    store().setPinnedTask({ taskId: "A", taskTitle: "Task A", projectId: "P", entityType: "task" });
    store().updateClassification(record("productive", 0.9, { match_source: "pin" }));
    // A record without a match keeps nothing of the pin; pins come back from the monitor.
    store().setPinnedTask({ taskId: "A", taskTitle: "Task A", projectId: "P", entityType: "task" });
    await run(15 * 60_000 - 10_000);
    fx.advance(10_000);
    store().setPinnedTask({ taskId: "B", taskTitle: "Task B", projectId: "P", entityType: "task" });
    await run(5 * 60_000);
    const hour = store().hoursAccumulator["10"]!.productive!;
    expect(hour.duration).toBe(20 * 60);
    expect(hour.task_time).toEqual({ A: 900, B: 300 });
  });

  it("moves attribution with the monitor's match and never credits a suggestion", async () => {
    const match = { match_source: "app", match_level: "project", matched_entity_id: "P1", matched_project_id: "P1", matched_entity_label: "Alpha" };
    store().updateClassification(record("productive", 0.9, match));
    fx.advance(60_000);
    store().updateClassification(record("productive", 0.9, { match_source: "suggest", suggested_project_id: "P2", suggested_project_label: "Beta" }));
    expect(store().attributionSuggestion).toMatchObject({ projectId: "P2", label: "Beta" });
    fx.advance(30_000);
    await store().flush();
    const rec = store().hoursAccumulator["10"]!.productive!;
    expect(rec).toMatchObject({ duration: 90, project_time: { P1: 60 } });
  });

  it("turns attribution off after crediting the span to the old entity", async () => {
    store().updateClassification(record("productive", 0.9, { match_source: "app", match_level: "task", matched_entity_id: "T", matched_project_id: "P" }));
    fx.advance(10_000);
    store().applyAttributionEnabled(false);
    expect(store().currentAttribution).toBeNull();
    fx.advance(10_000);
    await store().flush();
    expect(store().hoursAccumulator["10"]!.productive).toMatchObject({ duration: 20, task_time: { T: 10 } });
  });

  it("credits manual-mode time as manual and mixes it into automatic time", async () => {
    store().updateClassification(record("productive", 0.9));
    fx.advance(10_000);
    await store().flush();
    useTimerStore.setState({ trackingMode: "manual" });
    fx.advance(10_000);
    await store().flush();
    expect(store().hoursAccumulator["10"]!.productive).toEqual({ duration: 20, source: "mixed" });
  });
});

describe("user state changes and the lock", () => {
  it("ends a break taken in overtime in off-work and returns to overtime", async () => {
    store().updateClassification(record("overtime", 0.9));
    store().toggleBreak();
    expect(store().activityState).toBe("off_work");
    expect(store().userBreak).toBe(true);
    fx.advance(60_000);
    store().toggleBreak();
    await drain();
    expect(store().activityState).toBe("overtime");
    expect(store().hoursAccumulator["10"]?.off_work).toBeUndefined();
  });

  it.each([
    { name: "a lock in idle gives a break that the unlock ends", from: "idle", source: "session-lock", userBreak: false, afterLock: "break", afterUnlock: "productive" },
    { name: "a user's break outlives the unlock", from: "productive", source: "rules", userBreak: true, afterLock: "break", afterUnlock: "break" },
    { name: "a lock in overtime gives off-work", from: "overtime", source: "session-lock", userBreak: false, afterLock: "off_work", afterUnlock: "off_work" },
  ])("$name", ({ from, source, userBreak, afterLock, afterUnlock }) => {
    store().updateClassification(record(from, 0.9));
    if (userBreak) store().toggleBreak();
    store().handleSessionLocked();
    expect(store().activityState).toBe(afterLock);
    useTimerStore.setState({ classificationSource: source });
    store().handleSessionUnlocked();
    expect(store().activityState).toBe(afterUnlock);
  });

  it("keeps the live segment when a day edited elsewhere is adopted", () => {
    store().updateClassification(record("productive", 0.9));
    fx.advance(30_000);
    store().adoptHours({ "9": { productive: { duration: 1200, source: "corrected" } } }, "edited-1");
    expect(store().hoursAccumulator).toEqual({
      "9": { productive: { duration: 1200, source: "corrected" } },
      "10": { productive: { duration: 30, source: "auto" } },
    });
    expect(store().accumulatedSeconds.productive).toBe(1230);
    expect(store().activeEntryId).toBe("edited-1");
  });
});
