import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope, type FakeReply, type FakeRequest } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useToastStore } from "../../ui/toast/toast-store";
import { ApprovalsPage } from "./approvals-page";
import { renderRouted } from "../../test/render-with-queries";

const push = {
  _id: "r-push",
  entity_type: "ai",
  action: "repo_push",
  label: "Push a fix",
  status: "pending",
  requester_id: "ai-1",
  approver_id: "me",
  created_at: "2026-03-01T10:00:00Z",
  payload: { repo_full_name: "acme/app" },
};
const work = { ...push, _id: "r-work", action: "propose_work", label: "Take two tasks", payload: { items: [{ task_id: "t1", task_title: "Badge" }] } };

const leave = { _id: "l-1", employee_id: "ana", requested_dates: ["2026-04-02", "2026-04-01"], status: "pending", createdAt: "2026-03-01T10:00:00Z" };

const http = fakeHttpEachTest(answer);
let approve: (request: FakeRequest) => FakeReply | Promise<FakeReply>;

function answer(request: FakeRequest): FakeReply | Promise<FakeReply> {
  const path = request.path.replace("/api/v1", "");
  if (request.method === "PATCH" && path.endsWith("/approve")) return approve(request);
  if (request.method === "PATCH" && path.endsWith("/reject")) return envelope({ ...work, status: "rejected" });
  if (path === "/time-off-requests" && request.query.get("reviewable") === "true") return envelope([leave]);
  if (request.method === "PATCH" && path.startsWith("/time-off-requests/")) return envelope({ ...leave, status: "approved" });
  if (path === "/approval-requests") return envelope(request.query.get("role") === "approver" ? [push, work] : []);
  if (path === "/approval-requests/r-work") return envelope(work);
  if (path.endsWith("/pending-count") || path.endsWith("/reviewable-count")) return envelope({ count: 2 });
  if (path === "/approval-requests/ai-decisions/status") return envelope({ enabled: true, merge: false, undo_open: false });
  return envelope([]);
}

function signIn(level: number, permissions: Record<string, string> = {}) {
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Mira", access_level: level, timezone: "UTC", effective_permissions: permissions, custom_permissions: permissions }),
  });
}

function renderAt(entry: string) {
  return renderRouted(<ApprovalsPage />, { at: entry });
}

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  approve = () => envelope({ ...push, status: "approved" });
});

afterEach(() => {
  localStorage.clear();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

const toasts = () => useToastStore.getState().toasts.map((t) => t.message);
const approvals = () => http.requests.filter((r) => r.method === "PATCH" && r.path.endsWith("/approve"));

describe("ApprovalsPage", () => {
  it("shows a team member My Requests for tab=pending and leaves the Pending bullet out", async () => {
    signIn(5);
    renderAt("/approvals?tab=pending");
    expect(await screen.findByRole("tab", { name: "My Requests", selected: true })).toBeInTheDocument();
    expect(screen.queryByRole("tab", { name: /^Pending/ })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Learn more" }));
    expect(screen.queryByText("Pending — requests waiting for your decision.")).toBeNull();
    expect(await screen.findByText("No Requests")).toBeInTheDocument();
  });

  it("approves a push from its row once, however often it is clicked, and opens a work proposal instead", async () => {
    signIn(1);
    let release: () => void = () => undefined;
    approve = () => new Promise((resolve) => (release = () => resolve(envelope({ ...push, status: "approved" }))));
    renderAt("/approvals");
    const row = (await screen.findByText("Push a fix")).closest("[role='row']") as HTMLElement;
    const button = within(row).getByRole("button", { name: "Approve" });
    await userEvent.click(button);
    await waitFor(() => expect(button).toBeDisabled());
    await userEvent.click(button);
    release();
    await waitFor(() => expect(toasts()).toContain("Request approved successfully"));
    expect(approvals()).toHaveLength(1);
    expect(approvals()[0]?.json).toEqual({});

    const workRow = screen.getByText("Take two tasks").closest("[role='row']") as HTMLElement;
    await userEvent.click(within(workRow).getByRole("button", { name: "Approve" }));
    const dialog = await screen.findByRole("dialog");
    expect(within(dialog).getByRole("button", { name: "Approve selected (1)" })).toBeEnabled();
    expect(approvals()).toHaveLength(1);
  });

  it("opens the request of the address once, and sends a rejection without a hold it did not tick", async () => {
    signIn(1);
    renderAt("/approvals?request=r-work");
    const dialog = await screen.findByRole("dialog");
    expect(within(dialog).getByText("Keep this project with me for 7 days")).toBeInTheDocument();
    await userEvent.type(within(dialog).getByLabelText("Reason (optional)"), "   ");
    await userEvent.click(within(dialog).getByRole("button", { name: "Reject" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    const reject = http.requests.find((r) => r.path.endsWith("/reject"));
    expect(reject?.json).toEqual({});
    // Refetches of the same request leave it closed.
    await waitFor(() => expect(toasts()).toContain("Request rejected"));
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("lets a team leader without approval rights decide time off but not approval requests", async () => {
    signIn(4, { "projects.tasks.own_team": "edit" });
    renderAt("/approvals");
    const leaveRow = (await screen.findByText("Time off — 2 days")).closest("[role='row']") as HTMLElement;
    expect(within(leaveRow).getByText("ana · 1 Apr – 2 Apr")).toBeInTheDocument();
    const pushRow = screen.getByText("Push a fix").closest("[role='row']") as HTMLElement;
    expect(within(pushRow).queryByRole("button", { name: "Approve" })).toBeNull();
    // On equal times the approval requests come before the time off.
    expect(screen.getAllByRole("row").map((r) => r.textContent?.slice(0, 12))).toEqual(["RequestEntit", "Push a fixAI", "Take two tas", "Time off — 2"]);
    expect(await screen.findByRole("tab", { name: /Pending/ })).toHaveTextContent("4");
    await userEvent.click(within(leaveRow).getByRole("button", { name: "Approve" }));
    await waitFor(() => expect(toasts()).toContain("Time off approved."));
    const sent = http.requests.find((r) => r.method === "PATCH" && r.path.endsWith("/time-off-requests/l-1"));
    expect(sent?.json).toMatchObject({ status: "approved", approved_by: "me" });
  });

  it("shows the service's conflict in the dialog's error line", async () => {
    signIn(1);
    approve = () => ({ status: 409, body: { message: "Already decided by Orion" } });
    renderAt("/approvals?request=r-work");
    const dialog = await screen.findByRole("dialog");
    await userEvent.click(within(dialog).getByRole("button", { name: "Approve selected (1)" }));
    expect(await within(dialog).findByRole("alert")).toHaveTextContent("Already decided by Orion");
    expect(approvals()[0]?.json).toEqual({ approved_items: ["t1"] });
  });
});
