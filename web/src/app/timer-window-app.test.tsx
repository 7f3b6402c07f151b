import { act, render, screen } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { createQueryClient } from "../api/query-client";
import "../test/cleanup";
import { loadTestTranslations } from "../test/test-i18n";
import { fake, installFakeWindow, settle } from "../windows/testing/fake-bridge";
import { stopTopmostGuard } from "../windows/topmost-guard";
import { useAuthStore } from "../stores/auth-store";
import { buildEmployeeCopy } from "../stores/employee-copy";
import { TimerWindowApp } from "./timer-window-app";

vi.mock("../native/bridge", async () => (await import("../windows/testing/fake-bridge")).bridgeModule);
const tracking = vi.hoisted(() => ({ starts: 0, stops: 0 }));
vi.mock("../work-context/start-tracking", () => ({
  startTimerEngine: () => void tracking.starts++,
  stopTimerEngine: async () => void tracking.stops++,
  isTimerEngineStarted: () => tracking.starts > tracking.stops,
}));

const employee = buildEmployeeCopy({ id: "emp-1", name: "Ana Petrova" });
const signedOut = { accessToken: null, refreshToken: null, tenantId: null, employee: null, isAuthenticated: false };

beforeAll(() => loadTestTranslations("en"));

function renderApp() {
  return render(
    <QueryClientProvider client={createQueryClient()}>
      <TimerWindowApp />
    </QueryClientProvider>,
  );
}

beforeEach(() => {
  fake.reset();
  installFakeWindow();
  for (const cmd of ["assert_topmost", "arm_webview_crash_recovery", "enable_webview_credential_autofill", "stop_activity_monitor"]) {
    fake.handle(cmd, () => null);
  }
  for (const cmd of ["credential_store_set", "credential_store_delete"]) fake.handle(cmd, () => null);
  // The bar opens the dashboard once for an employee still in onboarding.
  fake.handle("plugin:webview|create_webview_window", () => null);
  document.body.insertAdjacentHTML("afterbegin", '<div id="app-splash"></div>');
  useAuthStore.setState(signedOut);
  tracking.starts = 0;
  tracking.stops = 0;
});

afterEach(() => {
  stopTopmostGuard();
  document.getElementById("app-splash")?.remove();
  vi.useRealTimers();
});

const calls = (pattern: RegExp) => fake.calls.map((c) => c.cmd).filter((c) => pattern.test(c));

describe("the timer window's root", () => {
  it("opens straight into the bar with a restored session, without the login page on the way", async () => {
    useAuthStore.setState({ accessToken: "acc", refreshToken: "ref", tenantId: "t", employee, isAuthenticated: true });
    renderApp();
    expect(await screen.findByRole("toolbar", { name: "Timer" })).toHaveTextContent("ONBOARDING...");
    expect(screen.queryByRole("heading", { name: "Welcome back" })).toBeNull();
    await settle(20);
    expect(calls(/^plugin:window\|(hide|set_size|show)$/)).toEqual(["plugin:window|hide", "plugin:window|set_size", "plugin:window|show"]);
    expect(fake.commands("plugin:window|set_size")[0]?.args).toMatchObject({ width: 400, height: 40 });
  });

  it("arms crash recovery before autofill, probes the service, and lets the splash go", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "setInterval"] });
    useAuthStore.setState({ accessToken: "acc", refreshToken: "ref", tenantId: "t", employee, isAuthenticated: true });
    renderApp();
    await act(async () => {
      await vi.advanceTimersByTimeAsync(300);
    });
    expect(calls(/^(arm|enable)_webview_/)).toEqual(["arm_webview_crash_recovery", "enable_webview_credential_autofill"]);
    expect(fake.commands("arm_webview_crash_recovery")[0]?.args).toEqual({ label: "main" });
    expect(calls(/^plugin:http\|fetch$/)).toHaveLength(1);
    expect(document.getElementById("app-splash")).toBeNull();
  });

  it("turns back into the login form when the session ends by itself", async () => {
    useAuthStore.setState({ accessToken: "acc", refreshToken: "ref", tenantId: "t", employee, isAuthenticated: true });
    renderApp();
    await screen.findByRole("toolbar");
    await settle(20);
    fake.calls = [];
    act(() => useAuthStore.getState().clearAuth());
    expect(await screen.findByRole("heading", { name: "Welcome back" })).toBeInTheDocument();
    await vi.waitFor(() => expect(fake.commands("plugin:window|set_size").at(-1)?.args).toMatchObject({ width: 440, height: 540 }));
    expect(fake.commands("assert_topmost").map((c) => c.args.desired)).toEqual([false]);
  });

  it("tracks only for an employee whose onboarding is complete, and stops when the session ends", async () => {
    useAuthStore.setState({ accessToken: "acc", refreshToken: "ref", tenantId: "t", employee, isAuthenticated: true });
    renderApp();
    await screen.findByRole("toolbar");
    await settle(20);
    expect(tracking.starts).toBe(0);
    // The engine is a chunk of its own: it starts and stops once that is there.
    act(() => useAuthStore.getState().setEmployee({ onboarding_completed: true }));
    await vi.waitFor(() => expect(tracking.starts).toBe(1));
    act(() => useAuthStore.getState().clearAuth());
    await vi.waitFor(() => expect(tracking.stops).toBe(1));
  });
});
