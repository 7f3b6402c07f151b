// Browser checks of the role dialog, the client detail dialog and the portal
// domains against the service double, in English and Bulgarian, signed in
// as the owner: a role's matrix is edited, saved and pushed onto its holder;
// a client found by the header's search opens in its dialog, where a contact
// is added with portal access and a freeze period is marked; a custom domain
// is added and shows its DNS records. The check page (e2e/roles-check/) is
// in the run's check build; screenshots land in build/e2e/roles-*.png.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { closing, signInOnCheckPage } from "./check-browser.mjs";
import { checkContext, doubleControls, startPagesCheck } from "./dashboard-session.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const OWNER = "elena@larkspur.example";

/** @param {string} webDir @param {string} language @param {string} ns @returns {Record<string, string>} */
const texts = (webDir, language, ns) => JSON.parse(readFileSync(join(webDir, "public/locales", language, `${ns}.json`), "utf8"));

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runRolesChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "roles-check", page: "e2e/roles-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");

  const { reset, collection } = doubleControls(double.url);

  /**
   * @param {"en" | "bg"} language @param {"frame" | "roles" | "client" | "domains"} view
   * @param {(page: Page) => Promise<void>} body
   */
  const signedIn = (language, view, body) =>
    closing(checkContext(browser, { language, viewport: { width: 1280, height: 860 }, timeout: 10000 }), async ({ page, errors }) => {
      await signInOnCheckPage(page, pageUrl, "__rolesCheck", OWNER, { args: [view] });
      await body(page);
      expectEqual(errors, [], "page errors");
    }).finally(reset);

  try {
    for (const language of /** @type {const} */ (["en", "bg"])) {
      const roles = texts(webDir, language, "roles");
      const clients = texts(webDir, language, "clients");
      const common = texts(webDir, language, "common");

      await check(`roles (${language}): edit a role's matrix, save and push it onto the holders`, async () => {
        await signedIn(language, "roles", async (page) => {
          await page.getByRole("button", { name: "Edit Manager" }).click();
          const dialog = page.getByRole("dialog", { name: roles.editRoleTitle });
          await dialog.waitFor();
          expectEqual(await dialog.getByRole("spinbutton", { name: new RegExp(roles.hourlyRateLabel) }).inputValue(), "20", "hourly rate");
          await dialog.getByText(roles.matrixCustomActive).waitFor();
          await dialog.getByRole("button", { name: new RegExp(`^${roles.permCat_employees}`) }).click();
          const cell = dialog.getByRole("button", { name: `${roles.permActionEditDetails} · ${roles.scopeOtherTeams}` });
          expectEqual(await cell.textContent(), "—", "cell before");
          await cell.click();
          expectEqual(await cell.textContent(), roles.scopeViewBadge, "cell after one click");
          // Seeing other teams implies seeing one's own.
          expectEqual(await dialog.getByRole("button", { name: `${roles.permActionEditDetails} · ${roles.scopeOwnTeam}` }).textContent(), roles.scopeViewBadge, "implied own team");
          await page.screenshot({ path: join(shotDir, `roles-matrix-${language}.png`), animations: "disabled" });
          await dialog.getByRole("button", { name: roles.updateRoleBtn }).click();

          const propagate = page.getByRole("dialog", { name: roles.dialogPropagatePermissionChangesTitle });
          await propagate.waitFor();
          await page.screenshot({ path: join(shotDir, `roles-propagate-${language}.png`), animations: "disabled" });
          await propagate.getByRole("button", { name: roles.confirmBtn }).click();
          await propagate.waitFor({ state: "detached" });
          await page.getByText(roles.permissionsResetForEmployees_one.replace("{{count}}", "1")).waitFor();

          const manager = (await collection("roles")).find((r) => r._id === "role-manager");
          expectEqual(manager?.permissions?.["employees.edit.other_team"], "view", "saved cell");
          expectEqual(manager?.permissions?.["employees.edit.own_team"], "view", "saved implied cell");
          expectEqual(manager?.currency, "EUR", "company currency");
          const holder = (await collection("employees")).find((e) => e._id === "emp-manager");
          expectEqual(holder?.custom_permissions?.["employees.edit.other_team"], "view", "holder's permissions");
        });
      });

      await check(`clients (${language}): a found client opens; a contact with portal access and a freeze period are added`, async () => {
        await signedIn(language, "frame", async (page) => {
          const field = page.getByRole("combobox", { name: common.searchEllipsis });
          await field.click();
          await field.fill("harbor foods");
          await page.getByRole("listbox").getByRole("option", { name: /^Harbor Foods/ }).click();
          const dialog = page.getByRole("dialog", { name: "Harbor Foods" });
          await dialog.waitFor();
          await dialog.getByText("Georgi Ivanov").first().waitFor();
          await page.screenshot({ path: join(shotDir, `roles-client-overview-${language}.png`), animations: "disabled" });

          await dialog.getByRole("tab", { name: clients.detailTabProjects }).click();
          await dialog.getByText("Loyalty app").waitFor();
          await page.screenshot({ path: join(shotDir, `roles-client-projects-${language}.png`), animations: "disabled" });

          await dialog.getByRole("tab", { name: clients.tabContacts }).click();
          await dialog.getByRole("listitem", { name: "Maria Georgieva" }).getByText(clients.portalChip).waitFor();
          await dialog.getByRole("button", { name: clients.addContactBtn }).click();
          const form = dialog.getByRole("form", { name: clients.addContactBtn });
          await form.getByRole("textbox", { name: clients.firstNameLabel, exact: true }).fill("Petya");
          await form.getByRole("textbox", { name: clients.lastNameLabel, exact: true }).fill("Nikolova");
          await form.getByRole("textbox", { name: clients.emailLabel, exact: true }).fill("petya@harborfoods.example");
          await form.getByRole("checkbox", { name: new RegExp(clients.grantPortalAccess) }).check();
          const invoices = form.getByRole("radiogroup", { name: clients.permResource_invoices });
          await invoices.getByRole("radio", { name: clients.permLevel_none }).click();
          expectEqual(await invoices.getByRole("radio", { checked: true }).textContent(), clients.permLevel_none, "invoices level shown");
          await page.screenshot({ path: join(shotDir, `roles-client-contact-${language}.png`), animations: "disabled" });
          await form.getByRole("button", { name: clients.saveLabel }).click();
          await dialog.getByRole("listitem", { name: "Petya Nikolova" }).getByText(clients.portalChip).waitFor();
          const invited = (await collection("portal-access")).find((u) => u.email === "petya@harborfoods.example");
          expectEqual(invited?.permissions?.invoices, "none", "portal permissions");

          await dialog.getByRole("tab", { name: clients.tabSupport }).click();
          await dialog.getByRole("button", { name: clients.manageBtn }).click();
          const editor = page.getByRole("dialog", { name: clients.freezePeriodsTitle });
          const year = new Date().getFullYear();
          await editor.getByRole("button", { name: `${year}-08-14` }).click();
          await editor.getByRole("textbox", { name: clients.freezeNamePlaceholder, exact: true }).fill("Summer release");
          await editor.getByRole("button", { name: `${year}-08-03` }).click();
          await page.screenshot({ path: join(shotDir, `roles-client-freeze-${language}.png`), animations: "disabled" });
          await editor.getByRole("button", { name: clients.saveChangesBtn }).click();
          await editor.waitFor({ state: "detached" });
          await dialog.getByText("Summer release").waitFor();
          await page.screenshot({ path: join(shotDir, `roles-client-support-${language}.png`), animations: "disabled" });
          const harbor = (await collection("clients")).find((c) => c._id === "client-harbor");
          expectEqual(
            harbor?.change_freeze_windows?.map((/** @type {any} */ w) => [w.name, w.start_date, w.end_date]),
            [["Holiday season", `${year}-12-20`, `${year}-12-31`], ["Summer release", `${year}-08-03`, `${year}-08-14`]],
            "freeze periods",
          );
        });
      });

      await check(`clients (${language}): the financial and support tabs show the rates and SLA of the client's tier`, async () => {
        await signedIn(language, "client", async (page) => {
          const dialog = page.getByRole("dialog", { name: "Harbor Foods" });
          await dialog.getByRole("tab", { name: clients.detailTabFinancial }).click();
          await dialog.getByText(clients.incidentChangeBillingTitle).first().waitFor();
          // The rates come from the client's tier as the service stores it.
          const gold = (await collection("client-tiers")).find((/** @type {any} */ t) => t._id === "tier-gold");
          const included = gold?.billing_configuration?.incidents_included_monthly ?? gold?.sla_configuration?.incidents_per_month ?? 0;
          await dialog.getByText(clients.incidentsIncludedValue.replace("{{count}}", String(included)), { exact: true }).waitFor();
          await page.screenshot({ path: join(shotDir, `roles-client-financial-${language}.png`), animations: "disabled" });
          await dialog.getByRole("tab", { name: clients.tabSupport }).click();
          const sla = dialog.getByRole("table");
          const p1 = gold?.sla_configuration?.priorities?.p1 ?? gold?.sla_configuration?.priorities?.P1;
          await sla.getByRole("row", { name: /P1/ }).waitFor();
          expectEqual(await sla.getByRole("row", { name: /P1/ }).textContent(), `P1— ${clients.priorityCritical}${clients.minutesShort.replace("{{count}}", String(p1.response_minutes))}${clients.hoursShort.replace("{{count}}", String(p1.resolution_hours))}`, "P1 times");
          await page.screenshot({ path: join(shotDir, `roles-client-tier-${language}.png`), animations: "disabled" });
        });
      });

      await check(`portal domains (${language}): a domain is added and shows its DNS records`, async () => {
        await signedIn(language, "domains", async (page) => {
          await page.getByRole("textbox", { name: "Add a custom domain" }).fill("  Support.Larkspur.EXAMPLE ");
          await page.getByRole("button", { name: "Add", exact: true }).click();
          await page.getByText("Add these DNS records at your registrar").waitFor();
          await page.getByText("Routes traffic").waitFor();
          await page.screenshot({ path: join(shotDir, `roles-portal-domains-${language}.png`), animations: "disabled" });
          const domains = (await collection("portalDomains")).map((d) => d.domain);
          expectEqual(domains.at(-1), "support.larkspur.example", "the added domain, trimmed and in lower case");
        });
      });
    }
  } finally {
    await close();
  }
}
