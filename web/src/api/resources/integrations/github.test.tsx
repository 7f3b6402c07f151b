import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../testing/fake-http";
import { hookTestEnv } from "../../testing/hook-env";
import { CONNECT_LISTEN_MS, useGithubConnectUrl } from "./github";

const env = hookTestEnv();

beforeEach(() => {
  env.http.setHandler(() => envelope({ url: "https://github.com/apps/x/installations/new" }));
});

afterEach(() => {
  vi.useRealTimers();
});

describe("useGithubConnectUrl", () => {
  it("reloads the integration queries on every return to the window for 15 minutes after the request", async () => {
    const client = new QueryClient();
    const invalidate = vi.spyOn(client, "invalidateQueries");
    const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    const { result } = renderHook(() => useGithubConnectUrl(), { wrapper });
    vi.useFakeTimers({ toFake: ["setTimeout"] });
    await act(async () => {
      expect(await result.current.mutateAsync()).toEqual({ url: "https://github.com/apps/x/installations/new" });
    });
    const focuses = () => invalidate.mock.calls.filter(([filters]) => JSON.stringify(filters?.queryKey) === '["integrations"]').length;
    window.dispatchEvent(new Event("focus"));
    expect(focuses()).toBe(1);
    vi.advanceTimersByTime(CONNECT_LISTEN_MS - 1);
    window.dispatchEvent(new Event("focus"));
    expect(focuses()).toBe(2);
    vi.advanceTimersByTime(1);
    window.dispatchEvent(new Event("focus"));
    expect(focuses()).toBe(2);
  });
});
