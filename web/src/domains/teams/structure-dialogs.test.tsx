import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../test/service-env";
import { gateState, requestApproval } from "../people/member-dialogs/gate-double";
import { DeleteTeamDialog } from "./delete-team/delete-team-dialog";
import { CreateTeamDialog } from "./team-dialog/create-team-dialog";
import { TeamManagerDialog } from "./team-manager/team-manager-dialog";

vi.mock("../people/approval-gate/use-approval-gate", async () => {
  const { fakeGate } = await import("../people/member-dialogs/gate-double");
  return { useApprovalGate: () => fakeGate("Request Approval") };
});

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;

const people = [
  { _id: "boss", name: "Elena Marinova", kind: "human", team_id: "exec", department_id: "office" },
  { _id: "lead", name: "Boris Kolev", kind: "human", team_id: "web", department_id: "studio", reports_to: "boss" },
  { _id: "x", name: "Ana Petrova", kind: "human", team_id: "app", department_id: "studio", reports_to: "lead" },
];

beforeEach(() => {
  gateState.band = "direct";
  requestApproval.mockClear();
  signInAs({ id: "boss", name: "Elena", access_level: 1 });
  Object.assign(routes, {
    "GET /employees": list(people),
    "GET /departments": list([{ _id: "studio", name: "Studio" }]),
    "GET /teams": list([{ _id: "web", name: "Web", department_id: "studio", manager_id: "lead" }]),
    "GET /roles": list([{ _id: "r1", name: "Designer", access_level: 5 }]),
  });
});

describe("the create team dialog", () => {
  it("in band request offers no Create New tab and files one request for the whole change", async () => {
    gateState.band = "request";
    const onClose = vi.fn();
    env.render(<CreateTeamDialog open onClose={onClose} departmentId="studio" departmentMembers={[]} />);
    await screen.findByLabelText(/^Team Name/);
    expect(screen.queryByRole("tab", { name: "Create New" })).toBeNull();
    await userEvent.type(screen.getByLabelText(/^Team Name/), "Mobile");
    await userEvent.click(screen.getByRole("button", { name: "Request Approval" }));
    await waitFor(() => expect(requestApproval).toHaveBeenCalledWith("studio", { name: "Mobile", description: "", department_id: "studio" }, "POST /teams"));
    expect(writes()).toEqual([]);
    expect(onClose).toHaveBeenCalled();
  });

  it("in band hidden refuses and sends nothing", async () => {
    gateState.band = "hidden";
    env.render(<CreateTeamDialog open onClose={vi.fn()} departmentId="studio" />);
    await userEvent.type(await screen.findByLabelText(/^Team Name/), "Mobile");
    await userEvent.click(screen.getByRole("button", { name: "Create Team" }));
    await waitFor(() => expect(toastMessages()).toContain("You don't have permission to perform this action"));
    expect(writes()).toEqual([]);
  });

  it("keeps the form after a failure and the retry does not create a second team", async () => {
    let fail = true;
    Object.assign(routes, {
      "POST /teams": () => envelope({ _id: "t-new", name: "Mobile" }),
      "POST /teams/t-new/members": () => (fail ? ((fail = false), { status: 500, body: { message: "down" } }) : envelope({ _id: "p-new" })),
    });
    const onClose = vi.fn();
    env.render(<CreateTeamDialog open onClose={onClose} departmentId="studio" />);
    await userEvent.click(await screen.findByRole("tab", { name: "Create New" }));
    await userEvent.type(screen.getByLabelText(/^Team Name/), "Mobile");
    await userEvent.type(screen.getByLabelText(/^First Name/), "Mila");
    await userEvent.type(screen.getByLabelText(/^Last Name/), "Ivanova");
    await userEvent.type(screen.getByLabelText(/^Email/), "mila@x.test");
    await userEvent.click(screen.getByRole("button", { name: "Role" }));
    await userEvent.click(await screen.findByRole("option", { name: /Designer/ }));
    await userEvent.click(screen.getByRole("button", { name: /^Reports To/ }));
    await userEvent.click(await screen.findByRole("option", { name: /Elena Marinova/ }));
    await userEvent.click(screen.getByRole("button", { name: "Create Team" }));
    await waitFor(() => expect(toastMessages()).toContain("Failed at: creating the manager. What was done before stays; try again to finish."));
    expect(screen.queryByRole("tab", { name: "Existing Employee" })).toBeNull();
    expect(screen.getByLabelText(/^Last Name/)).toHaveValue("Ivanova");
    await userEvent.click(screen.getByRole("button", { name: "Create Team" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes().map(([route]) => route)).toEqual(["POST /teams", "POST /teams/t-new/members", "POST /teams/t-new/members", "PATCH /teams/t-new"]);
  });
});

it("the manager dialog in band hidden refuses and sends nothing", async () => {
  gateState.band = "hidden";
  env.render(<TeamManagerDialog open onClose={vi.fn()} team={{ id: "web", name: "Web", manager_id: "lead", department_id: "studio" }} departmentMembers={people} />);
  await userEvent.click(await screen.findByRole("button", { name: "Save" }));
  await waitFor(() => expect(toastMessages()).toContain("You don't have permission to perform this action"));
  expect(writes()).toEqual([]);
});

it("the delete dialog in band request files the reassignments and changes no line", async () => {
  gateState.band = "request";
  const onClose = vi.fn();
  env.render(<DeleteTeamDialog open onClose={onClose} team={{ id: "web", name: "Web" }} employees={people} />);
  await screen.findByText("1/1");
  await userEvent.click(screen.getByRole("button", { name: "Request Approval" }));
  await waitFor(() =>
    expect(requestApproval).toHaveBeenCalledWith("web", { team_name: "Web", reassignments: [{ employee_id: "x", reports_to: "boss" }] }, "DELETE /teams/web"),
  );
  expect(writes()).toEqual([]);
});
