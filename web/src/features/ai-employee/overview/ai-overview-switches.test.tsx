import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { AiOverviewTab } from "./ai-overview-tab";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;
const refusal = (status: number, body: unknown) => () => ({ status, body });
const names = { manager: "Elena", team: "Product", department: "Studio", shift: "" };

const lead = (extra: Record<string, unknown> = {}): AiEmployee => ({
  id: "a1",
  kind: "ai",
  name: "Orion",
  decider_tier: "lead",
  decides_requests: true,
  can_set_decider: true,
  ...extra,
  ai: { template_key: "team_coordinator", shift_template_id: "s1" },
});
const engineer = (extra: Record<string, unknown> = {}): AiEmployee => ({
  id: "a2",
  kind: "ai",
  name: "Lyra",
  ...extra,
  ai: { template_key: "support_engineer", shift_template_id: "s1" },
});

function show(employee: AiEmployee, canManage = true, shiftTemplates: unknown = []) {
  env.render(
    <AiOverviewTab employeeId={employee.id} employee={employee} canManage={canManage} names={names} tierText="Mid" shiftTemplates={shiftTemplates} />,
  );
}

const held = (count: number) =>
  Array.from({ length: count }, (_, i) => ({ _id: `r${i}`, status: "pending", approver_id: "a1", ai_route: { decider_kind: "ai" } }));

beforeEach(() => {
  signInAs({ id: "me", name: "Elena", access_level: 1 });
  routes["GET /approval-requests/ai-decisions/status"] = () => envelope({ enabled: true, merge: true });
});

describe("the decider switch", () => {
  it("turns off at once when it holds nothing, and says so", async () => {
    routes["GET /approval-requests"] = list([]);
    show(lead());
    const toggle = await screen.findByRole("switch", { name: "Decides its team's requests" });
    await waitFor(() => expect(env.http.requests.some((r) => r.path.endsWith("/approval-requests"))).toBe(true));
    await userEvent.click(toggle);
    await waitFor(() => expect(env.writes()).toEqual([["PUT /approval-requests/ai-deciders/a1", { on: false }]]));
    await waitFor(() => expect(toastMessages()).toEqual(["It no longer decides its team's requests."]));
  });

  it("asks first when it holds requests, and sends only after Turn off", async () => {
    routes["GET /approval-requests"] = list(held(3));
    show(lead());
    const toggle = await screen.findByRole("switch", { name: "Decides its team's requests" });
    await waitFor(() => expect(env.http.requests.filter((r) => r.path.endsWith("/approval-requests")).length).toBe(1));
    const asked = env.http.requests.find((r) => r.path.endsWith("/approval-requests"));
    expect(Object.fromEntries(asked!.query)).toMatchObject({ decider_id: "a1", status: "pending", role: "overseer" });
    await userEvent.click(toggle);
    expect(await screen.findByText("3 requests it holds go to the first person above it now.")).toBeInTheDocument();
    expect(toggle).toBeDisabled();
    expect(env.writes()).toEqual([]);
    await userEvent.click(screen.getByRole("button", { name: "Turn off" }));
    await waitFor(() => expect(env.writes()).toEqual([["PUT /approval-requests/ai-deciders/a1", { on: false }]]));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Turn off" })).not.toBeInTheDocument());
  });

  it("waits for the held requests before it may be turned off", async () => {
    let answer: (reply: ReturnType<ReturnType<typeof list>>) => void = () => undefined;
    routes["GET /approval-requests"] = () => new Promise((resolve) => (answer = resolve));
    show(lead());
    const toggle = await screen.findByRole("switch", { name: "Decides its team's requests" });
    await waitFor(() => expect(env.http.requests.some((r) => r.path.endsWith("/approval-requests"))).toBe(true));
    expect(toggle).toBeDisabled();
    answer(list(held(2))());
    await waitFor(() => expect(toggle).toBeEnabled());
    await userEvent.click(toggle);
    expect(await screen.findByText("2 requests it holds go to the first person above it now.")).toBeInTheDocument();
  });

  it("keeps the question open and shows the service's reason when turning off fails", async () => {
    routes["GET /approval-requests"] = list(held(1));
    routes["PUT /approval-requests/ai-deciders/a1"] = refusal(409, { message: "A decision is running" });
    show(lead());
    await waitFor(() => expect(env.http.requests.some((r) => r.path.endsWith("/approval-requests"))).toBe(true));
    await userEvent.click(await screen.findByRole("switch", { name: "Decides its team's requests" }));
    await userEvent.click(await screen.findByRole("button", { name: "Turn off" }));
    await waitFor(() => expect(toastMessages()).toEqual(["A decision is running"]));
    expect(screen.getByText("1 request it holds goes to the first person above it now.")).toBeInTheDocument();
  });

  it("is read-only when the service does not let the user change it, and reads no held requests", async () => {
    show(lead({ can_set_decider: false, decides_requests: false }));
    const toggle = await screen.findByRole("switch", { name: "Decides its team's requests" });
    expect(toggle).toBeDisabled();
    expect(toggle).toHaveAttribute("aria-checked", "false");
    expect(screen.getByText("Only a person with “Manage AI employees” in this AI's line can change this.")).toBeInTheDocument();
    expect(env.http.requests.filter((r) => r.path.endsWith("/approval-requests"))).toEqual([]);
  });

  it("is left out while the service reports AI deciders off", async () => {
    routes["GET /approval-requests/ai-decisions/status"] = () => envelope({ enabled: false });
    show(lead({ decider_tier: "executive" }));
    await screen.findByText("Placement");
    await waitFor(() => expect(env.http.requests.some((r) => r.path.endsWith("/ai-decisions/status"))).toBe(true));
    expect(screen.queryByRole("switch", { name: "Decides its team's requests" })).not.toBeInTheDocument();
  });
});

describe("the on-call switch", () => {
  it("sends the opposite of its state and confirms", async () => {
    show(engineer());
    await userEvent.click(await screen.findByRole("switch", { name: "On call" }));
    await waitFor(() => expect(env.writes()).toEqual([["PUT /ai-employees/a2/on-call", { on: true }]]));
    await waitFor(() => expect(toastMessages()).toEqual(["It is on call now."]));
  });

  it("turns read-only without a toast once the service says the user is not in the AI's line", async () => {
    routes["PUT /ai-employees/a2/on-call"] = refusal(403, { message: "Not in line", code: "AI_ON_CALL_NOT_IN_LINE" });
    show(engineer({ on_call: true }));
    const toggle = await screen.findByRole("switch", { name: "On call" });
    await userEvent.click(toggle);
    expect(await screen.findByText("Only a person with “Manage AI employees” in this AI's line can change this.")).toBeInTheDocument();
    expect(toggle).toBeDisabled();
    expect(toastMessages()).toEqual([]);
    expect(env.writes()).toEqual([["PUT /ai-employees/a2/on-call", { on: false }]]);
  });

  it("shows the service's message for any other refusal and stays changeable", async () => {
    routes["PUT /ai-employees/a2/on-call"] = refusal(500, { message: "Runner unavailable" });
    show(engineer());
    const toggle = await screen.findByRole("switch", { name: "On call" });
    await userEvent.click(toggle);
    await waitFor(() => expect(toastMessages()).toEqual(["Runner unavailable"]));
    expect(toggle).toBeEnabled();
  });

  it("cannot be changed without the manage right", async () => {
    show(engineer(), false);
    expect(await screen.findByRole("switch", { name: "On call" })).toBeDisabled();
  });
});

describe("the shift banner", () => {
  const shiftless = (extra: Record<string, unknown> = {}): AiEmployee => ({ id: "a3", kind: "ai", name: "Vega", ...extra, ai: { template_key: "qa_tester" } });
  const templates = [{ _id: "s1", name: "Day shift" }];

  it("sets the chosen shift and keeps the choice after a failure", async () => {
    routes["PATCH /ai-employees/a3"] = refusal(409, { message: "The template was deleted" });
    show(shiftless(), true, templates);
    const set = await screen.findByRole("button", { name: "Set shift" });
    expect(set).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Shift" }));
    await userEvent.click(await screen.findByRole("option", { name: "Day shift" }));
    await userEvent.click(set);
    await waitFor(() => expect(toastMessages()).toEqual(["The template was deleted"]));
    expect(env.writes()).toEqual([["PATCH /ai-employees/a3", { shift_template_id: "s1" }]]);
    expect(set).toBeEnabled();
  });

  it("asks a user without the manage right to turn to the manager, with no picker", async () => {
    show(shiftless(), false);
    expect(await screen.findByText(/Ask its manager to set a shift\./)).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Set shift" })).not.toBeInTheDocument();
  });

  it("is not shown for an offboarded AI employee, which shows its end date instead", async () => {
    show(shiftless({ status: { is_active: false, end_date: "2026-03-02" } }), true, templates);
    expect(await screen.findByText("2 Mar 2026")).toBeInTheDocument();
    expect(screen.queryByText("No working hours set")).not.toBeInTheDocument();
  });
});
