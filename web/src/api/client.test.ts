// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { registerBrowserCommand } from "../native/bridge";
import { useConnectivityStore } from "./connectivity-store";
import { ApiError, isNetworkFailure, TransportError } from "./api-error";
import { API_BASE_URL, apiClient, fileNameFromDisposition, uploadMultipart } from "./client";
import { connectSession, type RefreshOutcome, type SessionSnapshot } from "./session-link";
import { envelope, installFakeHttp, listPage, type FakeHttp, type FakeRequest } from "./testing/fake-http";

type FakeSession = SessionSnapshot & { refreshCalls: number; cleared: number };

let http: FakeHttp;
let sessionState: FakeSession;
let refreshAnswer: () => Promise<RefreshOutcome>;

function signedIn(): FakeSession {
  return {
    accessToken: "access-1",
    refreshToken: "refresh-1",
    tenantId: "tenant-1",
    isAuthenticated: true,
    refreshCalls: 0,
    cleared: 0,
  };
}

beforeEach(() => {
  sessionState = signedIn();
  refreshAnswer = async () => {
    sessionState.accessToken = "access-2";
    return "ok";
  };
  connectSession({
    snapshot: () => sessionState,
    refreshTokens: () => {
      sessionState.refreshCalls += 1;
      return refreshAnswer();
    },
    clearAuth: () => {
      sessionState.cleared += 1;
      sessionState.accessToken = null;
    },
  });
  useConnectivityStore.setState({ apiReachable: true, lastOkAt: null, offlineSince: null });
  http = installFakeHttp(() => envelope(null));
});

afterEach(() => {
  http.restore();
});

const bearerOf = (r: FakeRequest) => r.headers.get("authorization");

describe("the request", () => {
  it("goes to the service's /api/v1 with the session headers", async () => {
    await apiClient.get("/projects");
    const [sent] = http.requests;
    expect(sent?.url).toBe(`${API_BASE_URL}/projects`);
    expect(API_BASE_URL).toBe("http://localhost:3000/api/v1");
    expect(sent?.headers.get("content-type")).toBe("application/json");
    expect(bearerOf(sent!)).toBe("Bearer access-1");
    expect(sent?.headers.get("x-tenant-id")).toBe("tenant-1");
  });

  it.each([
    ["a sign-in call has no tenant", "/auth/login", {}, "Bearer access-1", undefined],
    ["skipAuth sends no session header", "/auth/forgot-password", { skipAuth: true }, undefined, undefined],
    [
      "custom headers lay over the session's",
      "/auth/refresh",
      { skipAuth: true, customHeaders: { Authorization: "Bearer refresh-1" } },
      "Bearer refresh-1",
      undefined,
    ],
  ])("%s", async (_, path, options, bearer, tenant) => {
    await apiClient.post(path, {}, options);
    const [sent] = http.requests;
    expect(bearerOf(sent!)).toBe(bearer);
    expect(sent?.headers.get("x-tenant-id")).toBe(tenant);
  });

  it.each([
    [{ a: 1, b: null, c: undefined, d: "x y" }, "?a=1&d=x%20y"],
    [{ ids: ["a", "b,c"] }, "?ids=a,b%2Cc"],
    [{}, ""],
    [{ skip: null }, ""],
  ])("builds the query string of %j as %s", async (params, expected) => {
    await apiClient.get("/tasks", params);
    expect(http.requests[0]?.url).toBe(`${API_BASE_URL}/tasks${expected}`);
  });

  it("strips server-owned fields and snaps colours in POST and PATCH, not in PUT", async () => {
    const body = { id: "1", _id: "1", name: "Design", created_at: "x", color: "#6B9A6F", nested: { id: "keep" } };
    await apiClient.post("/projects", body);
    await apiClient.patch("/projects/1", [body]);
    await apiClient.put("/projects/1", body);
    const [post, patch, put] = http.requests;
    expect(post?.json).toEqual({ name: "Design", color: "#6B9A6E", nested: { id: "keep" } });
    expect(patch?.json).toEqual([{ name: "Design", color: "#6B9A6E", nested: { id: "keep" } }]);
    expect(put?.json).toEqual(body);
  });

  it("sends no body for a POST without one", async () => {
    await apiClient.post("/auth/2fa/enroll");
    expect(http.requests[0]?.bodyText).toBeNull();
  });
});

describe("the answer", () => {
  it("unwraps data, keeps list envelopes and snaps colours in results", async () => {
    const meta = { total: 1, page: 1, limit: 50, totalPages: 1, hasNextPage: false, hasPrevPage: false };
    http.setHandler((r) =>
      r.path.endsWith("/one")
        ? envelope({ _id: "p1", color: "#fff" })
        : envelope({ data: [{ _id: "t1", color_hex: "" }], meta }),
    );
    await expect(apiClient.get("/one")).resolves.toEqual({ _id: "p1", color: "#C9A765" });
    await expect(apiClient.get("/list")).resolves.toEqual({ data: [{ _id: "t1", color_hex: "#6B9A6E" }], meta });
  });

  it("gives no result for 204", async () => {
    http.setHandler(() => ({ status: 204 }));
    await expect(apiClient.delete("/tasks/1")).resolves.toBeUndefined();
  });

  it.each([
    [404, { message: "Project not found" }, "Project not found"],
    [500, {}, "Request failed with status 500"],
    [422, { message: ["name is required", "code is taken"] }, "name is required, code is taken"],
  ])("a %i with body %j fails with %s", async (status, body, message) => {
    http.setHandler(() => ({ status, body }));
    const error = await apiClient.get("/x").catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ name: "ApiError", status, message, data: body });
    expect(isNetworkFailure(error)).toBe(false);
  });

  it("reads an unparsable error body as an empty object", async () => {
    http.setHandler(() => ({ status: 502, rawBody: "<html>Bad gateway</html>" }));
    await expect(apiClient.get("/x")).rejects.toMatchObject({ status: 502, data: {} });
  });

  it("reports a wrong password from the sign-in call without refreshing", async () => {
    http.setHandler(() => ({ status: 401, body: { message: "Invalid credentials" } }));
    await expect(apiClient.post("/auth/login", { email: "a", password: "b" }, { skipAuth: true })).rejects.toMatchObject({
      status: 401,
      message: "Invalid credentials",
    });
    expect(sessionState.refreshCalls).toBe(0);
    expect(http.requests).toHaveLength(1);
  });
});

describe("connectivity", () => {
  it("a transport failure is a TransportError and marks the service unreachable; an answer marks it reachable", async () => {
    http.failTransport();
    const error = await apiClient.get("/time/now").catch((e: unknown) => e);
    expect(error).toBeInstanceOf(TransportError);
    expect(isNetworkFailure(error)).toBe(true);
    expect(useConnectivityStore.getState().apiReachable).toBe(false);

    http.restore();
    http = installFakeHttp(() => ({ status: 500, body: {} }));
    await apiClient.get("/time/now").catch(() => undefined);
    expect(useConnectivityStore.getState().apiReachable).toBe(true);
  });

  it("a fault of our own is thrown as it is and is not taken for being offline", async () => {
    const error = await apiClient.post("/x", { big: 1n }).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(TypeError);
    expect(isNetworkFailure(error)).toBe(false);
    expect(useConnectivityStore.getState().apiReachable).toBe(true);
    expect(http.requests).toHaveLength(0);
  });

  it("a malformed bridge answer is a transport failure", async () => {
    const undo = registerBrowserCommand("plugin:http|fetch", () => ({ status: "200" }));
    await expect(apiClient.get("/x")).rejects.toBeInstanceOf(TransportError);
    undo();
  });
});

describe("an expired session", () => {
  // The service accepts only the newest access token.
  function expiringService() {
    http.setHandler((r) =>
      bearerOf(r) === `Bearer ${sessionState.accessToken}` && sessionState.accessToken === "access-2"
        ? envelope({ ok: r.path })
        : { status: 401, body: { message: "Token expired" } },
    );
  }

  it("two requests that meet 401 at once share one refresh and are each repeated once", async () => {
    expiringService();
    let release: () => void = () => undefined;
    refreshAnswer = () =>
      new Promise((resolve) => {
        release = () => {
          sessionState.accessToken = "access-2";
          resolve("ok");
        };
      });
    const both = Promise.all([apiClient.get("/a"), apiClient.get("/b")]);
    await vi.waitFor(() => expect(http.requests).toHaveLength(2));
    await vi.waitFor(() => expect(sessionState.refreshCalls).toBe(1));
    release();
    await expect(both).resolves.toEqual([{ ok: "/api/v1/a" }, { ok: "/api/v1/b" }]);
    expect(sessionState.refreshCalls).toBe(1);
    expect(http.requests.map((r) => [r.path, bearerOf(r)])).toEqual([
      ["/api/v1/a", "Bearer access-1"],
      ["/api/v1/b", "Bearer access-1"],
      ["/api/v1/a", "Bearer access-2"],
      ["/api/v1/b", "Bearer access-2"],
    ]);
  });

  it("a 401 that arrives after a refresh finished meanwhile repeats without refreshing again", async () => {
    http.setHandler((r) => (bearerOf(r) === "Bearer access-1" ? { status: 401 } : envelope("late")));
    const pending = apiClient.get("/late");
    // Another request's refresh finished while this one was out.
    sessionState.accessToken = "access-2";
    await expect(pending).resolves.toBe("late");
    expect(sessionState.refreshCalls).toBe(0);
  });

  it.each([
    ["unreachable", 0, "Network unavailable", 0],
    ["rejected", 401, "Session expired. Please log in again.", 1],
  ] as const)("a refresh that answers %s fails with status %i", async (outcome, status, message, cleared) => {
    http.setHandler(() => ({ status: 401, body: {} }));
    refreshAnswer = async () => outcome;
    await expect(apiClient.get("/a")).rejects.toMatchObject({ name: "ApiError", status, message });
    expect(sessionState.cleared).toBe(cleared);
    expect(http.requests).toHaveLength(1);
  });

  it("a repeat that fails again reports it, and a repeat answered 204 gives no result", async () => {
    let first = true;
    http.setHandler(() => {
      const reply = first ? { status: 401 } : { status: 403 };
      first = false;
      return reply;
    });
    await expect(apiClient.get("/a")).rejects.toMatchObject({ status: 403, message: "Request failed after token refresh" });

    first = true;
    http.setHandler(() => {
      const reply = first ? { status: 401 } : { status: 204 };
      first = false;
      return reply;
    });
    await expect(apiClient.delete("/a")).resolves.toBeUndefined();
  });

  it("the refresh call's own 401 is a plain refusal", async () => {
    http.setHandler(() => ({ status: 401, body: { message: "Refresh token revoked" } }));
    await expect(apiClient.post("/auth/refresh", {}, { skipAuth: true })).rejects.toMatchObject({
      status: 401,
      message: "Refresh token revoked",
    });
    expect(sessionState.refreshCalls).toBe(0);
  });
});

describe("fetchAllPages", () => {
  function pagedService(total: number) {
    http.setHandler((r) => {
      const page = Number(r.query.get("page"));
      const limit = Number(r.query.get("limit"));
      const start = (page - 1) * limit;
      const items = Array.from({ length: Math.max(0, Math.min(limit, total - start)) }, (_, i) => ({ _id: `t${start + i}` }));
      return listPage(items, page, limit, total);
    });
  }

  it("asks for pages of 100 and stops at the cap", async () => {
    pagedService(450);
    const items = await apiClient.fetchAllPages<{ id: string }>("/tasks", { limit: 150, status: "open" });
    expect(items).toHaveLength(150);
    expect(items[149]).toEqual({ _id: "t149", id: "t149" });
    expect(http.requests.map((r) => r.url)).toEqual([
      `${API_BASE_URL}/tasks?limit=100&status=open&page=1`,
      `${API_BASE_URL}/tasks?limit=100&status=open&page=2`,
    ]);
  });

  it("follows hasNextPage to the end without a cap", async () => {
    pagedService(250);
    const items = await apiClient.fetchAllPages("/tasks");
    expect(items).toHaveLength(250);
    expect(http.requests).toHaveLength(3);
  });

  it("uses a small cap as the page size", async () => {
    pagedService(30);
    expect(await apiClient.fetchAllPages("/tasks", { limit: 10 })).toHaveLength(10);
    expect(http.requests[0]?.query.get("limit")).toBe("10");
  });

  it("fails as a whole when a page fails", async () => {
    http.setHandler((r) => (r.query.get("page") === "2" ? { status: 500 } : listPage([{ _id: "a" }], 1, 1, 2)));
    await expect(apiClient.fetchAllPages("/tasks")).rejects.toMatchObject({ status: 500 });
  });
});

describe("downloads and uploads", () => {
  it.each([
    [undefined, "download"],
    ['attachment; filename="report.csv"', "report.csv"],
    ["attachment; filename=summary.pdf; size=3", "summary.pdf"],
    ['attachment; filename="../../.bashrc"', ".bashrc"],
    ["inline", "download"],
  ])("takes the file name of %s as %s", (header, name) => {
    expect(fileNameFromDisposition(header)).toBe(name);
  });

  it("downloads the raw body with only the session headers", async () => {
    http.setHandler(() => ({
      status: 200,
      rawBody: "a,b\n1,2\n",
      headers: { "content-type": "text/csv", "content-disposition": 'attachment; filename="team.csv"' },
    }));
    const { blob, fileName } = await apiClient.downloadRaw("/time-entries/export-team-performance", { team_id: "t" });
    expect(fileName).toBe("team.csv");
    expect(await blob.text()).toBe("a,b\n1,2\n");
    const [sent] = http.requests;
    expect(sent?.headers.has("content-type")).toBe(false);
    expect(bearerOf(sent!)).toBe("Bearer access-1");
  });

  it("reports a failed download by its status", async () => {
    http.setHandler(() => ({ status: 404, body: { message: "gone" } }));
    await expect(apiClient.downloadRaw("/x")).rejects.toMatchObject({ status: 404, message: "Download failed with status 404", data: undefined });
  });

  it("uploads a multipart form and answers the reply's data; a refusal keeps the service's message", async () => {
    http.setHandler(() => envelope({ _id: "f1" }));
    const file = new Blob(["hello"], { type: "text/plain" });
    await expect(
      uploadMultipart("/project-files/p1/upload", [
        { name: "file", file, fileName: 'a"b.txt' },
        { name: "description", value: "notes" },
      ]),
    ).resolves.toEqual({ _id: "f1" });
    const [sent] = http.requests;
    const type = sent?.headers.get("content-type") ?? "";
    expect(type).toMatch(/^multipart\/form-data; boundary=/);
    const boundary = type.split("boundary=")[1];
    expect(sent?.bodyText).toBe(
      `--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="a%22b.txt"\r\nContent-Type: text/plain\r\n\r\nhello\r\n` +
        `--${boundary}\r\nContent-Disposition: form-data; name="description"\r\n\r\nnotes\r\n--${boundary}--\r\n`,
    );

    http.setHandler(() => ({ status: 413, body: { message: "File too large" } }));
    await expect(uploadMultipart("/x", [])).rejects.toThrow("File too large");
    http.setHandler(() => ({ status: 500 }));
    await expect(uploadMultipart("/x", [])).rejects.toThrow("Upload failed");
  });

  it("sends an upload once more with the refreshed token after a 401, and gives up when the refresh is refused", async () => {
    http.setHandler((r) => (bearerOf(r) === "Bearer access-2" ? envelope({ _id: "f2" }) : { status: 401, body: { message: "expired" } }));
    await expect(uploadMultipart("/project-files/p1/upload", [{ name: "note", value: "x" }])).resolves.toEqual({ _id: "f2" });
    expect(http.requests.map(bearerOf)).toEqual(["Bearer access-1", "Bearer access-2"]);
    expect(sessionState.refreshCalls).toBe(1);

    sessionState = signedIn();
    refreshAnswer = async () => "rejected";
    await expect(uploadMultipart("/project-files/p1/upload", [{ name: "note", value: "x" }])).rejects.toThrow("Session expired");
    expect(sessionState.cleared).toBe(1);
  });
});
