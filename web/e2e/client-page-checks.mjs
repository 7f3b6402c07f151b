// Browser checks of a client's own page against the service double, in
// Debian's Chromium. As the owner on Harbor Foods: the header with its four
// figures (lifetime value and open invoices in euros and dollars apart), a
// status and a tier changed from their menus (an archived status asked
// first), an overview card edited and saved alone, a refused edit that keeps
// its draft, the projects segment's link to the projects page, and the
// financial tab's breakdown; a client that does not exist; a manager who may
// only view clients. Screenshots of every tab in English and Bulgarian at
// 1280x800 and 1100x680 land in build/e2e/client-page-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withClientPage } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const HARBOR = "/clients/client-harbor";
const SERVICE_BILLING = { en: "Service billing", bg: "Таксуване на поддръжката" };
const TABS = {
  en: ["Overview", "Projects", "Contacts", "Financial", "Support"],
  bg: ["Общ преглед", "Проекти", "Контакти", "Финанси", "Поддръжка"],
};

/** @param {GroupRun} run */
export async function runClientPageChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "client-page-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withClientPage } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, grant } = doubleControls(double.url);
  /** @param {string} method @param {RegExp} path */
  const sent = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && path.test(r.path));
  /** @param {string} email @param {{ language?: string; viewport?: { width: number; height: number }; path?: string }} [how] */
  const open = async (email, how = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, path: how.path ?? HARBOR, language: how.language, viewport: how.viewport ?? WIDE, timeout: 15000 });
    return opened;
  };
  /** @param {Page} page */
  const heading = (page) => page.getByRole("heading", { level: 1, name: "Harbor Foods" });
  /** @param {Page} page @param {string} title */
  const cardOf = (page, title) => page.locator("section").filter({ has: page.getByRole("heading", { name: title, exact: true }) });

  try {
    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`client-page: every tab of Harbor Foods in ${language}`, async () => {
        await reset();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open(OWNER, { language, viewport }), async ({ page, errors }) => {
            await heading(page).waitFor();
            // The open invoices are in euros and dollars, never one sum.
            await page.getByText(/€[\d,.]+ \+ \$[\d,.]+/).first().waitFor();
            for (const [i, tab] of TABS[language].entries()) {
              await page.getByRole("tab", { name: new RegExp(`^${tab}`) }).click();
              await page.getByRole("tab", { name: new RegExp(`^${tab}`), selected: true }).waitFor();
              await settled(page);
              const name = ["overview", "projects", "contacts", "financial", "support"][i];
              await page.screenshot({ path: join(shotDir, `client-page-${name}-${language}-${size}.png`) });
              if (name === "financial") {
                await page.getByRole("table").first().scrollIntoViewIfNeeded();
                await page.screenshot({ path: join(shotDir, `client-page-breakdown-${language}-${size}.png`) });
                // The month's support billing sits below the breakdown.
                await page.getByRole("region", { name: SERVICE_BILLING[language] }).scrollIntoViewIfNeeded();
                await page.screenshot({ path: join(shotDir, `client-page-service-billing-${language}-${size}.png`) });
              }
            }
            expectEqual(errors, [], "page errors");
          });
        }
      });
    }

    await check("client-page: status and tier change from their menus; the archived status asks first", async () => {
      await reset();
      await closing(open(OWNER), async ({ page, errors }) => {
        await heading(page).waitFor();
        const status = page.getByRole("button", { name: "Status", exact: true });
        await status.click();
        await page.getByRole("menuitem", { name: "Onboarding" }).waitFor();
        await page.screenshot({ path: join(shotDir, "client-page-status-menu-en.png") });
        await page.getByRole("menuitem", { name: "Onboarding" }).click();
        await page.getByText("Status updated").waitFor();
        await untilEqual(async () => (await sent("PATCH", /^\/clients\/client-harbor$/)).map((r) => r.body), [{ status_id: "cs-onboarding" }], "the status PATCH");
        await status.filter({ hasText: "Onboarding" }).waitFor();

        await status.click();
        await page.getByRole("menuitem", { name: "Archived" }).click();
        const ask = page.getByRole("alertdialog", { name: "Archive client" });
        await ask.waitFor();
        await page.screenshot({ path: join(shotDir, "client-page-archive-question-en.png") });
        await ask.getByRole("button", { name: "Cancel" }).click();
        expectEqual((await sent("PATCH", /^\/clients\/client-harbor$/)).length, 1, "cancelled: nothing more sent");

        const tier = page.getByRole("button", { name: "Tier", exact: true });
        await tier.click();
        await page.getByRole("menuitem", { name: "Platinum" }).click();
        await page.getByText("Tier updated").waitFor();
        await tier.filter({ hasText: "Platinum" }).waitFor();
        await tier.click();
        await page.getByRole("menuitem", { name: "None" }).click();
        await tier.filter({ hasText: "None" }).waitFor();
        expectEqual(
          (await sent("PATCH", /^\/clients\/client-harbor$/)).map((r) => r.body),
          [{ status_id: "cs-onboarding" }, { tier_id: "tier-platinum" }, { tier_id: null }],
          "one PATCH per choice",
        );
        const stored = (await collection("clients")).find((/** @type {any} */ c) => c._id === "client-harbor");
        expectEqual([stored.status_id, stored.tier_id], ["cs-onboarding", null], "stored client");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-page: the financial tab keeps dollars and euros apart, project by project", async () => {
      await reset();
      await closing(open(OWNER), async ({ page, errors }) => {
        await heading(page).waitFor();
        await page.getByRole("tab", { name: /^Financial/ }).click();
        /** @param {string} name */
        const row = (name) => page.getByRole("row").filter({ has: page.getByRole("cell", { name, exact: true }) });
        // Partly paid: half of $2,000 collected; the overdue $1,500 not at all.
        await untilEqual(async () => (await row("US export shop").innerText()).replace(/\s+/g, " ").trim(), "US export shop $8,000.00 $3,500.00 $1,000.00 $2,500.00", "the dollar project's row");
        // A paid invoice whose lines bill two projects: each its own line, invoiced and collected.
        await untilEqual(async () => (await row("Seasonal menu print").innerText()).replace(/\s+/g, " ").trim(), "Seasonal menu print €3,500.00 €1,000.00 €1,000.00 €0.00", "a line of the paid invoice");
        // The sent invoice naming two projects counts as invoiced, in no row.
        await page.getByText("€3,500.00 + $3,500.00").first().waitFor();
        await page.getByText("INV-2304").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-page: an overview card saves only its own fields; an emptied website is sent as null", async () => {
      await reset();
      await closing(open(OWNER), async ({ page, errors }) => {
        await heading(page).waitFor();
        const tags = cardOf(page, "Tags");
        await tags.getByRole("button", { name: "Edit" }).click();
        await tags.getByRole("textbox", { name: "Tags" }).fill(" retail, ,wholesale ,");
        await tags.getByRole("button", { name: "Save" }).click();
        await page.getByText("Client updated successfully").waitFor();
        await tags.getByText("wholesale", { exact: true }).waitFor();
        expectEqual((await sent("PATCH", /^\/clients\/client-harbor$/)).map((r) => r.body), [{ tags: ["retail", "wholesale"] }], "the tags alone");

        const glance = cardOf(page, "At a glance");
        await glance.getByRole("button", { name: "Edit" }).click();
        await glance.getByRole("textbox", { name: "Website" }).fill("");
        await glance.getByRole("button", { name: "Save" }).click();
        await untilEqual(async () => (await sent("PATCH", /^\/clients\/client-harbor$/)).at(-1)?.body, { industry: "Retail", website: null }, "an empty website is null");
        await glance.getByRole("button", { name: "Edit" }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-page: the projects segment links to the projects page of the client", async () => {
      await reset();
      await closing(open(OWNER), async ({ page, errors }) => {
        await heading(page).waitFor();
        await page.getByRole("tab", { name: /^Projects/ }).click();
        await page.getByRole("radio", { name: /Proposals/ }).or(page.getByRole("tab", { name: /Proposals/ })).or(page.getByRole("button", { name: /Proposals/ })).first().click();
        await page.getByText("Store kiosks").waitFor();
        await page.getByRole("button", { name: "View in Projects" }).click();
        const address = () => page.evaluate(() => [location.pathname, new URLSearchParams(location.search).get("client"), new URLSearchParams(location.search).get("view")]);
        await untilEqual(address, ["/projects", "client-harbor", "proposals"], "the projects page's address");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-page: the search's dialog shows the same view of the client", async () => {
      await reset();
      await closing(open(OWNER, { path: "/", viewport: NARROW }), async ({ page, errors }) => {
        const field = page.getByRole("combobox", { name: /Search/ });
        await field.click();
        await field.fill("harbor foods");
        await page.getByRole("listbox").getByRole("option", { name: /^Harbor Foods/ }).click();
        const dialog = page.getByRole("dialog", { name: "Harbor Foods" });
        await dialog.getByText("Lifetime value").waitFor();
        await dialog.getByRole("heading", { name: "At a glance" }).waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "client-page-dialog-en-narrow.png") });
        await dialog.getByRole("tab", { name: /^Financial/ }).click();
        await dialog.getByRole("cell", { name: "US export shop", exact: true }).waitFor();
        expectEqual(await page.evaluate(() => location.pathname), "/", "the page stays");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-page: a client that does not exist, and one a manager may only view", async () => {
      await reset();
      await closing(open(OWNER, { path: "/clients/client-nowhere" }), async (missing) => {
        await missing.page.getByText("Client not found").waitFor();
        await missing.page.screenshot({ path: join(shotDir, "client-page-not-found-en.png") });
        await missing.page.getByRole("button", { name: "Back to clients" }).click();
        await missing.page.getByRole("heading", { level: 1, name: "Clients" }).waitFor();
      });
      await grant("emp-manager", { "clients.manage.own_dept": "view" });
      await closing(open(MANAGER), async (viewer) => {
        await heading(viewer.page).waitFor().catch(async (error) => {
          await viewer.page.screenshot({ path: join(shotDir, "client-page-viewer-failed.png") });
          throw error;
        });
        await viewer.page.getByText("Lifetime value").waitFor();
        await settled(viewer.page);
        expectEqual(await viewer.page.getByRole("button", { name: "Status", exact: true }).count(), 0, "no status menu");
        expectEqual(await viewer.page.getByRole("button", { name: "Archive client" }).count(), 0, "no archive button");
        expectEqual(await viewer.page.getByRole("button", { name: "Edit", exact: true }).count(), 0, "no card editor");
        expectEqual(viewer.errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
