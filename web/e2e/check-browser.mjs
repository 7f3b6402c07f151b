// A check page in a browser context of its own: the context and its page,
// signing in on a check page that hands its controls to the checks, and the
// context closed after a check whatever the check did.
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { keepPageState } from "./failure-record.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";

/** Where a failed check's pictures go, beside the checks' own. */
export const FAILURE_SHOTS = resolve(dirname(fileURLToPath(import.meta.url)), "../../build/e2e/failures");

/**
 * A browser context with one page, which collects the page's script errors
 * and waits `timeout` for what a check looks for. With `language`, the
 * interface starts in it; with `bridge` (the default), the page finds
 * `window.__corvaneBrowserCheck` in place, where a check page that hands
 * the checks its bridge puts it; with `timezoneId`, the page's clock is in
 * that zone; `initScripts` run in every document before its own scripts.
 * @param {import("playwright-core").Browser} browser
 * @param {{ viewport?: { width: number; height: number }; timeout?: number; language?: string; bridge?: boolean; timezoneId?: string; initScripts?: string[] }} options
 */
export async function pageContext(browser, { viewport, timeout = 10000, language, bridge = true, timezoneId, initScripts = [] }) {
  const context = await browser.newContext({ viewport, ...(timezoneId ? { timezoneId } : {}) });
  for (const content of initScripts) await context.addInitScript({ content });
  if (bridge || language !== undefined) {
    await context.addInitScript(
      ([withBridge, lng]) => {
        if (withBridge) Object.assign(window, { __corvaneBrowserCheck: {} });
        if (lng !== null) localStorage.setItem("corvane_language", lng);
      },
      /** @type {const} */ ([bridge, language ?? null]),
    );
  }
  const page = await context.newPage();
  page.setDefaultTimeout(timeout);
  /** @type {string[]} */
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  return { context, page, errors };
}

/**
 * Opens the check page at `url`, which hands its controls to
 * `window[hook]`, and signs in there as `email` with the demo password
 * (`args` follow the password); resolves to what `signIn` returns.
 * @param {import("playwright-core").Page} page @param {string} url @param {string} hook @param {string} email
 * @param {{ args?: unknown[]; navigation?: Parameters<import("playwright-core").Page["goto"]>[1] }} [options]
 */
export async function signInOnCheckPage(page, url, hook, email, { args = [], navigation } = {}) {
  await page.goto(url, navigation);
  await page.waitForFunction((name) => /** @type {any} */ (window)[name] != null, hook);
  return page.evaluate(([name, e, p, rest]) => /** @type {any} */ (window)[name].signIn(e, p, ...rest), /** @type {const} */ ([hook, email, DEMO_PASSWORD, args]));
}

/**
 * Runs `body` on what `opening` opened and then closes its browser context,
 * whether the body passed or threw; resolves to what the body returns.
 * @template {{ context: import("playwright-core").BrowserContext }} T @template R
 * @param {T | Promise<T>} opening @param {(opened: T) => Promise<R>} body
 */
export async function closing(opening, body) {
  const opened = await opening;
  try {
    return await body(opened);
  } catch (error) {
    const page = /** @type {{ page?: import("playwright-core").Page }} */ (opened).page;
    if (page) await keepPageState(error, page, FAILURE_SHOTS);
    throw error;
  } finally {
    await opened.context.close();
  }
}
