// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { setUpEngine, tearDownEngine, type EngineFixture } from "./testing/engine-fixture";

const fake = await vi.hoisted(async () => (await import("./testing/fake-service")).mockEngineServices());

const { useTimerStore } = await import("./timer-store");
const { zonedTimeToInstant } = await import("./time-zone");
const { totalsFromHours } = await import("./hours-map");
const { listPendingHours, savePendingHours, PENDING_HOURS_KEY } = await import("./pending-hours");
const { reanchorTrustedClock } = await import("./trusted-clock");

const SOFIA = "Europe/Sofia";
const store = () => useTimerStore.getState();
let fx: EngineFixture;

async function run(ms: number, step = 30_000) {
  for (let left = ms; left > 0; left -= step) {
    fx.advance(Math.min(step, left));
    await store().flush();
  }
}

const serviceTotal = (date: string) => totalsFromHours(fake.state.entries.find((e) => e.date === date)?.hours);

// The engine at a Sofia time of 10 June, started and tracking productive
// time; `anchored` first sets the trusted clock to that moment.
async function startProductive(time: string, { anchored = false } = {}) {
  fx = setUpEngine(zonedTimeToInstant("2026-06-10", time, SOFIA)!);
  if (anchored) reanchorTrustedClock(fx.now());
  await store().start();
  store().updateClassification({ timer_state: "productive", confidence: 0.9 });
}

beforeEach(() => fake.reset());

afterEach(() => tearDownEngine());

describe("flush", () => {
  it("sends the whole day with every second while the service is away for an hour and back", async () => {
    await startProductive("09:00");
    await run(10 * 60_000);
    fake.state.offline = true;
    await run(60 * 60_000);
    expect(listPendingHours("emp-1")).toHaveLength(1);
    expect(totalsFromHours(listPendingHours("emp-1")[0]!.hours).productive).toBe(70 * 60);
    fake.state.offline = false;
    await run(30_000);
    expect(serviceTotal("2026-06-10").productive).toBe(70 * 60 + 30);
    expect(listPendingHours("emp-1")).toEqual([]);
    const last = fake.state.writes.at(-1)!;
    expect(last.method).toBe("PATCH");
    expect(Object.keys((last.body as { hours: object }).hours).sort()).toEqual(["10", "9"]);
  });

  it("credits the whole wait once the day's entry can be made after an offline start", async () => {
    fx = setUpEngine(zonedTimeToInstant("2026-06-10", "09:00", SOFIA)!);
    fake.state.offline = true;
    await store().start();
    store().updateClassification({ timer_state: "productive", confidence: 0.9 });
    await run(5 * 60_000);
    // No entry could be made: nothing is credited, the cursor waits.
    expect(store().activeEntryId).toBeNull();
    fake.state.offline = false;
    // The long-unflushed span looks like a sleep: held for the settlement, then released whole.
    await run(120_000);
    expect(serviceTotal("2026-06-10").productive).toBe(7 * 60);
  });

  it("replays a kept past day at start and drops it once written", async () => {
    fx = setUpEngine(zonedTimeToInstant("2026-06-10", "09:00", SOFIA)!);
    savePendingHours("emp-1", "2026-06-08", { "15": { productive: { duration: 1800, source: "auto" } } });
    savePendingHours("emp-1", "2026-06-10", { "8": { idle: { duration: 60, source: "auto" } } });
    await store().start();
    expect(serviceTotal("2026-06-08").productive).toBe(1800);
    expect(store().hoursAccumulator["8"]).toEqual({ idle: { duration: 60, source: "auto" } });
    expect(listPendingHours("emp-1").map((p) => p.date)).toEqual(["2026-06-10"]);
  });

  it("keeps at most fourteen days, pushing out the oldest saved", () => {
    fx = setUpEngine(Date.UTC(2026, 5, 1));
    for (let d = 1; d <= 15; d++) {
      savePendingHours("emp-1", `2026-05-${String(d).padStart(2, "0")}`, {});
      fx.advance(1000);
    }
    const dates = listPendingHours("emp-1").map((p) => p.date);
    expect(dates).toHaveLength(14);
    expect(dates).not.toContain("2026-05-01");
    fx.storage.setItem(PENDING_HOURS_KEY, "[not json");
    expect(listPendingHours("emp-1")).toEqual([]);
  });

  it("holds a suspect span for 90 s for the settlement, then credits it without an entity", async () => {
    fx = setUpEngine(zonedTimeToInstant("2026-06-10", "10:00", SOFIA)!);
    await store().start();
    store().setPinnedTask({ taskId: "A", taskTitle: "A", projectId: "P", entityType: "task" });
    store().updateClassification({ timer_state: "productive", confidence: 0.9, match_source: "pin", match_level: "task", matched_entity_id: "A" });
    fx.advance(75_000);
    await store().flush();
    for (let t = 0; t < 85_000; t += 5_000) {
      fx.advance(5_000);
      await store().flush();
      expect(store().hoursAccumulator).toEqual({});
    }
    fx.advance(10_000);
    await store().flush();
    expect(store().hoursAccumulator["10"]!.productive).toEqual({ duration: 170, source: "auto" });
  });

  it("rolls the day over at midnight in the employee's zone", async () => {
    await startProductive("23:59");
    await run(50_000, 25_000);
    fx.advance(11_000);
    store().tick();
    await vi.waitFor(() => expect(store().activeEntryDate).toBe("2026-06-11"));
    await vi.waitFor(() => expect(store().activeEntryId).not.toBeNull());
    expect(serviceTotal("2026-06-10").productive).toBe(61);
    expect(store().activeEntryDate).toBe("2026-06-11");
    fx.advance(30_000);
    await store().flush();
    expect(serviceTotal("2026-06-11").productive).toBe(30);
  });

  it("a re-anchor that sets the clock back keeps the running count and credits no second twice", async () => {
    await startProductive("10:00", { anchored: true });
    await run(60_000);
    const shown = store().getDisplaySeconds();
    reanchorTrustedClock(fx.now() - 30_000);
    store().tick();
    expect(store().getDisplaySeconds()).toBe(shown);
    fx.advance(10_000);
    store().tick();
    expect(store().getDisplaySeconds()).toBe(shown + 10);
    await store().stop();
    expect(serviceTotal("2026-06-10").productive).toBe(70);
  });

  it("rebases the live anchors past a forward clock jump and stops with a final flush and offline status", async () => {
    await startProductive("10:00", { anchored: true });
    await run(60_000);
    fx.sleep(20 * 60_000);
    reanchorTrustedClock(fx.now());
    expect(store().lastAccumulatorUpdate).toBe(fx.now());
    fx.advance(10_000);
    await store().stop();
    expect(serviceTotal("2026-06-10").productive).toBe(70);
    expect(fake.state.statuses.at(-1)).toBe("offline");
    expect(store().isRunning).toBe(false);
  });
});
