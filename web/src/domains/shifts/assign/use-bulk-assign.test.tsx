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
import { useBulkAssign } from "./use-bulk-assign";

beforeAll(() => loadTestTranslations("en"));

let answer: (request: FakeRequest) => FakeReply;
const http = fakeHttpEachTest((request) => answer(request));
let client: QueryClient;
const sent = vi.spyOn(windowEvents, "sendWindowEvent");

beforeEach(() => {
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  sent.mockClear();
});
afterEach(() => {
  client.clear();
  useToastStore.setState({ toasts: [] });
});

const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
const approved = [
  { _id: "four", employee_id: "ana", requested_dates: ["2026-03-02", "2026-03-03", "2026-03-04", "2026-03-05"] },
  { _id: "one", employee_id: "bo", requested_dates: ["2026-03-04"] },
];
const assignment = { templateId: "t", employeeIds: ["ana", "bo"], dates: ["2026-03-03", "2026-03-04", "2026-03-06"], notes: "", replace: false };
const run = async (gate = { requiresApproval: false, requestApproval: vi.fn(async () => true) }) => {
  const { result } = renderHook(() => useBulkAssign(approved, gate), { wrapper });
  let done = false;
  await act(async () => {
    done = await result.current.assign(assignment);
  });
  return done;
};
const calls = () => http.requests.map((r) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`);
const toasts = () => useToastStore.getState().toasts.map((x) => `${x.type}: ${x.message}`);

describe("the bulk handler", () => {
  it("creates the shifts, then trims the leave, then tells the other windows", async () => {
    answer = (r) => (r.method === "POST" ? envelope({ created: 6, replaced: 1 }) : r.method === "DELETE" ? { status: 204 } : envelope({}));
    expect(await run()).toBe(true);
    expect(calls()).toEqual(["POST /assigned-shifts/bulk", "PATCH /time-off-requests/four", "DELETE /time-off-requests/one"]);
    expect(http.requests[1]?.json).toEqual({ requested_dates: ["2026-03-02", "2026-03-05"] });
    expect(toasts()).toEqual(["success: Assigned 6 shifts, 1 replaced, 3 leave days removed"]);
    expect(sent).toHaveBeenCalledWith("shifts-changed", null);
  });

  it.each([
    ["a service not set up", { status: 409, body: { code: "SHIFTS_NOT_READY", message: "no hours" } }, "error: Company Settings is incomplete. Configure the working-hours fields in General settings before creating shifts."],
    ["any other refusal", { status: 500, body: { message: "down" } }, "error: Failed to assign shifts"],
  ])("keeps the leave after %s", async (_name, refusal, toast) => {
    answer = () => refusal;
    expect(await run()).toBe(false);
    expect(calls()).toEqual(["POST /assigned-shifts/bulk"]);
    expect(toasts()).toEqual([toast]);
    expect(sent).not.toHaveBeenCalled();
  });

  it("reports a trim that failed after the shifts were made", async () => {
    answer = (r) => (r.method === "POST" ? envelope({ created: 6, replaced: 0 }) : { status: 500, body: { message: "down" } });
    expect(await run()).toBe(true);
    expect(calls()).toEqual(["POST /assigned-shifts/bulk", "PATCH /time-off-requests/four"]);
    expect(toasts()).toEqual(["success: Assigned 6 shifts", "error: The shifts were assigned, but some leave could not be updated."]);
    expect(sent).toHaveBeenCalledTimes(1);
  });

  it("files an approval request instead when one is needed, and changes nothing", async () => {
    const requestApproval = vi.fn(async () => true);
    expect(await run({ requiresApproval: true, requestApproval })).toBe(true);
    expect(requestApproval).toHaveBeenCalledWith(
      "bulk",
      { template_id: "t", employee_ids: ["ana", "bo"], employee_count: 2, dates: assignment.dates, date_count: 3, notes: "", replace_existing: false },
      "POST /assigned-shifts/bulk",
    );
    expect(calls()).toEqual([]);
    expect(sent).not.toHaveBeenCalled();
  });
});
