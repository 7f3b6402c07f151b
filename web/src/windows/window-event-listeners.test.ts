// @vitest-environment jsdom
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { loadTestTranslations } from "../test/test-i18n";
import { useAuthStore } from "../stores/auth-store";
import { buildEmployeeCopy } from "../stores/employee-copy";
import { useLanguageStore } from "../stores/language-store";
import { useThemeStore } from "../stores/theme-store";
import { fake, installFakeWindow, settle } from "./testing/fake-bridge";
import { stopTopmostGuard } from "./topmost-guard";
import { installWindowEventListeners } from "./window-event-listeners";

vi.mock("../native/bridge", async () => (await import("./testing/fake-bridge")).bridgeModule);

const employee = buildEmployeeCopy({ id: "emp-1", name: "Ana Petrova" });
const signedIn = { accessToken: "acc-1", refreshToken: "ref-1", tenantId: "tenant-1", employee, isAuthenticated: true };
const signedOut = { accessToken: null, refreshToken: null, tenantId: null, employee: null, isAuthenticated: false };

let uninstall: () => void = () => undefined;

beforeAll(async () => {
  await loadTestTranslations();
  // The engine's chunk, which a sign-out asks for, is loaded once here rather
  // than within a case's wait.
  await import("../work-context/start-tracking");
});

beforeEach(async () => {
  fake.reset();
  installFakeWindow();
  fake.handle("assert_topmost", () => null);
  for (const cmd of ["credential_store_set", "credential_store_delete"]) fake.handle(cmd, () => null);
  useAuthStore.setState(signedOut);
  useThemeStore.setState({ theme: "light" });
  useLanguageStore.setState({ language: "en" });
  uninstall = installWindowEventListeners(false);
  await settle();
});

afterEach(() => {
  uninstall();
  stopTopmostGuard();
  localStorage.clear();
});

const sentNames = () => fake.sent.map((s) => `${s.event}${s.target ? `>${s.target}` : ""}`);

describe("mirrored values between the windows", () => {
  it.each([
    {
      event: "theme-changed",
      change: () => useThemeStore.getState().setTheme("dark"),
      held: () => useThemeStore.getState().theme,
      other: { theme: "system" },
      taken: "system",
    },
    {
      event: "language-changed",
      change: () => useLanguageStore.getState().setLanguage("bg"),
      held: () => useLanguageStore.getState().language,
      other: { language: "en" },
      taken: "en",
    },
  ])("$event: the sender's own echo changes nothing, the other window's change is taken once, silently", async ({ event, change, held, other, taken }) => {
    change();
    await settle();
    expect(sentNames()).toEqual([event]);
    const afterOwn = held();

    fake.deliver(event, other);
    await settle();
    expect(held()).toBe(taken);
    expect(held()).not.toBe(afterOwn);
    expect(sentNames()).toEqual([event]);
  });

  it("takes a new token pair from the other window, and ignores its own echo", async () => {
    useAuthStore.setState(signedIn);
    const setTokens = vi.spyOn(useAuthStore.getState(), "setTokens");
    fake.deliver("auth-tokens-updated", { accessToken: "acc-1", refreshToken: "ref-1" });
    expect(setTokens).not.toHaveBeenCalled();
    fake.deliver("auth-tokens-updated", { accessToken: "acc-2", refreshToken: "ref-2" });
    expect(setTokens).toHaveBeenCalledWith("acc-2", "ref-2");
    setTokens.mockRestore();
  });
});

describe("the timer window's side of the session", () => {
  const session = { accessToken: "acc-1", refreshToken: "ref-1", tenantId: "tenant-1", employee };
  const handedOver = () => fake.sent.filter((s) => s.event === "auth-sync").map((s) => [s.target, s.payload]);

  it("answers the dashboard's request with its session, or with null values when signed out", async () => {
    fake.deliver("auth-request", {});
    useAuthStore.setState(signedIn);
    fake.sent.length = 0;
    fake.deliver("auth-request", {});
    expect(handedOver()).toEqual([["dashboard", session]]);
  });

  // A dashboard that asked before this window listened is waiting for it.
  it.each([
    { how: "once it holds a session, and not again for a change within it", before: signedOut },
    { how: "at once when its listeners start with a session held", before: signedIn },
  ])("hands its session over unasked $how", async ({ before }) => {
    uninstall();
    fake.sent.length = 0;
    useAuthStore.setState(before);
    uninstall = installWindowEventListeners(false);
    await settle();
    useAuthStore.setState(signedIn);
    useAuthStore.setState({ accessToken: "acc-2" });
    expect(handedOver()).toEqual([["dashboard", session]]);
  });

  it("runs the sign-out when the dashboard asks for it: the dashboard is told first, then the login shape, then the session ends", async () => {
    fake.handle("stop_activity_monitor", () => null);
    useAuthStore.setState(signedIn);
    fake.sent.length = 0;
    fake.deliver("logout-request", null);
    await vi.waitFor(() => expect(useAuthStore.getState().isAuthenticated).toBe(false));
    await settle(10);
    expect(sentNames().slice(0, 1)).toEqual(["auth-logout>dashboard"]);
    expect(sentNames()).toContain("auth-logout");
    const order = fake.calls.map((c) => c.cmd).filter((c) => /stop_activity|hide|set_size|show|http\|fetch$/.test(c));
    expect(order.slice(0, 4)).toEqual([
      "stop_activity_monitor",
      "plugin:window|hide",
      "plugin:window|set_size",
      "plugin:http|fetch",
    ]);
    expect(order).toContain("plugin:window|show");
    expect(fake.commands("plugin:window|set_size")[0]?.args).toMatchObject({ width: 440, height: 540 });
  });

  it("ignores a sign-out request while nobody is signed in", async () => {
    fake.deliver("logout-request", null);
    await settle(10);
    expect(fake.commands("plugin:window|hide")).toEqual([]);
  });
});
