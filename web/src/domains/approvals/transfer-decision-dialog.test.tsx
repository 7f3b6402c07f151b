import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { serviceTestEnv, signInAs, toastMessages } from "../../test/service-env";
import type { TransferRecord } from "./approval-record";
import { TransferDecisionDialog } from "./transfer-decision-dialog";

const env = serviceTestEnv();

const atTarget: TransferRecord = {
  _id: "tr7",
  employee_name: "Ana Petrova",
  status: "awaiting_target",
  requested_by_id: "boss",
  source_approval: { manager_id: "lead", approved: true },
  target_approval: { manager_id: "rep" },
};

const onClose = vi.fn();
const renderDialog = () => env.render(<TransferDecisionDialog open onClose={onClose} transfer={atTarget} />);

beforeEach(() => onClose.mockClear());

describe("a transfer opened with only the request", () => {
  it("takes the target step for the target manager", async () => {
    signInAs({ id: "rep", name: "Stefan", access_level: 4 });
    renderDialog();
    await userEvent.click(screen.getByRole("button", { name: "Approve" }));
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    expect(env.writes().map(([route]) => route)).toEqual(["POST /transfer-requests/tr7/approve-target"]);
  });

  it("rejects only with a reason, and stays open with the service's words when that fails", async () => {
    signInAs({ id: "rep", name: "Stefan", access_level: 4 });
    let fail = true;
    env.routes["POST /transfer-requests/tr7/reject"] = () => (fail ? ((fail = false), { status: 409, body: { message: "Already decided" } }) : { status: 200, body: {} });
    renderDialog();
    const dialog = screen.getByRole("dialog");
    await userEvent.click(within(dialog).getByRole("button", { name: "Reject" }));
    const send = within(dialog).getByRole("button", { name: "Reject" });
    expect(send).toBeDisabled();
    await userEvent.type(within(dialog).getByRole("textbox"), "Needed here until spring");
    await userEvent.click(send);
    await waitFor(() => expect(toastMessages()).toContain("Already decided"));
    expect(onClose).not.toHaveBeenCalled();
    expect(within(dialog).getByRole("textbox")).toHaveValue("Needed here until spring");
    await userEvent.click(send);
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    expect(env.writes()).toEqual([
      ["POST /transfer-requests/tr7/reject", { comments: "Needed here until spring" }],
      ["POST /transfer-requests/tr7/reject", { comments: "Needed here until spring" }],
    ]);
  });

  it("offers the source manager nothing once his step is done", () => {
    signInAs({ id: "lead", name: "Georgi", access_level: 4 });
    renderDialog();
    expect(screen.queryByRole("button", { name: /Approve|Reject|Cancel request/ })).toBeNull();
  });
});
