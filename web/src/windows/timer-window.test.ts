import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { fake, installFakeWindow, settle, type FakeWindow } from "./testing/fake-bridge";
import {
  animateTimerBarWidth,
  collapseTimerBar,
  expandTimerBar,
  isLoginLayout,
  setTimerPanelHeight,
  transformToLogin,
  transformToTimerBar,
} from "./timer-window";
import { stopTopmostGuard } from "./topmost-guard";

vi.mock("../native/bridge", async () => (await import("./testing/fake-bridge")).bridgeModule);

let win: FakeWindow;

beforeEach(() => {
  fake.reset();
  win = installFakeWindow();
  fake.handle("assert_topmost", () => null);
});

afterEach(() => {
  stopTopmostGuard();
  vi.useRealTimers();
});

// The window calls in order, as "name args".
function shapeCalls(): string[] {
  return fake.calls
    .filter((c) => c.cmd.startsWith("plugin:window|") && !/outer_|current_monitor|scale_factor|inner_size/.test(c.cmd))
    .map((c) => `${c.cmd.slice("plugin:window|".length)} ${JSON.stringify(c.args)}`);
}

const wishes = () => fake.commands("assert_topmost").map((c) => c.args.desired);

describe("turning the timer window into the bar and back", () => {
  it("hides, reshapes and places the bar at the top centre of its monitor, then shows it and guards it", async () => {
    win.monitor = { name: "right", scaleFactor: 1.5, position: { x: 1920, y: 0 }, size: { width: 2560, height: 1440 } };
    await transformToTimerBar();
    expect(shapeCalls()).toEqual([
      "hide {}",
      'set_decorations {"value":false}',
      'set_always_on_top {"value":true}',
      'set_skip_taskbar {"value":true}',
      'set_resizable {"value":false}',
      'set_size {"width":400,"height":40,"unit":"logical"}',
      'set_position {"x":2900,"y":0}',
      "show {}",
    ]);
    expect(wishes()).toEqual([true]);
    expect(isLoginLayout()).toBe(false);
  });

  it("centres the bar without a monitor, and still shows and guards it when a call fails", async () => {
    win.monitor = null;
    await transformToTimerBar();
    expect(shapeCalls().slice(-3)).toEqual(['set_size {"width":400,"height":40,"unit":"logical"}', "center {}", "show {}"]);

    fake.calls = [];
    win.failing.add("set_skip_taskbar");
    await expect(transformToTimerBar()).rejects.toThrow("set_skip_taskbar failed");
    expect(shapeCalls().at(-1)).toBe("show {}");
    expect(wishes()).toEqual([true]);
  });

  it("gives the login shape back, stops the guard and withdraws the wish", async () => {
    await transformToTimerBar();
    fake.calls = [];
    await transformToLogin();
    expect(wishes()).toEqual([false]);
    expect(shapeCalls()).toEqual([
      'set_decorations {"value":false}',
      'set_always_on_top {"value":false}',
      'set_skip_taskbar {"value":false}',
      'set_resizable {"value":false}',
      'set_size {"width":440,"height":540,"unit":"logical"}',
      "center {}",
    ]);
    expect(isLoginLayout()).toBe(true);
    expect(fake.listening("focus")).toBe(0);
  });

  it("ignores every change of the bar's shape while the login shape is in force", async () => {
    await transformToLogin();
    fake.calls = [];
    await setTimerPanelHeight(120);
    await collapseTimerBar();
    await expandTimerBar(400);
    await animateTimerBarWidth(520);
    expect(shapeCalls()).toEqual([]);
  });
});

describe("the bar's other shapes", () => {
  beforeEach(async () => {
    await transformToTimerBar();
    fake.calls = [];
  });

  it("collapses a bar dragged to the right edge into a tab that stays on the monitor, and expands it back on it", async () => {
    win.outer = { x: 1700, y: 0, width: 400, height: 40 };
    await collapseTimerBar();
    expect(win.outer).toEqual({ x: 1872, y: 0, width: 48, height: 12 });
    await expandTimerBar(400);
    expect(win.outer).toEqual({ x: 1520, y: 0, width: 400, height: 40 });
  });

  it("grows the window by the panel's height in physical pixels", async () => {
    win.monitor = { name: "m1", scaleFactor: 1.25, position: { x: 0, y: 0 }, size: { width: 2400, height: 1350 } };
    win.outer = { x: 1000, y: 0, width: 500, height: 50 };
    await setTimerPanelHeight(79.6);
    expect(shapeCalls()).toEqual(['set_size {"width":500,"height":150,"unit":"physical"}']);
  });

  it("eases the width in four steps 37 ms apart and keeps the right edge on the monitor", async () => {
    vi.useFakeTimers();
    win.outer = { x: 1520, y: 0, width: 400, height: 40 };
    const done = animateTimerBarWidth(520);
    await vi.advanceTimersByTimeAsync(36);
    expect(shapeCalls()).toEqual([]);
    await vi.advanceTimersByTimeAsync(37 * 4);
    await done;
    const sizes = fake.commands("plugin:window|set_size").map((c) => c.args.width);
    expect(sizes).toEqual([453, 490, 513, 520]);
    expect(win.outer.x + win.outer.width).toBeLessThanOrEqual(1920);
    expect(win.outer.x).toBe(1400);
  });

  it("does not animate a change below two pixels, and stops an animation when the login shape comes", async () => {
    vi.useFakeTimers();
    await animateTimerBarWidth(401);
    expect(fake.commands("plugin:window|set_size")).toEqual([]);

    const done = animateTimerBarWidth(520);
    await vi.advanceTimersByTimeAsync(40);
    await transformToLogin();
    await vi.advanceTimersByTimeAsync(200);
    await done;
    const widths = fake.commands("plugin:window|set_size").map((c) => c.args.width);
    expect(widths).toEqual([453, 440]);
  });
});

describe("a pending animation replaced by a newer one", () => {
  it("ends the older one's wait and runs only the newer", async () => {
    await transformToTimerBar();
    vi.useFakeTimers();
    fake.calls = [];
    const first = animateTimerBarWidth(520);
    await settle();
    const second = animateTimerBarWidth(300);
    await vi.advanceTimersByTimeAsync(37 * 5);
    await Promise.all([first, second]);
    expect(fake.commands("plugin:window|set_size").map((c) => c.args.width)).toEqual([356, 325, 306, 300]);
  });
});
