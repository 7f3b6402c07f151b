import type { QueryKey, UseMutationResult } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { QUERY_DEFAULTS } from "../query-client";
import type { ChatMessage, ChatMessagePage } from "../records/communication";
import { envelope, listPage } from "../testing/fake-http";
import { hookTestEnv } from "../testing/hook-env";
import { useUpdateClientInvoice } from "./clients/client-invoices";
import { useMonitors } from "./clients/monitors";
import { useAiLevers, useApproveRequest } from "./communication/approval-requests";
import {
  appendChatMessage,
  flattenMessagePages,
  messagesKey,
  replaceChatMessage,
  useChatMessages,
  useMarkConversationRead,
  type MessagePages,
} from "./communication/chat";
import { useApplyCountryDefaults, usePopulateHolidays } from "./company/company-settings";
import { useGoalTemplates, useRawGoalTemplates } from "./people/goals";
import { useDeleteTeam, useEmployeeNameLookup, useUpdateEmployee, useUpdateTeam } from "./people/organisation";
import { useCreateTransferRequest } from "./people/transfer-requests";
import { useCreateEvent } from "./time/events";
import { useCreateTimeOffRequest } from "./time/leave";
import { useDeleteProjectAssignment } from "./work/project-assignments";
import { useCreateProjectNote, useProject } from "./work/projects";
import { useUpdateSubtask } from "./work/subtasks";
import { useTaskStatuses } from "./work/work-statuses";

type AnyMutationHook = () => UseMutationResult<unknown, Error, never>;

type InvalidationCase = { name: string; hook: AnyMutationHook; variables: unknown; stale: QueryKey[] };

const cases: InvalidationCase[] = [
  { name: "updating an employee", hook: useUpdateEmployee as AnyMutationHook, variables: { id: "e1", data: {} }, stale: [["employees"], ["teams"]] },
  { name: "updating a team", hook: useUpdateTeam as AnyMutationHook, variables: { id: "t1", data: {} }, stale: [["teams"], ["employees"]] },
  { name: "deleting a team", hook: useDeleteTeam as AnyMutationHook, variables: "t1", stale: [["teams"], ["employees"], ["departments"]] },
  {
    name: "deleting an assignment",
    hook: useDeleteProjectAssignment as AnyMutationHook,
    variables: "a1",
    stale: [["projectAssignments"], ["projects"], ["tasks"], ["subtasks"]],
  },
  { name: "updating a subtask", hook: useUpdateSubtask as AnyMutationHook, variables: { id: "s1", data: {} }, stale: [["subtasks"], ["tasks"], ["projects"]] },
  {
    name: "a project note",
    hook: useCreateProjectNote as AnyMutationHook,
    variables: { projectId: "p1", data: {} },
    stale: [["projectNotes", "p1"], ["projects"]],
  },
  {
    name: "country defaults",
    hook: useApplyCountryDefaults as AnyMutationHook,
    variables: "BG",
    stale: [["companySettings"], ["companyHolidays"], ["laborLawPayRates"], ["leaveTypes"], ["terminationSettings"], ["payroll-components"]],
  },
  { name: "populating holidays", hook: usePopulateHolidays as AnyMutationHook, variables: 2026, stale: [["companyHolidays"]] },
  {
    name: "updating an invoice",
    hook: useUpdateClientInvoice as AnyMutationHook,
    variables: { id: "i1", data: {} },
    stale: [["clientInvoices"], ["incidents"], ["changeRequests"], ["vendorBills"], ["operatingExpenses"], ["companyAssets"]],
  },
  { name: "creating an event", hook: useCreateEvent as AnyMutationHook, variables: {}, stale: [["events"], ["meetings"]] },
  { name: "requesting time off", hook: useCreateTimeOffRequest as AnyMutationHook, variables: {}, stale: [["timeOffRequests"], ["leaveBalances"]] },
  {
    name: "approving",
    hook: useApproveRequest as AnyMutationHook,
    variables: { id: "a1" },
    stale: [["approvalRequests"], ["notifications"], ["tasks"], ["projects"], ["projectAssignments"]],
  },
  {
    name: "requesting a transfer",
    hook: useCreateTransferRequest as AnyMutationHook,
    variables: {},
    stale: [["transfer-requests"], ["teams"], ["employees"], ["departments"], ["notifications"]],
  },
  {
    name: "marking a conversation read",
    hook: useMarkConversationRead as AnyMutationHook,
    variables: "c1",
    stale: [["chat", "unread-count"], ["chat", "conversations"], ["chat", "conversation", "c1"], ["notifications"]],
  },
];

const env = hookTestEnv();

describe("the cache defaults", () => {
  it("keep results fresh for 300 s, retry once and do not refetch on focus", () => {
    expect(env.queryClient.getDefaultOptions().queries).toMatchObject(QUERY_DEFAULTS);
    expect(QUERY_DEFAULTS).toEqual({ staleTime: 300_000, retry: 1, refetchOnWindowFocus: false });
  });
});

describe("invalidation after a change", () => {
  it.each(cases)("$name marks $stale stale", async ({ hook, variables, stale }) => {
    const spy = vi.spyOn(env.queryClient, "invalidateQueries");
    const { result } = renderHook(() => hook(), { wrapper: env.wrapper });
    await act(async () => {
      await result.current.mutateAsync(variables as never);
    });
    expect(spy.mock.calls.map(([filters]) => filters?.queryKey)).toEqual(stale);
  });

  it("a decision that lost the race refreshes the requests and still fails", async () => {
    env.http.setHandler(() => ({ status: 409, body: { message: "Already decided" } }));
    const spy = vi.spyOn(env.queryClient, "invalidateQueries");
    const { result } = renderHook(() => useApproveRequest(), { wrapper: env.wrapper });
    await act(async () => {
      await expect(result.current.mutateAsync({ id: "a1", comment: "ok" })).rejects.toMatchObject({ status: 409 });
    });
    expect(spy.mock.calls.map(([f]) => f?.queryKey)).toEqual([["approvalRequests"]]);
  });
});

describe("read hooks", () => {
  it("cache under the key and params, read every page and sort statuses by order", async () => {
    env.http.setHandler((r) =>
      r.path.endsWith("/task-statuses")
        ? listPage([{ _id: "b", order: 2 }, { _id: "c" }, { _id: "a", order: 1 }], 1, 100, 3)
        : listPage([{ _id: "p1" }], 1, 100, 1),
    );
    const { result } = renderHook(() => useTaskStatuses({ project_id: "p1" }), { wrapper: env.wrapper });
    await waitFor(() => expect(result.current.isSuccess).toBe(true));
    expect(result.current.data?.map((s) => s.id)).toEqual(["c", "a", "b"]);
    expect(env.queryClient.getQueryCache().find({ queryKey: ["taskStatuses", { project_id: "p1" }] })).toBeDefined();
  });

  it("are off while a required id is missing", () => {
    const { result } = renderHook(() => useProject(""), { wrapper: env.wrapper });
    expect(result.current.fetchStatus).toBe("idle");
    expect(env.http.requests).toHaveLength(0);
  });

  it("a monitor list that fails reads as empty", async () => {
    env.http.setHandler(() => ({ status: 500 }));
    const { result } = renderHook(() => useMonitors("p1"), { wrapper: env.wrapper });
    await waitFor(() => expect(result.current.isSuccess).toBe(true));
    expect(result.current.data).toEqual([]);
  });

  it("the AI levers are on only when the service says exactly true", async () => {
    env.http.setHandler(() => envelope({ enabled: true, merge: "yes", undo_open: true }));
    const { result } = renderHook(() => useAiLevers(), { wrapper: env.wrapper });
    expect(result.current).toEqual({ deciders: false, merges: false, undoOpen: false });
    await waitFor(() => expect(result.current).toEqual({ deciders: true, merges: false, undoOpen: true }));
  });

  it("goal templates are read into the form's shape under the raw key", async () => {
    env.http.setHandler(() => envelope([{ _id: "g1", title: "Ship", default_target: 3, time_frame: "month", award: { title: "Star" } }]));
    const { result } = renderHook(() => [useGoalTemplates(), useRawGoalTemplates()] as const, { wrapper: env.wrapper });
    await waitFor(() => expect(result.current[0].isSuccess).toBe(true));
    expect(result.current[0].data?.[0]).toEqual({
      id: "g1",
      title: "Ship",
      description: "",
      category: "",
      icon: "",
      defaultTarget: 3,
      unit: "",
      timeFrame: "month",
      difficulty: "",
      measurementType: "",
      rewardPoints: undefined,
      award: { title: "Star", description: "", icon: "", category: "" },
    });
    expect(result.current[1].data?.[0]).toMatchObject({ _id: "g1", default_target: 3 });
    expect(env.http.requests).toHaveLength(1);
  });

  it("a name lookup answers names, unknown ids as themselves and a dash for none", async () => {
    env.http.setHandler(() => listPage([{ _id: "e1", name: "Mira" }], 1, 100, 1));
    const { result } = renderHook(() => useEmployeeNameLookup(), { wrapper: env.wrapper });
    await waitFor(() => expect(result.current("e1")).toBe("Mira"));
    expect(result.current("e9")).toBe("e9");
    expect(result.current("")).toBe("—");
  });
});

describe("chat message pages", () => {
  const message = (id: string, conversation = "c1"): ChatMessage => ({ _id: id, conversation_id: conversation, body: id });
  const page = (ids: string[], has_more = false): ChatMessagePage => ({ data: ids.map((id) => message(id)), has_more });

  function cache(pages: ChatMessagePage[]) {
    env.queryClient.setQueryData<MessagePages>(messagesKey("c1"), { pages, pageParams: [null, ...pages.slice(1).map(() => "x")] });
  }
  const cached = () => env.queryClient.getQueryData<MessagePages>(messagesKey("c1"));

  it("two cached pages that both hold a message show it once, oldest first", () => {
    expect(flattenMessagePages([page(["m3", "m4"]), page(["m1", "m2", "m3"])]).map((m) => m._id)).toEqual([
      "m1",
      "m2",
      "m3",
      "m4",
    ]);
    expect(flattenMessagePages(undefined)).toEqual([]);
  });

  it("appends a new message to the newest page once", () => {
    cache([page(["m3"]), page(["m1", "m2"])]);
    appendChatMessage(env.queryClient, message("m4"));
    appendChatMessage(env.queryClient, message("m4"));
    appendChatMessage(env.queryClient, message("m2"));
    expect(cached()?.pages.map((p) => p.data.map((m) => m._id))).toEqual([["m3", "m4"], ["m1", "m2"]]);
  });

  it("replaces a message wherever it is; one that is not cached changes nothing", () => {
    cache([page(["m3"]), page(["m1", "m2"])]);
    const before = cached();
    replaceChatMessage(env.queryClient, { ...message("m9"), body: "edited" });
    expect(cached()).toBe(before);
    replaceChatMessage(env.queryClient, { ...message("m1"), body: "edited" });
    expect(cached()?.pages[1]?.data[0]?.body).toBe("edited");
  });

  it("reads older pages with before = the oldest id of the page loaded last", async () => {
    env.http.setHandler((r) =>
      r.query.get("before") === "m3" ? envelope(page(["m1", "m2"])) : envelope(page(["m3", "m4"], true)),
    );
    const { result } = renderHook(() => useChatMessages("c1"), { wrapper: env.wrapper });
    await waitFor(() => expect(result.current.hasNextPage).toBe(true));
    await act(async () => {
      await result.current.fetchNextPage();
    });
    expect(env.http.requests.map((r) => r.query.toString())).toEqual(["limit=50", "before=m3&limit=50"]);
    await waitFor(() =>
      expect(flattenMessagePages(result.current.data?.pages).map((m) => m._id)).toEqual(["m1", "m2", "m3", "m4"]),
    );
    expect(result.current.hasNextPage).toBe(false);
  });
});
