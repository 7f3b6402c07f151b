// Opens the dashboard check page (e2e/dashboard-check/) in a new browser
// context, in the given interface language with onboarding done, and signs
// in with one of the double's demo accounts. The caller closes the context.
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";

/**
 * @param {import("playwright-core").Browser} browser
 * @param {string} pageUrl @param {"en" | "bg"} language @param {string} email
 * @returns {Promise<{ page: import("playwright-core").Page; close: () => Promise<void> }>}
 */
export async function signedInDashboard(browser, pageUrl, language, email) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.addInitScript((lang) => {
    Object.assign(window, { __corvaneBrowserCheck: {} });
    localStorage.setItem("corvane_language", lang);
    localStorage.setItem("corvane_onboarding_wizard_completed", "true");
  }, language);
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  try {
    await page.goto(pageUrl, { waitUntil: "domcontentloaded", timeout: 30000 });
    await page.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null);
    await page.evaluate(
      ([who, password]) => /** @type {any} */ (window).__dashboardCheck.signIn(who, password),
      [email, DEMO_PASSWORD],
    );
  } catch (error) {
    await context.close();
    throw error;
  }
  return { page, close: () => context.close() };
}
