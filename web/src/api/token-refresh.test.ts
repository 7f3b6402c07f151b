import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { connectSession, type RefreshOutcome } from "./session-link";
import { cancelTokenRefresh, scheduleTokenRefresh } from "./token-refresh";

const inDashboard = vi.hoisted(() => ({ value: false }));
vi.mock("../native/window-role", () => ({
  inDashboardWindow: () => inDashboard.value,
  inTimerWindow: () => !inDashboard.value,
}));

let outcomes: RefreshOutcome[];
let refreshes: number;
let cleared: number;

beforeEach(() => {
  vi.useFakeTimers();
  inDashboard.value = false;
  refreshes = 0;
  cleared = 0;
  outcomes = [];
  connectSession({
    snapshot: () => ({ accessToken: "a", refreshToken: "r", tenantId: "t", isAuthenticated: cleared === 0 }),
    refreshTokens: async () => {
      refreshes += 1;
      return outcomes.shift() ?? "ok";
    },
    clearAuth: () => {
      cleared += 1;
    },
  });
});

afterEach(() => {
  cancelTokenRefresh();
  vi.useRealTimers();
});

describe("the proactive refresh", () => {
  it("refreshes 720 s after scheduling and again 720 s after each success", async () => {
    scheduleTokenRefresh();
    await vi.advanceTimersByTimeAsync(719_000);
    expect(refreshes).toBe(0);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(refreshes).toBe(1);
    await vi.advanceTimersByTimeAsync(720_000);
    expect(refreshes).toBe(2);
  });

  it("retries in 60 s when the service cannot be reached, and signs out on a refusal", async () => {
    outcomes = ["unreachable", "rejected"];
    scheduleTokenRefresh(1_000);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(refreshes).toBe(1);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(refreshes).toBe(2);
    expect(cleared).toBe(1);
    await vi.advanceTimersByTimeAsync(3_600_000);
    expect(refreshes).toBe(2);
  });

  it("a new schedule replaces the pending one; cancelling stops it", async () => {
    scheduleTokenRefresh(1_000);
    scheduleTokenRefresh(5_000);
    await vi.advanceTimersByTimeAsync(4_000);
    expect(refreshes).toBe(0);
    cancelTokenRefresh();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(refreshes).toBe(0);
  });

  it("does nothing in the dashboard window", async () => {
    inDashboard.value = true;
    scheduleTokenRefresh(1_000);
    await vi.advanceTimersByTimeAsync(1_000_000);
    expect(refreshes).toBe(0);
  });
});
