import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { MemoryRouter, useLocation } from "react-router";

import "../../components/testing/cleanup";
import { loadTestTranslations } from "../../components/testing/test-i18n";
import { permissionChecks } from "../../lib/permissions/permission-checks";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { DashboardRoutes } from "./dashboard-routes";
import { chatBadgeText, isItemActive, sidebarInitials, visibleGroups } from "./sidebar-items";
import { useSidebarStore } from "./sidebar-store";

// Whole-frame renders are slow on a loaded machine; the checks themselves never wait.
vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));
afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
  useSidebarStore.setState({ collapsed: false });
});

const signIn = (access_level: number, name = "Mira Petrova") =>
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "e1", name, access_level, team_id: "t1", department_id: "d1" }),
  });

function Where() {
  return <output aria-label="address">{useLocation().pathname}</output>;
}

function renderAt(path: string, unread = 0) {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
  client.setQueryData(["chat", "unread-count"], { count: unread });
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <DashboardRoutes />
        <Where />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const address = () => screen.getByRole("status", { name: "address" }).textContent;

// Item labels of each group, as the sidebar shows them per level.
const SECTIONS: Array<[level: number, groups: Record<string, string[]>]> = [
  [1, {
    groupWork: ["dashboard", "performance", "shifts", "schedule", "meetings", "projects", "tasks", "notebook", "support", "chat", "goals", "awards"],
    groupOrganization: ["team", "department", "organization", "roles", "clients", "approvals", "classificationRules"],
    groupBusiness: ["billing", "payroll", "expenses", "profit"],
  }],
  [3, {
    groupWork: ["dashboard", "performance", "shifts", "schedule", "meetings", "projects", "tasks", "notebook", "support", "chat", "goals", "awards"],
    groupOrganization: ["team", "department", "organization", "roles", "clients", "approvals", "classificationRules"],
    groupBusiness: ["billing", "payroll", "expenses"],
  }],
  [4, {
    groupWork: ["dashboard", "performance", "shifts", "schedule", "meetings", "projects", "tasks", "notebook", "support", "chat", "goals", "awards"],
    groupOrganization: ["team", "department", "organization", "roles", "approvals"],
  }],
  [5, {
    groupWork: ["dashboard", "performance", "shifts", "schedule", "meetings", "projects", "tasks", "notebook", "support", "chat", "goals", "awards"],
    groupOrganization: ["team", "department", "organization", "approvals"],
  }],
];

describe("sidebar sections per access level", () => {
  it.each(SECTIONS)("level %i", (level, groups) => {
    const shown = visibleGroups(permissionChecks({ access_level: level }));
    expect(Object.fromEntries(shown.map((g) => [g.label, g.items.map((i) => i.label)]))).toEqual(groups);
  });

  it("leaves out a group with nothing to show and hides tasks without any task rights", () => {
    const bare = visibleGroups(permissionChecks({ access_level: 5, effective_permissions: { "x.y.own_team": "view" } }));
    expect(bare.map((g) => g.label)).toEqual(["groupWork", "groupOrganization"]);
    expect(bare[0]!.items.map((i) => i.label)).not.toContain("tasks");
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

describe("route guards per level", () => {
  it.each<[path: string, level: number, lands: string]>([
    ["/roles", 5, "/"],
    ["/roles", 4, "/roles"],
    ["/clients", 4, "/"],
    ["/clients/c-1", 3, "/clients/c-1"],
    ["/billing", 4, "/"],
    ["/billing", 3, "/billing"],
    ["/payroll", 5, "/"],
    ["/payroll", 3, "/payroll"],
    ["/expenses", 4, "/"],
    ["/profit", 3, "/"],
    ["/profit", 1, "/profit"],
    ["/classification-rules", 4, "/"],
    ["/classification-rules", 3, "/classification-rules"],
    ["/projects/p-1", 5, "/projects/p-1"],
    ["/no-such-page", 1, "/"],
  ])("%s as level %i lands on %s", (path, level, lands) => {
    signIn(level);
    renderAt(path);
    expect(address()).toBe(lands);
  });
});

describe("DashboardLayout", () => {
  it("shows a not-yet-built page's frame, marks its item active and navigates", async () => {
    signIn(5);
    renderAt("/projects/p-42", 150);
    expect(screen.getByRole("heading", { name: "Project" })).toBeInTheDocument();
    expect(screen.getByText("Nothing here yet")).toBeInTheDocument();
    const nav = screen.getByRole("navigation", { name: "Main navigation" });
    expect(within(nav).getByRole("button", { name: "Projects" })).toHaveAttribute("aria-current", "page");
    expect(within(nav).getByRole("button", { name: /Dashboard/ })).not.toHaveAttribute("aria-current");
    expect(within(nav).getByLabelText("150 unread messages")).toHaveTextContent("99+");
    expect(within(nav).getByText("Team Member")).toBeInTheDocument();
    expect(within(nav).queryByRole("button", { name: "Roles" })).toBeNull();

    await userEvent.click(within(nav).getByRole("button", { name: "Goals" }));
    expect(address()).toBe("/goals");
    expect(screen.getByRole("heading", { name: "Goals" })).toBeInTheDocument();
  });

  it("collapses to icons with the narrow chat badge", async () => {
    signIn(1);
    renderAt("/", 150);
    await userEvent.click(screen.getByRole("button", { name: "Collapse sidebar" }));
    const nav = screen.getByRole("navigation", { name: "Main navigation" });
    expect(within(nav).queryByRole("heading", { name: "Work" })).toBeNull();
    expect(within(nav).getByLabelText("150 unread messages")).toHaveTextContent("9+");
    expect(screen.getByRole("button", { name: "Expand sidebar" })).toBeInTheDocument();
  });

  it("follows a refreshed employee record: a demotion takes the guarded page away", () => {
    signIn(4);
    renderAt("/roles");
    expect(address()).toBe("/roles");
    act(() => signIn(5));
    expect(address()).toBe("/");
  });
});
