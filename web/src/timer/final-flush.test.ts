// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { setUpEngine, tearDownEngine, type EngineFixture } from "./testing/engine-fixture";

const fake = await vi.hoisted(async () => (await import("./testing/fake-service")).mockEngineServices());

const { useTimerStore } = await import("./timer-store");
const { answerFinalFlush } = await import("./listeners");
const { registerBrowserCommand } = await import("../native/bridge");
const { zonedTimeToInstant } = await import("./time-zone");
const { totalsFromHours } = await import("./hours-map");
const { listPendingHours } = await import("./pending-hours");

const SOFIA = "Europe/Sofia";
const DAY = "2026-06-10";
const store = () => useTimerStore.getState();
let fx: EngineFixture;
let answered: number;
let unregister: () => void;

const serviceTotal = () => totalsFromHours(fake.state.entries.find((e) => e.date === DAY)?.hours);
const keptTotal = () => totalsFromHours(listPendingHours("emp-1").find((p) => p.date === DAY)?.hours);

beforeEach(() => {
  fake.reset();
  answered = 0;
  unregister = registerBrowserCommand("plugin:app|final_flush_done", () => {
    answered += 1;
    return null;
  });
  fx = setUpEngine(zonedTimeToInstant(DAY, "09:00", SOFIA)!);
});

afterEach(() => {
  unregister();
  tearDownEngine();
});

// Started and classified, with 30 s flushed and then 12 s more tracked.
async function trackPastTheLastFlush() {
  await store().start();
  store().updateClassification({ timer_state: "productive", confidence: 0.9 });
  fx.advance(30_000);
  await store().flush();
  fx.advance(12_000);
}

describe("the final flush as the program ends", () => {
  it("writes the seconds since the last flush to the service, then tells the desktop side", async () => {
    await trackPastTheLastFlush();
    expect(serviceTotal().productive).toBe(30);
    await answerFinalFlush();
    expect(serviceTotal().productive).toBe(42);
    expect(listPendingHours("emp-1")).toEqual([]);
    expect(answered).toBe(1);
    // The run goes on: only the seconds were written, nothing was stopped.
    expect(store().isRunning).toBe(true);
  });

  it("keeps the same seconds in the pending hours when the service cannot be reached", async () => {
    await trackPastTheLastFlush();
    fake.state.offline = true;
    await answerFinalFlush();
    expect(serviceTotal().productive).toBe(30);
    expect(keptTotal().productive).toBe(42);
    expect(answered).toBe(1);
  });

  it("keeps the day locally even when no day entry was ever reached", async () => {
    fake.state.offline = true;
    await trackPastTheLastFlush();
    expect(store().activeEntryId).toBeNull();
    await answerFinalFlush();
    expect(keptTotal().productive).toBe(42);
    expect(answered).toBe(1);
  });

  it("answers at once when the timer is not running", async () => {
    await answerFinalFlush();
    expect(fake.state.writes).toEqual([]);
    expect(answered).toBe(1);
  });
});
