import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope } from "../../testing/fake-http";
import { notebooksApi, useNotebookSearch, useNotebooks, useShareNotebook } from "./notebooks";

const http = fakeHttpEachTest(() => envelope([]));
let client: QueryClient;

beforeEach(() => {
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});

const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
const sent = () => http.requests.map((r) => `${r.method} ${r.path}${r.query.size ? `?${r.query}` : ""}`);

describe("notebook service", () => {
  it.each([
    ["the own list", () => notebooksApi.list(), "GET /api/v1/notebooks"],
    ["the list linked to a task", () => notebooksApi.list("t1"), "GET /api/v1/notebooks?linked_to=t1"],
    ["restore", () => notebooksApi.restore("n1"), "POST /api/v1/notebooks/n1/restore"],
    ["purge", () => notebooksApi.purge("n1"), "DELETE /api/v1/notebooks/n1/purge"],
    ["unshare", () => notebooksApi.unshare("n1", "u/2"), "DELETE /api/v1/notebooks/n1/share/u%2F2"],
    ["the canvas's deletions", () => notebooksApi.deleteElements("n1", ["e1"]), "POST /api/v1/notebooks/n1/canvas/elements/delete"],
  ])("%s", async (_name, call, request) => {
    await call();
    expect(sent()).toEqual([request]);
  });

  it("shares read-only unless drawing is asked for", async () => {
    const { result } = renderHook(() => useShareNotebook(), { wrapper });
    await act(() => result.current.mutateAsync({ id: "n1", userIds: ["u1"] }));
    await act(() => result.current.mutateAsync({ id: "n1", userIds: ["u2"], canWrite: true }));
    expect(http.requests.map((r) => r.json)).toEqual([
      { user_ids: ["u1"], can_write: false },
      { user_ids: ["u2"], can_write: true },
    ]);
  });

  it("searches only from two characters, trimmed", async () => {
    const { rerender } = renderHook(({ text }) => useNotebookSearch(text), { wrapper, initialProps: { text: " a " } });
    await new Promise((r) => setTimeout(r, 20));
    expect(http.requests).toHaveLength(0);
    rerender({ text: " ab " });
    await waitFor(() => expect(sent()).toEqual(["GET /api/v1/notebooks/search?q=ab"]));
  });

  it("marks every notebook query stale after a change", async () => {
    const { result } = renderHook(() => ({ list: useNotebooks(), share: useShareNotebook() }), { wrapper });
    await waitFor(() => expect(result.current.list.isSuccess).toBe(true));
    await act(() => result.current.share.mutateAsync({ id: "n1", userIds: ["u1"] }));
    await waitFor(() => expect(sent().filter((r) => r === "GET /api/v1/notebooks")).toHaveLength(2));
  });
});
