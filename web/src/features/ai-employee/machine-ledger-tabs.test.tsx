import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router";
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
  team_id: "t1",
  status: { is_active: true },
  activity_status: "productive",
  ai: { state: "working", pc_id: "pc-1", session_reason: "task", last_session_at: new Date(Date.now() - 3_600_000).toISOString(), monthly_cap_cents: 64_900, included_active_hours: 40 },
};

function open(tab: string) {
  env.render(
    <MemoryRouter initialEntries={[`/team/ai/a1?tab=${tab}`]}>
      <Routes>
        <Route path="/team/ai/:employeeId" element={<AiEmployeePage />} />
      </Routes>
    </MemoryRouter>,
  );
}

const panel = () => screen.getByRole("tabpanel");
const sent = () => env.http.requests.filter((r) => r.method !== "GET").map((r) => `${r.method} ${r.path}`);

beforeEach(() => {
  routes["GET /ai-employees/a1"] = () => envelope(vega);
  routes["GET /employees"] = list([]);
  routes["GET /teams"] = list([{ _id: "t1", name: "Product" }]);
  routes["GET /shift-templates"] = list([]);
  routes["GET /ai-employees/a1/activity"] = () => envelope([]);
  routes["GET /ai-employees/a1/ledger"] = () => envelope({ totals: { cost_cents_list: 10_000, active_seconds: 3600 } });
});

describe("a viewer without the manage right", () => {
  it("sees the strip's status but no kill switch, no live view and no actions, and the activity is not read", async () => {
    signInAs(VIEWER);
    open("pc");
    expect(await within(await screen.findByTestId("ai-session-strip")).findByText("Working")).toBeInTheDocument();
    expect(screen.getByText("Watching the machine needs the “Manage AI employees” permission.")).toBeInTheDocument();
    expect(within(panel()).queryByRole("button", { name: "Pause" })).toBeNull();
    expect(within(panel()).queryByRole("button", { name: "Open live view" })).toBeNull();
    expect(env.http.requests.some((r) => r.path.endsWith("/activity"))).toBe(false);
  });

  it("sees the ledger without the Raise cap button", async () => {
    signInAs(VIEWER);
    open("ledger");
    expect(await screen.findByText("€100.00 / €649.00")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Raise cap" })).toBeNull();
    expect(sent()).toEqual([]);
  });
});

describe("the live view", () => {
  it.each([
    ["the dashboard's own origin", `${window.location.origin}/desktop`],
    ["an http address", "http://view.fleet.example/desktop"],
  ])("does not frame %s and shows its failed state", async (_name, url) => {
    signInAs(OWNER);
    routes["POST /ai-employees/a1/live-view-token"] = () => envelope({ url, expires_at: new Date(Date.now() + 300_000).toISOString() });
    open("pc");
    await userEvent.click(await screen.findByRole("button", { name: "Open live view" }));
    expect(await screen.findAllByText("The live view could not be opened.")).not.toHaveLength(0);
    expect(document.querySelector("iframe")).toBeNull();
  });

  it("shows a link without an end as 0:00 in red and keeps it", async () => {
    signInAs(OWNER);
    routes["POST /ai-employees/a1/live-view-token"] = () => envelope({ url: "https://view.fleet.example/d/1" });
    open("pc");
    await userEvent.click(await screen.findByRole("button", { name: "Open live view" }));
    const countdown = await screen.findByText("Link expires in 0:00");
    expect(countdown).toHaveClass("text-destructive");
    expect(screen.getByTitle("Vega — live view")).toHaveAttribute("src", "https://view.fleet.example/d/1");
  });

  it("does not show a link that arrives after the machine was paused", async () => {
    signInAs(OWNER);
    let answer: (reply: ReturnType<typeof envelope>) => void = () => undefined;
    routes["POST /ai-employees/a1/live-view-token"] = () => new Promise((resolve) => (answer = resolve));
    routes["POST /ai-employees/a1/pause"] = () => envelope({ ...vega, ai: { ...vega.ai, state: "paused" } });
    open("pc");
    await userEvent.click(await screen.findByRole("button", { name: "Open live view" }));
    await userEvent.click(within(panel()).getByRole("button", { name: "Pause" }));
    await waitFor(() => expect(sent().join(" , ")).toContain("/pause"));
    answer(envelope({ url: "https://view.fleet.example/d/1", expires_at: new Date(Date.now() + 300_000).toISOString() }));
    await waitFor(() => expect(toastMessages()).toContain("Vega is paused. The machine is powering down."));
    // Once the late reply is taken, the header offers a fresh link again.
    await waitFor(() => expect(screen.getByRole("button", { name: "Open live view" })).toBeEnabled());
    expect(screen.queryByTitle("Vega — live view")).toBeNull();
  });
});

describe("the raise-cap dialog", () => {
  it("keeps the dialog and its entries when a direct raise fails", async () => {
    signInAs(OWNER);
    routes["PATCH /ai-employees/a1"] = () => ({ status: 500, body: { message: "Cap service down" } });
    open("ledger");
    await userEvent.click(await screen.findByRole("button", { name: "Raise cap" }));
    const dialog = screen.getByRole("dialog", { name: "Raise the spending cap" });
    const amount = within(dialog).getByRole("spinbutton");
    await userEvent.clear(amount);
    await userEvent.type(amount, "12.5");
    await userEvent.type(within(dialog).getByRole("textbox"), "Launch");
    expect(within(dialog).getByRole("button", { name: "Raise cap" })).toBeDisabled();
    await userEvent.clear(amount);
    await userEvent.type(amount, "700");
    await userEvent.click(within(dialog).getByRole("button", { name: "Raise cap" }));
    await waitFor(() => expect(toastMessages()).toContain("Cap service down"));
    expect(env.http.requests.filter((r) => r.method === "PATCH").map((r) => r.json)).toEqual([{ monthly_cap_cents: 70_000 }]);
    expect(within(screen.getByRole("dialog")).getByRole("spinbutton")).toHaveValue(700);
    expect(within(screen.getByRole("dialog")).getByRole("textbox")).toHaveValue("Launch");
  });
});
