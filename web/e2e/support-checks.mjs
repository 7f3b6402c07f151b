// Browser checks of the support page against the service double's support
// desk company: a deep link opens its tab and the incident's detail and leaves the
// address clean; every page of /incidents is read; a filter is saved as a
// view that is still there after a reload; the SLA columns sort with the
// missing dues last and then first; the CSV export keeps a formula-looking
// title inert; the SLA guide shows the company's tiers; a team member
// without a support right never reaches the page; the page in both
// languages at the two window sizes. Screenshots land in build/e2e/support-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, navigateInFrame, openSignedIn, requestsTo } from "./dashboard-session.mjs";
import { catchSaves, savedText } from "./saved-files.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";
import { startSupportDesk, supportPageOpener } from "./support-desk.mjs";
import { FIRST_SCREEN_MS, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runSupportChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startSupportDesk({ webDir, freePort, dir: "support-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset } = doubleControls(double.url);

  // The support page, signed in, once the incident list has arrived.
  const openSupport = supportPageOpener(browser, { pageUrl, email: OWNER, path: "/support" });
  /**
   * The page loaded afresh and signed in again, back on the support page;
   * the web view's storage stays.
   * @param {import("playwright-core").Page} page
   */
  const reload = async (page) => {
    await page.goto(pageUrl, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null, null, { timeout: FIRST_SCREEN_MS });
    await page.evaluate(([email, password]) => /** @type {any} */ (window).__dashboardCheck.signIn(email, password, { realtime: false }), [OWNER, DEMO_PASSWORD]);
    await page.locator("nav").first().waitFor({ timeout: FIRST_SCREEN_MS });
    await navigateInFrame(page, "/support");
    await page.locator('[data-tour="support-tabs"]').waitFor();
  };
  /** @param {import("playwright-core").Page} page */
  const shownCount = async (page) => Number((await page.getByText(/^\d+ incidents?$/).textContent())?.split(" ")[0]);
  /** @param {import("playwright-core").Page} page */
  const firstRow = (page) => page.locator("[data-incident]").first();

  try {
    await check("support: a deep link opens the incident on its tab, reads every page and leaves the address clean", async () => {
      await reset();
      await closing(openSupport({ path: "/support?tab=changes&client=client-harbor&incident=inc-049" }), async ({ page, errors }) => {
        await page.locator('[data-incident="INC-1049"][aria-current="true"]').waitFor();
        // The check page keeps its own window parameter; the link's are gone.
        await untilEqual(() => page.evaluate(() => [...new URLSearchParams(location.search).keys()].filter((k) => k !== "window")), [], "the address after the link");
        // The link opens the incident's detail over its tab.
        await page.getByRole("dialog", { name: "Menu images broken #49" }).waitFor();
        const pageTabs = page.locator('[data-tour="support-tabs"]');
        expectEqual(await pageTabs.getByRole("tab", { selected: true }).textContent(), "Incidents130", "the active tab and its count");
        expectEqual(await pageTabs.getByRole("tab", { name: /War rooms/ }).textContent(), "War rooms1", "open war rooms");
        // The client of the link filters the list.
        await page.locator('[data-tour="support-incident-filters"]').getByRole("button", { name: "Harbor Foods", exact: true }).waitFor();
        expectEqual(await shownCount(page), 44, "Harbor Foods' incidents");
        const pages = (await requestsTo(double.url)).filter((r) => r.method === "GET" && r.path.endsWith("/incidents")).map((r) => String(r.query?.page));
        expectEqual(pages.includes("2"), true, "the second page of incidents was read");
        await page.screenshot({ path: join(shotDir, "support-deep-link-en.png") });
        // A change request link lands on its tab; one the list lacks opens nothing.
        await navigateInFrame(page, "/support?change_request=cr-1");
        await page.getByRole("tab", { name: /Changes/, selected: true }).waitFor();
        await page.locator("[data-change]").first().waitFor();
        expectEqual(await page.getByRole("dialog").count(), 0, "no change request opens");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support: a filter saved as a view is found again after a reload and applies", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await firstRow(page).waitFor();
        await page.locator('[data-tour="support-incident-filters"]').getByRole("button", { name: "Status", exact: true }).click();
        await page.getByRole("option", { name: "Escalated" }).click();
        await page.keyboard.press("Escape");
        const escalated = await shownCount(page);
        expectEqual(escalated > 0 && escalated < 130, true, "escalated incidents are a part of the list");
        await page.getByRole("button", { name: "Views" }).click();
        await page.getByRole("button", { name: "Save current filters as view" }).click();
        await page.getByLabel("View name...").fill("Escalated only");
        await page.keyboard.press("Enter");
        await page.getByRole("button", { name: "Escalated only" }).waitFor();
        await page.screenshot({ path: join(shotDir, "support-view-saved-en.png") });
        const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("corvane_support_saved_views") ?? "[]"));
        expectEqual(stored.map((/** @type {any} */ v) => [v.name, v.tab, v.filters.statusFilter]), [["Escalated only", "incidents", ["escalated"]]], "the stored view");

        await reload(page);
        await firstRow(page).waitFor();
        expectEqual(await shownCount(page), 130, "no view is active after a reload without a default");
        await page.getByRole("button", { name: "Views" }).click();
        await page.getByRole("menuitem", { name: "Escalated only" }).click();
        await untilEqual(() => shownCount(page), escalated, "the view's incidents");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support: the response column sorts missing dues last, then first", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await firstRow(page).waitFor();
        const response = page.getByRole("button", { name: "Response" });
        await response.click();
        const cell = () => firstRow(page).locator("[data-sla]").first().getAttribute("data-sla");
        await untilEqual(async () => (await cell()) !== "none", true, "a due time first, ascending");
        await response.click();
        await untilEqual(cell, "none", "no due time first, descending");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support: the CSV export of the incidents keeps a formula-looking title inert", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await firstRow(page).waitFor();
        await catchSaves(page);
        await page.getByRole("button", { name: "Export", exact: true }).click();
        const dialog = page.getByRole("dialog", { name: "Export Incidents Report" });
        await dialog.getByRole("button", { name: "Export CSV" }).click();
        const { name, text } = await savedText(page);
        expectEqual(name, "incidents.csv", "the proposed file name");
        const lines = text.split("\n");
        expectEqual(lines[0], "ID,Title,Status,Priority,Client,Assignee,Created,SLA Response,SLA Resolution", "the header line");
        expectEqual(lines.length, 131, "one line per incident");
        const formula = lines.find((l) => l.startsWith("INC-1001,"));
        expectEqual(formula?.split(",")[1], `"'=HYPERLINK(""http://example.invalid""`, "the formula title starts with a quote");
        // Markup in a title is drawn as text.
        await page.getByRole("textbox", { name: "Search incidents..." }).fill("on fire");
        await page.getByText("<b>Printer</b> on fire").waitFor();
        expectEqual(await page.locator("[data-incident] b").count(), 0, "no markup drawn");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support: the SLA guide shows the company's tiers and the status workflow", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await page.getByRole("button", { name: "SLA", exact: true }).click();
        const guide = page.getByRole("dialog", { name: "SLA Reference Guide" });
        // Until the company's tiers have arrived the guide shows its four
        // sample tiers, whose first is named as the company's first.
        await untilEqual(() => guide.locator("[data-tier]").evaluateAll((rows) => rows.map((r) => r.getAttribute("data-tier"))), ["Platinum", "Gold", "Silver"], "tiers by order");
        expectEqual(await guide.locator('[data-tier="Gold"]').getByText("Mon, Tue, Wed, Thu, Fri, Sat").count(), 1, "Gold's days");
        expectEqual(await guide.locator('[data-tier="Gold"]').getByText("2 hrs").count(), 1, "Gold's p2 response of 90 minutes");
        await page.screenshot({ path: join(shotDir, "support-sla-guide-en.png") });
        await guide.getByRole("tab", { name: "Status Workflow" }).click();
        await guide.getByText("Waiting for customer response or information").waitFor();
        await guide.getByRole("button", { name: "Close" }).last().click();
        await guide.waitFor({ state: "detached" });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support: a team member without a support right is led away from the page", async () => {
      await reset();
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, path: "/support" }), async ({ page }) => {
        await untilEqual(() => page.evaluate(() => location.pathname.endsWith("/support")), false, "the address");
        expectEqual(await page.locator('[data-tour="support-tabs"]').count(), 0, "no support page");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
        await check(`support: the incidents tab in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await closing(openSupport({ language, viewport }), async ({ page, errors }) => {
            await firstRow(page).waitFor();
            await page.screenshot({ path: join(shotDir, `support-incidents-${language}-${viewport.width}.png`) });
            await page.locator('[data-tour="support-incident-filters"]').getByRole("button", { name: "SLA", exact: true }).click();
            await page.getByRole("dialog").locator("[data-tier]").first().waitFor();
            await page.screenshot({ path: join(shotDir, `support-guide-${language}-${viewport.width}.png`) });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
