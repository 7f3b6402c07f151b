import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { fake, installFakeWindow, settle } from "./testing/fake-bridge";
import { reassertTopmost, startTopmostGuard, stopTopmostGuard, topmostEpoch } from "./topmost-guard";

vi.mock("../native/bridge", async () => (await import("./testing/fake-bridge")).bridgeModule);

beforeEach(() => {
  fake.reset();
  installFakeWindow();
  fake.handle("assert_topmost", () => null);
  vi.useFakeTimers();
});

afterEach(() => {
  stopTopmostGuard();
  vi.useRealTimers();
});

const wishes = () => fake.commands("assert_topmost").map((c) => c.args as { epoch: number; seq: number; desired: boolean });

describe("the topmost guard", () => {
  it("asks at once and every 30 s, and on every focus change, with one epoch and a growing sequence", async () => {
    startTopmostGuard();
    await settle();
    for (const focused of [true, false, true]) fake.deliver("focus", { focused });
    await vi.advanceTimersByTimeAsync(60_000);
    const sent = wishes();
    expect(sent).toHaveLength(6);
    expect(new Set(sent.map((w) => w.epoch))).toEqual(new Set([topmostEpoch()]));
    const seqs = sent.map((w) => w.seq);
    expect(seqs).toEqual([...seqs].sort((a, b) => a - b));
    expect(new Set(seqs).size).toBe(seqs.length);
    expect(sent.every((w) => w.desired)).toBe(true);
  });

  it.each(["session-unlocked", "system-resumed"])("asks at once and again 750 ms after %s", async (event) => {
    startTopmostGuard();
    await settle();
    fake.calls = [];
    fake.deliver(event);
    expect(wishes()).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(750);
    expect(wishes()).toHaveLength(2);
  });

  it("sends no second wish when the guard stopped within the 750 ms", async () => {
    startTopmostGuard();
    await settle();
    fake.calls = [];
    fake.deliver("session-unlocked");
    stopTopmostGuard();
    await vi.advanceTimersByTimeAsync(31_000);
    expect(wishes()).toHaveLength(1);
    reassertTopmost();
    expect(wishes()).toHaveLength(1);
  });

  it("drops subscriptions that arrive after the guard stopped", async () => {
    startTopmostGuard();
    stopTopmostGuard();
    await settle();
    expect(["focus", "session-unlocked", "system-resumed"].map((e) => fake.listening(e))).toEqual([0, 0, 0]);
  });

  it("toggles the window's own always-on-top setting when the native side refuses", async () => {
    fake.handle("assert_topmost", () => {
      throw new Error("not available in this build");
    });
    startTopmostGuard();
    await settle(10);
    const toggles = fake.commands("plugin:window|set_always_on_top").map((c) => c.args.value);
    expect(toggles).toEqual([false, true]);
  });
});
