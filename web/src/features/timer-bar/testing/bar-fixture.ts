// The bar under test: fake timers from a fixed morning, the fake window and
// bridge, the engine set up and the doubles reset before every case.
import { act, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, vi } from "vitest";

import { loadTestTranslations } from "../../../test/test-i18n";
import { useAuthStore } from "../../../stores/auth-store";
import { setTimerEnvironment } from "../../../timer/environment";
import { setUpEngine, tearDownEngine } from "../../../timer/testing/engine-fixture";
import { zeroTotals, type ActivityState } from "../../../timer/hours-map";
import { useTimerStore } from "../../../timer/timer-store";
import { fake, installFakeWindow, type FakeWindow } from "../../../windows/testing/fake-bridge";
import { stopTopmostGuard } from "../../../windows/topmost-guard";
import { usePickerLists } from "../../../work-context/sync";
import { order, service } from "./bar-doubles";

export const START = Date.parse("2026-03-10T08:00:00Z");
export let win: FakeWindow;
export let flushes = 0;
export let toggles = 0;

export function useBarFixture() {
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
}

// The engine as running in `state` for `seconds` so far today, with the
// flush and the break toggle counted instead of run.
export function running(state: ActivityState, seconds: number, over: Partial<ReturnType<typeof useTimerStore.getState>> = {}) {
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

export const pass = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));
export const counter = () => screen.getByRole("timer").textContent;
export const visibleState = () =>
  [...screen.getByTestId("bar-state").children].filter((c) => (c as HTMLElement).style.visibility !== "hidden").map((c) => c.textContent);
export const sent = (event: string) => fake.sent.filter((s) => s.event === event).map((s) => s.payload);
