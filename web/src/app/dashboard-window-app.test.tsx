import { render, screen } from "@testing-library/react";
import { QueryClientProvider } from "@tanstack/react-query";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { createQueryClient } from "../api/query-client";
import "../test/cleanup";
import { loadTestTranslations } from "../test/test-i18n";
import { fake, settle } from "../windows/testing/fake-bridge";
import { useAuthStore } from "../stores/auth-store";
import { buildEmployeeCopy } from "../stores/employee-copy";
import { DashboardWindowApp } from "./dashboard-window-app";

vi.mock("../native/bridge", async () => (await import("../windows/testing/fake-bridge")).bridgeModule);
const realtime = vi.hoisted(() => ({ enabled: [] as boolean[] }));
vi.mock("../realtime/use-realtime-sync", () => ({ useRealtimeSync: (enabled: boolean) => realtime.enabled.push(enabled) }));
vi.mock("../native/window-role", () => ({ inDashboardWindow: () => true, inTimerWindow: () => false }));
vi.mock("../native/window-label", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../native/window-label")>()),
  isDashboardWindow: () => true,
  ownWindowLabel: () => "dashboard",
}));
// The whole signed-in frame renders here; a loaded machine needs the time.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));

function renderApp() {
  return render(
    <QueryClientProvider client={createQueryClient()}>
      <DashboardWindowApp />
    </QueryClientProvider>,
  );
}

beforeEach(() => {
  fake.reset();
  fake.label = "dashboard";
  useAuthStore.setState({ accessToken: null, refreshToken: null, tenantId: null, employee: null, isAuthenticated: false });
});

describe("the dashboard window's root", () => {
  it("waits without a session, then shows the frame of the session the timer window hands over, and never probes or reshapes the bar", async () => {
    renderApp();
    expect(await screen.findByText("Waiting for the session from the timer window…")).toBeInTheDocument();
    await settle(20);
    expect(fake.sent.filter((s) => s.event === "auth-request").map((s) => s.target)).toEqual(["main"]);
    fake.deliver("auth-sync", {
      accessToken: "acc",
      refreshToken: "ref",
      tenantId: "t",
      employee: buildEmployeeCopy({ id: "emp-1", name: "Ana Petrova", onboarding_completed: true }),
    });
    expect(await screen.findByText("Ana Petrova")).toBeInTheDocument();
    await settle(20);
    const probes = fake.commands("plugin:http|fetch").filter((c) => String(c.args.url).endsWith("/time/now"));
    expect(probes).toEqual([]);
    expect(fake.calls.map((c) => c.cmd).filter((c) => /assert_topmost|set_size|set_position/.test(c))).toEqual([]);
    expect(fake.commands("arm_webview_crash_recovery")[0]?.args).toEqual({ label: "dashboard" });
    expect(new Set(realtime.enabled)).toEqual(new Set([true]));
  });
});
