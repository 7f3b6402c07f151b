import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { Route, Routes } from "react-router";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { CHECKLIST_DISMISSED_KEY, loadOnboardingState, useOnboardingStore } from "../../stores/onboarding/onboarding-store";
import { DashboardPage } from "./dashboard-page";
import { renderRouted } from "../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

// A small workspace: one department, two teams, the signed-in user and a colleague.
const WORKSPACE: Record<string, unknown> = {
  employees: [
    { _id: "me", name: "Mira Petrova", team_id: "t1", department_id: "d1", activity_status: "productive", job_title: "Designer" },
    { _id: "e2", name: "Ivan Kolev", team_id: "t1", department_id: "d1", activity_status: "offline" },
  ],
  departments: [{ _id: "d1", name: "Studio" }],
  teams: [{ _id: "t1", name: "Product", member_count: 2 }, { _id: "t2", name: "Sales", member_count: 0 }],
  projects: [{ _id: "p1", name: "Web shop", status_name: "In Progress", progress_percentage: 85, task_count: 3, member_count: 2 }],
  tasks: [{ _id: "k1", title: "Checkout flow", assignee_id: "me", priority: "high", status_name: "In Progress" }],
  "company-settings": [{ default_currency: "EUR", default_tax_rate: 20, standard_hours_per_day: 8, standard_hours_per_week: 40 }],
  "reports/profit-and-loss": {},
};

const http = fakeHttpEachTest((request) => {
  const resource = request.path.replace(/^\/api\/v1\//, "");
  if (resource === "employees" && request.query.get("placement_pending") === "true") return envelope(replies.pendingPlacement ?? []);
  return envelope(replies[resource] ?? []);
});
let replies: Record<string, unknown>;

beforeEach(() => {
  replies = { ...WORKSPACE };
  useOnboardingStore.setState({ wizardCompleted: false, checklistDismissed: false });
});

afterEach(() => {
  localStorage.clear();
  useAuthStore.setState(SIGNED_OUT);
  useOnboardingStore.setState(loadOnboardingState());
});

function renderPage(employee: Record<string, unknown>) {
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Mira Petrova", team_id: "t1", department_id: "d1", ...employee }),
  });
  return renderRouted(
    <Routes>
      <Route path="/" element={<DashboardPage />} />
      <Route path="*" element={<p>elsewhere</p>} />
    </Routes>,
    { at: "/" },
  );
}

const cardTitles = () => screen.queryAllByRole("heading", { level: 2 }).map((h) => h.textContent);

describe("cards per access level", () => {
  it.each<[who: string, level: number | undefined, role: string, titles: string[], stat: string]>([
    ["owner", 1, "Chief Executive Officer", ["Company setup", "Revenue Trend", "Department Overview"], "Total Employees"],
    ["executive", 2, "Executive", ["Company setup", "Team Headcount", "Projects Overview", "Department Teams"], "Avg. Productivity"],
    ["manager", 3, "Manager", ["Team Overview", "Projects & Resources"], "Teams Managed"],
    ["team leader", 4, "Team Leader", ["Team Activity", "My Tasks", "Upcoming Shifts"], "Team Members"],
    ["team member", 5, "Team Member", ["My Tasks", "Upcoming Shifts"], "Today's Hours"],
    ["employee without a level", undefined, "Team Member", ["My Tasks", "Upcoming Shifts"], "Today's Hours"],
  ])("%s", async (_who, level, role, titles, stat) => {
    renderPage(level === undefined ? {} : { access_level: level });
    await waitFor(() => expect(cardTitles()).toEqual(titles));
    expect(screen.getByText(role)).toBeInTheDocument();
    expect(screen.getByText(stat)).toBeInTheDocument();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toMatch(/^Good (morning|afternoon|evening), Mira$/);
  });
});

describe("team leader", () => {
  it("counts the own team and shows who is present", async () => {
    replies.employees = [...(WORKSPACE.employees as object[]), { _id: "e3", name: "Other Team", team_id: "t2", activity_status: "productive" }];
    renderPage({ access_level: 4 });
    const card = (await screen.findByRole("heading", { name: "Team Activity" })).closest("section")!;
    await waitFor(() => expect(within(card).getAllByRole("listitem")).toHaveLength(2));
    expect(within(card).getAllByRole("listitem").map((li) => li.querySelector("p")?.textContent)).toEqual(["Mira Petrova", "Ivan Kolev"]);
    expect(screen.getByText("Team Members").nextElementSibling?.textContent).toBe("2");
  });
});

describe("owner figures", () => {
  it("without profit-and-loss data shows dashes and no data", async () => {
    renderPage({ access_level: 1 });
    await screen.findByText("No revenue data available.");
    const value = (title: string) => screen.getByText(title).nextElementSibling?.textContent;
    expect([value("Monthly Revenue"), value("Net Profit")]).toEqual(["—", "—"]);
    expect(screen.getByText("No data")).toBeInTheDocument();
  });
});

describe("department overview", () => {
  afterEach(() => loadTestTranslations("en"));

  it("names the system department in the interface language", async () => {
    await loadTestTranslations("bg");
    replies.departments = [{ _id: "d1", name: "Studio" }, { _id: "du", name: "Unassigned", system_type: "unassigned", is_system: true }];
    renderPage({ access_level: 1 });
    const card = (await screen.findByRole("heading", { name: "Преглед на отделите" })).closest("section")!;
    await waitFor(() => expect(within(card).getAllByRole("listitem")).toHaveLength(2));
    expect(within(card).getAllByRole("listitem").map((li) => li.querySelector("span + span")?.textContent)).toEqual(["Studio", "Неразпределени"]);
  });
});

describe("placement card", () => {
  const five = ["Ana", "Boris", "Cveta", "Dimo", "Elka"].map((name, i) => ({ _id: `n${i}`, name, email: `${name.toLowerCase()}@x.example` }));

  it("lists three of five and counts the other two", async () => {
    replies.pendingPlacement = five;
    renderPage({ access_level: 1 });
    const card = await screen.findByRole("region", { name: "awaiting placement" });
    expect(within(card).getByText("5 members awaiting placement")).toBeInTheDocument();
    expect(within(card).getAllByRole("listitem").map((li) => li.firstChild?.textContent)).toEqual(["Ana", "Boris", "Cveta"]);
    expect(within(card).getByText("+ 2 more")).toBeInTheDocument();
  });

  it("is not shown without the right to add employees", async () => {
    replies.pendingPlacement = five;
    renderPage({ access_level: 2, effective_permissions: { "employees.edit.own_team": "edit", "employees.add.own_team": "view" } });
    await waitFor(() => expect(cardTitles()).toContain("Team Headcount"));
    expect(screen.queryByRole("region", { name: "awaiting placement" })).toBeNull();
    expect(http.requests.some((r) => r.query.get("placement_pending") === "true")).toBe(false);
  });
});

describe("getting-started card", () => {
  it("shows once the wizard ran here, strikes out what is done and opens what is not", async () => {
    useOnboardingStore.setState({ wizardCompleted: true });
    renderPage({ access_level: 1 });
    const card = await screen.findByRole("region", { name: "Complete Your Setup" });
    // Departments, two people, a project and the organisation exist; clients, shifts and payroll do not.
    await within(card).findByText("4 of 7 complete");
    const done = within(card).getByRole("button", { name: /Create a department/ });
    expect(done).toBeDisabled();
    await userEvent.click(within(card).getByRole("button", { name: /Add a client/ }));
    expect(screen.getByText("elsewhere")).toBeInTheDocument();
  });

  it("gives way to the all-set line when everything is done", async () => {
    Object.assign(replies, { clients: [{ _id: "c" }], "shift-templates": [{ _id: "s" }], "payroll-components": [{ _id: "pc" }] });
    useOnboardingStore.setState({ wizardCompleted: true });
    renderPage({ access_level: 1 });
    const card = await screen.findByRole("region", { name: "Complete Your Setup" });
    await within(card).findByText("You're all set! Your workspace is fully configured.");
  });

  it("is dismissed for good", async () => {
    useOnboardingStore.setState({ wizardCompleted: true });
    renderPage({ access_level: 1 });
    const card = await screen.findByRole("region", { name: "Complete Your Setup" });
    await userEvent.click(within(card).getByRole("button", { name: "Dismiss checklist" }));
    expect(screen.queryByRole("region", { name: "Complete Your Setup" })).toBeNull();
    expect(localStorage.getItem(CHECKLIST_DISMISSED_KEY)).toBe("true");
  });

  it("stays away before the wizard ran on this computer", async () => {
    renderPage({ access_level: 1 });
    await waitFor(() => expect(cardTitles()).toContain("Revenue Trend"));
    expect(screen.queryByRole("region", { name: "Complete Your Setup" })).toBeNull();
  });
});
