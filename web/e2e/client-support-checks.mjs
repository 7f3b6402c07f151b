// Browser checks of one client's support against the service double, on the
// support check page (e2e/client-support-check), with the page's clock
// pinned to 18 March 2026 in Sofia. The support tab of Harbor Foods (Gold)
// in the client detail dialog: its roles, tier strip, SLA rows, operations
// and newest tickets; a freeze save the service fails keeps the dialog and
// its new period, the retry stores it; a manager who may only view clients
// sees no way to edit. Harbor Foods' service billing stepped back to
// February, picked in the month picker and back to this month; Northwind
// Bakery's own support prices over the company's, a failed save keeping the
// editor. Screenshots in English and Bulgarian at 1280x800 and 1100x680 land
// in build/e2e/client-support-*.png.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { closing, signInOnCheckPage } from "./check-browser.mjs";
import { checkContext, doubleControls, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withClientSupport } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

/** @typedef {import("playwright-core").Page} Page */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const CLOCK = { at: Date.parse("2026-03-18T10:00:00+02:00"), timezoneId: "Europe/Sofia" };
const MONEY = "e2e/client-support-check/index.html";

/** @param {string} webDir @param {"en" | "bg"} language @returns {Record<string, string>} */
const clientTexts = (webDir, language) => JSON.parse(readFileSync(join(webDir, `public/locales/${language}/clients.json`), "utf8"));

/** @param {import("./groups.mjs").GroupRun} run */
export async function runClientSupportChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, base, close } = await startPagesCheck({ webDir, freePort, dir: "client-support-check", page: MONEY, doubleOptions: { company: withClientSupport } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);
  /** @param {string} method @param {RegExp} path */
  const sent = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && path.test(r.path));

  /** The support check page signed in. @param {string} query @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} how */
  const openCheckPage = async (query, { email = OWNER, language = "en", viewport = WIDE }) => {
    const opened = await checkContext(browser, { language, viewport, timeout: 15000, clock: CLOCK });
    await signInOnCheckPage(opened.page, `${base}/${MONEY}?client=${query}`, "__clientSupportCheck", email);
    return opened;
  };

  /** The client detail dialog of Harbor Foods on its support tab. @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} [how] */
  const openSupportTab = async ({ email = OWNER, language = "en", viewport = WIDE } = {}) => {
    const t = clientTexts(webDir, language);
    const opened = await openCheckPage("client-harbor&view=detail", { email, language, viewport });
    const { page } = opened;
    const dialog = page.getByRole("dialog", { name: "Harbor Foods" });
    await dialog.getByRole("tab", { name: t.tabSupport }).click();
    await dialog.getByRole("region", { name: t.recentIncidentsLabel }).getByText("INC-3107").waitFor();
    await settled(page);
    return { ...opened, dialog, t };
  };

  /** The support check page of one client. @param {string} clientId @param {{ language?: "en" | "bg"; viewport?: { width: number; height: number } }} [how] */
  const openMoney = async (clientId, { language = "en", viewport = WIDE } = {}) => {
    const t = clientTexts(webDir, language);
    const { context, page, errors } = await openCheckPage(clientId, { language, viewport });
    const section = page.getByRole("region", { name: t.serviceBillingLabel });
    await section.waitFor();
    return { context, page, errors, section, t };
  };

  try {
    await check("client-support: the support tab of a Gold client, and a failed freeze save that keeps its new period", async () => {
      await reset();
      await closing(openSupportTab(), async ({ page, dialog, errors }) => {
        await dialog.getByText("Tier — Gold").waitFor();
        await dialog.getByText("3/mo · €120.00/extra").waitFor();
        await dialog.getByText("€100.00/hr · 1.5x emg.").waitFor();
        await dialog.getByText("99.9%").waitFor();
        const primary = dialog.getByRole("group", { name: "Primary support contact" });
        await primary.getByText("Maria Georgieva").waitFor();
        await dialog.getByRole("group", { name: "Change authority" }).getByText("No contact assigned").waitFor();
        const incidents = dialog.getByRole("region", { name: "Recent incidents" });
        expectEqual(await incidents.locator("li").count(), 5, "the first five incidents");
        await page.screenshot({ path: join(shotDir, "client-support-tab-en-wide.png") });

        await replace("request-faults", [{ method: "PATCH", path: "/clients/:id", status: 500 }]);
        await dialog.getByRole("button", { name: "Manage" }).click();
        const editor = page.getByRole("dialog", { name: "Freeze periods" });
        const march = editor.getByRole("group", { name: "March 2026" });
        await march.getByRole("button", { name: "2026-03-25" }).click();
        await editor.getByRole("textbox", { name: "Name (optional)" }).waitFor();
        await editor.getByRole("textbox", { name: "Reason (optional)" }).fill("Quarter close");
        await march.getByRole("button", { name: "2026-03-23" }).click();
        await editor.getByText("Mar 23, 2026 — Mar 25, 2026").waitFor();
        await editor.getByRole("button", { name: "Save Changes" }).click();
        await page.getByText("Failed to update freeze periods").waitFor();
        await editor.getByText("Mar 23, 2026 — Mar 25, 2026").waitFor();
        expectEqual(await editor.isVisible(), true, "the dialog stays open");
        await page.screenshot({ path: join(shotDir, "client-support-freeze-failed-en.png") });

        await editor.getByRole("button", { name: "Save Changes" }).click();
        await editor.waitFor({ state: "detached" });
        await page.getByText("Freeze periods updated").waitFor();
        const patches = (await sent("PATCH", /\/clients\/client-harbor$/)).map((r) => r.body);
        const holiday = { name: "Holiday season", start_date: "2026-12-20", end_date: "2026-12-31", reason: "Peak sales", is_recurring: false };
        const quarter = { name: "Freeze 2", start_date: "2026-03-23", end_date: "2026-03-25", reason: "Quarter close", is_recurring: false };
        expectEqual(patches, [{ change_freeze_windows: [holiday, quarter] }, { change_freeze_windows: [holiday, quarter] }], "the same list sent twice");
        const stored = (await collection("clients")).find((c) => c._id === "client-harbor")?.change_freeze_windows ?? [];
        expectEqual(stored.map((/** @type {any} */ w) => [w.name, typeof w.id === "string" && w.id !== "", w.is_recurring]), [["Holiday season", true, false], ["Freeze 2", true, false]], "stored with ids");
        await dialog.getByText("Quarter close").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-support: a manager who may only view clients sees the tab without a way to edit", async () => {
      await reset();
      await closing(openSupportTab({ email: MANAGER }), async ({ dialog, errors }) => {
        await dialog.getByText("Holiday season").waitFor();
        expectEqual(await dialog.getByRole("button", { name: "Manage" }).count(), 0, "no Manage");
        expectEqual(await dialog.getByRole("group", { name: "Primary support contact" }).getByRole("button", { name: "Edit" }).count(), 0, "no Edit");
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
        if (language === "en" && size === "wide") continue;
        await check(`client-support: the support tab in ${language} (${size})`, async () => {
          await reset();
          await closing(openSupportTab({ language, viewport }), async ({ page, errors }) => {
            await page.screenshot({ path: join(shotDir, `client-support-tab-${language}-${size}.png`) });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }

    await check("client-support: Harbor Foods' service billing stepped by month", async () => {
      await reset();
      await closing(openMoney("client-harbor"), async ({ page, errors, section }) => {
        await section.getByText("March 2026").waitFor();
        await section.getByText("5 logged").waitFor();
        await section.getByText("3 included · 2 over quota").waitFor();
        await section.getByText("€240.00 overage").waitFor();
        await section.getByText("2 standard · 1 emergency").waitFor();
        await section.getByText("+ 20% VAT €158.00").waitFor();
        await section.getByText("= €948.00 incl. tax").waitFor();
        await section.getByText("2 billable items still in progress — they'll bill once resolved.").waitFor();
        expectEqual(await section.getByTestId("service-billing-subtotal").textContent(), "€790.00", "March subtotal");
        expectEqual(await section.locator("tbody tr").count(), 8, "five incidents and three changes");
        expectEqual(await section.locator("tr[data-item='INC-3103']").getByText("Included").count(), 1, "the oldest is included");
        expectEqual(await section.getByRole("button", { name: "Next month" }).isDisabled(), true, "no next month from this one");
        expectEqual(await section.getByRole("button", { name: "Today" }).count(), 0, "no Today on this month");
        await page.screenshot({ path: join(shotDir, "client-support-billing-en-wide.png"), fullPage: true });

        await section.getByRole("button", { name: "Previous month" }).click();
        await section.getByText("February 2026").waitFor();
        await section.getByText("€100.00 written off (excluded)").waitFor();
        expectEqual(await section.getByTestId("service-billing-subtotal").textContent(), "€0.00", "February subtotal");
        expectEqual(await section.getByText(/VAT/).count(), 0, "no VAT on nothing");
        await section.getByRole("button", { name: "Next month" }).click();
        await section.getByText("March 2026").waitFor();

        await section.getByRole("button", { name: "March 2026" }).click();
        await page.getByRole("button", { name: "Jan", exact: true }).click();
        await section.getByText("January 2026").waitFor();
        await section.getByText("No billable activity in this period.").waitFor();
        await section.getByRole("button", { name: "Today" }).click();
        await section.getByText("March 2026").waitFor();
        await untilEqual(() => section.locator("tbody tr").count(), 8, "March again");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-support: Northwind Bakery's own support prices, a failed save keeping the editor", async () => {
      await reset();
      await closing(openMoney("client-northwind"), async ({ page, errors, section }) => {
        const card = page.getByRole("region", { name: "Incident & Change Billing" });
        await card.getByText("€80.00 / incident").waitFor();
        await card.getByText("€60.00 / hour").waitFor();
        expectEqual(await card.getByText("Override").count(), 1, "only the change price is its own");
        await section.getByText("€80.00 billable").waitFor();
        await page.screenshot({ path: join(shotDir, "client-support-pricing-en-wide.png"), fullPage: true });

        await card.getByRole("button", { name: "Edit" }).click();
        await card.getByRole("radio", { name: "Flat" }).click();
        await card.getByText("Enter a price to use this mode.").waitFor();
        expectEqual(await card.getByRole("button", { name: "Save" }).isDisabled(), true, "no save without a price");
        await card.getByLabel("Price per change").fill("250");
        await replace("request-faults", [{ method: "PATCH", path: "/clients/:id", status: 500 }]);
        await card.getByRole("button", { name: "Save" }).click();
        await page.getByText("Couldn't save support pricing").waitFor();
        expectEqual(await card.getByLabel("Price per change").inputValue(), "250", "the price stays");
        await card.getByRole("button", { name: "Save" }).click();
        await page.getByText("Support pricing saved").waitFor();
        await card.getByText("€250.00 / change").waitFor();
        const bodies = (await sent("PATCH", /\/clients\/client-northwind$/)).map((r) => r.body);
        const body = { support_pricing_incident_price: null, support_pricing_change_mode: "flat", support_pricing_change_price: 250 };
        expectEqual(bodies, [body, body], "the three fields, sent twice");
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
        if (language === "en" && size === "wide") continue;
        await check(`client-support: the service billing in ${language} (${size})`, async () => {
          await reset();
          await closing(openMoney("client-harbor", { language, viewport }), async ({ page, errors, section, t }) => {
            await section.getByTestId("service-billing-subtotal").getByText("€790.00").waitFor();
            await section.getByText(t.serviceBillingTypeIncident).first().waitFor();
            await page.screenshot({ path: join(shotDir, `client-support-billing-${language}-${size}.png`), fullPage: true });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
