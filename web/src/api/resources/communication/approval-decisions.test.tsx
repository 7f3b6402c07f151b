import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { envelope } from "../../testing/fake-http";
import { hookTestEnv } from "../../testing/hook-env";
import {
  approvalRequestsApi,
  useLiftApprovalHold,
  useRejectRequest,
  useTakeOverApproval,
} from "./approval-requests";

const env = hookTestEnv();

const staleKeys = (spy: { mock: { calls: unknown[][] } }) => spy.mock.calls.map(([filters]) => (filters as { queryKey?: unknown } | undefined)?.queryKey);

describe("rejecting", () => {
  it.each([
    [{ id: "a1", comment: "no" }, { comment: "no" }],
    [{ id: "a1", comment: "no", hold_scope: true }, { comment: "no", hold_scope: true }],
    [{ id: "a1", hold_scope: false }, { hold_scope: false }],
  ])("sends the comment and a hold scope only when given: %j", async (variables, body) => {
    const { result } = renderHook(() => useRejectRequest(), { wrapper: env.wrapper });
    await act(async () => {
      await result.current.mutateAsync(variables);
    });
    expect(env.http.requests.map((r) => [r.method, r.path, r.json])).toEqual([["PATCH", "/api/v1/approval-requests/a1/reject", body]]);
  });

  it("refreshes the requests when someone else decided first", async () => {
    env.http.setHandler(() => ({ status: 409, body: { message: "Already decided" } }));
    const spy = vi.spyOn(env.queryClient, "invalidateQueries");
    const { result } = renderHook(() => useRejectRequest(), { wrapper: env.wrapper });
    await act(async () => {
      await expect(result.current.mutateAsync({ id: "a1" })).rejects.toMatchObject({ status: 409 });
    });
    expect(staleKeys(spy)).toEqual([["approvalRequests"]]);
  });
});

describe("taking over and lifting a hold", () => {
  it.each([
    ["a take-over that succeeds", 200, [["approvalRequests"], ["notifications"]]],
    ["a take-over that fails", 500, [["approvalRequests"]]],
  ])("%s", async (_name, status, stale) => {
    env.http.setHandler(() => (status === 200 ? envelope({}) : { status, body: { message: "no" } }));
    const spy = vi.spyOn(env.queryClient, "invalidateQueries");
    const { result } = renderHook(() => useTakeOverApproval(), { wrapper: env.wrapper });
    await act(async () => {
      await result.current.mutateAsync("a1").catch(() => undefined);
    });
    expect(staleKeys(spy)).toEqual(stale);
  });

  it("a hold that could not be lifted still refreshes the requests", async () => {
    env.http.setHandler(() => ({ status: 500, body: { message: "no" } }));
    const spy = vi.spyOn(env.queryClient, "invalidateQueries");
    const { result } = renderHook(() => useLiftApprovalHold(), { wrapper: env.wrapper });
    await act(async () => {
      await result.current.mutateAsync("a1").catch(() => undefined);
    });
    expect(staleKeys(spy)).toEqual([["approvalRequests"]]);
  });
});

describe("standing grants", () => {
  it("are read as a list with their id as text", async () => {
    env.http.setHandler(() => envelope({ data: [{ _id: { $oid: "g1" } }, { id: 7 }] }));
    expect((await approvalRequestsApi.standingGrants.list("r1")).map((g) => g.id)).toEqual(["g1", "7"]);
  });
});
