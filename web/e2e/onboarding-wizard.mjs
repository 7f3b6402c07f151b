// What the onboarding checks share: the service double's test controls, the
// wizard's screenshots, a sign-in through the timer window that answers with
// both windows, and the steps of the wizard itself.
import { join } from "node:path";

import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";

/**
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("playwright-core").BrowserContext} Context
 */

const MONITOR_COMMANDS = [
  "update_work_context", "start_activity_monitor", "stop_activity_monitor", "set_manual_mode", "set_ml_enabled",
  "set_attribution_enabled", "set_break_override", "set_manual_state", "set_pinned_task", "take_attribution_signal",
  "record_attribution_action", "set_app_context",
];

/**
 * @param {{ browser: import("playwright-core").Browser; expectEqual: ExpectEqual; double: { url: string }; base: string; shotDir: string }} run
 */
export function onboardingWizard({ browser, expectEqual, double, base, shotDir }) {
  /** @param {string} path */
  const control = async (path, method = "GET") => {
    const reply = await fetch(`${double.url}/__test${path}`, { method, headers: { "content-type": "application/json" }, body: method === "POST" ? "{}" : undefined });
    return reply.json();
  };
  /** @param {string} name @returns {Promise<Record<string, any>[]>} */
  const collection = (name) => control(`/collections/${name}`);
  /** @returns {Promise<any[]>} */
  const requests = () => control("/requests");

  /** @param {string} file @param {Page} page */
  const shot = (page, file) => page.screenshot({ path: join(shotDir, `onboarding-${file}.png`) });

  /**
   * Signs in through the timer window and answers with both windows: the bar
   * opens the dashboard by itself while onboarding is due.
   * @param {"en" | "bg"} language @param {string} email
   * @param {(main: Page, dashboard: Page, context: Context) => Promise<void>} body
   */
  const signedIn = async (language, email, body) => {
    const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
    await context.addInitScript((lng) => {
      Object.assign(window, { __corvaneBrowserCheck: {} });
      // The blank page before the first address has no storage.
      if (location.protocol.startsWith("http")) localStorage.setItem("corvane_language", lng);
    }, language);
    /** @type {string[]} */
    const errors = [];
    context.on("page", (p) => p.on("pageerror", (error) => errors.push(`${p.url()}: ${error.message}`)));
    const main = await context.newPage();
    main.setDefaultTimeout(10000);
    try {
      await main.goto(`${base}/`);
      await main.evaluate((commands) => {
        const bridge = /** @type {any} */ (window).__corvaneBrowserCheck.bridge;
        for (const cmd of commands) bridge.registerBrowserCommand(cmd, () => null);
      }, MONITOR_COMMANDS);
      const opened = context.waitForEvent("page");
      await main.locator("input[type=email]").fill(email);
      await main.locator("input[type=password]").fill(DEMO_PASSWORD);
      await main.locator("button[type=submit]").click();
      const dashboard = await opened;
      dashboard.setDefaultTimeout(10000);
      await dashboard.setViewportSize({ width: 1280, height: 800 });
      await body(main, dashboard, context);
      expectEqual(errors, [], "page errors");
    } finally {
      await context.close();
    }
  };

  /** @param {Page} page @param {string} title */
  const onStep = (page, title) => page.getByRole("heading", { level: 1, name: title }).waitFor();
  /** @param {Page} page @param {string} name */
  const press = (page, name) => page.locator("section[aria-labelledby=wizard-step-title]").getByRole("button", { name, exact: true }).click();
  /** @param {Page} page @param {string} label @param {string} option */
  const choose = async (page, label, option) => {
    await page.getByLabel(label, { exact: true }).click();
    await page.getByRole("option", { name: option, exact: true }).click();
  };
  const skipShown = (/** @type {Page} */ page) => page.getByRole("button", { name: "Skip Step", exact: true }).count();

  return { control, collection, requests, shot, signedIn, onStep, press, choose, skipShown };
}
