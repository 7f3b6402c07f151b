// Browser checks of the organization page's company settings (the general
// sub-tab) against the service double's demo company, in Debian's Chromium.
// As the owner: working hours refused at 0 hours a day before anything is
// sent, then saved and shown; a trading name cleared (sent as null) that
// stays cleared after a reload; a save the service refuses that keeps the
// dialog's draft; the payment account taken from not connected through
// onboarding to connected by the double; the sub-tab kept in `sub` across a
// reload. A manager without the general workspace settings right reads the
// settings without an edit button and sends no change. Screenshots in
// English and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/organization-settings-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, lastBody, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { untilEqual } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("playwright-core").Locator} Locator
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const SETTINGS_PATH = "/company-settings/settings-1";

/** @param {Page} page @param {string} name */
const section = (page, name) => page.getByRole("region", { name });

/** The value a read-only row shows beside its label. @param {Locator} region @param {string} label */
const rowValue = (region, label) => region.getByText(label, { exact: true }).locator("xpath=following-sibling::*[1]").textContent();

/** The address's `sub`. @param {Page} page */
const subParam = (page) => page.evaluate(() => new URLSearchParams(location.search).get("sub"));

/** The changes sent to the company settings and the payment account. @param {string} url */
const changesSent = async (url) =>
  (await requestsTo(url)).filter((r) => r.method !== "GET" && /^\/(company-settings|stripe-connect)\//.test(r.path)).map((r) => `${r.method} ${r.path}`);

/** Hands the system browser's opener to the page, recording each address. @param {Page} page */
const recordOpened = (page) =>
  page.evaluate(() => {
    const w = /** @type {any} */ (window);
    w.__opened = [];
    w.__corvaneBrowserCheck.bridge.registerBrowserCommand("plugin:opener|open_url", (/** @type {{ url: string }} */ args) => {
      w.__opened.push(args.url);
      return null;
    });
  });

/** @param {GroupRun} run */
export async function runOrganizationSettingsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "organization-settings-check", page: "e2e/dashboard-check/index.html" });
  const controls = doubleControls(double.url);
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {Record<string, unknown>} fields */
  const withSettings = async (fields) => {
    const [record] = await controls.collection("company-settings");
    await controls.replace("company-settings", [{ ...record, ...fields }]);
  };
  try {
    /** @param {string} sub @param {{ email?: string; language?: string; viewport?: { width: number; height: number }; path?: string }} [how] */
    const open = (sub, how = {}) =>
      openSignedIn(browser, { pageUrl, email: how.email ?? OWNER, path: how.path ?? `/organization?tab=settings&sub=${sub}`, language: how.language, viewport: how.viewport ?? WIDE, timeout: 15000 });

    await check("organization-settings: working hours refused at 0 hours a day, then saved and shown", async () => {
      await controls.reset();
      await closing(open("general"), async ({ page, errors }) => {
        const hours = section(page, "Working Hours");
        await untilEqual(() => rowValue(hours, "Hours per Day"), "8h", "hours per day before");
        await hours.getByRole("button", { name: "Edit" }).click();
        const dialog = page.getByRole("dialog", { name: "Edit Working Hours" });
        const perDay = dialog.getByLabel("Hours per Day");
        await perDay.fill("0");
        await dialog.getByRole("button", { name: "Save Changes" }).click();
        await dialog.getByText("Hours per day must be more than 0").waitFor();
        expectEqual(await changesSent(double.url), [], "nothing sent for 0 hours a day");

        await perDay.fill("7.5");
        await dialog.getByLabel("Break Duration (minutes)").fill("45");
        await dialog.getByRole("button", { name: "Save Changes" }).click();
        await dialog.waitFor({ state: "detached" });
        const body = await lastBody(double.url, "PATCH", SETTINGS_PATH);
        expectEqual([body?.standard_hours_per_day, body?.break_duration_minutes, body?.standard_hours_per_week], [7.5, 45, 40], "working hours sent");
        await untilEqual(() => rowValue(hours, "Hours per Day"), "7.5h", "hours per day shown");
        await untilEqual(() => rowValue(hours, "Break Duration"), "45 min", "break shown");
        expectEqual((await changesSent(double.url)).length, 1, "one save, one request");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-settings: a cleared trading name is sent as null and stays cleared", async () => {
      await controls.reset();
      await withSettings({ trading_name: "Larkspur", city: "Sofia" });
      await closing(open("general"), async (first) => {
        const details = section(first.page, "Company Details");
        await untilEqual(() => rowValue(details, "Trading Name"), "Larkspur", "trading name before");
        await details.getByRole("button", { name: "Edit" }).click();
        const dialog = first.page.getByRole("dialog", { name: "Edit Company Details" });
        await dialog.getByLabel("Trading Name").fill("");
        await dialog.getByRole("button", { name: "Save Changes" }).click();
        await dialog.waitFor({ state: "detached" });
        const body = await lastBody(double.url, "PATCH", SETTINGS_PATH);
        expectEqual([body?.trading_name, body?.city, body?.company_name], [null, "Sofia", "Larkspur Studio Ltd"], "cleared field sent as null");
        await untilEqual(() => rowValue(details, "Trading Name"), "—", "trading name cleared");
        expectEqual(first.errors, [], "page errors");
      });
      await closing(open("general"), async (again) => {
        await untilEqual(() => rowValue(section(again.page, "Company Details"), "Trading Name"), "—", "trading name after a reload");
      });
    });

    await check("organization-settings: a refused save keeps the dialog's draft", async () => {
      await controls.reset();
      await controls.replace("request-faults", [{ method: "PATCH", path: "/company-settings/:id", status: 500 }]);
      await closing(open("general"), async ({ page, errors }) => {
        const banking = section(page, "Banking & Invoicing");
        await banking.getByRole("button", { name: "Edit" }).click();
        const dialog = page.getByRole("dialog", { name: "Edit Banking & Invoicing" });
        await dialog.getByLabel("Bank Name").fill("First Sofia Bank");
        await dialog.getByLabel("Invoice Prefix").fill("LS-");
        await dialog.getByRole("button", { name: "Save Changes" }).click();
        await page.getByText("Failed to update banking details").first().waitFor();
        expectEqual([await dialog.getByLabel("Bank Name").inputValue(), await dialog.getByLabel("Invoice Prefix").inputValue()], ["First Sofia Bank", "LS-"], "draft kept");

        await dialog.getByRole("button", { name: "Save Changes" }).click();
        await dialog.waitFor({ state: "detached" });
        await untilEqual(() => rowValue(banking, "Bank Name"), "First Sofia Bank", "saved on the second try");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-settings: the payment account from not connected through onboarding to connected", async () => {
      await controls.reset();
      await closing(open("general"), async ({ page, errors }) => {
        await recordOpened(page);
        const panel = page.getByRole("region", { name: "Payment account" });
        await panel.getByText("Connect your Stripe account to accept payments", { exact: false }).waitFor();
        await panel.getByRole("button", { name: "Connect with Stripe" }).click();
        await panel.getByText("Stripe Setup Incomplete").waitFor();
        const [record] = await controls.collection("company-settings");
        const account = String(record.stripe_connect_account_id);
        expectEqual(await page.evaluate(() => /** @type {any} */ (window).__opened), [`https://connect.payments.example/setup/${account}`], "onboarding opened in the browser");

        await panel.getByRole("button", { name: "Continue Setup" }).click();
        await panel.getByText("Stripe Connected").waitFor();
        await panel.getByText(account, { exact: true }).waitFor();
        await panel.getByRole("button", { name: "Open Dashboard" }).waitFor();
        expectEqual((await changesSent(double.url)).filter((r) => r === "POST /stripe-connect/onboard").length, 2, "one onboarding request a click");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-settings: the sub-tab is kept in the address for the next open", async () => {
      await controls.reset();
      const first = await open("general");
      /** @type {string} */
      let address;
      try {
        await first.page.getByRole("tab", { name: "Payroll" }).click();
        await untilEqual(() => subParam(first.page), "payroll", "sub after the choice");
        address = await first.page.evaluate(() => {
          const params = new URLSearchParams(location.search);
          params.delete("window");
          return `${location.pathname}?${params}`;
        });
        expectEqual(first.errors, [], "page errors");
      } finally {
        await first.context.close();
      }
      await closing(open("", { path: address }), async (again) => {
        await again.page.getByRole("tab", { name: "Payroll", selected: true }).waitFor();
        await section(again.page, "Payroll Settings").waitFor();
        expectEqual(await subParam(again.page), "payroll", "sub after the fresh open");
      });
    });

    await check("organization-settings: a manager without the settings right reads them and sends nothing", async () => {
      await controls.reset();
      await withSettings({ stripe_connect_enabled: true, stripe_connect_onboarding_complete: false, stripe_connect_account_id: "acct_pending1" });
      await closing(open("general", { email: MANAGER }), async ({ page, errors }) => {
        const hours = section(page, "Working Hours");
        await untilEqual(() => rowValue(hours, "Hours per Day"), "8h", "hours shown");
        await page.getByRole("region", { name: "Payment account" }).getByText("Stripe Setup Incomplete").waitFor();
        expectEqual(await page.getByRole("button", { name: "Edit" }).count(), 0, "no edit button");
        expectEqual(await page.getByRole("region", { name: "Payment account" }).getByRole("button").count(), 0, "no payment account action");
        expectEqual(await changesSent(double.url), [], "no change sent");
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of ["en", "bg"]) {
      await check(`organization-settings: the general sub-tab in ${language}`, async () => {
        await controls.reset();
        await withSettings({ trading_name: "Larkspur", city: "Sofia", bank_name: "First Sofia Bank", stripe_connect_enabled: true, stripe_connect_onboarding_complete: true, stripe_connect_account_id: "acct_1Larkspur" });
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open("general", { language, viewport }), async ({ page, errors }) => {
            await page.locator("[data-tour='org-working-hours']").getByText(language === "en" ? "Hours per Day" : "Часове на ден").waitFor();
            await page.waitForFunction(() => document.querySelectorAll("[aria-busy='true']").length === 0);
            // The page scrolls inside the frame, so each shot brings its part into view.
            for (const [part, anchor] of [["account", "org-company-profile"], ["sections", "org-company-info"]]) {
              await page.locator(`[data-tour='${anchor}']`).first().evaluate((el) => el.scrollIntoView({ block: "start" }));
              await page.screenshot({ path: join(shotDir, `organization-settings-${part}-${language}-${size}.png`) });
            }
            for (const [dialog, anchor] of [["hours", "org-working-hours"], ["banking", "org-currency"]]) {
              await page.locator(`[data-tour='${anchor}']`).getByRole("button").click();
              await page.getByRole("dialog").waitFor();
              await page.screenshot({ path: join(shotDir, `organization-settings-${dialog}-${language}-${size}.png`) });
              await page.keyboard.press("Escape");
              await page.getByRole("dialog").waitFor({ state: "detached" });
            }
            expectEqual(errors, [], "page errors");
          });
        }
      });
    }
  } finally {
    await close();
  }
}
