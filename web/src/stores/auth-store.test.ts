// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { cancelTokenRefresh } from "../api/token-refresh";
import { envelope, installFakeHttp, type FakeHttp, type FakeReply, type FakeRequest } from "../api/testing/fake-http";
import { invoke, listen, registerBrowserCommand } from "../native/bridge";
import { restoreKeptSession, SIGNED_OUT, useAuthStore } from "./auth-store";
import { buildEmployeeCopy } from "./employee-copy";

const ME = {
  _id: "emp-1",
  platform_user_id: 42,
  name: "Mira Petrova",
  email: "mira@corvane.example",
  access_level: 1,
  team_id: "team-1",
  role_id: "role-1",
  department_id: "dept-1",
  timezone: "Europe/Sofia",
  custom_permissions: { "projects.manage.own_team": "edit" },
  onboarding_completed: true,
  placement_pending: false,
};

// A small service: one account, refresh tokens that rotate.
type Service = { refreshToken: string; accessToken: string; routes: Record<string, (r: FakeRequest) => FakeReply> };

let http: FakeHttp;
let service: Service;
let monitorStops: number;
let logoutEvents: number;
let tokenEvents: unknown[];
let stopListening: Array<() => void>;

function defaultRoutes(): Service["routes"] {
  return {
    "POST /api/v1/auth/login": (r) => {
      const body = r.json as { email: string; password: string };
      if (body.password !== "secret") return { status: 401, body: { message: "Invalid credentials" } };
      return envelope({ accessToken: service.accessToken, refreshToken: service.refreshToken, tenantId: "tenant-1" });
    },
    "GET /api/v1/employees/me": (r) =>
      r.headers.get("authorization") === `Bearer ${service.accessToken}` ? envelope(ME) : { status: 401 },
    "POST /api/v1/auth/refresh": (r) => {
      if (r.headers.get("authorization") !== `Bearer ${service.refreshToken}`) return { status: 401, body: {} };
      service.accessToken = `${service.accessToken}+`;
      service.refreshToken = `${service.refreshToken}+`;
      return envelope({ accessToken: service.accessToken, refreshToken: service.refreshToken });
    },
    "POST /api/v1/auth/logout": () => ({ status: 204 }),
  };
}

beforeEach(async () => {
  service = { accessToken: "acc-A", refreshToken: "ref-A", routes: defaultRoutes() };
  http = installFakeHttp((r) => service.routes[`${r.method} ${r.path}`]?.(r) ?? { status: 404, body: {} });
  monitorStops = 0;
  logoutEvents = 0;
  tokenEvents = [];
  stopListening = [
    registerBrowserCommand("stop_activity_monitor", () => {
      monitorStops += 1;
      return null;
    }),
    await listen("auth-logout", () => {
      logoutEvents += 1;
    }),
    await listen("auth-tokens-updated", (e) => {
      tokenEvents.push(e.payload);
    }),
  ];
  useAuthStore.setState({ ...SIGNED_OUT });
});

afterEach(async () => {
  http.restore();
  for (const stop of stopListening) stop();
  cancelTokenRefresh();
  vi.useRealTimers();
  localStorage.clear();
  await invoke("credential_store_delete", { key: "corvane_access_token" });
  await invoke("credential_store_delete", { key: "corvane_refresh_token" });
});

async function keptToken(key: string) {
  return invoke<string | null>("credential_store_get", { key });
}

function localStorageText(): string {
  return Object.keys(localStorage)
    .map((k) => `${k}=${localStorage.getItem(k)}`)
    .join("\n");
}

describe("sign-in", () => {
  it("establishes the session and keeps tokens only in the credential store", async () => {
    await expect(useAuthStore.getState().login("mira@corvane.example", "secret")).resolves.toEqual({ kind: "success" });

    const state = useAuthStore.getState();
    expect(state).toMatchObject({ accessToken: "acc-A", refreshToken: "ref-A", tenantId: "tenant-1", isAuthenticated: true });
    expect(state.employee?.id).toBe("emp-1");

    const [login, me] = http.requests;
    expect(login?.json).toEqual({ email: "mira@corvane.example", password: "secret", device_type: "app" });
    expect(login?.headers.has("authorization")).toBe(false);
    expect(login?.headers.has("x-tenant-id")).toBe(false);
    expect(me?.headers.get("authorization")).toBe("Bearer acc-A");
    expect(me?.headers.get("x-tenant-id")).toBe("tenant-1");

    expect(await keptToken("corvane_access_token")).toBe("acc-A");
    expect(await keptToken("corvane_refresh_token")).toBe("ref-A");
    expect(localStorage.getItem("corvane_tenant_id")).toBe("tenant-1");
    expect(JSON.parse(localStorage.getItem("corvane_employee") ?? "null")).toMatchObject({ id: "emp-1" });
    expect(localStorageText()).not.toMatch(/acc-A|ref-A/);
  });

  it.each([
    [{ requires_2fa: true, requires_enrollment: false, challenge_token: "ch-1" }, "two-factor-required"],
    [{ requires_2fa: true, requires_enrollment: true, challenge_token: "ch-2" }, "two-factor-enrollment-required"],
  ])("answers a challenge %j as %s without touching the session", async (answer, kind) => {
    service.routes["POST /api/v1/auth/login"] = () => envelope(answer);
    await expect(useAuthStore.getState().login("a@b.c", "x")).resolves.toEqual({ kind, challenge_token: answer.challenge_token });
    expect(useAuthStore.getState()).toMatchObject(SIGNED_OUT);
    expect(http.requests).toHaveLength(1);
  });

  it("passes a refusal on to the caller", async () => {
    await expect(useAuthStore.getState().login("a@b.c", "wrong")).rejects.toMatchObject({
      status: 401,
      message: "Invalid credentials",
    });
    expect(useAuthStore.getState().isAuthenticated).toBe(false);
  });

  it("finishes two-factor sign-in with a code or a backup code", async () => {
    service.routes["POST /api/v1/auth/verify-2fa"] = () =>
      envelope({ accessToken: service.accessToken, refreshToken: service.refreshToken, tenantId: "tenant-1" });
    await useAuthStore.getState().verifyTwoFactor({ challenge_token: "ch", backup_code: "abcd-efgh" });
    expect(http.requests[0]?.json).toEqual({ challenge_token: "ch", backup_code: "abcd-efgh", device_type: "app" });
    expect(http.requests[0]?.headers.has("authorization")).toBe(false);
    expect(useAuthStore.getState().isAuthenticated).toBe(true);
  });

  it("a forced enrolment signs in and answers the backup codes", async () => {
    service.routes["POST /api/v1/auth/2fa/verify-enroll-with-challenge"] = () =>
      envelope({ accessToken: "acc-A", refreshToken: "ref-A", tenantId: "tenant-1", backup_codes: ["1111-2222"] });
    await expect(useAuthStore.getState().forcedEnrollAndLogin({ challenge_token: "ch", code: "123456" })).resolves.toEqual({
      backup_codes: ["1111-2222"],
    });
    expect(useAuthStore.getState().isAuthenticated).toBe(true);
  });

  it("keeps the tokens when reading the employee fails, and fails the sign-in", async () => {
    service.routes["GET /api/v1/employees/me"] = () => ({ status: 500, body: {} });
    await expect(useAuthStore.getState().login("a@b.c", "secret")).rejects.toMatchObject({ status: 500 });
    expect(useAuthStore.getState()).toMatchObject({ accessToken: "acc-A", isAuthenticated: false, employee: null });
  });
});

describe("refresh", () => {
  beforeEach(async () => {
    await useAuthStore.getState().login("mira@corvane.example", "secret");
    http.requests.length = 0;
  });

  it("sends the refresh token as bearer without the tenant, and hands the new pair to every window", async () => {
    await expect(useAuthStore.getState().refreshTokens()).resolves.toBe("ok");
    const [refresh] = http.requests;
    expect(refresh?.headers.get("authorization")).toBe("Bearer ref-A");
    expect(refresh?.headers.has("x-tenant-id")).toBe(false);
    expect(refresh?.json).toEqual({ refreshToken: "ref-A" });
    expect(useAuthStore.getState()).toMatchObject({ accessToken: "acc-A+", refreshToken: "ref-A+" });
    expect(await keptToken("corvane_refresh_token")).toBe("ref-A+");
    await vi.waitFor(() => expect(tokenEvents).toEqual([{ accessToken: "acc-A+", refreshToken: "ref-A+" }]));
  });

  it("a request that meets 401 refreshes once and is repeated with the new token", async () => {
    service.accessToken = "acc-B";
    service.refreshToken = "ref-A";
    service.routes["GET /api/v1/projects"] = (r) =>
      r.headers.get("authorization") === `Bearer ${service.accessToken}` ? envelope(["p"]) : { status: 401 };
    const { apiClient } = await import("../api/client");
    await expect(apiClient.get("/projects")).resolves.toEqual(["p"]);
    expect(http.requests.map((r) => r.path)).toEqual(["/api/v1/projects", "/api/v1/auth/refresh", "/api/v1/projects"]);
  });

  it("a refusal of the current session ends it", async () => {
    service.refreshToken = "revoked";
    await expect(useAuthStore.getState().refreshTokens()).resolves.toBe("rejected");
  });

  it("a late refusal for a session that was replaced leaves the new session untouched", async () => {
    let answer: (reply: FakeReply) => void = () => undefined;
    service.routes["POST /api/v1/auth/refresh"] = () => new Promise<FakeReply>((resolve) => (answer = resolve)) as never;
    const pending = useAuthStore.getState().refreshTokens();
    await vi.waitFor(() => expect(http.requests).toHaveLength(1));

    useAuthStore.getState().logout();
    service = { ...service, accessToken: "acc-Z", refreshToken: "ref-Z", routes: { ...service.routes, ...defaultRoutes() } };
    service.routes["POST /api/v1/auth/refresh"] = () => ({ status: 401 });
    await useAuthStore.getState().login("someone.else@corvane.example", "secret");

    answer({ status: 401, body: {} });
    await expect(pending).resolves.toBe("ok");
    expect(useAuthStore.getState()).toMatchObject({ accessToken: "acc-Z", refreshToken: "ref-Z", isAuthenticated: true });
  });

  it("an unreachable service keeps the session", async () => {
    http.failTransport();
    await expect(useAuthStore.getState().refreshTokens()).resolves.toBe("unreachable");
    expect(useAuthStore.getState().isAuthenticated).toBe(true);
  });
});

describe("sign-out", () => {
  it("revokes with both tokens read before the session is cleared, then clears everything", async () => {
    await useAuthStore.getState().login("mira@corvane.example", "secret");
    http.requests.length = 0;
    useAuthStore.getState().logout();

    expect(useAuthStore.getState()).toMatchObject(SIGNED_OUT);
    await vi.waitFor(() => expect(http.requests).toHaveLength(1));
    const [logout] = http.requests;
    expect(logout?.path).toBe("/api/v1/auth/logout");
    expect(logout?.json).toEqual({ refresh_token: "ref-A" });
    expect(logout?.headers.get("authorization")).toBe("Bearer acc-A");
    expect(logout?.headers.get("x-tenant-id")).toBe("tenant-1");

    await vi.waitFor(() => expect(logoutEvents).toBe(1));
    expect(monitorStops).toBe(1);
    expect(await keptToken("corvane_access_token")).toBeNull();
    expect(localStorage.getItem("corvane_tenant_id")).toBeNull();
    expect(localStorage.getItem("corvane_employee")).toBeNull();
  });

  it("signed out, the logout request carries an empty body", async () => {
    useAuthStore.getState().logout();
    await vi.waitFor(() => expect(http.requests).toHaveLength(1));
    expect(http.requests[0]?.json).toEqual({});
  });
});

describe("restore at start", () => {
  async function keep(session: { access?: string; refresh?: string; tenant?: string; employee?: string }) {
    if (session.access) await invoke("credential_store_set", { key: "corvane_access_token", value: session.access });
    if (session.refresh) await invoke("credential_store_set", { key: "corvane_refresh_token", value: session.refresh });
    if (session.tenant) localStorage.setItem("corvane_tenant_id", session.tenant);
    if (session.employee) localStorage.setItem("corvane_employee", session.employee);
  }

  const complete = { access: "acc-A", refresh: "ref-A", tenant: "tenant-1", employee: JSON.stringify(buildEmployeeCopy(ME)) };

  it("restores a complete session and refreshes it at once", async () => {
    await keep(complete);
    await expect(restoreKeptSession()).resolves.toBe(true);
    expect(useAuthStore.getState()).toMatchObject({ accessToken: "acc-A", isAuthenticated: true });
    await vi.waitFor(() => expect(useAuthStore.getState().refreshToken).toBe("ref-A+"));
  });

  it.each([
    ["no refresh token", { ...complete, refresh: undefined }],
    ["no employee", { ...complete, employee: undefined }],
    ["an unreadable employee", { ...complete, employee: "{not json" }],
    ["no tenant", { ...complete, tenant: undefined }],
  ])("with %s starts signed out", async (_, session) => {
    await keep(session);
    await expect(restoreKeptSession()).resolves.toBe(false);
    expect(useAuthStore.getState()).toMatchObject(SIGNED_OUT);
  });

  it("without a network stays signed in and tries the refresh again 60 s later", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await keep(complete);
    http.failTransport();
    await restoreKeptSession();
    await vi.waitFor(() => expect(http.requests).toHaveLength(1));
    await vi.advanceTimersByTimeAsync(59_000);
    expect(http.requests).toHaveLength(1);
    expect(useAuthStore.getState().isAuthenticated).toBe(true);

    http.restore();
    http = installFakeHttp((r) => service.routes[`${r.method} ${r.path}`]?.(r) ?? { status: 404 });
    await vi.advanceTimersByTimeAsync(1_000);
    await vi.waitFor(() => expect(useAuthStore.getState().refreshToken).toBe("ref-A+"));
  });

  it("a refused first refresh signs out", async () => {
    await keep({ ...complete, refresh: "revoked" });
    await restoreKeptSession();
    await vi.waitFor(() => expect(useAuthStore.getState().isAuthenticated).toBe(false));
    expect(await keptToken("corvane_refresh_token")).toBeNull();
  });
});

describe("the employee copy", () => {
  it("shapes the service record", () => {
    expect(buildEmployeeCopy(ME)).toEqual({
      id: "emp-1",
      platform_user_id: "42",
      name: "Mira Petrova",
      email: "mira@corvane.example",
      access_level: "1",
      team_id: "team-1",
      role_id: "role-1",
      department_id: "dept-1",
      timezone: "Europe/Sofia",
      custom_permissions: { "projects.manage.own_team": "edit" },
      effective_permissions: { "projects.manage.own_team": "edit" },
      onboarding_completed: true,
      placement_pending: false,
    });
  });

  it.each([
    [{ id: "e" }, { id: "e", platform_user_id: null, access_level: "", timezone: null, custom_permissions: {}, effective_permissions: {}, onboarding_completed: false, placement_pending: false }],
    [{ id: "e", effective_permissions: { a: "view" }, custom_permissions: { b: "edit" }, placement_pending: "true" }, { effective_permissions: { a: "view" }, placement_pending: false }],
  ])("fills what %j leaves out", (record, expected) => {
    expect(buildEmployeeCopy(record)).toMatchObject(expected);
  });

  it("refuses a record without an id", () => {
    expect(() => buildEmployeeCopy({ name: "x" })).toThrow("has no id");
  });

  it("setEmployee merges into the copy and keeps it; without a copy nothing happens", async () => {
    useAuthStore.getState().setEmployee({ onboarding_completed: true });
    expect(useAuthStore.getState().employee).toBeNull();
    await useAuthStore.getState().login("mira@corvane.example", "secret");
    useAuthStore.getState().setEmployee({ name: "Mira P." });
    expect(useAuthStore.getState().employee).toMatchObject({ id: "emp-1", name: "Mira P." });
    expect(JSON.parse(localStorage.getItem("corvane_employee") ?? "{}")).toMatchObject({ name: "Mira P." });
  });

  it("refreshEmployee keeps the previous copy when the read fails", async () => {
    await useAuthStore.getState().login("mira@corvane.example", "secret");
    service.routes["GET /api/v1/employees/me"] = () => ({ status: 503 });
    await useAuthStore.getState().refreshEmployee();
    expect(useAuthStore.getState().employee?.name).toBe("Mira Petrova");
  });
});

describe("secrets", () => {
  it("no token reaches the console on any road", async () => {
    const spies = (["log", "info", "warn", "error", "debug"] as const).map((m) => vi.spyOn(console, m));
    await useAuthStore.getState().login("mira@corvane.example", "secret");
    await useAuthStore.getState().refreshTokens();
    http.failTransport();
    await useAuthStore.getState().refreshTokens();
    useAuthStore.getState().logout();
    await vi.waitFor(() => expect(logoutEvents).toBe(1));
    const written = spies.flatMap((s) => s.mock.calls.flat()).map(String).join("\n");
    expect(written).not.toMatch(/acc-A|ref-A/);
    for (const s of spies) s.mockRestore();
  });
});
