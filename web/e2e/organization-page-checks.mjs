// Browser checks of the organization page against the service double's
// organization company (withOrganization), in Debian's Chromium. As the
// owner: the performance tab with the whole company's time, the tabs kept in
// the address (a fresh open of the address lands on the same tab, `sub`
// dropped on leaving the settings tab), the period stepped back and forth,
// the empty tab of a company without tracked time, and the error state of a
// failed read with its retry. Screenshots in English and Bulgarian at
// 1280x800 and 1100x680 land in build/e2e/organization-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, localDateIn, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withOrganization } from "./service-double/demo-variants.mjs";
import { untilEqual } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 */

const OWNER = "elena@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
// Every team of the company: the office's executive team, the studio's two,
// Sales and Campaigns.
const TEAMS = 5;

/** Every drawn chart has its svg. @param {Page} page */
const chartsDrawn = (page) =>
  page.waitForFunction(() => [...document.querySelectorAll(".recharts-responsive-container")].every((c) => c.querySelector("svg")));

// The address's own parameters; the check page adds `window` of its own.
/** @param {Page} page */
const search = (page) =>
  page.evaluate(() => {
    const params = new URLSearchParams(location.search);
    params.delete("window");
    return `?${params}`;
  });

/** @param {Page} page @param {string} name */
const selectedTab = (page, name) => page.getByRole("tab", { name, selected: true }).waitFor();

/** @param {GroupRun} run */
export async function runOrganizationPageChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "organization-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withOrganization } });
  const controls = doubleControls(double.url);
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    /** @param {string} path @param {{ language?: string; viewport?: { width: number; height: number } }} [how] */
    const open = (path, how = {}) => openSignedIn(browser, { pageUrl, email: OWNER, path, language: how.language, viewport: how.viewport ?? WIDE, timeout: 15000 });

    for (const language of ["en", "bg"]) {
      await check(`organization-page: the owner's performance and chart tabs in ${language}`, async () => {
        await controls.reset();
        const en = language === "en";
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open("/organization", { language, viewport }), async ({ page, errors }) => {
            await page.getByRole("heading", { level: 1, name: en ? "Organization" : "Организация" }).waitFor();
            await selectedTab(page, en ? "Performance" : "Представяне");
            await page.getByRole("radio", { name: en ? "Month" : "Месец" }).click();
            await page.getByText(en ? "Daily Breakdown" : "Разбивка по дни").waitFor();
            await chartsDrawn(page);
            await page.screenshot({ path: join(shotDir, `organization-performance-${language}-${size}.png`), fullPage: true });
            await page.getByRole("tab", { name: en ? "Org Chart" : "Структура" }).click();
            await untilEqual(() => search(page), "?tab=orgchart", "address on the chart tab");
            await page.locator("[data-tour='org-chart']").waitFor();
            await page.screenshot({ path: join(shotDir, `organization-chart-${language}-${size}.png`) });
            expectEqual(errors, [], "page errors");
          });
        }
      });
    }

    await check("organization-page: the tab stays in the address and a fresh open keeps it", async () => {
      await controls.reset();
      await closing(open("/organization?tab=settings&sub=payroll&from=setup"), async (first) => {
        await selectedTab(first.page, "Company Settings");
        await first.page.getByRole("tab", { name: "Departments" }).click();
        await untilEqual(() => search(first.page), "?tab=departments&from=setup", "sub dropped off the settings tab");
        await first.page.getByRole("tab", { name: "Company Settings" }).click();
        await untilEqual(() => search(first.page), "?tab=settings&from=setup", "back on settings");
        await first.page.getByRole("tab", { name: "Org Chart" }).click();
        await untilEqual(() => search(first.page), "?tab=orgchart&from=setup", "on the chart");
        expectEqual(first.errors, [], "page errors");
      });
      await closing(open("/organization?tab=orgchart&from=setup"), async (again) => {
        await selectedTab(again.page, "Org Chart");
        // The period belongs to the reporting tabs only.
        expectEqual(await again.page.getByRole("button", { name: "Previous period" }).count(), 0, "no period on the chart");
        const asked = (await requestsTo(double.url)).filter((r) => r.path.endsWith("/debug/flow"));
        expectEqual(asked.length, 0, "no trace without diagnostics");
      });
    });

    await check("organization-page: the owner steps the period back and forth", async () => {
      await controls.reset();
      await closing(open("/organization"), async ({ page, errors }) => {
        await page.getByText("Org Productivity").waitFor();
        const next = page.getByRole("button", { name: "Next period" });
        const previous = page.getByRole("button", { name: "Previous period" });
        expectEqual(await next.isDisabled(), true, "next on today");
        await controls.clearRequests();
        await previous.click();
        const yesterday = localDateIn(-1);
        const label = new Date(`${yesterday}T12:00:00`).toLocaleDateString("en-US", { month: "short", day: "numeric", year: "numeric" });
        await page.getByRole("button", { name: label }).waitFor();
        expectEqual(await next.isDisabled(), false, "next on yesterday");
        await untilEqual(
          async () => (await requestsTo(double.url)).filter((r) => r.path.endsWith("/team-activity-summary") && r.query.date === yesterday).length,
          TEAMS,
          "every team asked for yesterday",
        );
        await page.getByRole("radio", { name: "Week" }).click();
        await next.click();
        // A week on from yesterday lies ahead of today: forward stops there.
        expectEqual(await next.isDisabled(), true, "next a week ahead");
        await page.getByText("Daily Breakdown").or(page.getByText("No performance data available")).first().waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-page: a company without tracked time shows the empty cards", async () => {
      await controls.reset();
      await controls.replace("time-entries", []);
      for (const language of ["en", "bg"]) {
        await closing(open("/organization", { language }), async ({ page, errors }) => {
          const en = language === "en";
          await page.getByText(en ? "No performance data available" : "Няма данни за представянето").waitFor();
          await page.getByText(en ? "No time data available" : "Няма данни за времето").waitFor();
          expectEqual(await page.getByText(en ? "Hourly Breakdown" : "Разбивка по часове").count(), 0, "no breakdown");
          await page.screenshot({ path: join(shotDir, `organization-empty-${language}.png`) });
          expectEqual(errors, [], "page errors");
        });
      }
    });

    await check("organization-page: a failed read shows the error state and its retry brings the figures", async () => {
      await controls.reset();
      // Each team's read, and any automatic retry, fails until the faults go.
      const fault = { method: "GET", path: "/time-entries/team-activity-summary", message: "down" };
      await controls.replace("request-faults", Array.from({ length: TEAMS * 4 }, () => fault));
      await closing(open("/organization"), async ({ page, errors }) => {
        await page.getByText("The tracked time could not be loaded.").waitFor();
        await page.screenshot({ path: join(shotDir, "organization-error-en.png") });
        await controls.replace("request-faults", []);
        await page.getByRole("button", { name: "Try Again" }).click();
        await page.getByText("Org Productivity").waitFor();
        expectEqual(await page.getByText("The tracked time could not be loaded.").count(), 0, "error gone");
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
