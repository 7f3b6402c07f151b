import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import type { ApprovalBand } from "../approval-gate/approval-band";
import { ChangeCompensationDialog } from "./change-compensation-dialog";
import { ChangeRoleDialog } from "./change-role-dialog";
import { ChangeSeniorityDialog } from "./change-seniority-dialog";
import { EditMemberDetailsDialog } from "./edit-member-details-dialog";
import { gateState, requestApproval } from "./gate-double";
import type { ChangedMember } from "./member-dialog-props";
import { RemoveTeamMemberDialog } from "./remove-team-member-dialog";

vi.mock("../approval-gate/use-approval-gate", async () => {
  const { fakeGate: gate } = await import("./gate-double");
  const labels: Record<string, string> = {
    change_role: "Request Role Change",
    change_compensation: "Request Compensation Change",
    change_seniority: "Request Seniority Change",
  };
  return { useApprovalGate: ({ action }: { action: string }) => gate(labels[action] ?? "Request Approval") };
});

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;

const MEMBER: ChangedMember = {
  _id: "e1",
  name: "Ana Petrova",
  email: "ana@x.test",
  contract_type: "fullTime",
  role_id: "r-design",
  base_salary: 3000,
  salary_type: "fixed",
  salary_currency: "USD",
  seniority_level: "senior",
};

beforeEach(() => {
  gateState.band = "direct";
  requestApproval.mockClear();
  signInAs({ id: "mgr", name: "Mira", access_level: 3 });
  Object.assign(routes, {
    "GET /company-settings": list([{ _id: "s1", default_currency: "BGN" }]),
    "GET /roles": list([
      { _id: "r-design", name: "Designer", access_level: 5, base_salaries: { fixed: 2500 } },
      { _id: "r-lead", name: "Lead", access_level: 4, base_salaries: { fixed: 4000 } },
    ]),
  });
});

function open(node: (onClose: () => void) => ReactNode) {
  const onClose = vi.fn();
  env.render(node(onClose));
  return onClose;
}

const pick = async (button: string | RegExp, option: string | RegExp) => {
  await userEvent.click(await screen.findByRole("button", { name: button }));
  await userEvent.click(await screen.findByRole("option", { name: option }));
};

describe("the role dialog in each band", () => {
  it("changes the role at once in band direct", async () => {
    routes["PATCH /teams/t1/members/e1/role"] = () => envelope({});
    const onClose = open((close) => <ChangeRoleDialog open onClose={close} member={MEMBER} teamId="t1" />);
    await pick("New Role", /^Lead/);
    await userEvent.click(screen.getByRole("button", { name: "Update Role" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([["PATCH /teams/t1/members/e1/role", { role_id: "r-lead", adjust_salary: true }]]);
    expect(toastMessages()).toContain("Role updated successfully");
  });

  it("files one approval request and changes nothing in band request", async () => {
    gateState.band = "request";
    const onClose = open((close) => <ChangeRoleDialog open onClose={close} member={MEMBER} teamId="t1" />);
    await userEvent.click(await screen.findByRole("button", { name: "Request Role Change" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(requestApproval.mock.calls).toEqual([["e1", { role_id: "r-design", adjust_salary: true }, "PATCH /teams/t1/members/e1/role"]]);
    expect(writes()).toEqual([]);
  });

  it("sends an employee without a team through the empty team segment", async () => {
    routes["PATCH /teams//members/e1/role"] = () => envelope({});
    const onClose = open((close) => <ChangeRoleDialog open onClose={close} member={MEMBER} teamId="" />);
    await userEvent.click(await screen.findByRole("button", { name: "Update Role" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes().map(([route]) => route)).toEqual(["PATCH /teams//members/e1/role"]);
  });

  it("keeps the dialog open with the chosen role when the service refuses", async () => {
    routes["PATCH /teams/t1/members/e1/role"] = () => ({ status: 500, body: { message: "down" } });
    const onClose = open((close) => <ChangeRoleDialog open onClose={close} member={MEMBER} teamId="t1" />);
    await pick("New Role", /^Lead/);
    await userEvent.click(screen.getByRole("button", { name: "Update Role" }));
    await waitFor(() => expect(toastMessages()).toContain("Failed to change role"));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "New Role" })).toHaveTextContent("Lead");
  });
});

describe("band hidden", () => {
  it.each<[string, (close: () => void) => ReactNode, string]>([
    ["details", (close) => <EditMemberDetailsDialog open onClose={close} member={MEMBER} />, "Save Changes"],
    ["role", (close) => <ChangeRoleDialog open onClose={close} member={MEMBER} teamId="t1" />, "Update Role"],
    ["compensation", (close) => <ChangeCompensationDialog open onClose={close} member={MEMBER} teamId="t1" />, "Update Compensation"],
    ["seniority", (close) => <ChangeSeniorityDialog open onClose={close} member={MEMBER} teamId="t1" />, "Update Seniority"],
    ["removal", (close) => <RemoveTeamMemberDialog open onClose={close} member={MEMBER} teamId="t1" />, "Move to Unassigned"],
  ])("the %s dialog refuses and sends nothing", async (_, node, button) => {
    gateState.band = "hidden";
    const onClose = open(node);
    if (button === "Save Changes") await userEvent.clear(await screen.findByRole("textbox", { name: /Last Name/ }));
    if (button === "Save Changes") await userEvent.type(screen.getByRole("textbox", { name: /Last Name/ }), "Ivanova");
    await userEvent.click(await screen.findByRole("button", { name: new RegExp(button) }));
    await waitFor(() => expect(toastMessages()).toContain("You don't have permission to perform this action"));
    expect(writes()).toEqual([]);
    expect(requestApproval).not.toHaveBeenCalled();
    expect(onClose).not.toHaveBeenCalled();
  });
});

describe("the details dialog", () => {
  it("sends only what changed, and nothing when nothing did", async () => {
    routes["PATCH /employees/e1"] = () => envelope({});
    let onClose = open((close) => <EditMemberDetailsDialog open onClose={close} member={{ _id: "e1", name: "Ana Maria Petrova", email: "ana@x.test", contract_type: "fullTime" }} />);
    expect(await screen.findByRole("textbox", { name: /Last Name/ })).toHaveValue("Maria Petrova");
    await userEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([]);
    expect(toastMessages()).toContain("Member details updated");
  });

  it("shows the field messages and sends nothing on bad input", async () => {
    const onClose = open((close) => <EditMemberDetailsDialog open onClose={close} member={{ _id: "e1", name: "Ana", email: "nope" }} />);
    await userEvent.click(await screen.findByRole("button", { name: "Save Changes" }));
    expect(await screen.findByText("Last name is required")).toBeInTheDocument();
    expect(screen.getByText("Valid email is required")).toBeInTheDocument();
    expect(writes()).toEqual([]);
    expect(onClose).not.toHaveBeenCalled();
  });
});

describe("the compensation dialog", () => {
  it("holds the amount to the role default of the chosen type and sends the company's currency", async () => {
    routes["PATCH /teams/t1/members/e1/compensation"] = () => envelope({});
    const onClose = open((close) => <ChangeCompensationDialog open onClose={close} member={MEMBER} teamId="t1" />);
    const amount = await screen.findByRole("spinbutton", { name: /Compensation/ });
    await waitFor(() => expect(screen.getByText(/Role default:/)).toBeInTheDocument());
    await userEvent.clear(amount);
    await userEvent.type(amount, "2499.99");
    expect(screen.getByText("Cannot be below role default rate of 2500")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Update Compensation" })).toBeDisabled();
    await pick("Salary Type", "Per Hour");
    expect(screen.queryByText(/Role default:/)).not.toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Update Compensation" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([["PATCH /teams/t1/members/e1/compensation", { base_salary: 2499.99, salary_type: "perHour", salary_currency: "BGN" }]]);
  });

  it("asks approval with the same currency it would send", async () => {
    gateState.band = "request";
    const onClose = open((close) => <ChangeCompensationDialog open onClose={close} member={MEMBER} teamId="t1" />);
    await screen.findByDisplayValue("BGN");
    await userEvent.click(screen.getByRole("button", { name: "Request Compensation Change" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(requestApproval.mock.calls).toEqual([
      ["e1", { base_salary: 3000, salary_type: "fixed", salary_currency: "BGN" }, "PATCH /teams/t1/members/e1/compensation"],
    ]);
  });
});

describe("the removal dialog", () => {
  it.each<[ApprovalBand, string, string]>([
    ["direct", "Move to Unassigned", "Terminate Employee"],
    ["request", "Request Unassignment", "Request Termination"],
  ])("names its choices in band %s", async (band, unassign, terminate) => {
    gateState.band = band;
    open((close) => <RemoveTeamMemberDialog open onClose={close} member={MEMBER} teamId="t1" />);
    expect(await screen.findByRole("button", { name: new RegExp(unassign) })).toBeEnabled();
    expect(screen.getByRole("button", { name: new RegExp(terminate) })).toBeEnabled();
  });

  it("passes on the service's word that an AI employee is offboarded instead", async () => {
    routes["POST /teams/t1/members/e1/remove"] = () => ({ status: 409, body: { code: "AI_EMPLOYEE_USE_OFFBOARD", message: "no" } });
    const onClose = open((close) => <RemoveTeamMemberDialog open onClose={close} member={{ _id: "e1", name: "Vega" }} teamId="t1" />);
    await userEvent.click(await screen.findByRole("button", { name: /Terminate Employee/ }));
    await waitFor(() => expect(toastMessages().some((m) => m.startsWith("Vega is an AI employee"))).toBe(true));
    expect(writes()).toEqual([["POST /teams/t1/members/e1/remove", { action: "terminate" }]]);
    expect(onClose).not.toHaveBeenCalled();
  });

  it("shows the lead note when an AI team lead leaves", async () => {
    routes["GET /employees"] = list([{ _id: "e1", name: "Vega", kind: "ai", reports_to: "mgr" }, { _id: "mgr", name: "Mira" }]);
    routes["GET /teams"] = list([{ _id: "t1", manager_id: "e1" }]);
    open((close) => <RemoveTeamMemberDialog open onClose={close} member={{ _id: "e1", name: "Vega" }} teamId="t1" />);
    expect(await screen.findByText(/Its AI reports will report to Mira/)).toBeInTheDocument();
  });
});
