import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { zeroTotals } from "../../timer/hours-map";
import { useTimerStore } from "../../timer/timer-store";
import { fake } from "../../windows/testing/fake-bridge";
import { service } from "./testing/bar-doubles";
import { counter, flushes, pass, running, sent, toggles, useBarFixture, visibleState, win } from "./testing/bar-fixture";
import { TimerBar } from "./timer-bar";

vi.mock("../../native/bridge", async () => (await import("../../windows/testing/fake-bridge")).bridgeModule);
vi.mock("../../api/client", async (importOriginal) => (await import("./testing/bar-doubles")).apiClientDouble(await importOriginal<typeof import("../../api/client")>()));
vi.mock("../../work-context/start-tracking", async () => (await import("./testing/bar-doubles")).startTrackingDouble());

useBarFixture();

describe("the bar's states", () => {
  it.each([
    { state: "productive", label: "PRODUCTIVE", clock: "00:01:30", brk: "Break", disabled: false },
    { state: "idle", label: "IDLE", clock: "00:01:30", brk: "Break", disabled: false },
    { state: "break", label: "BREAK", clock: "00:01:30", brk: "End break", disabled: false },
    { state: "overtime", label: "OVERTIME", clock: "00:01:30", brk: "Overtime — no breaks", disabled: true },
    { state: "off_work", label: "OFF WORK", clock: "--:--:--", brk: "Off work", disabled: true },
  ] as const)("$state", async ({ state, label, clock, brk, disabled }) => {
    running(state, 90);
    render(<TimerBar />);
    expect(visibleState()).toEqual([label]);
    expect(counter()).toBe(clock);
    fireEvent.click(screen.getByRole("button", { name: brk }));
    expect(toggles).toBe(disabled ? 0 : 1);
  });

  it("shows the waiting text and no counter until the engine has classified", () => {
    useTimerStore.setState({ isRunning: true, hasClassified: false });
    render(<TimerBar />);
    expect(visibleState()).toEqual(["STARTING..."]);
    expect(counter()).toBe("--:--:--");
  });

  it("in manual mode off work shows the break as active, and ends it on a click", () => {
    running("off_work", 0, { trackingMode: "manual" });
    render(<TimerBar />);
    const button = screen.getByRole("button", { name: "End break" });
    expect(button).toHaveAttribute("aria-pressed", "true");
    fireEvent.click(button);
    expect(toggles).toBe(1);
  });

  it("counts, flushes once per whole minute and tells the other windows", async () => {
    running("productive", 58);
    render(<TimerBar />);
    expect(counter()).toBe("00:00:58");
    // Without the focus the loop wakes 20 ms after each whole second.
    await pass(1_000);
    expect(counter()).toBe("00:00:58");
    await pass(20);
    expect(counter()).toBe("00:00:59");
    expect(flushes).toBe(0);
    await pass(2_000);
    expect(counter()).toBe("00:01:01");
    expect(flushes).toBe(1);
    // Told once, with the count's origin; the other windows count on from it.
    expect(sent("timer-update")).toHaveLength(1);
    const told = sent("timer-update")[0] as { activityState: string; elapsedSeconds: number; isRunning: boolean; countOrigin: number };
    expect(told).toMatchObject({ activityState: "productive", elapsedSeconds: 58, isRunning: true });
    expect(Math.floor((Date.now() - told.countOrigin) / 1000)).toBe(61);
  });

  it("shows the new state's seconds at a state change, and stops counting when running ends", async () => {
    running("productive", 600, { accumulatedSeconds: { ...zeroTotals(), productive: 600, break: 120 } });
    render(<TimerBar />);
    act(() => useTimerStore.setState({ activityState: "break", currentStateStartTime: Date.now() }));
    expect(counter()).toBe("00:02:00");
    act(() => useTimerStore.setState({ isRunning: false, currentStateStartTime: null }));
    await pass(5_000);
    expect(counter()).toBe("--:--:--");
    expect(sent("timer-update").at(-1)).toMatchObject({ isRunning: false });
  });

  it("marks the bar offline while the service is unreachable", async () => {
    const { useConnectivityStore } = await import("../../api/connectivity-store");
    running("productive", 0);
    act(() => useConnectivityStore.setState({ apiReachable: false }));
    render(<TimerBar />);
    expect(screen.getByRole("img", { name: /^Offline — your time is saved here/ })).toBeInTheDocument();
    act(() => useConnectivityStore.setState({ apiReachable: true }));
  });
});

describe("the chip while the monitor decides", () => {
  it("thinks for 12 s after tracking starts, then asks for a pin", async () => {
    running("productive", 10, { attributionEnabled: true });
    render(<TimerBar />);
    const chip = () => screen.getByRole("button", { name: /Working out|No task matched/ });
    expect(chip()).toHaveAccessibleName("Working out which task this is…");
    expect(chip().querySelector("svg")).toHaveClass("corvane-chip-thinking");
    await pass(12_000);
    expect(chip()).toHaveAccessibleName("No task matched — click to pin one");
    expect(chip().querySelector("svg")).not.toHaveClass("corvane-chip-thinking");
    act(() => useTimerStore.setState({ currentWindowTitle: "Basket — Figma" }));
    expect(chip()).toHaveAccessibleName("Working out which task this is…");
  });

  it("does not think while a task shows, and keeps thinking while the monitor deliberates", async () => {
    running("productive", 10, { attributionEnabled: true, attributionDeliberating: true });
    render(<TimerBar />);
    await pass(20_000);
    expect(screen.getByRole("button", { name: "Working out which task this is…" })).toBeInTheDocument();
    act(() => useTimerStore.getState().setPinnedTask({ taskId: "t1", taskTitle: "Checkout", projectId: "p1", entityType: "task" }));
    expect(screen.getByRole("button", { name: "Checkout" }).querySelector("svg")).not.toHaveClass("corvane-chip-thinking");
  });
});

describe("collapsing and dragging", () => {
  const tab = () => screen.getByRole("button", { name: "Expand timer" });
  const press = (el: Element | Window, type: "pointerDown" | "pointerMove" | "pointerUp", screenX: number) =>
    fireEvent[type](el, { button: 0, screenX, pointerId: 1 });

  it("collapses into the tab; a 2 px wobble still expands it, a 4 px drag moves it and does not", async () => {
    running("productive", 10);
    render(<TimerBar />);
    fireEvent.click(screen.getByRole("button", { name: "Collapse" }));
    await pass(0);
    expect(sent("timer-collapsed")).toEqual([{ collapsed: true }]);
    expect(win.outer).toMatchObject({ width: 48, height: 12 });

    press(tab(), "pointerDown", 100);
    await pass(0);
    press(window, "pointerMove", 102);
    press(window, "pointerUp", 102);
    fireEvent.click(tab());
    await pass(0);
    expect(sent("timer-collapsed")).toEqual([{ collapsed: true }, { collapsed: false }]);
    expect(sent("timer-position-changed")).toEqual([]);
    expect(win.outer).toMatchObject({ width: 400, height: 40 });

    fireEvent.click(screen.getByRole("button", { name: "Collapse" }));
    await pass(0);
    const x = win.outer.x;
    press(tab(), "pointerDown", 100);
    await pass(0);
    press(window, "pointerMove", 104);
    await pass(0);
    press(window, "pointerUp", 104);
    fireEvent.click(tab());
    await pass(0);
    expect(win.outer.x).toBe(x + 4);
    expect(sent("timer-position-changed")).toEqual([{}]);
    expect(screen.getByRole("button", { name: "Expand timer" })).toBeInTheDocument();
  });

  it("keeps the dragged window on its monitor and ignores presses on buttons", async () => {
    win.monitor = { name: "m1", scaleFactor: 2, position: { x: 0, y: 0 }, size: { width: 3840, height: 2160 } };
    win.outer = { x: 3000, y: 0, width: 800, height: 80 };
    running("productive", 10);
    render(<TimerBar />);
    press(screen.getByRole("button", { name: "Dashboard" }), "pointerDown", 100);
    press(window, "pointerMove", 300);
    await pass(0);
    expect(win.outer.x).toBe(3000);

    press(screen.getByRole("timer"), "pointerDown", 100);
    await pass(0);
    press(window, "pointerMove", 130);
    await pass(0);
    expect(win.outer.x).toBe(3040);
    press(window, "pointerMove", 1000);
    await pass(0);
    press(window, "pointerUp", 1000);
    expect(win.outer.x).toBe(3840 - 800);
  });
});

describe("the goal toast", () => {
  it("shows each refreshed celebration once, for 6 s", async () => {
    running("productive", 10);
    service.celebrations = [{ title: "Ship the basket", rewardPoints: 50, difficulty: "medium", trackingType: "auto" }];
    render(<TimerBar />);
    await pass(300_000);
    expect(service.posts.filter((p) => p.path === "/goals/refresh-progress")).toEqual([
      { path: "/goals/refresh-progress", body: { user_id: "emp-1" } },
    ]);
    expect(sent("goal-completed")).toHaveLength(1);
    const toasts = screen.getAllByRole("status");
    expect(toasts).toHaveLength(1);
    expect(toasts[0]).toHaveTextContent("Ship the basket");
    expect(toasts[0]).toHaveTextContent("Goal completed! +50 pts");
    await pass(6_000);
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("says no points for a manual goal and closes on a click", async () => {
    running("productive", 10);
    render(<TimerBar />);
    act(() => fake.deliver("goal-completed", { title: "Read the handbook", rewardPoints: 20, trackingType: "manual" }));
    const toast = screen.getByRole("status");
    expect(toast).toHaveTextContent("Goal completed!");
    expect(toast).not.toHaveTextContent("pts");
    fireEvent.click(toast);
    expect(screen.queryByRole("status")).toBeNull();
  });
});
