import { act, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { emit, registerBrowserCommand } from "../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useTimerStore } from "../../timer/timer-store";
import { useWindowTitleStore } from "../../stores/window-title/window-title-store";
import { DashboardRoutes } from "./dashboard-routes";
import type { PageTable } from "./page-table";
import { renderRouted } from "../../test/render-with-queries";
import { fakeHttpEachTest } from "../../test/fake-http-each-test";

// The wizard's own tests cover it; here only that the frame gives way to it.
vi.mock("../../features/onboarding/onboarding-wizard", () => ({
  OnboardingWizard: () => <h1>Welcome to Corvane</h1>,
}));

vi.setConfig({ testTimeout: 20_000 });
const PAGES: PageTable = [{ path: null, titleKey: "dashboard" }, { path: "projects", titleKey: "projects" }, { path: "projects/:projectId", titleKey: "project" }];
beforeAll(() => loadTestTranslations("en"));
// Nothing the frame asks for leaves the test: without a fake layer its
// requests went to the default service address, and where a service double
// listened there (the real-window checks beside the units) its answer
// replaced the signed-in employee, whose onboarding was then done.
const http = fakeHttpEachTest(() => ({ status: 404, body: { message: "Not found" } }));
beforeEach(() => http.failTransport());

let titles: unknown[];
let undo: () => void;
beforeEach(() => {
  titles = [];
  undo = registerBrowserCommand("plugin:window|set_title", (args) => {
    titles.push(args.value);
    return null;
  });
});
afterEach(() => {
  undo();
  useAuthStore.setState(SIGNED_OUT);
});

function renderAt(path: string, placement_pending = false, onboarding_completed = true) {
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "e1", name: "Mira Petrova", access_level: 5, placement_pending, onboarding_completed }),
  });
  return renderRouted(<DashboardRoutes pages={PAGES} />, { at: path, queries: { staleTime: Infinity } });
}

describe("DashboardLayout", () => {
  it("a member not yet placed sees the placement screen under the title bar and nothing else", () => {
    renderAt("/projects", true);
    expect(screen.getByRole("heading", { name: "Hi Mira — almost ready" })).toBeInTheDocument();
    expect(screen.getByText("Awaiting team & role")).toBeInTheDocument();
    expect(screen.getByTestId("dashboard-title-bar")).toBeInTheDocument();
    expect(screen.queryByRole("navigation", { name: "Main navigation" })).toBeNull();
  });

  it("an employee whose onboarding is due sees the wizard under the title bar and nothing else", async () => {
    renderAt("/projects", false, false);
    expect(await screen.findByRole("heading", { name: "Welcome to Corvane" })).toBeInTheDocument();
    expect(screen.getByTestId("dashboard-title-bar")).toBeInTheDocument();
    expect(screen.queryByRole("navigation", { name: "Main navigation" })).toBeNull();
  });

  it("a pending placement comes before the wizard", () => {
    renderAt("/", true, false);
    expect(screen.getByRole("heading", { name: "Hi Mira — almost ready" })).toBeInTheDocument();
  });

  it("titles the window after the page, and clears the title store when the frame goes away", async () => {
    const { unmount } = renderAt("/projects/p-1");
    expect(screen.getByRole("navigation", { name: "Main navigation" })).toBeInTheDocument();
    await act(async () => undefined);
    expect(titles.at(-1)).toBe("Projects · Corvane");
    unmount();
    expect(useWindowTitleStore.getState()).toMatchObject({ routeSegment: null, windowTitle: "Corvane" });
  });

  it("hands the monitor's results to the dashboard's own timer copy", async () => {
    renderAt("/");
    await act(async () => undefined);
    await act(() => emit("activity-classified", { category: "productive", timer_state: "productive", confidence: 0.9, window_title: "Figma — Checkout", app_name: "figma" }));
    expect(useTimerStore.getState().currentWindowTitle).toBe("Figma — Checkout");
  });
});
