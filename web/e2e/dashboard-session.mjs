// What the browser checks of dashboard pages share: a REST client of the
// service double signed in as one account, the requests the double
// recorded, local dates, and a Chromium page signed in on the pages check
// page (e2e/pages-check) at one address and in one language.
import { readFileSync } from "node:fs";

import { pageContext } from "./check-browser.mjs";
import { startCheckPages } from "./check-page.mjs";
import { DEMO_PASSWORD, DEMO_TENANT_ID } from "./service-double/areas/accounts.mjs";
import { FIRST_SCREEN_MS, NAVIGATION_MS, pageArrived } from "./waits.mjs";

// Every page's guided tour and the view toggles' reorder hint marked as
// seen, for the checks of anything else: a tour's veil or the hint's mark
// takes the clicks they make.
const TOUR_ROUTES = [...readFileSync(new URL("../src/guidance/page-tours.ts", import.meta.url), "utf8").matchAll(/^\s*\[?\s*"(\/[^"]*)",/gm)].map((m) => m[1]);
export const TOURS_SEEN_SCRIPT =
  `localStorage.setItem("corvane_onboarding_tours_completed", ${JSON.stringify(JSON.stringify(Object.fromEntries(TOUR_ROUTES.map((r) => [r, true]))))});` +
  `localStorage.setItem("corvane_toggle_reorder_coachmark", "true");`;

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

/**
 * The double's test controls: start its records afresh, forget the requests
 * it recorded, move its clock, read one collection, put rows in one in
 * place of what it held.
 * @param {string} url
 */
export function doubleControls(url) {
  /** @param {string} name @returns {Promise<any[]>} */
  const collection = async (name) => await (await fetch(`${url}/__test/collections/${name}`)).json();
  /** @param {string} name @param {unknown[]} rows */
  const replace = (name, rows) => fetch(`${url}/__test/collections/${name}`, { method: "PUT", headers: { "content-type": "application/json" }, body: JSON.stringify(rows) });
  return {
    reset: () => fetch(`${url}/__test/reset`, { method: "POST" }),
    clearRequests: () => fetch(`${url}/__test/requests`, { method: "DELETE" }),
    /** The double's time from now on starts at `unixMs`. @param {number} unixMs */
    setClock: (unixMs) => fetch(`${url}/__test/clock`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ unix_ms: unixMs }) }),
    collection,
    replace,
    /**
     * Gives one employee `rights` on top of what they may already do: their
     * own rights become their effective ones with these added.
     * @param {string} employeeId @param {Record<string, string>} rights
     */
    grant: async (employeeId, rights) => {
      const employees = await collection("employees");
      const granted = (/** @type {any} */ e) => ({ ...e.effective_permissions, ...rights });
      return replace("employees", employees.map((e) => (e._id === employeeId ? { ...e, effective_permissions: granted(e), custom_permissions: granted(e) } : e)));
    },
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

/** @typedef {{ at: number; timezoneId?: string; fixed?: boolean }} PinnedClock */

// The onboarding wizard done on this computer, and the view toggles'
// reorder hint not seen yet.
export const WIZARD_DONE_SCRIPT = `localStorage.setItem("corvane_onboarding_wizard_completed", "true");`;
const REORDER_HINT_UNSEEN_SCRIPT = `localStorage.removeItem("corvane_toggle_reorder_coachmark");`;

/**
 * A browser context for a check page, in one interface language with
 * onboarding and the tours seen (with `reorderHint`, the view toggles'
 * reorder hint not seen yet), and its page collecting the page's script
 * errors. With `clock`, the page's time starts at `clock.at` (and runs on
 * from there) in the zone `clock.timezoneId`, for checks of a pinned day.
 * @param {import("playwright-core").Browser} browser
 * @param {{ language?: string; viewport?: { width: number; height: number }; timeout?: number; reorderHint?: boolean; clock?: PinnedClock }} options
 */
export async function checkContext(browser, { language = "en", viewport = { width: 1440, height: 960 }, timeout = 10000, reorderHint = false, clock }) {
  const initScripts = [TOURS_SEEN_SCRIPT, ...(reorderHint ? [REORDER_HINT_UNSEEN_SCRIPT] : []), WIZARD_DONE_SCRIPT];
  const opened = await pageContext(browser, { viewport, timeout, language, timezoneId: clock?.timezoneId, initScripts });
  // A fixed clock stands still at `at` (its timers still run); else the
  // page's time runs on from there.
  if (clock?.fixed) await opened.page.clock.setFixedTime(clock.at);
  else if (clock) await opened.page.clock.install({ time: clock.at });
  return opened;
}

/**
 * A check page of the dashboard in a browser context of its own, in one
 * interface language with onboarding done, signed in as one demo account;
 * with `realtime`, listening on the service's realtime channel.
 * @param {import("playwright-core").Browser} browser
 * with `reorderHint`, the view toggles' reorder hint not seen yet.
 * @param {{ pageUrl: string; email: string; language?: string; viewport?: { width: number; height: number }; timeout?: number; realtime?: boolean; reorderHint?: boolean; clock?: PinnedClock }} options
 */
async function signedInContext(browser, { pageUrl, email, language = "en", viewport = { width: 1440, height: 960 }, timeout = 10000, realtime = false, reorderHint = false, clock }) {
  const { context, page, errors } = await checkContext(browser, { language, viewport, timeout, reorderHint, clock });
  try {
    // What the check needs of the page is its sign-in hook, which exists once
    // the bundle has been compiled and run: a browser just started does that
    // on a loaded machine in about a first screen's time, after the document
    // has arrived, so the two are waited for one after the other.
    await page.goto(pageUrl, { waitUntil: "commit", timeout: NAVIGATION_MS });
    await page.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null, null, { timeout: FIRST_SCREEN_MS });
    await page.evaluate(([e, p, r]) => /** @type {any} */ (window).__dashboardCheck.signIn(e, p, { realtime: r }), /** @type {const} */ ([email, DEMO_PASSWORD, realtime]));
  } catch (error) {
    await context.close();
    throw error;
  }
  return { context, page, errors };
}

/**
 * Moves the signed-in frame to `path` as a link inside it would, without
 * loading the page again. @param {import("playwright-core").Page} page @param {string} path
 */
export async function navigateInFrame(page, path) {
  await page.evaluate((to) => {
    history.pushState({}, "", to);
    dispatchEvent(new PopStateEvent("popstate"));
  }, path);
}

/**
 * Signed in as above, then moved to `path` once the frame's navigation is drawn.
 * @param {import("playwright-core").Browser} browser
 * @param {{ pageUrl: string; email: string; language?: string; path: string; viewport?: { width: number; height: number }; timeout?: number; realtime?: boolean; reorderHint?: boolean; clock?: PinnedClock }} options
 */
export async function openSignedIn(browser, options) {
  const opened = await signedInContext(browser, options);
  await navigateOnceFramed(opened.page, options.path);
  return opened;
}

/**
 * Moves a page just signed in to `path` once its frame has drawn, and waits
 * for that page's first screen. The frame puts its own address in place of
 * the check page's as it starts: a move made before that is undone by it.
 * @param {import("playwright-core").Page} page @param {string} path
 */
export async function navigateOnceFramed(page, path) {
  await page.locator("nav").first().waitFor({ timeout: FIRST_SCREEN_MS });
  await navigateInFrame(page, path);
  await pageArrived(page);
}

/**
 * Signed in on the dashboard's first page on the real clock; then, before
 * the frame moves to `path`, the page's clock stopped at `pinned.at` in the
 * zone `pinned.timezoneId`, so the page draws every date on that moment.
 * @param {import("playwright-core").Browser} browser
 * @param {{ pageUrl: string; email: string; language?: string; path: string; viewport?: { width: number; height: number }; timeout?: number; pinned: { at: number; timezoneId: string } }} options
 */
export async function openSignedInThenPinned(browser, { pinned, path, ...options }) {
  const opened = await openSignedIn(browser, { ...options, path: "/" });
  const cdp = await opened.page.context().newCDPSession(opened.page);
  await cdp.send("Emulation.setTimezoneOverride", { timezoneId: pinned.timezoneId });
  await opened.page.clock.setFixedTime(pinned.at);
  await navigateInFrame(opened.page, path);
  return opened;
}

/**
 * Signed in on the page's own first screen, once the frame has settled on
 * it (the check page's own address is replaced by the dashboard's as the
 * frame starts); the caller closes it.
 * @param {import("playwright-core").Browser} browser @param {string} pageUrl @param {"en" | "bg"} language @param {string} email
 */
export async function signedInDashboard(browser, pageUrl, language, email) {
  const { context, page } = await signedInContext(browser, { pageUrl, email, language, viewport: { width: 1280, height: 800 } });
  try {
    await page.locator("nav").first().waitFor({ timeout: FIRST_SCREEN_MS });
    await pageArrived(page);
  } catch (error) {
    await context.close();
    throw error;
  }
  return { page, close: () => context.close() };
}

/**
 * One group's service double and a check page served against it (the pages
 * check page unless `page` names another, relative to web/); `close` ends
 * both.
 * @param {{ webDir: string; freePort: () => Promise<number>; dir: string; page?: string; doubleOptions?: Parameters<typeof import("./service-double/server.mjs").startServiceDouble>[0] }} options
 */
export async function startPagesCheck({ webDir, freePort, dir, page = "e2e/pages-check/index.html", doubleOptions }) {
  const { double, base, close } = await startCheckPages({ webDir, freePort, dir, input: page, doubleOptions });
  return { double, base, pageUrl: `${base}/${page}`, close };
}
