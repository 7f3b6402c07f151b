import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { aiEmployeeKeys } from "../../../api/resources/people/ai-employees";
import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { gateState, requestApproval } from "../../people/member-dialogs/gate-double";
import { CreateDepartmentDialog } from "./create-department-dialog";
import { EditDepartmentDialog } from "./edit-department-dialog";

vi.mock("../../people/approval-gate/use-approval-gate", async () => {
  const { fakeGate: gate } = await import("../../people/member-dialogs/gate-double");
  return { useApprovalGate: () => gate("Request Approval") };
});

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;
const STUDIO = { id: "d1", name: "Studio", description: "Design and build", color_code: "#5AA29A" };

beforeEach(() => {
  gateState.band = "direct";
  requestApproval.mockClear();
  signInAs({ id: "owner", name: "Elena", access_level: 1 });
  Object.assign(routes, {
    "GET /ai-employees/templates": () => envelope([{ key: "executive", name: "Executive" }]),
    "GET /company-settings": list([{ _id: "s1", default_currency: "EUR" }]),
  });
});

describe("the create department dialog in each band", () => {
  it.each([
    ["direct", true],
    ["request", false],
  ] as const)("band %s offers the AI Executive mode: %s", async (band, offered) => {
    gateState.band = band;
    env.render(<CreateDepartmentDialog open onClose={vi.fn()} employees={[]} />);
    await screen.findByRole("radio", { name: "Skip" });
    // The templates decide too, so the answer counts only once they are read.
    await waitFor(() => expect(env.client.getQueryData(aiEmployeeKeys.templates)).toBeDefined());
    await waitFor(() => expect(screen.queryByRole("radio", { name: "AI Executive" }) !== null).toBe(offered));
  });

  it("band request files the whole change as one approval request and creates nothing", async () => {
    gateState.band = "request";
    const onClose = vi.fn();
    env.render(<CreateDepartmentDialog open onClose={onClose} employees={[]} />);
    await userEvent.type(await screen.findByRole("textbox", { name: "Department Name" }), "Research");
    await userEvent.click(screen.getByRole("button", { name: "Request Approval" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(requestApproval.mock.calls).toEqual([["new", { name: "Research", description: "", color_code: "#6B9A6E", head_id: "", head_mode: "skip" }, "POST /departments"]]);
    expect(writes()).toEqual([]);
  });

  it("band hidden refuses and sends nothing", async () => {
    gateState.band = "hidden";
    env.render(<CreateDepartmentDialog open onClose={vi.fn()} employees={[]} />);
    await userEvent.type(await screen.findByRole("textbox", { name: "Department Name" }), "Research");
    await userEvent.click(screen.getByRole("button", { name: "Create Department" }));
    await waitFor(() => expect(toastMessages()).toContain("You don't have permission to perform this action"));
    expect(writes()).toEqual([]);
    expect(requestApproval).not.toHaveBeenCalled();
  });

  it("a failed department keeps the dialog open and names the step", async () => {
    routes["POST /departments"] = () => ({ status: 500, body: { message: "Service down" } });
    const onClose = vi.fn();
    env.render(<CreateDepartmentDialog open onClose={onClose} employees={[]} />);
    await userEvent.type(await screen.findByRole("textbox", { name: "Department Name" }), "Research");
    await userEvent.click(screen.getByRole("button", { name: "Create Department" }));
    await waitFor(() => expect(toastMessages()).toContain("Service down"));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("textbox", { name: "Department Name" })).toHaveValue("Research");
  });
});

describe("an approval request that could not be filed", () => {
  it.each(["create", "edit"] as const)("keeps the %s dialog open with what was typed", async (which) => {
    gateState.band = "request";
    requestApproval.mockResolvedValueOnce(false);
    const onClose = vi.fn();
    if (which === "create") env.render(<CreateDepartmentDialog open onClose={onClose} employees={[]} />);
    else env.render(<EditDepartmentDialog open onClose={onClose} department={STUDIO} />);
    const name = await screen.findByRole("textbox", { name: "Department Name" });
    await userEvent.clear(name);
    await userEvent.type(name, "Research");
    await userEvent.click(screen.getByRole("button", { name: "Request Approval" }));
    await waitFor(() => expect(requestApproval).toHaveBeenCalledTimes(1));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("textbox", { name: "Department Name" })).toHaveValue("Research");
    expect(writes()).toEqual([]);
  });
});

describe("the edit department dialog", () => {
  it("sends an emptied description as empty text", async () => {
    routes["PATCH /departments/d1"] = () => envelope({});
    const onClose = vi.fn();
    env.render(<EditDepartmentDialog open onClose={onClose} department={STUDIO} />);
    await userEvent.clear(await screen.findByRole("textbox", { name: "Description" }));
    await userEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([["PATCH /departments/d1", { name: "Studio", description: "", color_code: "#5AA29A" }]]);
  });

  it("band hidden refuses and sends nothing", async () => {
    gateState.band = "hidden";
    env.render(<EditDepartmentDialog open onClose={vi.fn()} department={STUDIO} />);
    await userEvent.click(await screen.findByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(toastMessages()).toContain("You don't have permission to perform this action"));
    expect(writes()).toEqual([]);
  });
});
