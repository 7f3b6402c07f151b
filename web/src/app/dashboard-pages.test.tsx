import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import i18next from "i18next";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { MemoryRouter, useLocation, useNavigate, type NavigateFunction } from "react-router";

import "../test/cleanup";
import { loadTestTranslations } from "../test/test-i18n";
import { DashboardRoutes } from "./dashboard-frame/dashboard-routes";
import { pageAddress } from "./dashboard-frame/page-table";
import { useSidebarStore } from "./dashboard-frame/sidebar-store";
import { SIGNED_OUT, useAuthStore } from "../stores/auth-store";
import { buildEmployeeCopy } from "../stores/employee-copy";
import { DASHBOARD_PAGES } from "./dashboard-pages";

// Whole-frame renders are slow on a loaded machine; the checks themselves never wait.
vi.setConfig({ testTimeout: 90_000 });
beforeAll(() => loadTestTranslations("en"));
afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
  useSidebarStore.setState({ collapsed: false });
});

// The table's guards and entries, with every page shown as its pending frame
// so that no page's own data is asked for.
const FRAME_ONLY = DASHBOARD_PAGES.map(({ load: _load, namespaces: _namespaces, ...row }) => row);

const signIn = (access_level: number, name = "Mira Petrova") =>
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "e1", name, access_level, team_id: "t1", department_id: "d1", onboarding_completed: true }),
  });

let navigate: NavigateFunction = () => undefined;
function Where() {
  navigate = useNavigate();
  return <output aria-label="address">{useLocation().pathname}</output>;
}

function renderAt(path: string, unread = 0) {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
  client.setQueryData(["chat", "unread-count"], { count: unread });
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <DashboardRoutes pages={FRAME_ONLY} />
        <Where />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const i18nLabel = (key: string) => i18next.t(`sidebar:${key}`);
const address = () => screen.getByRole("status", { name: "address" }).textContent;
const sidebar = () => screen.getByRole("navigation", { name: "Main navigation" });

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
    groupBusiness: ["payroll"],
  }],
  [5, {
    groupWork: ["dashboard", "performance", "shifts", "schedule", "meetings", "projects", "tasks", "notebook", "support", "chat", "goals", "awards"],
    groupOrganization: ["team", "department", "organization", "approvals"],
    groupBusiness: ["payroll"],
  }],
];

describe("the page table's guards and sidebar entries per access level", () => {
  it.each(SECTIONS)("level %i: the sidebar offers exactly the pages whose address admits the user", (level, groups) => {
    signIn(level);
    renderAt("/");
    const shown = within(sidebar())
      .getAllByRole("region")
      .map((section) => within(section).getAllByRole("button").map((b) => b.textContent));
    expect(shown).toEqual(Object.values(groups).map((keys) => keys.map(i18nLabel)));

    const admitted = new Set(Object.values(groups).flat());
    for (const row of DASHBOARD_PAGES.filter((r) => r.sidebar)) {
      act(() => navigate(pageAddress(row)));
      const lands = admitted.has(row.titleKey) ? pageAddress(row) : "/";
      expect(`${row.titleKey} ${address()}`).toBe(`${row.titleKey} ${lands}`);
      expect(within(sidebar()).queryByRole("button", { name: i18nLabel(row.titleKey) }) !== null).toBe(admitted.has(row.titleKey));
    }
  });

  // Business keeps only Payroll, which every employee opens for their own pay.
  it("leaves out what a group has nothing of, and hides tasks and their address without any task rights", () => {
    useAuthStore.setState({
      isAuthenticated: true,
      employee: buildEmployeeCopy({ id: "e1", name: "Mira", access_level: 5, onboarding_completed: true, effective_permissions: { "x.y.own_team": "view" } }),
    });
    renderAt("/tasks");
    expect(address()).toBe("/");
    expect(within(sidebar()).getAllByRole("region").map((s) => s.getAttribute("aria-label"))).toEqual(["Work", "Organization", "Business"]);
    expect(within(sidebar()).queryByRole("button", { name: "Billing" })).toBeNull();
    expect(within(sidebar()).queryByRole("button", { name: "Tasks" })).toBeNull();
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
    ["/payroll", 5, "/payroll"],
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
    // The next page's frame comes with a transition, which a busy machine
    // may not have finished by the time the address has changed.
    expect(await screen.findByRole("heading", { name: "Goals" })).toBeInTheDocument();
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
