import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import type { ApprovalBand } from "../approval-gate/approval-band";
import { ChangeReportingDialog, type ChangeReportingDialogProps } from "./change-reporting-dialog";
import { gateState, requestApproval } from "./gate-double";

vi.mock("../approval-gate/use-approval-gate", async () => {
  const { fakeGate } = await import("./gate-double");
  return { useApprovalGate: () => fakeGate("Request Reporting Change") };
});

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;

// B's executive team reports into A, so B hangs below A.
const employees = [
  { _id: "a1", name: "Asen", department_id: "A", team_id: "exA" },
  { _id: "headA", name: "Hristo", department_id: "A", reports_to: "a1" },
  { _id: "b1", name: "Bilyana", department_id: "B", team_id: "exB", reports_to: "a1" },
];
const lists = {
  allEmployees: employees,
  allTeams: [
    { _id: "exA", department_id: "A", is_executive_team: true },
    { _id: "exB", department_id: "B", is_executive_team: true },
  ],
  allDepartments: [{ _id: "A", name: "Alpha", head_id: "headA" }, { _id: "B", name: "Beta" }],
};
const HEAD = { _id: "headA", name: "Hristo", department_id: "A", reports_to: "a1", is_department_head: true };

function open(member: ChangeReportingDialogProps["member"] = HEAD) {
  const onClose = vi.fn();
  env.render(<ChangeReportingDialog open onClose={onClose} member={member} {...lists} />);
  return onClose;
}

const chooseManager = async (option: RegExp) => {
  await userEvent.click(await screen.findByRole("button", { name: /Reports To/ }));
  await userEvent.click(await screen.findByRole("option", { name: option }));
};

beforeEach(() => {
  gateState.band = "direct";
  requestApproval.mockClear();
  signInAs({ id: "owner", name: "Elena", access_level: 1 });
  routes["GET /roles"] = list([]);
  routes["PATCH /employees/headA"] = () => envelope({});
});

describe("the reporting line of a leader", () => {
  it("shows the current manager and the leader's note", async () => {
    open();
    expect(await screen.findByText(/Currently reports to/)).toHaveTextContent("Currently reports to: Asen");
    expect(screen.getByText(/As a department head, changing this reporting line/)).toBeInTheDocument();
  });

  it.each<[ApprovalBand, string]>([
    ["direct", "Update Reporting"],
    ["request", "Request Reporting Change"],
  ])("sends no one as null in band %s", async (band, button) => {
    gateState.band = band;
    const onClose = open();
    await chooseManager(/No one/);
    await userEvent.click(screen.getByRole("button", { name: button }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    if (band === "direct") expect(writes()).toEqual([["PATCH /employees/headA", { reports_to: null }]]);
    else expect(requestApproval.mock.calls).toEqual([["headA", { reports_to: null }, "PATCH /employees/headA"]]);
  });

  it("refuses in band hidden and sends nothing", async () => {
    gateState.band = "hidden";
    const onClose = open();
    await userEvent.click(await screen.findByRole("button", { name: "Update Reporting" }));
    await waitFor(() => expect(toastMessages()).toContain("You don't have permission to perform this action"));
    expect(writes()).toEqual([]);
    expect(onClose).not.toHaveBeenCalled();
  });

  it("warns of a circle between departments and holds the save back", async () => {
    open();
    await chooseManager(/Bilyana/);
    expect(await screen.findByText("Circular department dependency")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Update Reporting" })).toBeDisabled();
    await chooseManager(/Asen/);
    expect(screen.queryByText("Circular department dependency")).not.toBeInTheDocument();
  });

  it("keeps the dialog open when the service refuses", async () => {
    routes["PATCH /employees/headA"] = () => ({ status: 500, body: { message: "down" } });
    const onClose = open();
    await userEvent.click(await screen.findByRole("button", { name: "Update Reporting" }));
    await waitFor(() => expect(toastMessages()).toContain("Failed to update reporting line"));
    expect(onClose).not.toHaveBeenCalled();
  });
});

it("asks an ordinary member without a manager to pick one", async () => {
  const onClose = open({ _id: "x", name: "Xenia", department_id: "A" });
  await userEvent.click(await screen.findByRole("button", { name: "Update Reporting" }));
  await waitFor(() => expect(toastMessages()).toContain("Please select who this member reports to"));
  expect(writes()).toEqual([]);
  expect(onClose).not.toHaveBeenCalled();
});
