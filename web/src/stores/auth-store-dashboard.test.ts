// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

import { ApiError } from "../api/api-error";
import { apiClient } from "../api/client";
import { envelope, installFakeHttp, type FakeRequest } from "../api/testing/fake-http";
import { emit, invoke, listen, registerBrowserCommand } from "../native/bridge";
import { TIMER_WINDOW_ANSWER_MS, useAuthStore } from "./auth-store";
import { buildEmployeeCopy } from "./employee-copy";

vi.mock("../native/window-role", () => ({ inDashboardWindow: () => true, inTimerWindow: () => false }));

afterEach(() => localStorage.clear());

describe("the session in the dashboard window", () => {
  it("is held in memory only: taking it and losing it leave the timer window's kept session alone", async () => {
    await invoke("credential_store_set", { key: "corvane_refresh_token", value: "timer-ref" });
    localStorage.setItem("corvane_tenant_id", "tenant-1");
    let stops = 0;
    const undo = registerBrowserCommand("stop_activity_monitor", () => {
      stops += 1;
      return null;
    });
    const logouts: unknown[] = [];
    const stopListening = await listen("auth-logout", (e) => logouts.push(e.payload));
    vi.useFakeTimers({ toFake: ["setTimeout"] });

    useAuthStore.getState().hydrateAuth({
      accessToken: "acc",
      refreshToken: "stale-ref",
      tenantId: "tenant-1",
      employee: buildEmployeeCopy({ id: "emp-1" }),
    });
    expect(useAuthStore.getState().isAuthenticated).toBe(true);
    // No proactive refresh is scheduled here.
    expect(vi.getTimerCount()).toBe(0);
    useAuthStore.getState().setTokens("acc-2", "stale-ref-2");
    useAuthStore.getState().clearAuth();
    vi.useRealTimers();

    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(useAuthStore.getState().isAuthenticated).toBe(false);
    expect(await invoke("credential_store_get", { key: "corvane_refresh_token" })).toBe("timer-ref");
    expect(localStorage.getItem("corvane_tenant_id")).toBe("tenant-1");
    expect(stops).toBe(0);
    expect(logouts).toEqual([]);
    undo();
    stopListening();
  });
});

describe("a 401 in the dashboard window", () => {
  // The timer window's side: answers each session request with what it holds.
  async function timerWindowAnswers(answer: (() => { accessToken: string | null; refreshToken: string | null }) | null) {
    let requests = 0;
    const stop = await listen("auth-request", () => {
      requests += 1;
      // Sent to all: this test page carries the timer window's label.
      if (answer) void emit("auth-sync", { ...answer(), tenantId: "tenant-1", employee: null });
    });
    return { stop, requests: () => requests };
  }

  function signIn() {
    useAuthStore.getState().hydrateAuth({
      accessToken: "acc-old",
      refreshToken: "ref-old",
      tenantId: "tenant-1",
      employee: buildEmployeeCopy({ id: "emp-1" }),
    });
  }

  const bearer = (r: FakeRequest) => r.headers.get("authorization");

  it.each([
    ["the timer window holds a newer token: the request is repeated with it", { accessToken: "acc-new", refreshToken: "ref-new" }, "ok"],
    ["the timer window holds the same token: refused, the copy stays", { accessToken: "acc-old", refreshToken: "ref-old" }, "refused"],
    ["the timer window is signed out: refused, the copy stays", { accessToken: null, refreshToken: null }, "refused"],
  ] as const)("%s, and the service's refresh is never called", async (_name, held, outcome) => {
    const http = installFakeHttp((r) => (bearer(r) === "Bearer acc-new" ? envelope("fresh") : { status: 401, body: {} }));
    const timer = await timerWindowAnswers(() => held);
    signIn();

    const result = await apiClient.get("/projects").then(
      (value) => value,
      (error: unknown) => error,
    );

    expect(http.requests.some((r) => r.url.includes("/auth/refresh"))).toBe(false);
    expect(timer.requests()).toBe(1);
    if (outcome === "ok") {
      expect(result).toBe("fresh");
      expect(http.requests.map(bearer)).toEqual(["Bearer acc-old", "Bearer acc-new"]);
      expect(useAuthStore.getState()).toMatchObject({ accessToken: "acc-new", refreshToken: "ref-new" });
    } else {
      expect(result).toBeInstanceOf(ApiError);
      expect((result as ApiError).status).toBe(401);
      expect(useAuthStore.getState()).toMatchObject({ isAuthenticated: true, accessToken: "acc-old" });
    }
    timer.stop();
    http.restore();
    useAuthStore.getState().clearAuth();
  });

  it("a timer window that does not answer ends the wait without signing the dashboard out", async () => {
    const http = installFakeHttp(() => ({ status: 401, body: {} }));
    const timer = await timerWindowAnswers(null);
    signIn();
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });

    const result = apiClient.get("/projects").catch((error: unknown) => error);
    await vi.advanceTimersByTimeAsync(TIMER_WINDOW_ANSWER_MS);
    vi.useRealTimers();

    expect(await result).toBeInstanceOf(ApiError);
    expect(http.requests).toHaveLength(1);
    expect(useAuthStore.getState().isAuthenticated).toBe(true);
    timer.stop();
    http.restore();
    useAuthStore.getState().clearAuth();
  });
});
