import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { FileText, Inbox } from "lucide-react";
import type { ReactElement } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { MemoryRouter } from "react-router";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { withSearchParam } from "../../lib/kept-search-param";
import { windowRoleOf } from "../../native/window-label";
import { DashboardRouter, DashboardRoutes } from "./dashboard-routes";
import type { PageTable } from "./page-table";
import { chatBadgeText, isItemActive, sidebarInitials } from "./sidebar-items";

// Whole-frame renders are slow on a loaded machine; the checks themselves never wait.
vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));
afterEach(() => useAuthStore.setState(SIGNED_OUT));

function renderFrame(table: PageTable, path: string) {
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "e1", name: "Mira Petrova", access_level: 5, team_id: "t1", department_id: "d1", onboarding_completed: true }),
  });
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
  client.setQueryData(["chat", "unread-count"], { count: 0 });
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <DashboardRoutes pages={table} />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

describe("a lazily loaded page", () => {
  it("shows the frame's loading state, then the page", async () => {
    let arrive: (page: () => ReactElement) => void = () => undefined;
    const load = () => new Promise<() => ReactElement>((resolve) => (arrive = resolve));
    renderFrame([{ path: null, titleKey: "notebook", sidebar: { section: "groupWork", icon: FileText }, load }], "/");
    expect(screen.getByRole("status")).toHaveTextContent("Loading…");
    expect(screen.getByRole("navigation", { name: "Main navigation" })).toBeInTheDocument();
    arrive(() => <h1>The notebook</h1>);
    expect(await screen.findByRole("heading", { name: "The notebook" })).toBeInTheDocument();
  });

  it("that fails once shows the frame's error state, and loads on retry", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const load = vi
      .fn<() => Promise<() => ReactElement>>()
      .mockRejectedValueOnce(new TypeError("Failed to fetch dynamically imported module"))
      .mockResolvedValue(() => <h1>The inbox</h1>);
    renderFrame([{ path: null, titleKey: "approvals", sidebar: { section: "groupOrganization", icon: Inbox }, load }], "/");
    const alert = await screen.findByRole("alert");
    expect(alert).toHaveTextContent("Failed to fetch dynamically imported module");
    // The frame stays: the sidebar is still there to leave by.
    expect(within(screen.getByRole("navigation", { name: "Main navigation" })).getByRole("button", { name: "Approvals" })).toBeInTheDocument();
    await userEvent.click(within(alert).getByRole("button", { name: "Try Again" }));
    expect(await screen.findByRole("heading", { name: "The inbox" })).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
    error.mockRestore();
  });
});

describe("sidebar rules", () => {
  it.each<[string, string, boolean]>([
    ["/", "/", true],
    ["/", "/projects", false],
    ["/projects", "/projects/p-42", true],
    ["/projects", "/", false],
    ["/chat", "/chat", true],
  ])("item %s is active at %s: %s", (item, path, want) => {
    expect(isItemActive(item, path)).toBe(want);
  });

  it.each<[number, boolean, string | null]>([
    [0, false, null],
    [7, true, "7"],
    [42, true, "9+"],
    [150, false, "99+"],
    [150, true, "9+"],
  ])("chat badge of %i (collapsed %s) reads %s", (count, collapsed, want) => {
    expect(chatBadgeText(count, collapsed)).toBe(want);
  });

  it.each<[string | undefined, string]>([
    ["  mira  ", "M"],
    ["Mira Ivanova Petrova", "MP"],
    ["", "?"],
    [undefined, "?"],
  ])("initials of %o are %s", (name, want) => {
    expect(sidebarInitials(name)).toBe(want);
  });
});

describe("the dashboard window's addresses", () => {
  const table: PageTable = [
    { path: null, titleKey: "dashboard", sidebar: { section: "groupWork", icon: FileText } },
    { path: "goals", titleKey: "goals", sidebar: { section: "groupWork", icon: Inbox } },
    { path: "roles", titleKey: "roles", guard: (p) => p.isAtLeast("teamLeader") },
    { path: "settings", titleKey: "settings" },
  ];

  function renderWindow(address: string) {
    window.history.replaceState(null, "", address);
    useAuthStore.setState({
      isAuthenticated: true,
      employee: buildEmployeeCopy({ id: "e1", name: "Mira Petrova", access_level: 5, onboarding_completed: true }),
    });
    const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
    client.setQueryData(["chat", "unread-count"], { count: 0 });
    render(
      <QueryClientProvider client={client}>
        <DashboardRouter pages={table} />
      </QueryClientProvider>,
    );
  }
  afterEach(() => window.history.replaceState(null, "", "/"));

  // What a reload would read the window's role from.
  const reloadedRole = () => windowRoleOf(window.location.search);

  it.each<[how: string, act: () => Promise<void>, path: string]>([
    ["a sidebar entry", () => userEvent.click(screen.getByRole("button", { name: "Goals" })), "/goals"],
    ["the footer's settings button", () => userEvent.click(screen.getByRole("button", { name: "Settings" })), "/settings"],
  ])("keep the window's role after %s", async (_how, navigate, path) => {
    renderWindow("/?window=dashboard");
    await navigate();
    expect(await screen.findByRole("heading", { name: path === "/goals" ? "Goals" : "Settings" })).toBeInTheDocument();
    expect(window.location.pathname).toBe(path);
    expect(reloadedRole()).toBe("dashboard");
  });

  it("keep the window's role through a guard's redirect, beside an address's own parameters", async () => {
    renderWindow("/roles?window=dashboard&tab=2");
    await screen.findByText("Nothing here yet");
    expect(window.location.pathname).toBe("/");
    expect(reloadedRole()).toBe("dashboard");
    expect(withSearchParam("/goals?tab=2#top", "window", "dashboard")).toEqual({ pathname: "/goals", search: "?tab=2&window=dashboard", hash: "#top" });
  });
});
