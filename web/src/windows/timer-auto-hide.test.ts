import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { fake, settle } from "./testing/fake-bridge";
import { decideBarHidden, shouldHideBar, type AutoHideFacts } from "./timer-auto-hide";
import { startAutoHideChecks } from "./use-timer-auto-hide";
import type { Monitor } from "./window-calls";

vi.mock("../native/bridge", async () => (await import("./testing/fake-bridge")).bridgeModule);

const left: Monitor = { name: "left", scaleFactor: 1, position: { x: 0, y: 0 }, size: { width: 1920, height: 1080 } };
const right: Monitor = { name: "right", scaleFactor: 1, position: { x: 1920, y: 0 }, size: { width: 1920, height: 1080 } };
const bar = { x: 760, y: 0, width: 400, height: 40 };
const maximised = { x: -8, y: -8, width: 1936, height: 1096 };

const facts = (over: Partial<AutoHideFacts>): AutoHideFacts => ({
  barExists: true,
  dashboardMinimized: false,
  dashboardFocused: true,
  dashboard: maximised,
  bar,
  dashboardMonitor: left,
  barMonitor: left,
  cursorMonitor: left,
  ...over,
});

describe("whether the dashboard covers the bar", () => {
  it.each([
    { what: "maximised and focused on the bar's monitor", f: facts({}), hide: true },
    { what: "maximised on another monitor", f: facts({ dashboardMonitor: right }), hide: false },
    { what: "covering, unfocused, cursor on the bar's monitor", f: facts({ dashboardFocused: false }), hide: false },
    { what: "covering, unfocused, cursor elsewhere", f: facts({ dashboardFocused: false, cursorMonitor: right }), hide: true },
    { what: "covering, unfocused, cursor unreadable", f: facts({ dashboardFocused: false, cursorMonitor: "unknown" }), hide: true },
    { what: "covering within 20 px of every edge", f: facts({ dashboard: { x: 20, y: 20, width: 1880, height: 1040 } }), hide: true },
    { what: "21 px short of the left edge, not over the bar", f: facts({ dashboard: { x: 21, y: 60, width: 1899, height: 1020 } }), hide: false },
    { what: "small, focused and over the bar", f: facts({ dashboard: { x: 700, y: 20, width: 600, height: 400 } }), hide: true },
    { what: "small, focused, touching the bar's bottom edge", f: facts({ dashboard: { x: 700, y: 40, width: 600, height: 400 } }), hide: false },
    { what: "small over the bar but unfocused", f: facts({ dashboardFocused: false, dashboard: { x: 700, y: 20, width: 600, height: 400 } }), hide: false },
    { what: "minimised", f: facts({ dashboardMinimized: true }), hide: false },
    { what: "no bar", f: facts({ barExists: false }), hide: false },
    { what: "bar on no monitor", f: facts({ barMonitor: null }), hide: false },
  ])("$what", ({ f, hide }) => {
    expect(shouldHideBar(f)).toBe(hide);
  });
});

describe("asking the native side first", () => {
  beforeEach(() => fake.reset());

  it("takes its true or false, and falls back to the geometry on null or failure", async () => {
    fake.handle("should_timer_be_hidden", () => true);
    expect(await decideBarHidden()).toBe(true);

    fake.handle("should_timer_be_hidden", () => null);
    fake.handle("plugin:window|get_all_windows", () => ["main", "dashboard"]);
    fake.handle("plugin:window|is_minimized", () => false);
    fake.handle("plugin:window|is_focused", () => true);
    fake.handle("plugin:window|outer_position", (a) => (a.label === "main" ? { x: 760, y: 0 } : { x: -8, y: -8 }));
    fake.handle("plugin:window|outer_size", (a) => (a.label === "main" ? { width: 400, height: 40 } : { width: 1936, height: 1096 }));
    fake.handle("plugin:window|monitor_from_point", () => left);
    fake.handle("plugin:window|cursor_position", () => ({ x: 5, y: 5 }));
    expect(await decideBarHidden()).toBe(true);

    fake.handle("plugin:window|monitor_from_point", () => {
      throw new Error("no display");
    });
    expect(await decideBarHidden()).toBe(false);
  });
});

describe("the auto-hide checks", () => {
  beforeEach(() => {
    fake.reset();
    vi.useFakeTimers();
  });
  afterEach(() => vi.useRealTimers());

  const told = () => fake.sent.filter((s) => s.event === "timer-auto-hide").map((s) => (s.payload as { hide: boolean }).hide);

  it("tells the bar only when the decision changes, and lets it show again when they end", async () => {
    const answers = [false, false, true, true, true, false];
    const decide = vi.fn(async () => answers.shift() ?? false);
    const checker = startAutoHideChecks(decide);
    await vi.advanceTimersByTimeAsync(2000);
    expect(decide).toHaveBeenCalledTimes(5);
    await vi.advanceTimersByTimeAsync(1500);
    checker.stop();
    await settle();
    expect(told()).toEqual([false, true, false, false]);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(decide).toHaveBeenCalledTimes(6);
  });

  it("replaces the two pending follow-up checks after each move", async () => {
    const decide = vi.fn(async () => false);
    const checker = startAutoHideChecks(decide);
    await vi.advanceTimersByTimeAsync(2000);
    decide.mockClear();
    checker.poke();
    await vi.advanceTimersByTimeAsync(50);
    checker.poke();
    await vi.advanceTimersByTimeAsync(650);
    // Two follow-ups of the second poke, none left of the first; the 1.5 s
    // beat fell at 3000 ms, after this window.
    expect(decide).toHaveBeenCalledTimes(2);
    checker.stop();
  });
});
