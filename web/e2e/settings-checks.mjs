// End-to-end checks of the settings and classification rules pages against
// the service double, in Debian's Chromium with the program's own two
// windows as two tabs: the timer window signed in as the owner runs the
// tracking, and the dashboard opened from its bar shows the pages. The
// native side is stood in for in each tab by recording command handlers.
// A tracking mode chosen on the settings page reaches the native side and
// the timer window; a rule added on the rules page comes back from the
// service on the realtime channel to the timer window, which pushes it to
// the native side with the next work context. Screenshots of both pages in
// English and Bulgarian land in build/e2e/settings-*.png and rules-*.png.
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";

import { startCheckPages } from "./check-page.mjs";
import { navigateInFrame } from "./dashboard-session.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";
import { settled, untilEqual } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 * @typedef {{ cmd: string; args: Record<string, any> }} NativeCall
 */

// What the native side answers in these checks; everything else answers null.
const NATIVE_COMMANDS = {
  update_work_context: null,
  start_activity_monitor: null,
  stop_activity_monitor: null,
  set_manual_mode: null,
  set_ml_enabled: null,
  set_attribution_enabled: null,
  set_break_override: null,
  set_manual_state: null,
  set_pinned_task: null,
  set_app_context: null,
  take_attribution_signal: null,
  session_diagnostics_enabled: false,
  set_session_diagnostics: null,
  get_rule_catalog: { productive_apps: ["code", "figma"], idle_apps: ["steam"], productive_titles: ["github.com"], idle_titles: ["netflix"], browsers: [] },
  "plugin:app|version": "1.26.0",
  "plugin:updater|check": null,
};

/** Stands in for the native side in one tab, keeping a log of the calls. @param {Page} page */
export async function standInNative(page) {
  await page.waitForFunction(() => /** @type {any} */ (window).__corvaneBrowserCheck?.bridge != null);
  await page.evaluate((commands) => {
    const w = /** @type {any} */ (window);
    w.__nativeCalls = [];
    for (const [cmd, reply] of Object.entries(commands)) {
      w.__corvaneBrowserCheck.bridge.registerBrowserCommand(cmd, (/** @type {unknown} */ args) => {
        w.__nativeCalls.push({ cmd, args });
        return reply;
      });
    }
  }, NATIVE_COMMANDS);
}

/** Signs in on the timer window until its bar shows. @param {Page} main @param {string} url @param {string} email */
export async function signInOnTimerWindow(main, url, email) {
  await main.goto(url);
  await standInNative(main);
  await main.getByLabel("Email").fill(email);
  await main.getByLabel("Password").fill(DEMO_PASSWORD);
  await main.getByRole("button", { name: "Sign In" }).click();
  await main.getByRole("toolbar", { name: "Timer" }).waitFor();
}

/** @param {Page} page @param {string} cmd @returns {Promise<NativeCall[]>} */
const nativeCalls = (page, cmd) =>
  page.evaluate((c) => /** @type {any} */ (window).__nativeCalls.filter((/** @type {NativeCall} */ x) => x.cmd === c), cmd);

/** @param {number} ms */
export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/**
 * @template T @param {() => Promise<T>} probe @param {string} what @returns {Promise<NonNullable<T>>}
 */
async function until(probe, what, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return /** @type {NonNullable<T>} */ (value);
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

/** @param {Page} page @param {string} path */
export async function goTo(page, path) {
  await navigateInFrame(page, `${path}?window=dashboard`);
}

/**
 * Picks an option of a select. The list closes when the page scrolls, so the
 * select is brought into view and left to settle before it is opened.
 * @param {Page} page @param {string} select @param {string} option
 */
async function choose(page, select, option) {
  const trigger = page.getByRole("button", { name: select });
  for (let attempt = 0; ; attempt++) {
    await trigger.scrollIntoViewIfNeeded();
    await settled(page);
    await trigger.click();
    const item = page.getByRole("option", { name: option });
    try {
      await item.waitFor({ timeout: 2000 });
      await item.click();
      return;
    } catch (error) {
      if (attempt >= 2) throw error;
    }
  }
}

/** A tall window, so the whole scrolling page is in the picture. @param {Page} page @param {string} file @param {number} height */
async function shoot(page, file, height) {
  await page.setViewportSize({ width: 1280, height });
  await settled(page);
  await page.screenshot({ path: file });
  await page.setViewportSize({ width: 1280, height: 800 });
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runSettingsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, base, close } = await startCheckPages({ webDir, freePort, dir: "settings" });
  const shotDir = resolve(webDir, "../build/e2e");
  mkdirSync(shotDir, { recursive: true });
  const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
  try {
    await context.addInitScript(() => Object.assign(window, { __corvaneBrowserCheck: {} }));
    /** @type {string[]} */
    const pageErrors = [];
    context.on("page", (p) => p.on("pageerror", (error) => pageErrors.push(`${p.url()}: ${error.message}`)));
    const main = await context.newPage();
    main.setDefaultTimeout(10000);
    /** @type {Page | null} */
    let dashboard = null;
    const dash = () => /** @type {Page} */ (dashboard);

    await check("settings: the owner's dashboard opens on the settings page", async () => {
      await signInOnTimerWindow(main, `${base}/`, "elena@larkspur.example");
      await until(async () => (await nativeCalls(main, "update_work_context")).length > 0, "the first work-context push");
      const opened = context.waitForEvent("page");
      await main.getByRole("button", { name: "Dashboard" }).click();
      dashboard = await opened;
      dash().setDefaultTimeout(10000);
      await dash().setViewportSize({ width: 1280, height: 800 });
      await standInNative(dash());
      await dash().getByText("Elena Marinova", { exact: true }).waitFor();
      await dash().getByRole("button", { name: "Settings" }).click();
      await dash().getByRole("heading", { name: "Settings", level: 1 }).waitFor();
      for (const name of ["Appearance", "Tracking rules", "Application", "Notification Preferences", "Activity Detection", "About"]) {
        await dash().getByRole("region", { name }).waitFor();
      }
      // The double's workspace thresholds, not the defaults.
      await dash().getByRole("region", { name: "Tracking rules" }).getByText("2 min").waitFor();
    });

    await check("settings: a tracking mode chosen here reaches the native side and the timer window", async () => {
      await choose(dash(), "Tracking mode", "Rule-based");
      await until(async () => (await nativeCalls(dash(), "set_ml_enabled")).length > 0, "set_ml_enabled");
      expectEqual((await nativeCalls(dash(), "set_ml_enabled")).map((c) => c.args), [{ enabled: false }], "set_ml_enabled");
      expectEqual((await nativeCalls(dash(), "set_manual_mode")).map((c) => c.args), [{ enabled: false }], "set_manual_mode");
      await until(
        () => main.evaluate(() => localStorage.getItem("corvane_tracking_mode") === "rules"),
        "the timer window taking the mode",
      );
    });

    await check("settings: the update check is answered by the timer window's updater", async () => {
      const about = dash().getByRole("region", { name: "About" });
      await about.getByText("1.26.0").waitFor();
      await about.getByRole("button", { name: "Check for updates" }).click();
      await about.getByText("You're on the latest version").waitFor();
      // The loop's own first check may have run too, 15 s after the window opened.
      const checks = (await nativeCalls(main, "plugin:updater|check")).map((c) => c.args);
      if (checks.length === 0 || checks.some((a) => a.timeout !== 30000)) throw new Error(`updater checks: ${JSON.stringify(checks)}`);
    });

    await check("settings: e-mail notification switches are kept by the service", async () => {
      const box = dash().getByRole("region", { name: "Notification Preferences" });
      const digest = box.getByRole("switch", { name: "Daily / weekly digest" });
      expectEqual(await digest.getAttribute("aria-checked"), "false", "digest before");
      await digest.click();
      await dash().getByRole("alert").filter({ hasText: "Notification preferences saved" }).waitFor();
      await until(async () => (await digest.getAttribute("aria-checked")) === "true", "the digest switch on");
    });

    await check("settings: the explainer lists the employer's rules first, marked", async () => {
      await dash().getByRole("button", { name: "How your activity is classified" }).click();
      const dialog = dash().getByRole("dialog", { name: "How your activity is classified" });
      const idleSites = dialog.getByRole("region", { name: "Counts as Idle" }).getByRole("list", { name: "Websites & tabs" });
      // The employer's rules come from the service, the built-in ones from the
      // native side: the list is whole once both have answered.
      await untilEqual(
        async () => (await idleSites.getByRole("listitem").allInnerTexts()).map((t) => t.replace(/\s+/g, " ").trim()),
        ["youtube.com Set by your employer", "netflix"],
        "idle sites",
      );
      await dash().screenshot({ path: join(shotDir, "settings-explainer-en.png") });
      await dialog.getByRole("button", { name: "Close" }).click();
      await shoot(dash(), join(shotDir, "settings-en.png"), 2600);
    });

    await check("settings: a rule added on the rules page reaches the native side through the timer window", async () => {
      const pushesBefore = (await nativeCalls(main, "update_work_context")).length;
      await dash().getByRole("navigation", { name: "Main navigation" }).getByRole("button", { name: "Activity Classification" }).click();
      await dash().getByRole("heading", { name: "Activity Classification", level: 1 }).waitFor();
      await dash().getByRole("table", { name: "Classification rules" }).getByText("youtube.com").waitFor();
      await dash().getByRole("button", { name: "Add rule" }).click();
      const dialog = dash().getByRole("dialog", { name: "Add classification rule" });
      await dialog.getByLabel("Pattern").fill("acme_crm");
      await dialog.getByRole("button", { name: "Add rule" }).click();
      await dash().getByRole("alert").filter({ hasText: "Rule added" }).waitFor();
      await dash().getByRole("table", { name: "Classification rules" }).getByText("acme_crm").waitFor();
      const pushed = await until(async () => {
        const pushes = (await nativeCalls(main, "update_work_context")).slice(pushesBefore);
        return pushes.map((c) => c.args.context).find((ctx) => ctx.tenant_rules?.some((/** @type {any} */ r) => r.pattern === "acme_crm"));
      }, "a work context with the new rule");
      expectEqual(
        pushed.tenant_rules,
        [
          { pattern: "figma", match_type: "app", label: "productive" },
          { pattern: "youtube.com", match_type: "domain", label: "idle" },
          { pattern: "acme_crm", match_type: "app", label: "productive" },
        ],
        "rules pushed",
      );
      expectEqual(pushed.ml_enabled, false, "the rule-based mode in the pushed context");

      // A second rule for the same pattern is refused by the service.
      await dash().getByRole("button", { name: "Add rule" }).click();
      await dialog.getByLabel("Pattern").fill("ACME_CRM");
      await dialog.getByRole("button", { name: "Add rule" }).click();
      await dash().getByRole("alert").filter({ hasText: "A rule for this pattern already exists" }).waitFor();
      await dialog.getByRole("button", { name: "Cancel" }).click();
      await shoot(dash(), join(shotDir, "rules-en.png"), 900);
    });

    await check("settings: both pages in Bulgarian", async () => {
      await dash().evaluate(() => localStorage.setItem("corvane_language", "bg"));
      await dash().reload();
      await standInNative(dash());
      await dash().getByRole("heading", { name: "Класификация на активността", level: 1 }).waitFor();
      await dash().getByRole("table", { name: "Правила за класификация" }).getByText("acme_crm").waitFor();
      await shoot(dash(), join(shotDir, "rules-bg.png"), 900);
      await goTo(dash(), "/settings");
      await dash().getByRole("heading", { name: "Настройки", level: 1 }).waitFor();
      await dash().getByRole("region", { name: "Разпознаване на активност" }).waitFor();
      await shoot(dash(), join(shotDir, "settings-bg.png"), 2600);
    });

    await check("settings: no script errors in either window", async () => {
      expectEqual(pageErrors, [], "page errors");
    });
  } finally {
    await context.close();
    await close();
  }
}
