// End-to-end checks of the guided tours, the page help and the company
// settings form against the service double, in Debian's Chromium with the
// program's two windows as two tabs: the owner signs in on the timer window
// and opens the dashboard, which has been through the wizard on this
// computer. The dashboard's tour starts by itself and walks the cards that
// are there (the owner's dashboard has no projects card, so that step is
// left out) while the page underneath takes no clicks; the page help opens
// from the header; on the settings page the company's record, which has no
// time zone yet, cannot be saved until one is chosen. Screenshots in English
// and Bulgarian land in build/e2e/tours-*.png.
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";

import { startCheckPages } from "./check-page.mjs";
import { doubleControls, requestsTo } from "./dashboard-session.mjs";
import { goTo, signInOnTimerWindow, standInNative } from "./settings-checks.mjs";
import { settled } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

/** The page's own help or tour entry, from the header or its dots menu. @param {Page} page @param {string} name @param {string} more */
async function headerAction(page, name, more) {
  const header = page.getByRole("main").locator("header").first();
  const direct = header.getByRole("button", { name, exact: true });
  if (await direct.count()) return direct.click();
  await header.getByRole("button", { name: more }).click();
  await page.getByRole("menuitem", { name }).click();
}

/** @param {Page} page @param {import("playwright-core").Locator} scope @param {string} select @param {string} option */
async function choose(page, scope, select, option) {
  const trigger = scope.getByRole("button", { name: select, exact: true });
  // The list closes when the page scrolls, so it is opened again after a scroll.
  for (let attempt = 0; ; attempt++) {
    await trigger.scrollIntoViewIfNeeded();
    await settled(page);
    await trigger.click();
    try {
      await page.getByRole("option", { name: option }).click({ timeout: 2000 });
      return;
    } catch (error) {
      if (attempt >= 2) throw error;
    }
  }
}

/**
 * The company section in a window tall enough to hold it.
 * @param {Page} page @param {import("playwright-core").Locator} section @param {string} file
 */
async function shootSection(page, section, file) {
  await page.setViewportSize({ width: 1280, height: 1500 });
  await section.scrollIntoViewIfNeeded();
  await settled(page);
  await page.screenshot({ path: file });
  await page.setViewportSize({ width: 1280, height: 800 });
}

/** The tour card's title and how many steps its dots show. @param {Page} page */
const tourCard = async (page) => {
  const card = page.locator("[data-tour-overlay] [role=dialog]");
  await card.waitFor();
  return { title: await card.locator("h2").innerText(), steps: await card.locator("ol > li").count() };
};

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runToursChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, base, close } = await startCheckPages({ webDir, freePort, dir: "tours" });
  const shotDir = resolve(webDir, "../build/e2e");
  mkdirSync(shotDir, { recursive: true });
  const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
  const { collection, replace } = doubleControls(double.url);
  const settingsRow = async () => (await collection("company-settings"))[0];
  const patches = async () => (await requestsTo(double.url)).filter((r) => r.method === "PATCH" && r.path.startsWith("/company-settings"));
  try {
    // The company has not chosen its time zone yet.
    const { timezone: _zone, ...withoutZone } = await settingsRow();
    await replace("company-settings", [withoutZone]);
    await context.addInitScript(() => {
      Object.assign(window, { __corvaneBrowserCheck: {} });
      // This computer has been through the onboarding wizard (a new tab is
      // blank at first and has no storage).
      try {
        localStorage.setItem("corvane_onboarding_wizard_completed", "true");
      } catch {
        // The page itself sets it again when it loads.
      }
    });
    /** @type {string[]} */
    const pageErrors = [];
    context.on("page", (p) => p.on("pageerror", (error) => pageErrors.push(`${p.url()}: ${error.message}`)));
    const main = await context.newPage();
    main.setDefaultTimeout(10000);
    /** @type {Page | null} */
    let dashboard = null;
    const dash = () => /** @type {Page} */ (dashboard);

    await check("tours: the dashboard's tour starts by itself and walks only the cards that are there", async () => {
      await signInOnTimerWindow(main, `${base}/`, "elena@larkspur.example");
      const opened = context.waitForEvent("page");
      await main.getByRole("button", { name: "Dashboard" }).click();
      dashboard = await opened;
      dash().setDefaultTimeout(10000);
      await dash().setViewportSize({ width: 1280, height: 800 });
      await standInNative(dash());
      expectEqual(await tourCard(dash()), { title: "Key Figures", steps: 2 }, "first step");
      await settled(dash());
      await dash().screenshot({ path: join(shotDir, "tours-dashboard-en.png") });
    });

    await check("tours: the page takes no clicks while the tour runs", async () => {
      const settings = dash().getByRole("button", { name: "Settings" }).first();
      const box = await settings.boundingBox();
      if (!box) throw new Error("no settings button");
      await dash().mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      // A click that got through would have moved the address by now.
      await settled(dash());
      expectEqual(await dash().evaluate(() => location.pathname), "/", "address after a click on the page");
    });

    await check("tours: Next, Back and Finish, and the tour is seen", async () => {
      const card = dash().locator("[data-tour-overlay] [role=dialog]");
      await card.getByRole("button", { name: "Next" }).click();
      expectEqual((await tourCard(dash())).title, "Charts", "second step");
      await card.getByRole("button", { name: "Back" }).click();
      expectEqual((await tourCard(dash())).title, "Key Figures", "back to the first");
      await card.getByRole("button", { name: "Next" }).click();
      await card.getByRole("button", { name: "Finish" }).click();
      await dash().locator("[data-tour-overlay]").waitFor({ state: "detached" });
      expectEqual(
        await dash().evaluate(() => JSON.parse(localStorage.getItem("corvane_onboarding_tours_completed") ?? "{}")),
        { "/": true },
        "tours seen",
      );
    });

    await check("tours: the dashboard's help opens from its header", async () => {
      await headerAction(dash(), "Help", "More actions");
      const dialog = dash().getByRole("dialog", { name: "Dashboard" });
      await dialog.getByText("Your command center").waitFor();
      await dialog.getByText("Upcoming Shifts", { exact: true }).waitFor();
      await dash().screenshot({ path: join(shotDir, "tours-help-en.png") });
      await dialog.getByRole("button", { name: "Start Tracking Time" }).click();
      await dialog.waitFor({ state: "detached" });
    });

    await check("tours: the company settings refuse an empty time zone, then save", async () => {
      await dash().getByRole("button", { name: "Settings" }).first().click();
      await dash().getByRole("heading", { name: "Settings", level: 1 }).waitFor();
      // The settings page has its own tour; it is skipped here.
      expectEqual((await tourCard(dash())).title, "Appearance", "settings tour");
      await dash().getByRole("button", { name: "Skip tour" }).click();
      const company = dash().getByRole("region", { name: "Company" });
      await company.getByLabel("Company name").waitFor();
      await dash().waitForFunction(() => (/** @type {HTMLInputElement | null} */ (document.querySelector("input[placeholder='Acme Inc.']")))?.value === "Larkspur Studio Ltd");
      await company.getByRole("button", { name: "Save Changes" }).click();
      await company.getByText("Required", { exact: true }).waitFor();
      expectEqual(await patches(), [], "nothing sent without a time zone");
      await shootSection(dash(), company, join(shotDir, "tours-company-refused-en.png"));

      await choose(dash(), company, "Time zone", "Europe/Sofia");
      await company.getByLabel("Standard hours per day").fill("7.5");
      await company.getByRole("button", { name: "Save Changes" }).click();
      await dash().getByRole("alert").filter({ hasText: "Company profile updated" }).waitFor();
      const row = await settingsRow();
      expectEqual([row.timezone, row.standard_hours_per_day, row.company_name], ["Europe/Sofia", 7.5, "Larkspur Studio Ltd"], "stored settings");
      expectEqual((await patches()).length, 1, "one change sent");
      await shootSection(dash(), company, join(shotDir, "tours-company-en.png"));
    });

    await check("tours: the tour, the help and the company settings in Bulgarian", async () => {
      await dash().evaluate(() => localStorage.setItem("corvane_language", "bg"));
      await dash().reload();
      await standInNative(dash());
      await dash().getByRole("heading", { name: "Настройки", level: 1 }).waitFor();
      const company = dash().getByRole("region", { name: "Компания" });
      await company.getByLabel("Часова зона").waitFor();
      await shootSection(dash(), company, join(shotDir, "tours-company-bg.png"));
      await goTo(dash(), "/");
      await dash().locator("[data-card]").first().waitFor();
      // Seen already, the tour starts only when asked for.
      await headerAction(dash(), "Пусни обиколка на страницата", "Още действия");
      expectEqual((await tourCard(dash())).title, "Основни показатели", "first step in Bulgarian");
      await settled(dash());
      await dash().screenshot({ path: join(shotDir, "tours-dashboard-bg.png") });
      await dash().getByRole("button", { name: "Пропусни обиколката" }).click();
      await headerAction(dash(), "Помощ", "Още действия");
      await dash().getByRole("dialog", { name: "Табло" }).getByText("Вашият команден център").waitFor();
      await dash().screenshot({ path: join(shotDir, "tours-help-bg.png") });
    });

    await check("tours: no script errors in either window", async () => {
      expectEqual(pageErrors, [], "page errors");
    });
  } finally {
    await context.close();
    await close();
  }
}
