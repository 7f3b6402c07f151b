import { afterEach, describe, expect, it, vi } from "vitest";

import { invoke, listen, registerBrowserCommand } from "../native/bridge";
import { useAuthStore } from "./auth-store";
import { buildEmployeeCopy } from "./employee-copy";

vi.mock("./window-role", () => ({ inDashboardWindow: () => true, inTimerWindow: () => false }));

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
