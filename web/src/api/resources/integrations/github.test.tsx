import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { connectSession } from "../../session-link";
import { envelope, installFakeHttp, type FakeHttp } from "../../testing/fake-http";
import { CONNECT_LISTEN_MS, useGithubConnectUrl } from "./github";

let http: FakeHttp;

beforeEach(() => {
  connectSession({
    snapshot: () => ({ accessToken: "acc", refreshToken: "ref", tenantId: "t1", isAuthenticated: true }),
    refreshTokens: async () => "rejected",
    clearAuth: () => undefined,
  });
  http = installFakeHttp(() => envelope({ url: "https://github.com/apps/x/installations/new" }));
});

afterEach(() => {
  vi.useRealTimers();
  http.restore();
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
