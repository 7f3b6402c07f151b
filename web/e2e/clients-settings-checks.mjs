// Browser checks of the clients settings dialog against the service double:
// a status in use deleted after the question that names its clients, a
// status moved across Archived after its question, a tier edited (service
// level and billing) and read back, a tier move that lands only in part, the
// public-registration switch, a viewer who may edit tiers only, and the
// dialog in both languages at both window sizes. Screenshots land in
// build/e2e/clients-settings-*.png.
import { join, resolve } from "node:path";

import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { headerAction } from "./header-actions.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";
const MANAGE = { en: "Manage statuses & tiers", bg: "Статуси и нива" };
const TITLE = { en: "Client Settings", bg: "Настройки за клиенти" };

/** @param {import("./groups.mjs").GroupRun} run */
export async function runClientsSettingsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "clients-settings-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace, grant } = doubleControls(double.url);
  /** @param {string} method @param {RegExp} path */
  const sent = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && path.test(r.path));

  /** @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options] */
  const openSettings = async ({ email = OWNER, language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: "/clients" });
    const { page } = opened;
    // The header folds the actions that do not fit into its menu, so the
    // entry is a button on a wide window and a menu item on a narrow one.
    await headerAction(page, MANAGE[language], language === "bg" ? "Още действия" : "More actions");
    const dialog = page.getByRole("dialog", { name: TITLE[language] });
    await dialog.waitFor();
    await settled(page);
    return { ...opened, dialog };
  };
  /** @param {import("playwright-core").Locator} dialog @param {string} id */
  const statusRow = (dialog, id) => dialog.locator(`tr[data-status-id="${id}"]`);
  /** @param {import("playwright-core").Locator} dialog @param {string} name */
  const tierCard = (dialog, name) => dialog.getByRole("article", { name, exact: true });

  try {
    await check("clients settings: a status in use is deleted only after the question naming its clients", async () => {
      await reset();
      const { context, page, dialog, errors } = await openSettings();
      try {
        await page.screenshot({ path: join(shotDir, "clients-settings-statuses-en.png") });
        await dialog.getByRole("button", { name: "Delete: Onboarding" }).click();
        const ask = page.getByRole("alertdialog");
        await ask.getByText('2 clients are in the status "Onboarding".', { exact: false }).waitFor();
        expectEqual((await sent("DELETE", /\/client-statuses\//)).length, 0, "nothing sent before the answer");
        await page.screenshot({ path: join(shotDir, "clients-settings-delete-status-en.png") });
        await ask.getByRole("button", { name: "Delete", exact: true }).click();
        await statusRow(dialog, "cs-onboarding").waitFor({ state: "detached" });
        await page.getByText("Status deleted").waitFor();
        expectEqual((await sent("DELETE", /\/client-statuses\//)).map((r) => r.path), ["/client-statuses/cs-onboarding"], "one DELETE");
        expectEqual((await collection("client-statuses")).map((s) => s._id), ["cs-prospect", "cs-active", "cs-archived"], "stored statuses");
        expectEqual(await dialog.getByRole("button", { name: "Delete: Active" }).isDisabled(), true, "a system status cannot be deleted");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients settings: moving a used status across Archived asks first, then sends its new order", async () => {
      await reset();
      const { context, page, dialog, errors } = await openSettings();
      try {
        await dialog.getByRole("button", { name: "Move down: Onboarding" }).click();
        const ask = page.getByRole("alertdialog");
        await ask.getByText('Moving "Onboarding" after Archived archives its 2 clients', { exact: false }).waitFor();
        await ask.getByRole("button", { name: "Cancel" }).click();
        expectEqual((await sent("PATCH", /\/client-statuses\//)).length, 0, "cancelled: nothing sent");
        await dialog.getByRole("button", { name: "Move down: Onboarding" }).click();
        await page.getByRole("alertdialog").getByRole("button", { name: "Move" }).click();
        await untilEqual(async () => (await sent("PATCH", /\/client-statuses\//)).map((r) => [r.path, r.body]), [["/client-statuses/cs-onboarding", { order: 3 }]], "the one PATCH");
        await untilEqual(async () => dialog.locator("tr[data-status-id]").evaluateAll((rows) => rows.map((r) => r.getAttribute("data-status-id"))), ["cs-prospect", "cs-active", "cs-archived", "cs-onboarding"], "rows after the move");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients settings: a new status lands above Archived", async () => {
      await reset();
      const { context, page, dialog, errors } = await openSettings();
      try {
        await dialog.getByRole("button", { name: "Add Status" }).click();
        await dialog.getByPlaceholder("Status name").fill("  On hold ");
        await dialog.getByRole("button", { name: "Save", exact: true }).click();
        await page.getByText("Status created").waitFor();
        const [post] = await sent("POST", /\/client-statuses$/);
        expectEqual(post?.body, { name: "On hold", color: "#6B9A6E", order: 1.5 }, "body of the new status");
        await dialog.getByRole("button", { name: "Add Status" }).waitFor();
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients settings: a tier's service level and billing are saved and shown", async () => {
      await reset();
      const { context, page, dialog, errors } = await openSettings();
      try {
        await dialog.getByRole("tab", { name: /Tiers & SLA/ }).click();
        await tierCard(dialog, "Gold").getByRole("button", { name: "Edit: Gold" }).click();
        const editor = dialog.getByRole("group", { name: "Gold" });
        await editor.getByLabel("P1 — Critical: Response (min)").fill("20");
        await editor.getByRole("button", { name: "Sat" }).click();
        await editor.getByLabel(/Uptime SLA/).fill("99.9");
        await editor.getByRole("button", { name: "Incident and change billing" }).click();
        await editor.getByLabel(/Incidents included per month/).fill("0");
        await editor.getByLabel(/^Change rate/).fill("90");
        await editor.getByText("€135/hr (1.5x × €90/hr)", { exact: false }).waitFor();
        await page.screenshot({ path: join(shotDir, "clients-settings-tier-editor-en.png") });
        await editor.getByRole("button", { name: "Save tier" }).click();
        await page.getByText("Tier updated").waitFor();
        const [patch] = await sent("PATCH", /\/client-tiers\/tier-gold$/);
        expectEqual(
          [patch?.body.sla_configuration.priorities.p1, patch?.body.sla_configuration.support_days, patch?.body.sla_configuration.uptime_percentage, patch?.body.billing_configuration],
          [{ response_minutes: 20, resolution_hours: 4 }, ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat"], 99.9, { currency: "EUR", incidents_included_monthly: 0, incident_overage_rate: 100, change_rate_per_hour: 90, emergency_premium_multiplier: 1.5 }],
          "saved service level and billing",
        );
        const card = tierCard(dialog, "Gold");
        await card.getByText("0 incidents/mo · €100/overage").waitFor();
        await card.getByText("Changes €90/hr (std incl.)").waitFor();
        await card.getByText("99.9%").waitFor();
        await card.getByText("20m").waitFor();
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients settings: a tier move whose second request fails says so and shows what was saved", async () => {
      await reset();
      await replace("request-faults", [{ method: "PATCH", path: "/client-tiers/tier-gold" }]);
      const { context, page, dialog, errors } = await openSettings();
      try {
        await dialog.getByRole("tab", { name: /Tiers & SLA/ }).click();
        await tierCard(dialog, "Gold").getByRole("button", { name: "Move up: Gold" }).click();
        await page.getByText("Only one of the two tiers got its new place", { exact: false }).waitFor();
        const orders = Object.fromEntries((await collection("client-tiers")).map((t) => [t._id, t.order]));
        expectEqual(orders, { "tier-gold": 1, "tier-silver": 2, "tier-platinum": 1 }, "stored orders");
        await untilEqual(async () => (await sent("GET", /\/client-tiers$/)).length >= 2, true, "the list read again");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients settings: the public-registration switch sends the opposite value", async () => {
      await reset();
      const { context, page, dialog, errors } = await openSettings();
      try {
        const toggle = dialog.getByRole("switch", { name: "Public Registration" });
        expectEqual(await toggle.getAttribute("aria-checked"), "false", "off at the start");
        await toggle.click();
        await page.getByText("Public registration enabled").waitFor();
        const [patch] = await sent("PATCH", /\/company-settings\//);
        expectEqual(patch?.body, { portal_public_registration: true }, "PATCH body");
        await untilEqual(() => toggle.getAttribute("aria-checked"), "true", "switch follows the record");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients settings: a viewer who may edit tiers only sees the statuses read-only and sends nothing there", async () => {
      await reset();
      await grant("emp-member", { "clients.manage.own_team": "view", "clients.tiers.own_team": "edit" });
      const { context, page, dialog, errors } = await openSettings({ email: MEMBER });
      try {
        await dialog.getByText("You don't have permission to modify status definitions").waitFor();
        expectEqual(await dialog.getByRole("button", { name: /^Move (up|down):/ }).count(), 0, "no move arrows");
        expectEqual(await dialog.getByRole("button", { name: "Add Status" }).count(), 0, "no Add Status");
        expectEqual(await dialog.getByRole("switch").count(), 0, "no registration row");
        await page.screenshot({ path: join(shotDir, "clients-settings-read-only-en.png") });
        await dialog.getByRole("tab", { name: /Tiers & SLA/ }).click();
        await dialog.getByRole("button", { name: "Add Tier" }).waitFor();
        expectEqual((await requestsTo(double.url)).filter((r) => r.method !== "GET" && /client-statuses/.test(r.path)).length, 0, "no status change sent");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients settings: the dialog in both languages at both window sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const [size, viewport] of /** @type {const} */ ([["1280", { width: 1280, height: 800 }], ["1100", { width: 1100, height: 680 }]])) {
          const { context, page, dialog, errors } = await openSettings({ language, viewport });
          try {
            await page.screenshot({ path: join(shotDir, `clients-settings-statuses-${language}-${size}.png`) });
            await dialog.getByRole("tab", { name: language === "bg" ? /Нива и SLA/ : /Tiers & SLA/ }).click();
            await dialog.getByRole("article").first().waitFor();
            await page.screenshot({ path: join(shotDir, `clients-settings-tiers-${language}-${size}.png`) });
            await dialog.getByRole("button", { name: language === "bg" ? "Добави ниво" : "Add Tier" }).click();
            await dialog.getByRole("group").waitFor();
            await page.screenshot({ path: join(shotDir, `clients-settings-new-tier-${language}-${size}.png`) });
            expectEqual(errors, [], `page errors ${language} ${size}`);
          } finally {
            await context.close();
          }
        }
      }
    });
  } finally {
    await close();
  }
}
