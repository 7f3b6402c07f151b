// Browser checks of the profit page against the service double: the page
// asks for this year by month, and a change of year and quarter asks for
// that quarter and shows its figures; each of the three detail dialogs
// opens from the revenue and costs tabs and closes with Escape; a tenant
// with records in a second currency sees the note; a team member without
// the right is led away; the page in both languages at the two window
// sizes. Screenshots land in build/e2e/profit-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";
const REPORT = "/reports/profit-and-loss";

/** @param {number} n */
const euro = (n) => `${n < 0 ? "€-" : "€"}${Math.abs(n).toLocaleString("en-US", { minimumFractionDigits: 2, maximumFractionDigits: 2 })}`;

/**
 * Until the charts' drawn shapes hold still for a few frames: the bars grow
 * in by script, which the page's own settling does not see.
 * @param {import("playwright-core").Page} page
 */
async function chartsDrawn(page) {
  await settled(page);
  await page.waitForFunction(
    () => {
      const w = /** @type {any} */ (window);
      const shape = [...document.querySelectorAll(".recharts-rectangle, .recharts-curve")].map((el) => el.getAttribute("d")).join("|");
      if (shape !== w.__profitShape) {
        w.__profitShape = shape;
        w.__profitStill = 0;
        return false;
      }
      w.__profitStill = (w.__profitStill ?? 0) + 1;
      return w.__profitStill > 10;
    },
    undefined,
    { polling: "raf" },
  );
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProfitChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "profit-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);
  const reportQueries = async () => (await requestsTo(double.url)).filter((r) => r.method === "GET" && r.path === REPORT).map((r) => r.query);

  /**
   * The profit page, signed in as one account.
   * @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options]
   */
  const openProfit = async ({ email = OWNER, language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: "/profit" });
    await opened.page.locator("[data-tour='profit-stats']").waitFor();
    return opened;
  };
  /** @param {import("playwright-core").Page} page @param {string} title */
  const statValue = (page, title) => page.locator("[data-tour='profit-stats'] p", { hasText: new RegExp(`^${title}$`) }).locator("xpath=following-sibling::p[1]").textContent();

  try {
    await check("profit: a change of year and quarter asks for that quarter and shows its figures", async () => {
      await reset();
      await closing(openProfit(), async ({ page, errors }) => {
        const year = new Date().getFullYear();
        const thisYear = JSON.stringify({ period_start: `${year}-01-01`, period_end: `${year}-12-31`, group_by: "month" });
        // The sign-in lands on the dashboard's first page, whose cards ask for
        // months of their own, sent before or after this page's on a loaded machine.
        await untilEqual(async () => (await reportQueries()).some((q) => JSON.stringify(q) === thisYear), true, `this year by month (${thisYear}) among the report's queries`);
        await page.getByRole("button", { name: "Previous year" }).click();
        await page.getByRole("radio", { name: "Q2" }).click();
        const last = year - 1;
        await untilEqual(async () => (await reportQueries()).at(-1), { period_start: `${last}-04-01`, period_end: `${last}-06-30`, group_by: "month" }, "the second quarter of last year");
        const months = (await collection("profit-months")).filter((m) => m.period >= `${last}-04` && m.period <= `${last}-06`);
        const revenue = months.reduce((s, m) => s + m.clients.reduce((/** @type {number} */ a, /** @type {any} */ c) => a + c.amount, 0), 0);
        const costs = months.reduce((s, m) => s + m.payroll + m.operating + m.vendor, 0);
        await untilEqual(() => statValue(page, "Net Profit"), euro(revenue - costs), "the quarter's net profit");
        expectEqual(await statValue(page, "Revenue"), euro(revenue), "the quarter's revenue");
        expectEqual(await statValue(page, "Total Costs"), euro(costs), "the quarter's costs");
        await page.locator("[data-tour='profit-breakdown']").getByText(`Q2 ${last}`).waitFor();
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "profit-overview-en.png"), fullPage: true });
        // Back to a period seen before: its figures show again.
        await page.getByRole("radio", { name: "Q1" }).click();
        await untilEqual(async () => (await reportQueries()).at(-1)?.period_end, `${last}-03-31`, "the first quarter asked for");
        await page.getByRole("radio", { name: "Q2" }).click();
        await untilEqual(() => statValue(page, "Net Profit"), euro(revenue - costs), "the second quarter again");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("profit: the source, client and cost category dialogs open from their tabs and close with Escape", async () => {
      await reset();
      await closing(openProfit(), async ({ page, errors }) => {
        await page.getByRole("tab", { name: "Revenue" }).click();
        await page.getByRole("button", { name: /Harbor Foods/ }).click();
        const client = page.getByRole("dialog", { name: "Harbor Foods" });
        await client.getByText("Client Revenue").waitFor();
        await client.getByText(/% of total revenue$/).waitFor();
        await client.getByText("Share of total revenue").click();
        await client.waitFor();
        await page.keyboard.press("Escape");
        await client.waitFor({ state: "detached" });

        await page.getByRole("button", { name: "Client Invoices" }).click();
        const source = page.getByRole("dialog", { name: "Client Invoices" });
        await source.getByText("100.0% of total revenue").waitFor();
        await source.getByText("Top Clients").waitFor();
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "profit-source-dialog-en.png") });
        await page.keyboard.press("Escape");
        await source.waitFor({ state: "detached" });
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "profit-revenue-en.png"), fullPage: true });

        await page.getByRole("tab", { name: "Costs" }).click();
        await page.locator("[data-tour='profit-costs-chart'] button", { hasText: "Vendor Bills" }).first().click();
        const category = page.getByRole("dialog", { name: "Vendor Bills" });
        await category.getByText(/% of total costs$/).waitFor();
        await category.getByText("Line Items").waitFor();
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "profit-category-dialog-en.png") });
        await page.keyboard.press("Escape");
        await category.waitFor({ state: "detached" });
        await settled(page);
        await page.screenshot({ path: join(shotDir, "profit-costs-en.png"), fullPage: true });

        await page.getByRole("tab", { name: "Trends" }).click();
        await page.getByText("Period Summary").waitFor();
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "profit-trends-en.png"), fullPage: true });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("profit: records in a second currency bring the note; a team member without the right is led away", async () => {
      await reset();
      await replace("profit-currencies", [{ currency: "EUR" }, { currency: "USD" }]);
      await closing(openProfit(), async (owner) => {
        await owner.page.getByText(/^Amounts shown in EUR; this tenant also has records stored in other currencies/).waitFor();
        expectEqual(owner.errors, [], "page errors");
      });
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, path: "/profit" }), async (member) => {
        await member.page.waitForFunction(() => location.pathname === "/");
        expectEqual(await member.page.locator("[data-tour='profit-stats']").count(), 0, "no profit page");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
        await check(`profit: the page in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await closing(openProfit({ language, viewport }), async ({ page, errors }) => {
            const size = `${viewport.width}x${viewport.height}`;
            await page.locator("[data-tour='profit-charts'] .recharts-rectangle").first().waitFor();
            await chartsDrawn(page);
            await page.screenshot({ path: join(shotDir, `profit-overview-${language}-${size}.png`) });
            await page.getByRole("tab", { name: language === "bg" ? "Приходи" : "Revenue" }).click();
            await page.locator("[data-tour='profit-revenue-chart'] [data-bar]").first().waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `profit-revenue-${language}-${size}.png`), fullPage: true });
            await page.getByRole("tab", { name: language === "bg" ? "Разходи" : "Costs" }).click();
            await page.locator("[data-part]").first().waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `profit-costs-${language}-${size}.png`), fullPage: true });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
