// Set-up for tests of the query hooks: a signed-in session, a fake HTTP layer
// answering an empty envelope unless told otherwise, and a fresh query
// client per test, all torn down after each test.
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { afterEach, beforeEach } from "vitest";

import { createQueryClient } from "../query-client";
import { connectTestSession } from "../../test/test-session";
import { envelope, installFakeHttp, type FakeHttp } from "./fake-http";

export type HookEnv = {
  http: FakeHttp;
  queryClient: QueryClient;
  wrapper: (props: { children: ReactNode }) => React.JSX.Element;
};

export function hookTestEnv(): HookEnv {
  const env = {
    wrapper: ({ children }: { children: ReactNode }) => <QueryClientProvider client={env.queryClient}>{children}</QueryClientProvider>,
  } as HookEnv;
  beforeEach(() => {
    connectTestSession();
    env.http = installFakeHttp(() => envelope({}));
    env.queryClient = createQueryClient();
  });
  afterEach(() => {
    env.http.restore();
    env.queryClient.clear();
  });
  return env;
}
