import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { fake, installFakeWindow } from "../../windows/testing/fake-bridge";
import { stopTopmostGuard } from "../../windows/topmost-guard";
import { useAuthStore } from "../../stores/auth-store";
import { setTimerEnvironment } from "../../timer/environment";
import { setUpEngine, tearDownEngine } from "../../timer/testing/engine-fixture";
import { zeroTotals } from "../../timer/hours-map";
import { useTimerStore } from "../../timer/timer-store";
import { usePickerLists } from "../../work-context/sync";
import { TimerBar } from "./timer-bar";

vi.mock("../../native/bridge", async () => (await import("../../windows/testing/fake-bridge")).bridgeModule);
vi.mock("../../work-context/start-tracking", () => ({
  startTimerEngine: () => undefined,
  stopTimerEngine: async () => undefined,
  isTimerEngineStarted: () => true,
}));
// The goal toast renders with every render of the bar around the counter.
const renders = vi.hoisted(() => ({ bar: 0 }));
vi.mock("./goal-toast", () => ({
  GoalCompletedToast: () => {
    renders.bar++;
    return null;
  },
}));

const START = Date.parse("2026-03-10T08:00:00Z");

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  vi.useFakeTimers({
    now: START,
    toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date", "requestAnimationFrame", "cancelAnimationFrame", "performance"],
  });
  fake.reset();
  installFakeWindow();
  for (const cmd of ["assert_topmost", "take_attribution_signal", "plugin:window|get_all_windows"]) fake.handle(cmd, () => null);
  setUpEngine(START);
  setTimerEnvironment({ wallNow: () => Date.now(), monoNow: () => Date.now() - START });
  useAuthStore.setState({ accessToken: "acc", refreshToken: "ref", tenantId: "t" });
  usePickerLists.setState({ tasks: [], subtasks: [], projectNames: {} });
  renders.bar = 0;
});

afterEach(() => {
  stopTopmostGuard();
  tearDownEngine();
  vi.useRealTimers();
});

it("steps only the counter each second; the rest of the bar renders again at a change of state", async () => {
  useTimerStore.setState({
    isRunning: true,
    hasClassified: true,
    activityState: "productive",
    accumulatedSeconds: { ...zeroTotals(), productive: 10, idle: 40 },
    currentStateStartTime: Date.now(),
    lastAccumulatorUpdate: Date.now(),
    activeEntryDate: "2026-03-10",
    flush: async () => undefined,
  });
  render(<TimerBar />);
  await act(async () => void (await vi.advanceTimersByTimeAsync(50)));
  const settled = renders.bar;
  const sent = () => fake.sent.filter((s) => s.event === "timer-update").map((s) => s.payload);

  const told = sent().length;
  await act(async () => void (await vi.advanceTimersByTimeAsync(3_000)));
  expect(screen.getByRole("timer").textContent).toBe("00:00:13");
  expect(renders.bar).toBe(settled);
  // The other windows are not told each step: they count from the origin they heard.
  expect(sent()).toHaveLength(told);
  const origin = (sent().at(-1) as { countOrigin: number }).countOrigin;
  expect(Math.floor((Date.now() - origin) / 1000)).toBe(13);

  act(() => useTimerStore.setState({ activityState: "idle", currentStateStartTime: Date.now() }));
  expect(renders.bar).toBeGreaterThan(settled);
  expect(screen.getByRole("timer").textContent).toBe("00:00:40");
  expect(sent().at(-1)).toEqual({ activityState: "idle", elapsedSeconds: 40, isRunning: true, countOrigin: Date.now() - 40_000 });
});
