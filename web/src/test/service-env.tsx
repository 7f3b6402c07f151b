// Set-up for component tests that talk to the service: a signed-in session,
// a fake HTTP layer answering from per-test routes keyed "METHOD /path", a
// query client that does not retry, English translations, and the stores
// put back after each test so no test sees another's state.
import { QueryClient, QueryClientProvider, type DefaultOptions } from "@tanstack/react-query";
import { render, type RenderResult } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeAll, beforeEach } from "vitest";

import { envelope, installFakeHttp, listPage, type FakeHttp, type FakeReply, type FakeRequest } from "../api/testing/fake-http";
import "./cleanup";
import { loadTestTranslations } from "./test-i18n";
import { SIGNED_OUT, useAuthStore } from "../stores/auth-store";
import { buildEmployeeCopy } from "../stores/employee-copy";
import { useToastStore } from "../ui/toast/toast-store";
import { connectTestSession } from "./test-session";

export type Route = (request: FakeRequest) => FakeReply | Promise<FakeReply>;
export type Routes = Record<string, Route>;

// "METHOD /path" with the API prefix dropped, the key the routes use.
export const served = (request: FakeRequest) => `${request.method} ${request.path.replace(/^.*\/api\/v1/, "")}`;

// A route answering one full page of the given items.
export const list = (items: unknown[]) => () => listPage(items, 1, 100, items.length);

// What the service answers when no route matches: reads find nothing,
// writes succeed with an empty record.
export const emptyReply = (request: FakeRequest): FakeReply => (request.method === "GET" ? listPage([], 1, 100, 0) : envelope({}));

export const toastMessages = () => useToastStore.getState().toasts.map((t) => t.message);

export function signInAs(employee: Record<string, unknown>) {
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy(employee) });
}

// The real English strings, loaded once per file, for component tests that
// need no service as well as those that do; importing this module also
// unmounts what each test rendered.
export function withEnglishStrings() {
  beforeAll(() => loadTestTranslations("en"));
}

export type ServiceEnv = {
  http: FakeHttp;
  client: QueryClient;
  // Emptied before each test; a test or a file's own beforeEach fills it.
  routes: Routes;
  // Every request that was not a read, as [route, body].
  writes(): [string, unknown][];
  render(node: ReactNode): RenderResult;
  wrapper(props: { children: ReactNode }): React.JSX.Element;
};

export type ServiceEnvOptions = {
  // Answers a request no route matches; `emptyReply` unless told.
  fallback?: Route;
  queries?: DefaultOptions["queries"];
  translations?: boolean;
};

export function serviceTestEnv(options: ServiceEnvOptions = {}): ServiceEnv {
  const fallback = options.fallback ?? emptyReply;
  const routes: Routes = {};
  const env = {
    routes,
    writes: () => env.http.requests.filter((r) => r.method !== "GET").map((r): [string, unknown] => [served(r), r.json]),
    wrapper: ({ children }: { children: ReactNode }) => <QueryClientProvider client={env.client}>{children}</QueryClientProvider>,
    render: (node: ReactNode) => render(node, { wrapper: env.wrapper }),
  } as ServiceEnv;

  if (options.translations !== false) withEnglishStrings();
  beforeEach(() => {
    connectTestSession();
    for (const key of Object.keys(routes)) delete routes[key];
    env.http = installFakeHttp((r) => {
      const route = routes[served(r)];
      return route ? route(r) : fallback(r);
    });
    env.client = new QueryClient({ defaultOptions: { queries: { retry: false, ...options.queries } } });
  });
  afterEach(() => {
    env.http.restore();
    env.client.clear();
    useAuthStore.setState(SIGNED_OUT);
    useToastStore.setState({ toasts: [] });
  });
  return env;
}
