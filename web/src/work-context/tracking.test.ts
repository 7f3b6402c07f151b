import { beforeEach, describe, expect, it, vi } from "vitest";

import { fake, settle } from "../windows/testing/fake-bridge";
import { installFinalFlushAnswer, isTrackingRunning, startTracking, stopTracking } from "./tracking";

vi.mock("../native/bridge", async () => (await import("../windows/testing/fake-bridge")).bridgeModule);

// The engine's chunk as the facade sees it: what it was asked, in order.
const engine = vi.hoisted(() => ({ loaded: false, running: false, asked: [] as string[] }));
vi.mock("./start-tracking", () => {
  engine.loaded = true;
  return {
    startTimerEngine: () => {
      engine.asked.push("start");
      engine.running = true;
    },
    stopTimerEngine: async () => {
      engine.asked.push("stop");
      engine.running = false;
      await Promise.resolve();
    },
    isTimerRunning: () => engine.running,
    answerFinalFlush: async () => void engine.asked.push("final flush"),
  };
});

beforeEach(() => {
  fake.reset();
  fake.handle("plugin:app|final_flush_done", () => null);
  engine.asked = [];
});

// The facade keeps the engine's chunk once asked for: the first case runs
// before anything asked for it.
describe("tracking from the timer window's first script", () => {
  it("answers a final flush at once while nothing ever tracked, without fetching the engine", async () => {
    const stop = installFinalFlushAnswer();
    await settle();
    fake.deliver("final-flush-requested", null);
    await settle();
    expect(fake.commands("plugin:app|final_flush_done")).toHaveLength(1);
    expect(isTrackingRunning()).toBe(false);
    expect(engine.loaded).toBe(false);
    stop();
  });

  it.each([
    { what: "a start, then a stop asked before the engine arrived", asks: ["start", "stop"], running: false },
    { what: "a stop, then a start", asks: ["stop", "start"], running: true },
    { what: "a stop alone (a sign-out that ends nothing)", asks: ["stop"], running: false },
  ])("runs $what in the order asked, once the engine is there", async ({ asks, running }) => {
    const stops: Promise<void>[] = [];
    for (const ask of asks) {
      if (ask === "start") startTracking();
      else stops.push(stopTracking());
    }
    await Promise.all(stops);
    await vi.waitFor(() => expect(engine.asked).toEqual(asks));
    expect(isTrackingRunning()).toBe(running);
  });

  it("leaves the final flush to the engine once tracking was asked for", async () => {
    const stop = installFinalFlushAnswer();
    await settle();
    startTracking();
    fake.deliver("final-flush-requested", null);
    await vi.waitFor(() => expect(engine.asked).toEqual(["start", "final flush"]));
    expect(fake.commands("plugin:app|final_flush_done")).toEqual([]);
    stop();
  });
});
