// Browser checks of leaving the company against the service double's
// offboarding company (withOffboarding), in Debian's Chromium. As the owner,
// from the team page's menu: a person of the unassigned pool is terminated
// after their name is typed, a dismissed person's data is exported to CSV
// and the person is then removed for good; the bodies sent are read back
// from the double's request log. Screenshots in English and Bulgarian at
// 1280x800 and 1100x680 land in build/e2e/offboarding-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { catchSaves, savedEntries, writtenTo } from "./saved-files.mjs";
import { withOffboarding } from "./service-double/demo-variants.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {Record<string, any>} Row
 */

const OWNER = "elena@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };

const TEXTS = {
  en: { more: "More actions", unassigned: "Unassigned Employees", dismissed: "Dismissed Employees", actions: "Actions", remove: "Remove Permanently" },
  bg: { more: "Още действия", unassigned: "Неразпределени служители", dismissed: "Освободени служители", actions: "Действия", remove: "Изтрий окончателно" },
};

/** @param {Page} page @param {string} text */
const toast = (page, text) => page.getByRole("alert").filter({ hasText: text }).first().waitFor();

/** @param {Page} page @param {string} more @param {string} name */
async function openFromMenu(page, more, name) {
  const header = page.locator("header").filter({ has: page.getByRole("heading", { level: 1 }) });
  await header.getByRole("button", { name: more }).click();
  await page.getByRole("menuitem", { name }).click();
  return page.getByRole("dialog", { name });
}

/** @param {import("playwright-core").Locator} dialog @param {string} person @param {string} actions @param {string} action */
async function rowAction(dialog, person, actions, action) {
  await dialog.getByRole("row").filter({ hasText: person }).getByRole("button", { name: actions }).click();
  await dialog.page().getByRole("menuitem", { name: action }).click();
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runOffboardingChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "offboarding-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withOffboarding } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset } = doubleControls(double.url);
  const requests = () => requestsTo(double.url);
  try {
    /** @param {string} language @param {{ width: number; height: number }} viewport */
    const open = (language, viewport) => openSignedIn(browser, { pageUrl, email: OWNER, path: "/team", language, viewport, timeout: 15000 });

    await check("offboarding: terminate a person of the unassigned pool after typing their name", async () => {
      await reset();
      await closing(open("en", WIDE), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1 }).waitFor();
        const pool = await openFromMenu(page, TEXTS.en.more, TEXTS.en.unassigned);
        await pool.getByText("Mila Ruseva").waitFor();
        await page.screenshot({ path: join(shotDir, "offboarding-unassigned-en-wide.png") });
        await rowAction(pool, "Mila Ruseva", TEXTS.en.actions, "Terminate Employee");
        const dialog = page.getByRole("dialog", { name: "Terminate Employee" });
        const go = dialog.getByRole("button", { name: "Terminate Employee" });
        await dialog.getByRole("button", { name: "Termination Reason" }).click();
        await page.getByRole("option", { name: "Redundancy" }).click();
        await dialog.getByPlaceholder("Mila Ruseva").fill("mila ruseva");
        expectEqual(await go.isDisabled(), true, "the button with the name in other case");
        await dialog.getByPlaceholder("Mila Ruseva").fill("Mila Ruseva");
        await dialog.getByPlaceholder("Additional notes about the termination...").fill("End of the pilot");
        await page.screenshot({ path: join(shotDir, "offboarding-terminate-en-wide.png") });
        await go.click();
        await toast(page, "Mila Ruseva has been terminated");
        await dialog.waitFor({ state: "detached" });
        await pool.getByText("Mila Ruseva").waitFor({ state: "detached" });
        const today = await page.evaluate(() => {
          const d = new Date();
          return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
        });
        const sent = (await requests()).filter((r) => r.method === "POST" && r.path.endsWith("/employees/emp-pool/terminate"));
        expectEqual(sent.map((r) => r.body), [{ termination_reason: "redundancy", termination_notes: "End of the pilot", effective_date: `${today}T00:00:00.000Z` }], "the termination sent once");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("offboarding: export a dismissed person's data, then remove them for good", async () => {
      await reset();
      await closing(open("en", WIDE), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1 }).waitFor();
        await catchSaves(page);
        const list = await openFromMenu(page, TEXTS.en.more, TEXTS.en.dismissed);
        const row = list.getByRole("row").filter({ hasText: "Boris Kolev" });
        await row.getByText("2y 3m").waitFor();
        await page.screenshot({ path: join(shotDir, "offboarding-dismissed-en-wide.png") });

        await rowAction(list, "Boris Kolev", TEXTS.en.actions, "Export Data");
        const exportDialog = page.getByRole("dialog", { name: "Export Employee Data" });
        await exportDialog.getByRole("button", { name: "Export", exact: true }).click();
        await toast(page, "Employee data exported successfully");
        await exportDialog.waitFor({ state: "detached" });
        const [asked] = await savedEntries(page);
        expectEqual(/^Boris_Kolev_data_export_\d{4}-\d{2}-\d{2}\.csv$/.test(asked?.defaultPath ?? ""), true, `the proposed name ${asked?.defaultPath}`);
        expectEqual(asked?.filters, [{ name: "CSV Files", extensions: ["csv"] }, { name: "All Files", extensions: ["*"] }], "the save filters");
        const text = (await writtenTo(page, `/tmp/${asked?.defaultPath}`)).toString("utf8");
        expectEqual(text.startsWith("\uFEFF== PERSONAL DETAILS =="), true, "the byte-order mark first");
        const lines = text.split("\n");
        for (const line of ['address,"{""street"":""12 Vitosha Blvd"",""city"":""Sofia""}"', "role,Team Member", "termination_reason,redundancy", "Skills,Drawing; Layout", "Total Days Tracked,2", "productive,2h 30m", "2022-03-01,2022-03-31,2022-03-31,3100,2362.82,737.18,586.52,EUR,168,paid"]) {
          expectEqual(lines.includes(line), true, `the line ${line}`);
        }

        await rowAction(list, "Boris Kolev", TEXTS.en.actions, "Remove Permanently");
        const confirm = page.getByRole("dialog", { name: "Remove Employee Permanently" });
        const go = confirm.getByRole("button", { name: "Remove Permanently" });
        await confirm.getByText("Export data before removing").waitFor();
        await confirm.getByPlaceholder("Boris Kolev").fill("Boris Kolev ");
        expectEqual(await go.isDisabled(), true, "the button with a trailing blank");
        await confirm.getByPlaceholder("Boris Kolev").fill("Boris Kolev");
        await page.screenshot({ path: join(shotDir, "offboarding-remove-en-wide.png") });
        await go.click();
        await toast(page, "Boris Kolev permanently removed");
        await confirm.waitFor({ state: "detached" });
        await list.getByText("No dismissed employees").waitFor();
        const deletes = (await requests()).filter((r) => r.method === "DELETE" && r.path.endsWith("/employees/emp-dismissed"));
        expectEqual(deletes.map((r) => r.query), [{ permanent: "true" }], "one removal for good");
        expectEqual(errors, [], "page errors");
      });
    });

    for (const [language, size, viewport] of /** @type {const} */ ([["bg", "wide", WIDE], ["bg", "narrow", NARROW], ["en", "narrow", NARROW]])) {
      await check(`offboarding: the lists and the removal in ${language} at ${size}`, async () => {
        await reset();
        const texts = TEXTS[language];
        await closing(open(language, viewport), async ({ page, errors }) => {
          await page.getByRole("heading", { level: 1 }).waitFor();
          const pool = await openFromMenu(page, texts.more, texts.unassigned);
          await pool.getByText("Mila Ruseva").waitFor();
          await page.screenshot({ path: join(shotDir, `offboarding-unassigned-${language}-${size}.png`) });
          await page.keyboard.press("Escape");
          await pool.waitFor({ state: "detached" });
          const list = await openFromMenu(page, texts.more, texts.dismissed);
          await list.getByText("Boris Kolev").waitFor();
          await page.screenshot({ path: join(shotDir, `offboarding-dismissed-${language}-${size}.png`) });
          await rowAction(list, "Boris Kolev", texts.actions, texts.remove);
          await page.getByRole("dialog").filter({ hasText: "GDPR" }).waitFor();
          await page.screenshot({ path: join(shotDir, `offboarding-remove-${language}-${size}.png`) });
          expectEqual(errors, [], "page errors");
        });
      });
    }
  } finally {
    await close();
  }
}
