import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { useAuthStore } from "../../stores/auth-store";
import { setTimerEnvironment } from "../../timer/environment";
import { setUpEngine, tearDownEngine } from "../../timer/testing/engine-fixture";
import { zeroTotals, type ActivityState } from "../../timer/hours-map";
import { useTimerStore } from "../../timer/timer-store";
import { fake, installFakeWindow, type FakeWindow } from "../../windows/testing/fake-bridge";
import { stopTopmostGuard } from "../../windows/topmost-guard";
import { usePickerLists } from "../../work-context/sync";
import { TimerBar } from "./timer-bar";

vi.mock("../../native/bridge", async () => (await import("../../windows/testing/fake-bridge")).bridgeModule);
const service = vi.hoisted(() => ({ posts: [] as Array<{ path: string; body: unknown }>, celebrations: [] as unknown[] }));
vi.mock("../../api/client", async (importOriginal) => {
  const real = await importOriginal<typeof import("../../api/client")>();
  return {
    ...real,
    apiClient: {
      ...real.apiClient,
      post: async (path: string, body: unknown) => {
        service.posts.push({ path, body });
        return path === "/goals/refresh-progress" ? { celebrations: service.celebrations } : null;
      },
    },
  };
});
const order = vi.hoisted(() => [] as string[]);
vi.mock("../../work-context/start-tracking", () => ({
  startTimerEngine: () => undefined,
  stopTimerEngine: async () => void order.push("stop engine"),
  isTimerEngineStarted: () => true,
}));

const START = Date.parse("2026-03-10T08:00:00Z");
let win: FakeWindow;
let flushes = 0;
let toggles = 0;

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  vi.useFakeTimers({
    now: START,
    toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date", "requestAnimationFrame", "cancelAnimationFrame", "performance"],
  });
  fake.reset();
  win = installFakeWindow();
  for (const cmd of ["assert_topmost", "stop_activity_monitor", "set_pinned_task", "record_attribution_action", "credential_store_delete", "plugin:webview|create_webview_window"]) {
    fake.handle(cmd, () => null);
  }
  fake.handle("take_attribution_signal", () => null);
  fake.handle("plugin:window|get_all_windows", () => ["main"]);
  setUpEngine(START);
  setTimerEnvironment({ wallNow: () => Date.now(), monoNow: () => Date.now() - START });
  useAuthStore.setState({ accessToken: "acc", refreshToken: "ref", tenantId: "t" });
  flushes = 0;
  toggles = 0;
  order.length = 0;
  service.posts.length = 0;
  service.celebrations = [];
  usePickerLists.setState({ tasks: [], subtasks: [], projectNames: {} });
});

afterEach(() => {
  stopTopmostGuard();
  tearDownEngine();
  vi.useRealTimers();
});

// The engine as running in `state` for `seconds` so far today, with the
// flush and the break toggle counted instead of run.
function running(state: ActivityState, seconds: number, over: Partial<ReturnType<typeof useTimerStore.getState>> = {}) {
  const accumulatedSeconds = { ...zeroTotals(), [state]: seconds };
  useTimerStore.setState({
    isRunning: true,
    hasClassified: true,
    activityState: state,
    accumulatedSeconds,
    currentStateStartTime: state === "off_work" ? null : Date.now(),
    lastAccumulatorUpdate: Date.now(),
    activeEntryDate: "2026-03-10",
    flush: async () => void flushes++,
    toggleBreak: () => void toggles++,
    ...over,
  });
}

const pass = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));
const counter = () => screen.getByRole("timer").textContent;
const visibleState = () =>
  [...screen.getByTestId("bar-state").children].filter((c) => (c as HTMLElement).style.visibility !== "hidden").map((c) => c.textContent);
const sent = (event: string) => fake.sent.filter((s) => s.event === event).map((s) => s.payload);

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
    expect(sent("timer-update").at(-1)).toEqual({ activityState: "productive", elapsedSeconds: 61, isRunning: true });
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

describe("the task panel", () => {
  const tasks = [
    { id: "t1", title: "Design the checkout flow", projectId: "p1", projectName: "Harbor web shop", entityType: "task" as const, parentTitle: "" },
    { id: "t2", title: "Atlas review", projectId: "p3", projectName: "Atlas", entityType: "task" as const, parentTitle: "" },
  ];
  const subtasks = [
    { id: "s1", title: "Copy", projectId: "p1", projectName: "Harbor web shop", entityType: "subtask" as const, parentTitle: "Design the checkout flow" },
  ];
  const suggesting = (candidateIds: string[]) =>
    running("productive", 10, {
      attributionEnabled: true,
      attributionSource: "suggest",
      attributionSuggestion: { projectId: "p1", label: "Harbor web shop", candidateIds, altProjectId: null, altLabel: null },
    });

  beforeEach(() => usePickerLists.setState({ tasks, subtasks, projectNames: { p1: "Harbor web shop", p3: "Atlas" } }));

  const openPanel = async () => {
    fireEvent.click(screen.getByRole("button", { name: "Harbor web shop?" }));
    await pass(0);
    return screen.getByRole("dialog", { name: "Choose a task" });
  };

  it("opens with every entry when no candidate matches, grows the window and searches", async () => {
    suggesting(["elsewhere"]);
    render(<TimerBar />);
    const panel = await openPanel();
    expect(win.outer.height).toBe(280);
    expect(screen.getByRole("searchbox")).toHaveFocus();
    expect(panel).toHaveTextContent("My tasks");
    expect(panel).toHaveTextContent("My subtasks");
    expect(screen.getAllByRole("listitem")).toHaveLength(3);
    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "atlas" } });
    expect(screen.getAllByRole("listitem")).toHaveLength(1);
    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "zzz" } });
    expect(panel).toHaveTextContent("No open tasks assigned to you");
  });

  it.each([
    { name: "a task of the suggested project is a confirmation", pick: "Copy", action: "confirm", id: "s1", type: "subtask", project: "p1" },
    { name: "a task of another project is a reattribution", pick: "Atlas review", action: "reattribute", id: "t2", type: "task", project: "p3" },
  ])("$name; both pin the task and close the panel", async ({ pick, action, id, type, project }) => {
    suggesting([]);
    fake.handle("take_attribution_signal", () => ({ signal_type: "domain", signal_value: "shop.example" }));
    render(<TimerBar />);
    await openPanel();
    fireEvent.click(screen.getByRole("button", { name: new RegExp(`^${pick}`) }));
    await pass(0);
    expect(service.posts).toEqual([
      { path: "/attribution-signals/confirm", body: { signal_type: "domain", signal_value: "shop.example", entity_id: id, project_id: project } },
    ]);
    expect(fake.commands("record_attribution_action").map((c) => c.args)).toEqual([{ action, target: id }]);
    expect(fake.commands("set_pinned_task").at(-1)?.args).toMatchObject({ taskId: id, entityType: type, projectId: project });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(win.outer.height).toBe(40);
    expect(useTimerStore.getState().attributionSource).toBe("pin");
  });

  it("unpins back to automatic attribution", async () => {
    running("productive", 10, { attributionEnabled: true });
    useTimerStore.getState().setPinnedTask({ taskId: "t1", taskTitle: "Design the checkout flow", projectId: "p1", entityType: "task" });
    render(<TimerBar />);
    fireEvent.click(screen.getByRole("button", { name: "Design the checkout flow" }));
    await pass(0);
    expect(screen.getByRole("button", { current: true })).toHaveAccessibleName(/^Design the checkout flow/);
    fireEvent.click(screen.getByRole("button", { name: "Unpin — back to auto" }));
    await pass(0);
    expect(fake.commands("record_attribution_action").map((c) => c.args)).toEqual([{ action: "dismiss", target: null }]);
    expect(useTimerStore.getState().attributionSource).toBe("none");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("goes away with attribution, and closes when the window loses the focus", async () => {
    suggesting([]);
    render(<TimerBar />);
    await openPanel();
    act(() => window.dispatchEvent(new Event("blur")));
    expect(screen.queryByRole("dialog")).toBeNull();
    await openPanel();
    act(() => useTimerStore.getState().applyAttributionEnabled(false));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.queryByRole("button", { name: /No task matched|Harbor/ })).toBeNull();
    await pass(0);
    expect(win.outer.height).toBe(40);
  });
});

describe("duties", () => {
  it("opens the dashboard once, for the onboarding there, and refreshes no goals meanwhile", async () => {
    useAuthStore.getState().setEmployee({ onboarding_completed: false });
    const { rerender } = render(<TimerBar />);
    await pass(0);
    rerender(<TimerBar />);
    await pass(300_000);
    expect(fake.commands("plugin:webview|create_webview_window")).toHaveLength(1);
    expect(service.posts).toEqual([]);
    expect(visibleState()).toEqual(["ONBOARDING..."]);
  });
});

describe("auto-hide and sign-out", () => {
  it("hides for the dashboard and comes back on top once the dashboard is gone", async () => {
    let labels = ["main", "dashboard"];
    fake.handle("plugin:window|get_all_windows", () => labels);
    running("productive", 10);
    render(<TimerBar />);
    act(() => fake.deliver("timer-auto-hide", { hide: true }));
    await pass(2_000);
    expect(fake.commands("plugin:window|hide")).toHaveLength(1);
    expect(fake.commands("plugin:window|show")).toHaveLength(0);
    labels = ["main"];
    await pass(1_000);
    expect(fake.commands("plugin:window|show")).toHaveLength(1);
    const checks = fake.commands("plugin:window|get_all_windows").length;
    await pass(3_000);
    expect(fake.commands("plugin:window|get_all_windows")).toHaveLength(checks);
  });

  it("signs out in order: engine, monitor, dashboard, hidden login shape, session, shown", async () => {
    running("productive", 10);
    render(<TimerBar />);
    fake.calls = [];
    fake.onSend = (s) => order.push(`send ${s.event}${s.target ? ` to ${s.target}` : ""}`);
    fireEvent.click(screen.getByRole("button", { name: "Logout" }));
    await pass(0);
    const windowSteps = fake.calls
      .map((c) => c.cmd)
      .filter((c) => /stop_activity_monitor|plugin:window\|(hide|show|center)$/.test(c));
    expect(order.slice(0, 2)).toEqual(["stop engine", "send auth-logout to dashboard"]);
    expect(windowSteps).toEqual([
      "stop_activity_monitor",
      "plugin:window|hide",
      "plugin:window|center",
      "stop_activity_monitor",
      "plugin:window|show",
    ]);
    expect(useAuthStore.getState().isAuthenticated).toBe(false);
  });
});
