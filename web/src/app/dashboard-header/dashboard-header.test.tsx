import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { MemoryRouter, useLocation } from "react-router";

import { envelope, listPage, type FakeReply } from "../../api/testing/fake-http";
import { loadTestTranslations } from "../../test/test-i18n";
import { useToastStore } from "../../ui/toast/toast-store";
import { served, serviceTestEnv, signInAs } from "../../test/service-env";
import { DashboardHeader } from "./dashboard-header";
import { PermissionsMatrixDialog } from "../../domains/people/permissions-matrix/permissions-matrix-dialog";
import { PlaceMemberDialog } from "../../domains/people/placement/place-member-dialog";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv({ queries: { staleTime: Infinity } });
const { routes } = env;

const sent = () => env.http.requests.map(served).filter((s) => !s.startsWith("GET "));

const signIn = (access_level: number) =>
  signInAs({ id: "me", name: "Elena Marinova", email: "elena@larkspur.example", access_level, team_id: "t1", department_id: "d1" });

function Where() {
  return <output aria-label="address">{`${useLocation().pathname}${useLocation().search}`}</output>;
}

function renderHeader() {
  return env.render(
    <MemoryRouter initialEntries={["/"]}>
      <DashboardHeader />
      <Where />
    </MemoryRouter>,
  );
}

const address = () => screen.getByRole("status", { name: "address" }).textContent;
const ok = (data: unknown) => () => envelope(data);

describe("the counts in the header", () => {
  // The service answers counts as a bare number or as { count }.
  const cases: Array<[what: string, reply: FakeReply, shown: string | null]> = [
    ["a bare number", envelope(4), "4"],
    ["an object with count", envelope({ count: 12 }), "12"],
    ["zero", envelope({ count: 0 }), null],
    ["a failure", { status: 500, body: { message: "down" } }, null],
  ];
  it.each(cases)("from %s", async (_what, reply, shown) => {
    signIn(1);
    routes["GET /notifications/unread-count"] = () => reply;
    routes["GET /approval-requests/pending-count"] = () => reply;
    renderHeader();
    const approvals = screen.getByRole("button", { name: /Approvals/ });
    await waitFor(() => expect(env.http.requests.length).toBeGreaterThanOrEqual(2));
    if (shown === null) {
      await act(async () => undefined);
      expect(approvals).toHaveAccessibleName("Approvals");
      expect(screen.getByRole("button", { name: "0 unread" })).toBeInTheDocument();
    } else {
      await waitFor(() => expect(approvals).toHaveAccessibleName(`Approvals ${shown}`));
      expect(screen.getByRole("button", { name: `${shown} unread` })).toBeInTheDocument();
    }
  });

  // The number is the approvals page's Pending tab: approval requests, and
  // the time off a team leader or above may review.
  it.each<[who: string, level: number, shown: string]>([
    ["an owner", 1, "Approvals 9"],
    ["a team member", 5, "Approvals 7"],
  ])("of approvals for %s counts as the Pending tab does", async (_who, level, shown) => {
    signIn(level);
    routes["GET /approval-requests/pending-count"] = ok({ count: 7 });
    routes["GET /time-off-requests/reviewable-count"] = ok({ count: 2 });
    renderHeader();
    await waitFor(() => expect(screen.getByRole("button", { name: /Approvals/ })).toHaveAccessibleName(shown));
    expect(env.http.requests.some((r) => served(r) === "GET /time-off-requests/reviewable-count")).toBe(level === 1);
  });

  it("in Bulgarian, with the singular form for one", async () => {
    await loadTestTranslations("bg");
    try {
      signIn(1);
      routes["GET /notifications/unread-count"] = ok({ count: 1 });
      renderHeader();
      expect(await screen.findByRole("button", { name: "1 непрочетено" })).toBeInTheDocument();
      expect(screen.getByRole("button", { name: "Вашите права" })).toBeInTheDocument();
    } finally {
      await loadTestTranslations("en");
    }
  });

  it("the approvals button goes to the approvals page", async () => {
    signIn(5);
    renderHeader();
    await userEvent.click(screen.getByRole("button", { name: /Approvals/ }));
    expect(address()).toBe("/approvals");
  });
});

describe("the notifications panel", () => {
  const notes = [
    { _id: "n1", type: "project", action: "created", entity_id: "p1", title: "Project created", message: "Harbor web shop", is_read: false, created_at: new Date().toISOString() },
    { _id: "n2", type: "info", title: "Welcome", message: "Hello", is_read: false },
    { _id: "n3", type: "task", action: "overdue", entity_type: "task", title: "Already read", is_read: true },
  ];

  async function openPanel(listReply: unknown = { data: notes }) {
    signIn(1);
    routes["GET /notifications/unread-count"] = ok({ count: 2 });
    routes["GET /notifications"] = ok(listReply);
    const user = userEvent.setup();
    renderHeader();
    const bell = await screen.findByRole("button", { name: "2 unread" });
    await user.click(bell);
    const panel = await screen.findByRole("dialog", { name: "Notifications" });
    await within(panel).findByText("Project created");
    return { user, panel, bell };
  }

  it("reads the latest 50, as a bare list or an envelope", async () => {
    const { panel } = await openPanel(notes);
    expect(within(panel).getAllByRole("listitem")).toHaveLength(3);
    const read = env.http.requests.find((r) => served(r) === "GET /notifications");
    expect(read?.query.get("limit")).toBe("50");
  });

  it("opening an unread item marks it read, goes to its record and closes", async () => {
    const { user, panel } = await openPanel();
    await user.click(within(panel).getByRole("button", { name: /Project created/ }));
    expect(address()).toBe("/projects/p1");
    expect(screen.queryByRole("dialog", { name: "Notifications" })).toBeNull();
    await waitFor(() => expect(sent()).toEqual(["PATCH /notifications/n1/read"]));
  });

  it("an item with nowhere to go is only marked read; a read one is not marked again", async () => {
    const { user, panel } = await openPanel();
    await user.click(within(panel).getByRole("button", { name: /Welcome/ }));
    await user.click(within(panel).getByRole("button", { name: /Already read/ }));
    expect(address()).toBe("/");
    expect(screen.getByRole("dialog", { name: "Notifications" })).toBeInTheDocument();
    await waitFor(() => expect(sent()).toEqual(["PATCH /notifications/n2/read"]));
  });

  it("marks all read and dismisses one without opening it", async () => {
    const { user, panel } = await openPanel();
    await user.click(within(panel).getByRole("button", { name: "Mark all as read" }));
    const rows = within(panel).getAllByRole("listitem");
    await user.click(within(rows[1]!).getByRole("button", { name: "Dismiss" }));
    await waitFor(() => expect(sent()).toEqual(["POST /notifications/mark-all-read", "DELETE /notifications/n2"]));
    expect(address()).toBe("/");
  });

  it("closes on Escape and on a press outside", async () => {
    const { user, bell } = await openPanel();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog", { name: "Notifications" })).toBeNull();
    await user.click(bell);
    await screen.findByRole("dialog", { name: "Notifications" });
    await user.click(screen.getByRole("status", { name: "address" }));
    expect(screen.queryByRole("dialog", { name: "Notifications" })).toBeNull();
  });

  it("takes the keyboard's focus, keeps it on Tab and gives it back to the bell on Escape", async () => {
    const { user, panel, bell } = await openPanel();
    await waitFor(() => expect(panel).toContainElement(document.activeElement as HTMLElement));
    const controls = within(panel).getAllByRole("button");
    expect(document.activeElement).toBe(controls[0]);
    for (let i = 0; i < controls.length; i += 1) await user.tab();
    expect(document.activeElement).toBe(controls[0]);
    await user.tab({ shift: true });
    expect(document.activeElement).toBe(controls[controls.length - 1]);
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog", { name: "Notifications" })).toBeNull();
    expect(document.activeElement).toBe(bell);
  });

  it("shows the empty state when the list is empty or fails", async () => {
    signIn(1);
    routes["GET /notifications"] = () => ({ status: 500, body: { message: "down" } });
    const user = userEvent.setup();
    renderHeader();
    await user.click(screen.getByRole("button", { name: "0 unread" }));
    const panel = await screen.findByRole("dialog", { name: "Notifications" });
    expect(within(panel).getByText("No notifications")).toBeInTheDocument();
    expect(within(panel).getByText("You're all caught up")).toBeInTheDocument();
    expect(within(panel).queryByRole("button", { name: "Mark all as read" })).toBeNull();
  });
});

describe("the permission matrix", () => {
  it("the owner's own: name, e-mail, level badge, banner and every item at full rights", async () => {
    signIn(1);
    const user = userEvent.setup();
    renderHeader();
    await user.click(screen.getByRole("button", { name: "Your permissions" }));
    const dialog = await screen.findByRole("dialog", { name: "Elena Marinova" });
    expect(within(dialog).getByText("elena@larkspur.example")).toBeInTheDocument();
    expect(within(dialog).getByText("Full access (owner)")).toBeInTheDocument();
    expect(within(dialog).getByRole("note")).toHaveTextContent("As the owner you have full access to everything");
    const profit = dialog.querySelector('[data-permission="profit.view"] [data-level]');
    expect(profit?.getAttribute("data-level")).toBe("view");
    const tasks = dialog.querySelector('[data-permission="projects.tasks"] [data-level]');
    expect(tasks?.getAttribute("data-level")).toBe("edit");
    expect(dialog.querySelectorAll('[data-level="none"]')).toHaveLength(0);
  });

  function renderMatrix(permissions: Record<string, string>, singleDepartment = false) {
    return render(
      <PermissionsMatrixDialog
        open
        onClose={() => undefined}
        title="Ana Petrova"
        permissions={permissions}
        ceoOverride={false}
        singleDepartment={singleDepartment}
      />,
    );
  }

  it("shows per-scope badges where the scopes differ, and hides what is not granted", async () => {
    renderMatrix({ "employees.edit.own_team": "edit", "employees.edit.own_dept": "view", "goals.manage.own_team": "view" });
    const dialog = screen.getByRole("dialog", { name: "Ana Petrova" });
    expect(within(dialog).queryByRole("note")).toBeNull();
    const sections = within(dialog).getAllByRole("region");
    expect(sections.map((s) => s.getAttribute("aria-label"))).toEqual(["Employees", "Goals"]);
    const edit = dialog.querySelector('[data-permission="employees.edit"]')!;
    expect([...edit.querySelectorAll("[data-level]")].map((b) => b.getAttribute("aria-label"))).toEqual([
      "OWN TEAM: Edit",
      "OTHER TEAMS: No access",
      "OWN DEPT: View",
      "OTHER DEPTS: No access",
    ]);
    expect(within(dialog).getByText("Can edit").nextSibling).toHaveTextContent("1");
    await userEvent.click(within(dialog).getByRole("switch", { name: "Granted only" }));
    expect(within(dialog).getAllByRole("region").length).toBeGreaterThan(10);
  });

  it("says so when nothing is granted or nothing matches", async () => {
    renderMatrix({});
    const dialog = screen.getByRole("dialog", { name: "Ana Petrova" });
    expect(within(dialog).getByText("No permissions granted")).toBeInTheDocument();
    await userEvent.click(within(dialog).getByRole("switch", { name: "Granted only" }));
    await userEvent.type(within(dialog).getByRole("searchbox", { name: "Search permissions..." }), "whiteboard");
    expect(within(dialog).getAllByRole("region").map((s) => s.getAttribute("aria-label"))).toEqual(["Projects"]);
  });
});

describe("placing waiting members", () => {
  const waiting = [
    { _id: "e1", name: "Dara Koleva", email: "dara@larkspur.example", placement_pending: true },
    { _id: "e2", name: "Boris Enev", email: "boris@larkspur.example", placement_pending: true },
  ];
  let pending: typeof waiting;

  beforeEach(() => {
    pending = [...waiting];
    routes["GET /employees"] = (r) => (r.query.get("placement_pending") === "true" ? listPage(pending, 1, 100, pending.length) : listPage([], 1, 100, 0));
    routes["GET /teams"] = ok([
      { _id: "t-product", name: "Product", department_id: "d-studio" },
      { _id: "t-pending", name: "Pending Placement" },
      { _id: "t-loose", name: "Floaters" },
    ]);
    routes["GET /departments"] = ok([
      { _id: "d-studio", name: "Studio" },
      { _id: "d-office", name: "Office" },
      { _id: "d-none", name: "Unassigned", system_type: "unassigned" },
    ]);
    routes["GET /roles"] = ok([
      { _id: "r-designer", name: "Designer", access_level: 5 },
      { _id: "r-pending", name: "Pending Placement", access_level: 5 },
      { _id: "r-lead", name: "Lead", access_level: 4 },
    ]);
    routes["PATCH /employees/e1/place"] = (r) => {
      pending = pending.filter((e) => e._id !== "e1");
      return envelope({ ...waiting[0], ...(r.json as object), placement_pending: false });
    };
  });

  function renderDialog(onClose = vi.fn()) {
    env.render(
      <PlaceMemberDialog open onClose={onClose} preselectedEmployeeId="e1" />,
    );
    return onClose;
  }

  async function choose(user: ReturnType<typeof userEvent.setup>, field: string, option: string) {
    await user.click(screen.getByRole("button", { name: field }));
    await user.click(screen.getByRole("option", { name: option }));
  }

  it("offers only real teams, departments and roles, and a team brings its department", async () => {
    const user = userEvent.setup();
    renderDialog();
    const dialog = await screen.findByRole("dialog", { name: "Place team member (2 pending)" });
    await within(dialog).findByRole("button", { name: "Member to place" });
    await waitFor(() => expect(screen.getByRole("button", { name: "Member to place" })).toHaveTextContent("Dara Koleva — dara@larkspur.example"));
    expect(screen.getByRole("button", { name: "Access level" })).toHaveTextContent("Team Member");
    await user.click(screen.getByRole("button", { name: "Team" }));
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Product", "Floaters"]);
    await user.click(screen.getByRole("option", { name: "Product" }));
    expect(screen.getByRole("button", { name: "Department" })).toHaveTextContent("Studio");
    await user.click(screen.getByRole("button", { name: "Department" }));
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Studio", "Office"]);
    await user.keyboard("{Escape}");
    await user.click(screen.getByRole("button", { name: "Role" }));
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Lead", "Designer"]);
  });

  it("sends the level as a number, marks employees and teams stale and offers the next member", async () => {
    const user = userEvent.setup();
    const stale = vi.spyOn(env.client, "invalidateQueries");
    const onClose = renderDialog();
    await screen.findByRole("dialog", { name: "Place team member (2 pending)" });
    const submit = screen.getByRole("button", { name: "Place member" });
    expect(submit).toBeDisabled();
    await choose(user, "Team", "Product");
    await choose(user, "Role", "Lead");
    await choose(user, "Access level", "Team Leader");
    expect(submit).toBeEnabled();
    await user.click(submit);
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["Dara Koleva placed successfully"]));
    const placed = env.http.requests.find((r) => served(r) === "PATCH /employees/e1/place");
    expect(placed?.json).toEqual({ team_id: "t-product", department_id: "d-studio", role_id: "r-lead", access_level: 4 });
    expect(stale.mock.calls.map(([f]) => f?.queryKey)).toEqual([["employees"], ["teams"]]);
    // The next member, with the other fields reset.
    expect(screen.getByRole("button", { name: "Member to place" })).toHaveTextContent("Boris Enev");
    expect(screen.getByRole("button", { name: "Team" })).toHaveTextContent("Choose a team");
    expect(screen.getByRole("button", { name: "Access level" })).toHaveTextContent("Team Member");
    expect(onClose).not.toHaveBeenCalled();
    await screen.findByRole("dialog", { name: "Place team member" });
  });

  it("placing the last member closes the dialog", async () => {
    pending = [waiting[0]!];
    const user = userEvent.setup();
    const onClose = renderDialog();
    await screen.findByRole("dialog", { name: "Place team member" });
    await waitFor(() => expect(screen.getByRole("button", { name: "Member to place" })).toHaveTextContent("Dara"));
    await choose(user, "Team", "Floaters");
    await choose(user, "Department", "Office");
    await choose(user, "Role", "Designer");
    await user.click(screen.getByRole("button", { name: "Place member" }));
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    expect(env.http.requests.find((r) => served(r) === "PATCH /employees/e1/place")?.json).toMatchObject({ access_level: 5 });
  });

  it("a failed placement keeps the dialog and its choices, with the service's message", async () => {
    routes["PATCH /employees/e1/place"] = () => ({ status: 409, body: { message: "Team is full" } });
    const user = userEvent.setup();
    const onClose = renderDialog();
    await screen.findByRole("dialog", { name: "Place team member (2 pending)" });
    await choose(user, "Team", "Product");
    await choose(user, "Role", "Designer");
    await user.click(screen.getByRole("button", { name: "Place member" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => [t.type, t.message])).toEqual([["error", "Team is full"]]));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Team" })).toHaveTextContent("Product");
    expect(screen.getByRole("button", { name: "Member to place" })).toHaveTextContent("Dara");
  });

  it("with nobody waiting says so", async () => {
    pending = [];
    renderDialog();
    expect(await screen.findByText("No pending placements")).toBeInTheDocument();
    expect(screen.getByText("Members you invite from the Users page will appear here.")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Place member" })).toBeNull();
  });

  const buttonCases: Array<[level: number, shown: boolean]> = [
    [1, true],
    [4, true],
    [5, false],
  ];
  it.each(buttonCases)("the header's button for level %i: shown %s", async (level, shown) => {
    signIn(level);
    renderHeader();
    if (!shown) {
      await waitFor(() => expect(env.http.requests.length).toBeGreaterThan(0));
      await act(async () => undefined);
      expect(screen.queryByRole("button", { name: /Pending placements/ })).toBeNull();
      expect(env.http.requests.some((r) => r.query.get("placement_pending") === "true")).toBe(false);
      return;
    }
    const button = await screen.findByRole("button", { name: "Pending placements 2" });
    await userEvent.hover(button);
    expect(screen.getByRole("tooltip")).toHaveTextContent("2 members awaiting placement");
    await userEvent.click(button);
    expect(await screen.findByRole("dialog", { name: "Place team member (2 pending)" })).toBeInTheDocument();
  });
});
