// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from "vitest";

import { useAuthStore } from "../stores/auth-store";
import { buildEmployeeCopy } from "../stores/employee-copy";
import { fake, settle } from "./testing/fake-bridge";
import { askTimerWindowToSignOut, installWindowEventListeners, requestSessionFromTimer } from "./window-event-listeners";

vi.mock("../native/bridge", async () => (await import("./testing/fake-bridge")).bridgeModule);
vi.mock("../native/window-role", () => ({ inDashboardWindow: () => true, inTimerWindow: () => false }));

const employee = buildEmployeeCopy({ id: "emp-1", name: "Ana Petrova" });
const session = { accessToken: "acc-1", refreshToken: "ref-1", tenantId: "tenant-1", employee };

beforeEach(() => {
  fake.reset();
  fake.label = "dashboard";
  useAuthStore.setState({ accessToken: null, refreshToken: null, tenantId: null, employee: null, isAuthenticated: false });
});

describe("the dashboard window's side of the session", () => {
  it("listens for the answer before it asks, so an immediate answer is not lost", async () => {
    fake.onSend = (sent) => {
      if (sent.event === "auth-request") fake.deliver("auth-sync", session);
    };
    const stop = await requestSessionFromTimer();
    expect(fake.sent.map((s) => [s.event, s.target])).toEqual([["auth-request", "main"]]);
    expect(useAuthStore.getState()).toMatchObject({ ...session, isAuthenticated: true });
    stop();
  });

  it.each([
    { what: "null values from a signed-out timer window", payload: { accessToken: null, refreshToken: null, tenantId: null, employee: null } },
    { what: "a token without an employee", payload: { ...session, employee: null } },
    { what: "an employee without a token", payload: { ...session, accessToken: "" } },
    { what: "no payload", payload: null },
  ])("stays without a session on $what", async ({ payload }) => {
    const stop = await requestSessionFromTimer();
    fake.deliver("auth-sync", payload);
    expect(useAuthStore.getState().isAuthenticated).toBe(false);
    stop();
  });

  it("closes itself on auth-logout, holding no session any more", async () => {
    fake.handle("plugin:window|close", () => null);
    const uninstall = installWindowEventListeners(true);
    await settle();
    fake.deliver("auth-sync", session);
    expect(useAuthStore.getState().isAuthenticated).toBe(true);
    fake.deliver("auth-logout", {});
    await settle();
    expect(fake.commands("plugin:window|close")).toHaveLength(1);
    expect(useAuthStore.getState().isAuthenticated).toBe(false);
    uninstall();
  });

  it("asks the timer window to sign out instead of signing out itself", async () => {
    useAuthStore.setState({ ...session, isAuthenticated: true });
    askTimerWindowToSignOut();
    await settle();
    expect(fake.sent.map((s) => [s.event, s.target])).toEqual([["logout-request", null]]);
    expect(useAuthStore.getState().isAuthenticated).toBe(true);
    expect(fake.commands("plugin:http")).toEqual([]);
  });
});
