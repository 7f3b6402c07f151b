import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes, useLocation } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { gateState, requestApproval } from "../../people/member-dialogs/gate-double";
import type { OrgChartLayout } from "../chart/types";
import { OrgChart } from "./org-chart-view";
// The view fetches its dialogs the first time one is asked for; evaluating
// them here first keeps that one-off load, which a busy machine stretches
// past a screen wait, out of the cases below.
import "./chart-dialogs";

// The cards' details follow the canvas's zoom and size, which nothing
// measures here: every card is drawn whole.
vi.mock("./card-detail", () => ({ showsDetails: () => true, cardViewOf: () => ({ level: "full", seen: true }), boxShowsButtons: () => true }));

vi.mock("../../people/approval-gate/use-approval-gate", async () => {
  const { fakeGate } = await import("../../people/member-dialogs/gate-double");
  return { useApprovalGate: () => fakeGate("Request Department Deletion") };
});

// A small fixed picture: the layout has its own tests; here only its nodes.
const fixture = vi.hoisted((): { layout: OrgChartLayout } => ({ layout: { nodes: [], edges: [] } }));
vi.mock("../chart/layout", () => ({ layoutOrgChart: () => fixture.layout }));

class NoResize {
  observe() {}
  unobserve() {}
  disconnect() {}
}
vi.stubGlobal("ResizeObserver", NoResize);

const env = serviceTestEnv();

const departments = [{ _id: "d1", id: "d1", name: "Studio" }, { _id: "d2", id: "d2", name: "Sales" }];
const teams = [
  { _id: "t1", id: "t1", name: "Product", department_id: "d1", manager_id: "lead" },
  { _id: "t2", id: "t2", name: "Field", department_id: "d2", manager_id: "rep" },
];
const employees = [
  { _id: "lead", id: "lead", name: "Georgi Ivanov", team_id: "t1", department_id: "d1", access_level: 4, seniority_level: "senior", status: { is_active: true } },
  { _id: "ana", id: "ana", name: "Ana Petrova", team_id: "t1", department_id: "d1", access_level: 5, reports_to: "lead", status: { is_active: true } },
  { _id: "rep", id: "rep", name: "Stefan Nikolov", team_id: "t2", department_id: "d2", access_level: 5, status: { is_active: true } },
];

// Ana asked by the owner to move from Georgi's team into Stefan's; Georgi's
// step comes first.
const anaToField = {
  _id: "tr1",
  employee_id: "ana",
  employee_name: "Ana Petrova",
  source_team_name: "Product",
  target_team_id: "t2",
  target_team_name: "Field",
  status: "pending",
  requested_by_id: "boss",
  source_approval: { manager_id: "lead", manager_name: "Georgi Ivanov" },
  target_approval: { manager_id: "rep", manager_name: "Stefan Nikolov" },
};

const box = (id: string, x = 0) => ({ id: `dept-${id}`, type: "departmentGroup" as const, position: { x, y: 0 }, width: 700, height: 320, data: { deptId: id, execTeamId: null } });
const teamBox = (id: string, dept: string) => ({ id: `team-${id}`, type: "teamGroup" as const, parentId: `dept-${dept}`, extent: "parent" as const, position: { x: 20, y: 40 }, width: 660, height: 240, data: { teamId: id, deptId: dept } });
const cardOf = (id: string, team: string, dept: string, x: number) => ({
  id: `emp-${id}`,
  type: "employeeCard" as const,
  parentId: `team-${team}`,
  extent: "parent" as const,
  position: { x, y: 40 },
  width: 250,
  height: 116,
  data: { empId: id, teamId: team, deptId: dept },
});

function Address() {
  const at = useLocation();
  return <p data-testid="address">{at.pathname + at.search}</p>;
}

const renderChart = () =>
  env.render(
    <MemoryRouter initialEntries={["/organization?tab=orgchart"]}>
      <Routes>
        <Route path="*" element={<><OrgChart departments={departments} teams={teams} employees={employees} roles={[]} /><Address /></>} />
      </Routes>
    </MemoryRouter>,
  );

const card = async (id: string) => {
  const found = await waitFor(() => {
    const el = document.querySelector<HTMLElement>(`[data-testid='org-employee-card'][data-emp-id='${id}']`);
    if (!el) throw new Error(`no card ${id}`);
    return el;
  });
  return within(found);
};
const departmentBox = (id: string) => within(document.querySelector<HTMLElement>(`[data-testid='org-department-box'][data-dept-id='${id}']`)!);

beforeEach(() => {
  gateState.band = "direct";
  requestApproval.mockClear();
  fixture.layout = {
    nodes: [box("d1"), teamBox("t1", "d1"), cardOf("lead", "t1", "d1", 10), cardOf("ana", "t1", "d1", 300), box("d2", 800), teamBox("t2", "d2"), cardOf("rep", "t2", "d2", 10)],
    edges: [],
  };
  Object.assign(env.routes, {
    "GET /transfer-requests": (request: { query: URLSearchParams }) =>
      list(request.query.get("role") === "approver" ? [anaToField] : [])(),
  });
});

describe("the organization chart", () => {
  it("shows the empty panel and no way to add a department when there is nothing to draw", async () => {
    signInAs({ id: "boss", name: "Elena", access_level: 1 });
    fixture.layout = { nodes: [], edges: [] };
    renderChart();
    expect(await screen.findByText("No departments yet")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Add department" })).toBeNull();
  });

  it("marks the pending transfer and counts it on the approvers' cards", async () => {
    signInAs({ id: "boss", name: "Elena", access_level: 1 });
    renderChart();
    expect(await (await card("ana")).findByText("Pending transfer")).toBeInTheDocument();
    // Ana's manager and the target team's manager each have one to decide.
    expect(await (await card("lead")).findByRole("button", { name: /You have 1 transfer awaiting/ })).toBeInTheDocument();
    expect((await card("rep")).getByRole("button", { name: /You have 1 transfer awaiting/ })).toBeInTheDocument();
    expect((await card("ana")).queryByRole("button", { name: /awaiting/ })).toBeNull();
  });

  it("opens a card's dialog for the owner and the approvals page from the bell", async () => {
    signInAs({ id: "boss", name: "Elena", access_level: 1 });
    renderChart();
    await userEvent.click((await card("ana")).getByRole("button", { name: "Change seniority" }));
    expect(await screen.findByRole("dialog")).toBeInTheDocument();
    await userEvent.keyboard("{Escape}");
    await userEvent.click((await card("lead")).getByRole("button", { name: /awaiting your decision/ }));
    expect(screen.getByTestId("address")).toHaveTextContent("/approvals?tab=transfers");
  });

  it.each([
    ["the source manager decides it", { id: "lead", team_id: "t1", department_id: "d1", access_level: 4 }, ["Approve", "Reject"]],
    ["the target manager waits for the source step", { id: "rep", team_id: "t2", department_id: "d2", access_level: 4 }, []],
    ["the requester may withdraw it", { id: "boss", access_level: 1 }, ["Cancel request"]],
  ])("opens the pending transfer from its chip, and %s", async (_case, viewer, buttons) => {
    signInAs({ name: "Viewer", ...viewer });
    renderChart();
    await userEvent.click(await (await card("ana")).findByRole("button", { name: /Pending transfer/ }));
    const dialog = await screen.findByRole("dialog");
    expect(dialog).toHaveTextContent("Ana Petrova");
    expect(dialog).toHaveTextContent("Field");
    expect(dialog).toHaveTextContent("Pending: Source");
    for (const name of ["Approve", "Reject", "Cancel request"]) {
      expect(within(dialog).queryAllByRole("button", { name })).toHaveLength(buttons.includes(name) ? 1 : 0);
    }
    // The chip only opens; it neither selects the card nor leaves the chart.
    expect(screen.getByTestId("address")).toHaveTextContent("/organization?tab=orgchart");
    expect(env.writes()).toEqual([]);
  });

  it("approves the source step from the chart once and closes the transfer", async () => {
    signInAs({ id: "lead", name: "Georgi", access_level: 4, team_id: "t1", department_id: "d1" });
    renderChart();
    await userEvent.click(await (await card("ana")).findByRole("button", { name: /Pending transfer/ }));
    await userEvent.click(within(await screen.findByRole("dialog")).getByRole("button", { name: "Approve" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(toastMessages()).toContain("Source approved. Awaiting target approval.");
    expect(env.writes().map(([route]) => route)).toEqual(["POST /transfer-requests/tr1/approve-source"]);
  });

  it("gives a team leader change buttons only on the lower ranks of his own team", async () => {
    signInAs({ id: "lead", name: "Georgi", access_level: 4, team_id: "t1", department_id: "d1" });
    renderChart();
    const ana = await card("ana");
    expect(ana.getByRole("button", { name: "Change seniority" })).toBeInTheDocument();
    const rep = await card("rep");
    expect(rep.queryByRole("button", { name: "Change seniority" })).toBeNull();
    expect(rep.queryByRole("button", { name: "Remove from team" })).toBeNull();
    // Nobody removes himself.
    expect((await card("lead")).queryByRole("button", { name: "Remove from team" })).toBeNull();
  });

  it("refuses a button that slipped past the card's rights and sends nothing", async () => {
    signInAs({ id: "ana", name: "Ana", access_level: 5, team_id: "t1", department_id: "d1" });
    renderChart();
    await card("rep");
    expect(departmentBox("d2").queryAllByRole("button")).toEqual([]);
    // A button the member's card would never show, clicked all the same.
    const forged = document.createElement("button");
    Object.assign(forged.dataset, { action: "edit-dept", deptId: "d2" });
    forged.className = "org-chart-action-btn";
    document.querySelector("[data-testid='org-department-box'][data-dept-id='d2']")!.append(forged);
    fireEvent.click(forged);
    await waitFor(() => expect(toastMessages()).toContain("You do not have permission for this action."));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(env.writes()).toEqual([]);
  });

  it("deletes a department once, and keeps the confirmation open when that fails", async () => {
    signInAs({ id: "boss", name: "Elena", access_level: 1 });
    let fail = true;
    env.routes["DELETE /departments/d2"] = () => (fail ? ((fail = false), { status: 500, body: { message: "down" } }) : { status: 204, body: null });
    renderChart();
    await card("rep");
    await userEvent.click(departmentBox("d2").getByRole("button", { name: "Delete Department" }));
    const confirm = await screen.findByRole("alertdialog");
    expect(confirm).toHaveTextContent('Are you sure you want to delete "Sales"?');
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(toastMessages()).toContain("Failed to delete department"));
    expect(screen.getByRole("alertdialog")).toBeInTheDocument();
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(toastMessages()).toContain("Department deleted");
    expect(env.writes().map(([route]) => route)).toEqual(["DELETE /departments/d2", "DELETE /departments/d2"]);
  });

  it("asks for approval instead of deleting, and closes even when the request fails", async () => {
    signInAs({ id: "boss", name: "Elena", access_level: 1 });
    gateState.band = "request";
    requestApproval.mockResolvedValueOnce(false);
    renderChart();
    await card("rep");
    await userEvent.click(departmentBox("d2").getByRole("button", { name: "Delete Department" }));
    const confirm = await screen.findByRole("alertdialog");
    await userEvent.click(within(confirm).getByRole("button", { name: "Request Department Deletion" }));
    expect(requestApproval).toHaveBeenCalledWith("d2", { department_name: "Sales" }, "DELETE /departments/d2");
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(env.writes()).toEqual([]);
  });
});
