import { QueryClient, QueryClientProvider, useMutation, useQuery } from "@tanstack/react-query";
import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import "../test/cleanup";
import { tellScreenSettled } from "../native/screen-settled";
import { ScreenSettled } from "./screen-settled";

type Host = Window & { __corvaneScreenSettled?: () => void };

let told: ReturnType<typeof vi.fn<() => void>>;
beforeEach(() => {
  told = vi.fn<() => void>();
  (window as Host).__corvaneScreenSettled = told;
});
afterEach(() => {
  delete (window as Host).__corvaneScreenSettled;
});

function gate() {
  let open = () => {};
  const promise = new Promise<string>((resolve) => (open = () => resolve("data")));
  return { promise, open };
}

function Reading({ from }: { from: Promise<string> }) {
  useQuery({ queryKey: ["reading"], queryFn: () => from });
  return null;
}

function Writing({ until }: { until: Promise<string> }) {
  const write = useMutation({ mutationFn: () => until });
  return (
    <button type="button" onClick={() => write.mutate()}>
      write
    </button>
  );
}

const client = () => new QueryClient({ defaultOptions: { queries: { retry: false } } });
const flush = () => act(() => new Promise((resolve) => setTimeout(resolve, 10)));

describe("a screen's settling, told to the web process", () => {
  it("waits for the screen's own read, started in its effects after the mark's, then tells once", async () => {
    const read = gate();
    const queries = client();
    render(
      <QueryClientProvider client={queries}>
        <ScreenSettled />
        <Reading from={read.promise} />
      </QueryClientProvider>,
    );
    await flush();
    expect(told).not.toHaveBeenCalled();
    read.open();
    await flush();
    expect(told).toHaveBeenCalledTimes(1);
    await act(() => queries.invalidateQueries());
    await flush();
    expect(told).toHaveBeenCalledTimes(1);
  });

  it("waits for a write in flight", async () => {
    const write = gate();
    const view = render(
      <QueryClientProvider client={client()}>
        <ScreenSettled />
        <Writing until={write.promise} />
      </QueryClientProvider>,
    );
    act(() => view.getByRole("button").click());
    await flush();
    expect(told).not.toHaveBeenCalled();
    write.open();
    await flush();
    expect(told).toHaveBeenCalledTimes(1);
  });

  it("tells nothing for a screen gone before it settled", async () => {
    const read = gate();
    const view = render(
      <QueryClientProvider client={client()}>
        <ScreenSettled />
        <Reading from={read.promise} />
      </QueryClientProvider>,
    );
    await flush();
    view.unmount();
    read.open();
    await flush();
    expect(told).not.toHaveBeenCalled();
  });

  it.each([
    { once: false, times: 2 },
    { once: true, times: 1 },
  ])("tells $times times for a screen mounted twice in one window (once: $once)", async ({ once, times }) => {
    const queries = client();
    const at = (key: string) => (
      <QueryClientProvider client={queries}>
        <ScreenSettled key={key} once={once} />
      </QueryClientProvider>
    );
    const view = render(at("first"));
    await flush();
    view.rerender(at("second"));
    await flush();
    expect(told).toHaveBeenCalledTimes(times);
  });

  it("is told to nothing where the page has no such function (a plain browser)", () => {
    delete (window as Host).__corvaneScreenSettled;
    expect(() => tellScreenSettled()).not.toThrow();
    expect(() => tellScreenSettled({ __corvaneScreenSettled: undefined })).not.toThrow();
  });
});
