// End-to-end checks of the session against the service double, in Debian's
// Chromium: sign-in with and without two-factor, the tokens kept out of local
// storage, a token refresh that happens mid-session (one refresh shared by
// concurrent requests, each repeated once), the service going offline and
// back, translations loaded in Bulgarian, and the double's realtime channel.
// The check page (e2e/session-check/) comes from the run's check build, pointed
// at a double on a free loopback port; it never ships with the program.
import { io as connectSocket } from "socket.io-client";

import { serveCheckPage } from "./check-page.mjs";
import { DEMO_PASSWORD, DEMO_TWO_FACTOR_CODE } from "./service-double/areas/accounts.mjs";
import { startServiceDouble } from "./service-double/server.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {{ method: string; path: string; authorization: string | null; tenant: string | null; body: unknown }} Logged
 */

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runSessionChecks({ browser, check, expectEqual, webDir, freePort }) {
  const double = await startServiceDouble({ quiet: true });
  /** @type {{ base: string; close: () => Promise<void> } | null} */
  let served = null;
  try {
    served = await serveCheckPage({ webDir, freePort, dir: "session-check", input: "e2e/session-check/index.html", apiUrl: double.url });
    await sessionChecks({ browser, check, expectEqual, double, pageUrl: `${served.base}/e2e/session-check/index.html` });
  } finally {
    await served?.close();
    await double.close();
  }
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual;
 *   double: { url: string }; pageUrl: string }} run
 */
async function sessionChecks({ browser, check, expectEqual, double, pageUrl }) {
  /** @param {string} path @param {unknown} [body] */
  const control = async (path, body) => {
    const response = await fetch(`${double.url}/__test${path}`, {
      method: body === undefined ? "GET" : "POST",
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    return response.json();
  };
  const logged = async () => /** @type {Logged[]} */ (await control("/requests"));
  const clearLog = () => fetch(`${double.url}/__test/requests`, { method: "DELETE" });

  const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
  /** @type {string[]} */
  const pageErrors = [];
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  page.on("pageerror", (error) => pageErrors.push(error.message));

  /** @param {string} email @param {string} password */
  const signIn = async (email, password) => {
    await page.getByLabel("Email").fill(email);
    await page.getByLabel("Password").fill(password);
    await page.getByRole("button", { name: "Sign In" }).click();
  };
  const status = () => page.getByRole("status");
  const sessionTokens = () =>
    page.evaluate(() => {
      const { useAuthStore } = /** @type {any} */ (window).__sessionCheck;
      const { accessToken, refreshToken } = useAuthStore.getState();
      return { accessToken, refreshToken };
    });
  const storageText = () => page.evaluate(() => JSON.stringify({ ...localStorage }));

  try {
    await check("session: sign-in against the service double", async () => {
      await control("/reset", {});
      await page.goto(pageUrl);
      await page.getByRole("heading", { name: "Welcome back" }).waitFor();
      await signIn("ana@larkspur.example", "wrong");
      await status().filter({ hasText: "Invalid credentials" }).waitFor();
      await clearLog();
      await signIn("ana@larkspur.example", DEMO_PASSWORD);
      await status().filter({ hasText: "Signed in as Ana Petrova" }).waitFor();

      const [login, me] = await logged();
      expectEqual([login?.method, login?.path, login?.authorization, login?.tenant], ["POST", "/auth/login", null, null], "login request");
      expectEqual(/** @type {any} */ (login?.body)?.password, "[redacted]", "password in the log");
      expectEqual([me?.path, me?.authorization, me?.tenant], ["/employees/me", "[redacted]", "tenant-larkspur"], "employee request");

      const { accessToken, refreshToken } = await sessionTokens();
      if (!accessToken || !refreshToken) throw new Error("no session in the store");
      const storage = await storageText();
      if (storage.includes(accessToken) || storage.includes(refreshToken)) throw new Error("a token reached local storage");
      if (!storage.includes("tenant-larkspur")) throw new Error("the tenant is not kept");
    });

    await check("session: a refresh in the middle of the session is shared and each request repeated once", async () => {
      const before = await sessionTokens();
      await control("/expire-access", {});
      await clearLog();
      const readBoth = () =>
        page.evaluate(async () => {
          const { apiClient } = /** @type {any} */ (window).__sessionCheck;
          const [projects, tasks] = await Promise.all([apiClient.fetchAllPages("/projects"), apiClient.get("/tasks")]);
          return [projects.length, tasks.data.length];
        });
      const answers = await readBoth();
      const log = await logged();
      expectEqual(
        log.map((r) => `${r.method} ${r.path}`).sort(),
        ["GET /projects", "GET /projects", "GET /tasks", "GET /tasks", "POST /auth/refresh"],
        "requests",
      );
      const refresh = log.find((r) => r.path === "/auth/refresh");
      expectEqual([refresh?.authorization, refresh?.tenant], ["[redacted]", null], "refresh headers");
      // The answers that waited for the refresh are the double's whole lists, as a plain read gives them.
      const plain = await readBoth();
      if (!(plain[0] > 0 && plain[1] > 0)) throw new Error(`the double's lists are empty: ${JSON.stringify(plain)}`);
      expectEqual(answers, plain, "answers after the refresh");
      const after = await sessionTokens();
      if (after.accessToken === before.accessToken || after.refreshToken === before.refreshToken) {
        throw new Error("the token pair was not replaced");
      }
    });

    await check("session: an unreachable service is a transport failure, and an answer brings it back", async () => {
      await control("/offline", { offline: true });
      const offline = await page.evaluate(async () => {
        const { apiClient, isNetworkFailure, useConnectivityStore } = /** @type {any} */ (window).__sessionCheck;
        const error = await apiClient.get("/time/now").then(() => null, (/** @type {Error} */ e) => e);
        return { name: error?.name, network: isNetworkFailure(error), reachable: useConnectivityStore.getState().apiReachable };
      });
      expectEqual(offline, { name: "TransportError", network: true, reachable: false }, "while offline");
      await control("/offline", { offline: false });
      const back = await page.evaluate(async () => {
        const { apiClient, useConnectivityStore } = /** @type {any} */ (window).__sessionCheck;
        const now = await apiClient.get("/time/now");
        return { hasClock: typeof now.unix_ms === "number", reachable: useConnectivityStore.getState().apiReachable };
      });
      expectEqual(back, { hasClock: true, reachable: true }, "after coming back");
    });

    await check("session: the service clock can be set", async () => {
      await control("/clock", { unix_ms: Date.UTC(2026, 2, 2, 9, 0, 0) });
      const now = await page.evaluate(async () => (await /** @type {any} */ (window).__sessionCheck.apiClient.get("/time/now")).unix_ms);
      if (Math.abs(now - Date.UTC(2026, 2, 2, 9, 0, 0)) > 5000) throw new Error(`clock answered ${now}`);
      await control("/clock", {});
    });

    await check("session: two-factor sign-in, in Bulgarian", async () => {
      const fresh = await context.newPage();
      fresh.setDefaultTimeout(10000);
      fresh.on("pageerror", (error) => pageErrors.push(error.message));
      await fresh.addInitScript(() => localStorage.setItem("corvane_language", "bg"));
      await fresh.goto(pageUrl);
      await fresh.getByRole("heading", { name: "Добре дошли отново" }).waitFor();
      await fresh.getByLabel("Имейл").fill("nikola@larkspur.example");
      await fresh.getByLabel("Парола").fill(DEMO_PASSWORD);
      await fresh.getByRole("button", { name: "Вход" }).click();
      await fresh.getByRole("status").filter({ hasText: "Two-factor code needed" }).waitFor();
      await fresh.getByLabel("Код за потвърждение").fill(`${DEMO_TWO_FACTOR_CODE.slice(0, 3)} ${DEMO_TWO_FACTOR_CODE.slice(3)}`);
      await fresh.getByRole("button", { name: "Вход" }).click();
      await fresh.getByRole("status").filter({ hasText: "Signed in as Nikola Dimitrov" }).waitFor();
      await fresh.close();
    });

    await check("session: the realtime channel wants a token and delivers pushed events", async () => {
      const { accessToken } = await sessionTokens();
      const refused = await socketOutcome(double.url, "");
      expectEqual(refused, "connect_error: unauthorized", "socket without a token");
      const heard = new Promise((resolveHeard, reject) => {
        const socket = connectSocket(`${double.url}/ws`, { transports: ["websocket"], auth: { token: accessToken }, reconnection: false });
        const timer = setTimeout(() => reject(new Error("no event")), 5000);
        socket.on("connect", () => control("/emit", { event: "invalidate", payload: { domain: "projects" } }));
        socket.on("invalidate", (payload) => {
          clearTimeout(timer);
          socket.close();
          resolveHeard(payload);
        });
      });
      expectEqual(await heard, { domain: "projects" }, "pushed event");
    });

    await check("session: sign-out revokes the session", async () => {
      const { refreshToken } = await sessionTokens();
      await clearLog();
      await page.evaluate(() => /** @type {any} */ (window).__sessionCheck.useAuthStore.getState().logout());
      await page.waitForFunction(() => /** @type {any} */ (window).__sessionCheck.useAuthStore.getState().isAuthenticated === false);
      const deadline = Date.now() + 5000;
      while (!(await logged()).some((r) => r.path === "/auth/logout") && Date.now() < deadline) {
        await new Promise((r) => setTimeout(r, 50));
      }
      const logout = (await logged()).find((r) => r.path === "/auth/logout");
      expectEqual([logout?.authorization, /** @type {any} */ (logout?.body)?.refresh_token], ["[redacted]", "[redacted]"], "logout request");
      const reuse = await fetch(`${double.url}/api/v1/auth/refresh`, {
        method: "POST",
        headers: { "content-type": "application/json", authorization: `Bearer ${refreshToken}` },
        body: "{}",
      });
      expectEqual(reuse.status, 401, "revoked refresh token");
    });

    await check("session: no script errors on the check pages", async () => {
      expectEqual(pageErrors, [], "page errors");
    });
  } finally {
    await context.close();
  }
}

/** @param {string} url @param {string} token @returns {Promise<string>} */
function socketOutcome(url, token) {
  return new Promise((resolveOutcome) => {
    const socket = connectSocket(`${url}/ws`, { transports: ["websocket"], auth: { token }, reconnection: false });
    socket.on("connect", () => {
      socket.close();
      resolveOutcome("connected");
    });
    socket.on("connect_error", (error) => {
      socket.close();
      resolveOutcome(`connect_error: ${error.message}`);
    });
  });
}
