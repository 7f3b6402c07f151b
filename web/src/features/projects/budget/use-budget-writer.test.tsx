import { QueryClient, QueryClientProvider, useQuery } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import type { Project } from "../../../api/records/work";
import { projectKeys } from "../../../api/resources/work/projects";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { withEstimatedCost, withSummary } from "./budget-writes";
import { useBudgetWriter } from "./use-budget-writer";

const OLD: Project = { _id: "p1", name: "Harbour", budget: { overall: { estimated_cost: 100 }, billing: { hourly_rate: 0 } } };
const NEWER: Project = { ...OLD, budget: { overall: { estimated_cost: 100 }, billing: { hourly_rate: 0, payment_terms_days: 45 } } };

const http = fakeHttpEachTest((r) => (r.method === "PATCH" ? patchReply() : envelope(NEWER)));
let client: QueryClient;
let patchReply: () => Promise<FakeReply>;

const patches = () => http.requests.filter((r) => r.method === "PATCH").map((r) => r.json);
const cachedBudget = (key: readonly unknown[]) => (client.getQueryData<Project>(key) ?? ({} as Project)).budget;

beforeEach(() => {
  patchReply = async () => envelope({});
  client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity } } });
});

afterEach(() => {
  client.clear();
});

const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;

describe("budget writer", () => {
  it("builds the record from the newest cached copy, not the one it was given", async () => {
    client.setQueryData([...projectKeys.all, undefined], [OLD], { updatedAt: 1 });
    client.setQueryData([...projectKeys.all, "p1"], NEWER, { updatedAt: 2 });
    const { result } = renderHook(() => useBudgetWriter(OLD), { wrapper });
    await act(() => result.current.save(withEstimatedCost(900)));
    expect(patches()).toEqual([{ budget_structure: { overall: { estimated_cost: 900 }, billing: { hourly_rate: 0, payment_terms_days: 45 } } }]);
  });

  it("keeps the sent record in the cache while the request runs, even over a refetch", async () => {
    const key = [...projectKeys.all, "p1"];
    client.setQueryData(key, OLD);
    const held: ((reply: FakeReply) => void)[] = [];
    patchReply = () => new Promise((resolve) => held.push(resolve));
    const { result } = renderHook(() => useBudgetWriter(OLD), { wrapper });
    let saved: Promise<void> = Promise.resolve();
    act(() => {
      saved = result.current.save(withEstimatedCost(900));
    });
    await waitFor(() => expect(patches()).toHaveLength(1));
    expect(result.current.isSaving).toBe(true);
    // A refetch lands with the record as it was before the write.
    act(() => client.setQueryData(key, { ...OLD }));
    expect(cachedBudget(key)).toEqual({ overall: { estimated_cost: 900 }, billing: { hourly_rate: 0 } });

    // A second save meanwhile starts from the record still being sent.
    act(() => {
      void result.current.save(withSummary(900, 12));
    });
    await waitFor(() => expect(patches()).toHaveLength(2));
    expect(patches()[1]).toEqual({ budget_structure: { overall: { estimated_cost: 900, estimated_hours: 12 }, billing: { hourly_rate: 0 } } });

    await act(async () => {
      for (const release of held) release(envelope({}));
      await saved;
    });
  });

  it("puts back what the service holds when the write fails", async () => {
    const key = [...projectKeys.all, "p1"];
    client.setQueryData(key, OLD);
    patchReply = async () => ({ status: 500, body: { message: "Nope" } });
    const { result } = renderHook(
      () => {
        useQuery({ queryKey: key, queryFn: async () => NEWER });
        return useBudgetWriter(OLD);
      },
      { wrapper },
    );
    await act(async () => {
      await expect(result.current.save(withEstimatedCost(900))).rejects.toThrow();
    });
    await waitFor(() => expect(cachedBudget(key)).toEqual(NEWER.budget));
  });
});
