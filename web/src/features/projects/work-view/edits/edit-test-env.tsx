// Set-up for the component tests of the work view's edits: a signed-in
// session, a fake service that answers reads from a table and echoes writes
// (or holds or fails them on request), and the English translations.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeAll, beforeEach } from "vitest";

import { connectSession } from "../../../../api/session-link";
import { envelope, installFakeHttp, type FakeHttp, type FakeReply, type FakeRequest } from "../../../../api/testing/fake-http";
import "../../../../test/cleanup";
import { loadTestTranslations } from "../../../../test/test-i18n";
import { useToastStore } from "../../../../ui/toast/toast-store";

export type EditEnv = {
  http: FakeHttp;
  reads: Record<string, unknown>;
  // A write the test holds until it calls the release it gets back.
  holdWrites(): () => void;
  failWrites(reply?: FakeReply): void;
  writes(): [string, string, unknown][];
  toasts(): string[];
  renderUi(ui: ReactNode): ReturnType<typeof render>;
};

export function editTestEnv(): EditEnv {
  let hold: Promise<void> | null = null;
  let failure: FakeReply | null = null;
  const env = {} as EditEnv;
  beforeAll(() => loadTestTranslations("en"));
  beforeEach(() => {
    connectSession({
      snapshot: () => ({ accessToken: "a", refreshToken: "r", tenantId: "t", isAuthenticated: true }),
      refreshTokens: async () => "rejected",
      clearAuth: () => undefined,
    });
    hold = null;
    failure = null;
    env.reads = {};
    env.http = installFakeHttp(async (request: FakeRequest) => {
      const resource = request.path.replace(/^\/api\/v1\//, "");
      if (request.method === "GET") return envelope(env.reads[resource] ?? []);
      const waiting = hold;
      if (waiting) await waiting;
      if (failure) return failure;
      return { status: 200, body: { data: request.json ?? {} } };
    });
  });
  afterEach(() => {
    env.http.restore();
    useToastStore.setState({ toasts: [] });
  });
  env.holdWrites = () => {
    let release = () => undefined as void;
    hold = new Promise<void>((done) => (release = done));
    return () => {
      hold = null;
      release();
    };
  };
  env.failWrites = (reply = { status: 500, body: {} }) => {
    failure = reply;
  };
  env.writes = () =>
    env.http.requests.filter((r) => r.method !== "GET").map((r) => [r.method, r.path.replace("/api/v1", ""), r.json] as [string, string, unknown]);
  env.toasts = () => useToastStore.getState().toasts.map((t) => t.message);
  env.renderUi = (ui) => {
    const client = new QueryClient({ defaultOptions: { queries: { retry: false }, mutations: { retry: false } } });
    return render(<QueryClientProvider client={client}>{ui}</QueryClientProvider>);
  };
  return env;
}
