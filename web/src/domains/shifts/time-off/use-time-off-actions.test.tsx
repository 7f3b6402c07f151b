import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useToastStore } from "../../../ui/toast/toast-store";
import * as windowEvents from "../../../windows/window-events";
import type { TimeOffDraft } from "./time-off-rules";
import { useTimeOffActions } from "./use-time-off-actions";

beforeAll(() => loadTestTranslations("en"));

// Ana has shifts on both requested days, one of them cancelled, and Bo one on the first.
const stored = [
  { _id: "s1", employeeId: "ana", date: "2026-03-02", status: "scheduled" },
  { _id: "s2", employeeId: "ana", date: "2026-03-03", status: "scheduled" },
  { _id: "s3", employeeId: "ana", date: "2026-03-03", status: "cancelled" },
  { _id: "s4", employeeId: "bo", date: "2026-03-02", status: "scheduled" },
];
let refuse: (request: FakeRequest) => boolean;
const http = fakeHttpEachTest((request): FakeReply => {
  if (refuse(request)) return { status: 500, body: { message: "Service down" } };
  if (request.method === "GET") return envelope({ data: stored, meta: { hasNextPage: false } });
  if (request.method === "DELETE") return { status: 204 };
  return envelope({ _id: "new" });
});
let client: QueryClient;
const sent = vi.spyOn(windowEvents, "sendWindowEvent");

beforeEach(() => {
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  refuse = () => false;
  sent.mockClear();
});
afterEach(() => {
  client.clear();
  useToastStore.setState({ toasts: [] });
});

const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
const actions = () => renderHook(() => useTimeOffActions(), { wrapper }).result;
const changes = () => http.requests.filter((r) => r.method !== "GET").map((r) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`);
const toasts = () => useToastStore.getState().toasts.map((x) => `${x.type}: ${x.message}`);
const draft = (autoApprove: boolean): TimeOffDraft => ({
  employeeId: "ana", days: ["2026-03-02", "2026-03-03"], reason: "", autoApprove, userId: "boss", now: new Date("2026-03-01T09:00:00Z"),
  type: { code: "ANNUAL", name: "Annual", category: "annual", color: "", isPaid: true, daysPerYear: 20 },
});

describe("filing time off", () => {
  it.each([
    ["an approved record by a manager", true, true, ["POST /time-off-requests", "DELETE /assigned-shifts/s1", "DELETE /assigned-shifts/s2"], "success: Time off approved and recorded (2 shifts removed)"],
    ["a pending request by a manager", false, true, ["POST /time-off-requests"], "success: Time off request created"],
    ["a member's own request", false, false, ["POST /time-off-requests"], "success: Time off request created"],
  ])("%s", async (_name, autoApprove, mayRemove, want, toast) => {
    const result = actions();
    let done = false;
    await act(async () => {
      done = await result.current.file(draft(autoApprove), mayRemove);
    });
    expect(done).toBe(true);
    expect(changes()).toEqual(want);
    expect(toasts()).toEqual([toast]);
    expect(sent).toHaveBeenCalledWith("shifts-changed", null);
  });

  it("removes nothing and keeps the dialog open when the filing fails", async () => {
    refuse = (r) => r.method === "POST";
    const result = actions();
    let done = true;
    await act(async () => {
      done = await result.current.file(draft(true), true);
    });
    expect(done).toBe(false);
    expect(changes()).toEqual(["POST /time-off-requests"]);
    expect(toasts()).toEqual(["error: Service down"]);
    expect(sent).not.toHaveBeenCalled();
  });
});

describe("deciding a pending request", () => {
  const request = { _id: "p1", employee_id: "ana", requested_dates: ["2026-03-02", "2026-03-03"], status: "pending" };
  it.each([
    ["approving removes the covered shifts", "approved", ["PATCH /time-off-requests/p1", "DELETE /assigned-shifts/s1", "DELETE /assigned-shifts/s2"], "success: Time-off request approved (2 shifts removed)"],
    ["rejecting removes nothing", "rejected", ["PATCH /time-off-requests/p1"], "success: Time-off request rejected"],
  ] as const)("%s", async (_name, decision, want, toast) => {
    const result = actions();
    await act(async () => {
      await result.current.decide(request, decision, "boss");
    });
    expect(changes()).toEqual(want);
    expect(http.requests.find((r) => r.method === "PATCH")?.json).toMatchObject(decision === "approved" ? { status: "approved", approved_by: "boss" } : { status: "rejected", rejected_by: "boss" });
    expect(toasts()).toEqual([toast]);
  });

  it("removes nothing when the decision is refused", async () => {
    refuse = (r) => r.method === "PATCH";
    const result = actions();
    await act(async () => {
      await result.current.decide(request, "approved", "boss");
    });
    expect(changes()).toEqual(["PATCH /time-off-requests/p1"]);
    expect(toasts()).toEqual(["error: Failed to submit the decision"]);
    expect(sent).not.toHaveBeenCalled();
  });
});

describe("taking a day out of approved leave", () => {
  const approved = [
    { _id: "one", employee_id: "ana", requested_dates: ["2026-03-02"] },
    { _id: "three", employee_id: "ana", requested_dates: ["2026-03-05", "2026-03-06", "2026-03-07"] },
  ];
  it.each([
    ["the only day deletes the request", "2026-03-02", ["DELETE /time-off-requests/one"], "success: Leave removed for this day"],
    ["one of three keeps the others", "2026-03-06", ["PATCH /time-off-requests/three"], "success: Leave removed for this day"],
    ["a day of no request changes nothing", "2026-03-09", [], "error: Failed to remove the leave"],
  ])("%s", async (_name, day, want, toast) => {
    const result = actions();
    await act(async () => {
      await result.current.removeLeaveDay(approved, "ana", day);
    });
    expect(changes()).toEqual(want);
    expect(toasts()).toEqual([toast]);
    expect(sent).toHaveBeenCalledTimes(want.length);
  });
});
