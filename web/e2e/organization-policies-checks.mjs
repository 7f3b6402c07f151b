// Browser checks of the company policies on the organization page's
// settings tab, against the service double's demo company, in Debian's
// Chromium. As the owner: a year's holidays populated (and the holidays of
// a later page of the list shown), a leave type added with two pay tiers,
// a payroll component added, the pay cycle changed with its pay-day text,
// and a termination list emptied that stays empty after a reload.
// Screenshots in English and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/organization-policies-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, lastBody, openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { untilEqual } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 */

const OWNER = "elena@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };

/** @param {Page} page @param {string} name */
const section = (page, name) => page.getByRole("region", { name });

/** @param {GroupRun} run */
export async function runOrganizationPoliciesChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "organization-policies-check", page: "e2e/dashboard-check/index.html" });
  const controls = doubleControls(double.url);
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    /** @param {string} sub @param {{ language?: string; viewport?: { width: number; height: number } }} [how] */
    const open = (sub, how = {}) =>
      openSignedIn(browser, { pageUrl, email: OWNER, path: `/organization?tab=settings&sub=${sub}`, language: how.language, viewport: how.viewport ?? WIDE, timeout: 15000 });
    const year = new Date().getFullYear();

    await check("organization-policies: populating an empty year, and next year's holidays from the list's last page", async () => {
      await controls.reset();
      await closing(open("leave"), async ({ page, errors }) => {
        const holidays = section(page, "Company Holidays");
        await holidays.getByRole("button", { name: "Next year" }).click();
        await holidays.getByRole("group", { name: "December" }).getByText("Christmas Day").waitFor();
        await holidays.getByRole("button", { name: "Next year" }).click();
        await holidays.getByText(`No holidays for ${year + 2}.`).waitFor();
        await holidays.getByRole("button", { name: `Populate ${year + 2}` }).click();
        await page.getByText(new RegExp(`holidays? populated for ${year + 2}`)).waitFor();
        await holidays.getByRole("group", { name: "January" }).waitFor();
        expectEqual(await lastBody(double.url, "POST", "/company-settings/populate-holidays"), { year: year + 2 }, "populate body");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-policies: a leave type with two pay tiers", async () => {
      await controls.reset();
      await closing(open("leave"), async ({ page, errors }) => {
        const types = section(page, "Leave Types");
        await types.getByText("Vacation", { exact: true }).waitFor();
        await types.getByRole("button", { name: "Add" }).click();
        const dialog = page.getByRole("dialog", { name: "Add Leave Type" });
        await dialog.getByLabel("Name").fill("Sabbatical");
        await dialog.getByRole("button", { name: "Add tier" }).click();
        await dialog.getByRole("group", { name: "Day 2" }).getByLabel("Rate in percent").fill("50");
        await dialog.getByRole("button", { name: "Save Changes" }).click();
        await dialog.waitFor({ state: "detached" });
        await types.getByText("Day1-1: 100%, Day2+: 50%").waitFor();
        const body = await lastBody(double.url, "POST", "/leave-types");
        expectEqual(body?.pay_tiers, [{ from_day: 1, to_day: 1, pay_rate: 100 }, { from_day: 2, to_day: null, pay_rate: 50 }], "pay tiers sent");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-policies: a payroll component and the pay cycle's pay day", async () => {
      await controls.reset();
      await closing(open("payroll"), async ({ page, errors }) => {
        const components = section(page, "Payroll Components");
        await components.getByText("No payroll components configured.").waitFor();
        await components.getByRole("button", { name: "Add" }).click();
        const dialog = page.getByRole("dialog", { name: "Add Payroll Component" });
        await dialog.getByLabel("Name").fill("Pension fund");
        await dialog.getByLabel("Employee Rate (%)").fill("2.2");
        await dialog.getByRole("button", { name: "Create Component" }).click();
        await components.getByText("Pension fund").waitFor();
        await components.getByText("2.2%").waitFor();

        const settings = section(page, "Payroll Settings");
        await settings.getByText("25th of each month").waitFor();
        await settings.getByRole("button", { name: "Edit" }).click();
        const edit = page.getByRole("dialog", { name: "Edit Payroll Settings" });
        await edit.getByLabel("Pay Frequency").click();
        await page.getByRole("option", { name: "Bi-Weekly" }).click();
        await edit.getByLabel("Weekly Pay Day").click();
        await page.getByRole("option", { name: "Wednesday" }).click();
        await edit.getByRole("button", { name: "Save Changes" }).click();
        await edit.waitFor({ state: "detached" });
        await settings.getByText("Wednesday").waitFor();
        const body = await lastBody(double.url, "PATCH", "/payroll-settings/payroll-settings-1");
        expectEqual([body?.pay_frequency, body?.weekly_pay_day, body?.monthly_pay_day], ["biweekly", "3", "25"], "pay cycle sent");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-policies: an emptied termination list stays empty", async () => {
      await controls.reset();
      await closing(open("compliance"), async (first) => {
        const termination = section(first.page, "Termination Settings");
        await termination.getByText("ANNUAL, PARENTAL").waitFor();
        await termination.getByRole("button", { name: "Edit" }).click();
        const dialog = first.page.getByRole("dialog", { name: "Edit Termination Settings" });
        await dialog.getByLabel("Leave Types to Pay Out (comma-separated codes)").fill("");
        await dialog.getByRole("button", { name: "Save Changes" }).click();
        await dialog.waitFor({ state: "detached" });
        expectEqual((await lastBody(double.url, "PATCH", "/termination-settings"))?.leave_types_to_pay_out, [], "payout types sent");
        expectEqual(first.errors, [], "page errors");
      });
      await closing(open("compliance"), async (again) => {
        const termination = section(again.page, "Termination Settings");
        await termination.getByText("Leave Payout Types").waitFor();
        await untilEqual(() => termination.getByText("Leave Payout Types").locator("xpath=following-sibling::*[1]").textContent(), "—", "payout types shown");
      });
    });

    for (const language of ["en", "bg"]) {
      await check(`organization-policies: the policy sub-tabs in ${language}`, async () => {
        await controls.reset();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          for (const [sub, anchor] of [["leave", "org-holidays"], ["compliance", "org-termination"], ["payroll", "org-payroll-components"]]) {
            await closing(open(sub, { language, viewport }), async ({ page, errors }) => {
              await page.locator(`[data-tour='${anchor}'] section`).waitFor();
              await page.waitForFunction(() => document.querySelectorAll("[aria-busy='true']").length === 0);
              await page.locator("[role='tabpanel']").last().evaluate((panel) => panel.scrollIntoView({ block: "start" }));
              await page.screenshot({ path: join(shotDir, `organization-policies-${sub}-${language}-${size}.png`), fullPage: true });
              expectEqual(errors, [], "page errors");
            });
          }
        }
      });
    }
  } finally {
    await close();
  }
}
