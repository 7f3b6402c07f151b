// A dashboard check page signed in as one demo account, in a browser context
// of its own, with the interface language set and onboarding done, moved to
// a route of the application. Page errors are collected for the check.
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";

/**
 * @param {import("playwright-core").Browser} browser @param {string} pageUrl @param {string} email
 * @param {{ language?: string; path: string; width?: number; height?: number }} how
 */
export async function openSignedIn(browser, pageUrl, email, how) {
  const context = await browser.newContext({ viewport: { width: how.width ?? 1280, height: how.height ?? 820 } });
  await context.addInitScript((language) => {
    Object.assign(window, { __corvaneBrowserCheck: {} });
    localStorage.setItem("corvane_language", language);
    localStorage.setItem("corvane_onboarding_wizard_completed", "true");
  }, how.language ?? "en");
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  /** @type {string[]} */
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(pageUrl, { waitUntil: "domcontentloaded", timeout: 30000 });
  await page.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null);
  await page.evaluate(([e, p]) => /** @type {any} */ (window).__dashboardCheck.signIn(e, p), [email, DEMO_PASSWORD]);
  await page.locator("nav").first().waitFor();
  await page.evaluate((path) => {
    history.pushState({}, "", path);
    dispatchEvent(new PopStateEvent("popstate"));
  }, how.path);
  return { context, page, errors };
}
