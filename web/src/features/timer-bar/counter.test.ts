import { describe, expect, it, vi } from "vitest";

import { createCounter, type CounterEngine } from "./counter";
import { delayToNextSecond } from "../../timer/count-origin";
import { startCounterLoop, type LoopHost } from "./counter-loop";

function engineAt(values: number[]) {
  let i = 0;
  const engine: CounterEngine & { ticks: number; flushes: number } = {
    ticks: 0,
    flushes: 0,
    tick: () => void engine.ticks++,
    getDisplaySeconds: () => values[Math.min(i++, values.length - 1)]!,
    flush: async () => void engine.flushes++,
  };
  return engine;
}

describe("the counter", () => {
  it("shows each new value and flushes when the whole minutes grow", () => {
    const engine = engineAt([58, 58, 59, 60, 61, 119, 120]);
    const shown: number[] = [];
    const counter = createCounter(() => engine, (s) => shown.push(s));
    for (let i = 0; i < 7; i++) counter.step();
    expect(engine.ticks).toBe(7);
    expect(shown).toEqual([58, 59, 60, 61, 119, 120]);
    expect(engine.flushes).toBe(2);
  });

  it("does not flush on the first value or on a state change that shows fewer seconds", () => {
    const engine = engineAt([300, 12, 13, 61]);
    const counter = createCounter(() => engine, () => undefined);
    counter.step();
    counter.refresh();
    counter.step();
    expect(engine.flushes).toBe(0);
    counter.step();
    expect(engine.flushes).toBe(1);
  });

  it("keeps counting when a flush fails", async () => {
    const engine = engineAt([59, 60, 61]);
    engine.flush = () => Promise.reject(new Error("offline"));
    const shown: number[] = [];
    const counter = createCounter(() => engine, (s) => shown.push(s));
    counter.step();
    counter.step();
    await Promise.resolve();
    counter.step();
    expect(shown).toEqual([59, 60, 61]);
  });
});

function handHost(start: number) {
  let now = start;
  let lively = true;
  const frames = new Map<number, () => void>();
  const timers = new Map<number, { run: () => void; at: number }>();
  let next = 1;
  const host: LoopHost = {
    wallNow: () => now,
    lively: () => lively,
    requestFrame: (run) => (frames.set(next, run), next++),
    cancelFrame: (id) => void frames.delete(id),
    setTimer: (run, ms) => (timers.set(next, { run, at: now + ms }), next++) as unknown as ReturnType<typeof setTimeout>,
    clearTimer: (id) => void timers.delete(id as unknown as number),
  };
  return {
    host,
    setLively: (v: boolean) => (lively = v),
    frame() {
      const pending = [...frames.entries()];
      frames.clear();
      now += 16;
      for (const [, run] of pending) run();
    },
    // Runs the earliest timer, moving the clock to it.
    timer() {
      const [id, t] = [...timers.entries()].sort((a, b) => a[1].at - b[1].at)[0]!;
      timers.delete(id);
      now = t.at;
      t.run();
      return now;
    },
    pending: () => ({ frames: frames.size, timers: timers.size }),
  };
}

describe("the counter loop", () => {
  it("steps on animation frames while lively, and 20 ms past each second otherwise", () => {
    const h = handHost(10_500);
    const step = vi.fn();
    const loop = startCounterLoop(step, h.host);
    expect(step).toHaveBeenCalledTimes(1);
    h.frame();
    h.frame();
    expect(step).toHaveBeenCalledTimes(3);

    h.setLively(false);
    loop.retime();
    expect(h.pending()).toEqual({ frames: 0, timers: 1 });
    expect(h.timer()).toBe(11_020);
    expect(h.timer()).toBe(12_020);
    expect(step).toHaveBeenCalledTimes(5);

    h.setLively(true);
    loop.retime();
    expect(h.pending()).toEqual({ frames: 1, timers: 0 });
    loop.stop();
    expect(h.pending()).toEqual({ frames: 0, timers: 0 });
    h.frame();
    expect(step).toHaveBeenCalledTimes(5);
  });

  it.each([
    [0, 1020],
    [19, 1001],
    [20, 1000],
    [999, 21],
  ])("from %i ms into a second waits %i ms", (into, delay) => {
    expect(delayToNextSecond(5_000 + into)).toBe(delay);
  });
});
