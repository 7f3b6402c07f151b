import { QueryClient, QueryClientProvider, type QueryKey } from "@tanstack/react-query";
import { renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { createQueryClient } from "../api/query-client";
import { connectTestSession } from "../test/test-session";
import { envelope, installFakeHttp, type FakeHttp } from "../api/testing/fake-http";
import { REALTIME_DOMAIN_KEYS } from "./domains";

// Every data hook of the resource modules and of the features', the domains'
// and the frame's own api/ folders. Rendering one without arguments puts its query
// in the cache (a disabled one too), so the cache then holds a key of every
// read hook.
const modules = import.meta.glob<Record<string, unknown>>(
  ["../api/resources/**/*.ts", "!../api/resources/**/*.test.ts", "../features/**/api/*.ts", "../domains/**/api/*.ts", "../app/**/api/*.ts"],
  { eager: true },
);

// Keys the table names for pages still to come: their resource modules
// declare them and changes mark them stale, but no hook reads them yet.
const AWAITING_THEIR_PAGES: QueryKey[] = [
  ["attributionSignals"],
  ["projectRoleCategories"],
  ["taskAssignments"],
  ["projectWhiteboard"],
  ["defaultClientRates"],
];

const begins = (key: QueryKey, prefix: QueryKey) => prefix.every((part, i) => key[i] === part);

let http: FakeHttp;
let client: QueryClient;

beforeAll(() => {
  connectTestSession();
  http = installFakeHttp(() => envelope([]));
  client = createQueryClient();
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  const hooks = Object.values(modules).flatMap((exports) =>
    Object.entries(exports).flatMap(([name, value]) => (/^use[A-Z]/.test(name) && typeof value === "function" ? [value as () => unknown] : [])),
  );
  // One render calls them all: a root of its own for each of several hundred
  // hooks took seconds, past the set-up's limit on a busy machine. The list
  // never changes, so every render calls the same hooks in the same order.
  renderHook(
    () => {
      for (const hook of hooks) hook();
    },
    { wrapper },
  ).unmount();
});

afterAll(() => {
  http.restore();
  client.clear();
});

describe("the realtime invalidation table", () => {
  it("names only keys that some hook caches under, apart from those awaiting their pages", () => {
    const cached = client.getQueryCache().getAll().map((q) => q.queryKey);
    expect(cached.length).toBeGreaterThan(50);
    const unread = Object.values(REALTIME_DOMAIN_KEYS)
      .flat()
      .filter((key, at, all) => all.findIndex((k) => begins(k, key) && begins(key, k)) === at)
      .filter((key) => !cached.some((c) => begins(c, key)));
    expect(unread).toEqual(expect.arrayContaining(AWAITING_THEIR_PAGES));
    expect(unread).toHaveLength(AWAITING_THEIR_PAGES.length);
  });
});
