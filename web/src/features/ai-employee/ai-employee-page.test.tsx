import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes, useLocation } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../test/service-env";
import { AiEmployeePage } from "./ai-employee-page";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;

const OWNER = { id: "emp-owner", name: "Elena", access_level: 1 };
const VIEWER = { id: "emp-member", name: "Ana", access_level: 5, effective_permissions: { "ai_employees.view.own_team": "view" } };

const vega = {
  _id: "a1",
  kind: "ai",
  name: "Vega",
  job_title: "AI Developer",
  reports_to: "emp-owner",
  team_id: "t1",
  hire_date: "2026-01-12",
  status: { is_active: true },
  ai: { template_key: "qa_tester", handle: "vega", tier: "mid", state: "working", pc_id: "pc-1", shift_template_id: "s1" },
};

function Where() {
  const location = useLocation();
  return <p data-testid="where">{location.pathname + location.search}</p>;
}

function open(path = "/team/ai/a1") {
  env.render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/team/ai/:employeeId" element={<AiEmployeePage />} />
        <Route path="*" element={<Where />} />
      </Routes>
    </MemoryRouter>,
  );
}

const header = () => screen.getByRole("group", { name: "AI employee actions" });
const buttonsOf = () => within(header()).getAllByRole("button").map((b) => b.getAttribute("aria-label") ?? b.textContent);

beforeEach(() => {
  routes["GET /ai-employees/a1"] = () => envelope(vega);
  routes["GET /employees"] = list([{ _id: "emp-owner", name: "Elena Marinova" }]);
  routes["GET /teams"] = list([{ _id: "t1", name: "Product" }]);
  routes["GET /shift-templates"] = list([{ _id: "s1", name: "Day shift" }]);
});

describe("the page's states", () => {
  it("shows not found without asking the service when the user may not see AI employees", async () => {
    signInAs({ id: "emp-member", name: "Ana", access_level: 5 });
    open();
    expect(await screen.findByText("AI employee not found")).toBeInTheDocument();
    expect(env.http.requests.filter((r) => r.path.includes("/ai-employees"))).toEqual([]);
    await userEvent.click(screen.getByRole("button", { name: "Back to team" }));
    expect(screen.getByTestId("where")).toHaveTextContent("/team");
  });

  it.each([
    [404, "AI employee not found"],
    [403, "AI employee not found"],
    [503, "The AI employee could not be loaded."],
  ])("answers a %s with %s", async (status, text) => {
    signInAs(OWNER);
    routes["GET /ai-employees/a1"] = () => ({ status, body: { message: "no" } });
    open();
    expect(await screen.findByText(text)).toBeInTheDocument();
  });

  it("opens on the tab the address names, and on the overview otherwise", async () => {
    signInAs(OWNER);
    open("/team/ai/a1?tab=access");
    expect(await screen.findByRole("tab", { name: "Access" })).toHaveAttribute("aria-selected", "true");
    expect(await screen.findByRole("heading", { name: "Role and permissions" })).toBeInTheDocument();
    await userEvent.click(screen.getByRole("tab", { name: "Overview" }));
    expect(await screen.findByText("Model routing")).toBeInTheDocument();
  });

  it("prints the header from the record and the lists", async () => {
    signInAs(OWNER);
    open();
    expect(await screen.findByText("AI Developer · @vega")).toBeInTheDocument();
    expect(await screen.findByText("Reports to Elena Marinova · Product · Hired 12 Jan 2026")).toBeInTheDocument();
    expect(buttonsOf()).toEqual(["Chat", "Pause", "Rotate access", "Offboard", "Actions"]);
  });

  it("offers the shared placement actions in its menu, and opens their dialogs on the page", async () => {
    signInAs(OWNER);
    routes["GET /employees"] = list([{ _id: "emp-owner", name: "Elena Marinova" }, vega]);
    open();
    await userEvent.click(await within(await screen.findByRole("group", { name: "AI employee actions" })).findByRole("button", { name: "Actions" }));
    const items = (await screen.findAllByRole("menuitem")).map((item) => item.textContent);
    expect(items).toEqual(["Change manager", "Move to another team"]);
    await userEvent.click(screen.getByRole("menuitem", { name: "Move to another team" }));
    expect(await screen.findByRole("dialog", { name: "Move Vega to another team" })).toBeInTheDocument();
  });
});

describe("the header's actions", () => {
  it("gives a viewer without the manage right only the chat, which opens the conversation", async () => {
    signInAs(VIEWER);
    routes["POST /chat/ai"] = () => envelope({ _id: "conv-9", kind: "ai" });
    open();
    await screen.findByText("AI Developer · @vega");
    expect(buttonsOf()).toEqual(["Chat"]);
    await userEvent.click(within(header()).getByRole("button", { name: "Chat" }));
    await waitFor(() => expect(screen.getByTestId("where")).toHaveTextContent("/chat?c=conv-9"));
    expect(env.writes()).toEqual([["POST /chat/ai", { employee_id: "a1" }]]);
    expect(env.http.requests.some((r) => r.path.endsWith("/shift-templates"))).toBe(true);
  });

  it("reads no shift templates for a viewer of an AI without a shift, who is asked to turn to its manager", async () => {
    signInAs(VIEWER);
    routes["GET /ai-employees/a1"] = () => envelope({ ...vega, ai: { ...vega.ai, shift_template_id: null } });
    open();
    expect(await screen.findByText(/Ask its manager to set a shift\./)).toBeInTheDocument();
    expect(env.http.requests.some((r) => r.path.endsWith("/shift-templates"))).toBe(false);
  });

  it("offboards twice when the first leaves the machine running, then leaves for the team page", async () => {
    signInAs(OWNER);
    let offboards = 0;
    routes["POST /ai-employees/a1/offboard"] = () => {
      offboards += 1;
      const released = offboards > 1 ? "2026-03-02T10:00:00Z" : null;
      const reply = { ...vega, status: { is_active: false }, ai: { ...vega.ai, state: "suspended", pc_released_at: released } };
      routes["GET /ai-employees/a1"] = () => envelope(reply);
      return envelope(reply);
    };
    open();
    const offboard = async () => {
      const actions = await screen.findByRole("group", { name: "AI employee actions" });
      await userEvent.click(await within(actions).findByRole("button", { name: "Offboard" }));
      const dialog = await screen.findByRole("alertdialog", { name: "Offboard this AI employee" });
      expect(within(dialog).getByText(/This cannot be undone/)).toBeInTheDocument();
      await userEvent.click(within(dialog).getByRole("button", { name: "Offboard" }));
      await waitFor(() => expect(screen.queryByRole("alertdialog")).not.toBeInTheDocument());
    };
    await offboard();
    await waitFor(() => expect(toastMessages()).toEqual(["Vega is offboarded, but its machine is still running. Offboard again to delete it."]));
    // The header's chip and the overview's row with the end date.
    await waitFor(() => expect(screen.getAllByText("Offboarded")).toHaveLength(2));
    // Offboarded: nothing left to place, so no menu either.
    await waitFor(() => expect(buttonsOf()).toEqual(["Chat", "Offboard"]));
    expect(within(header()).getByRole("button", { name: "Chat" })).toBeDisabled();
    await offboard();
    await waitFor(() => expect(screen.getByTestId("where")).toHaveTextContent(/^\/team$/));
    expect(toastMessages()).toContain("Vega has been offboarded.");
    expect(env.writes().map(([route]) => route)).toEqual(["POST /ai-employees/a1/offboard", "POST /ai-employees/a1/offboard"]);
  });

  it.each([
    ["an AI error code shows its text", { message: "raw", code: "AI_MANAGES_TEAM" }, /leads a team|manages/i],
    ["a plain refusal shows the service's message", { message: "The runner is busy" }, /^The runner is busy$/],
  ])("pause: %s", async (_case, body, text) => {
    signInAs(OWNER);
    routes["POST /ai-employees/a1/pause"] = () => ({ status: 409, body });
    open();
    await userEvent.click(await within(await screen.findByRole("group", { name: "AI employee actions" })).findByRole("button", { name: "Pause" }));
    await waitFor(() => expect(toastMessages()).toHaveLength(1));
    expect(toastMessages()[0]).toMatch(text);
  });

  it("closes the rotate question after a failure as after a success", async () => {
    signInAs(OWNER);
    routes["POST /ai-employees/a1/mcp-grant"] = () => ({ status: 502, body: { message: "No machine answered" } });
    open();
    await userEvent.click(await within(await screen.findByRole("group", { name: "AI employee actions" })).findByRole("button", { name: "Rotate access" }));
    const dialog = await screen.findByRole("alertdialog", { name: "Rotate the MCP grant" });
    await userEvent.click(within(dialog).getByRole("button", { name: "Rotate access" }));
    await waitFor(() => expect(toastMessages()).toEqual(["No machine answered"]));
    expect(screen.queryByRole("alertdialog")).not.toBeInTheDocument();
  });
});
