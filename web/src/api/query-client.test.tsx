import { QueryClientProvider, useQuery } from "@tanstack/react-query";
import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import "../test/cleanup";
import { createQueryClient, UNUSED_DATA_GC_MS } from "./query-client";

function Page({ fetched }: { fetched: () => Promise<string[]> }) {
  const { data } = useQuery({ queryKey: ["page", "rows"], queryFn: fetched });
  return <p>{data ? data.join(", ") : "loading"}</p>;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("the cache of a page's data", () => {
  it("keeps one copy while the page is opened again soon, and releases it once the page has been left its time", async () => {
    const client = createQueryClient();
    const fetched = vi.fn(async () => ["a", "b"]);
    const open = () =>
      render(
        <QueryClientProvider client={client}>
          <Page fetched={fetched} />
        </QueryClientProvider>,
      );
    const rows = () => client.getQueryCache().findAll({ queryKey: ["page"] });

    const first = open();
    await act(async () => void (await vi.advanceTimersByTimeAsync(0)));
    expect(screen.getByText("a, b")).toBeInTheDocument();
    first.unmount();

    // Left and opened again within its time: the kept copy, not a second one.
    await act(async () => void (await vi.advanceTimersByTimeAsync(UNUSED_DATA_GC_MS - 1)));
    expect(rows()).toHaveLength(1);
    const again = open();
    expect(screen.getByText("a, b")).toBeInTheDocument();
    expect(fetched).toHaveBeenCalledTimes(1);
    expect(rows()).toHaveLength(1);
    again.unmount();

    await act(async () => void (await vi.advanceTimersByTimeAsync(UNUSED_DATA_GC_MS - 1)));
    expect(rows()).toHaveLength(1);
    await act(async () => void (await vi.advanceTimersByTimeAsync(1)));
    expect(rows()).toHaveLength(0);
  });
});
