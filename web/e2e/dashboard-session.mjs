// What the browser checks of dashboard pages share: a REST client of the
// service double signed in as one account, the requests the double
// recorded, local dates, and a Chromium page signed in on the pages check
// page (e2e/pages-check) at one address and in one language.
import { DEMO_PASSWORD, DEMO_TENANT_ID } from "./service-double/areas/accounts.mjs";

/** @param {number} days */
export function localDateIn(days) {
  const d = new Date();
  d.setDate(d.getDate() + days);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
}

/** A REST client of the double signed in as one account. @param {string} url @param {string} email */
export async function apiAs(url, email) {
  const api = `${url}/api/v1`;
  const login = await fetch(`${api}/auth/login`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ email, password: DEMO_PASSWORD }),
  });
  const { data } = /** @type {{ data: { accessToken: string } }} */ (await login.json());
  /** @param {string} method @param {string} path @param {unknown} [body] */
  return async (method, path, body) => {
    const reply = await fetch(`${api}${path}`, {
      method,
      headers: { "content-type": "application/json", authorization: `Bearer ${data.accessToken}`, "x-tenant-id": DEMO_TENANT_ID },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!reply.ok) throw new Error(`${method} ${path} refused: ${reply.status}`);
    return reply.status === 204 ? null : (await reply.json()).data;
  };
}

/** @param {string} url */
export async function requestsTo(url) {
  const reply = await fetch(`${url}/__test/requests`);
  const body = await reply.json();
  return /** @type {{ method: string; path: string; query: Record<string, unknown>; body: any }[]} */ (body.data ?? body);
}

/** @param {string} url @param {string} method @param {string} path */
export async function lastBody(url, method, path) {
  const all = (await requestsTo(url)).filter((r) => r.method === method && r.path === path);
  return all.length ? all[all.length - 1].body : undefined;
}

/**
 * Opens the pages check page in a new context, signs in and goes to `path`.
 * @param {import("playwright-core").Browser} browser
 * @param {{ pageUrl: string; email: string; language: "en" | "bg"; path: string; viewport?: { width: number; height: number } }} options
 */
export async function openSignedIn(browser, { pageUrl, email, language, path, viewport = { width: 1440, height: 960 } }) {
  const context = await browser.newContext({ viewport });
  await context.addInitScript((lng) => {
    Object.assign(window, { __corvaneBrowserCheck: {} });
    localStorage.setItem("corvane_onboarding_wizard_completed", "true");
    localStorage.setItem("corvane_language", lng);
  }, language);
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  /** @type {string[]} */
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(pageUrl, { timeout: 30000 });
  await page.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null);
  await page.evaluate(([e, p]) => /** @type {any} */ (window).__dashboardCheck.signIn(e, p), [email, DEMO_PASSWORD]);
  await page.evaluate((to) => {
    history.pushState({}, "", to);
    dispatchEvent(new PopStateEvent("popstate"));
  }, path);
  return { context, page, errors };
}
