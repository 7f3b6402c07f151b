// Browser checks of a client's contacts tab against the service double,
// opened from the header's search on Quill & Co (its primary contact on the
// portal with two-factor sign-in, a portal user without it, a contact
// without an e-mail). As the owner: a contact invited with a typed password,
// the password handed over once in the credentials dialog and copied; an
// existing portal user edited with its access locked on; deleting a portal
// user's contact warns that the portal user stays; two-factor reset behind
// the platform's own question, declined then accepted. A manager who may
// only view clients reads the contacts without a button. The platform's
// question and the clipboard are faked in the page. Screenshots in English
// (1280x800) and Bulgarian (1100x680) land in build/e2e/client-contacts-*.png.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { settled, untilEqual } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const VIEWPORTS = { en: { width: 1280, height: 800 }, bg: { width: 1100, height: 680 } };
const PASSWORD = "Tide-7-Moss-42";

/** @param {string} webDir @param {string} language @param {string} ns @returns {Record<string, any>} */
const texts = (webDir, language, ns) => JSON.parse(readFileSync(join(webDir, "public/locales", language, `${ns}.json`), "utf8"));

/**
 * What the page copies and what the platform is asked, kept in the page:
 * the clipboard's writes in `__copied`, the questions in `__questions`,
 * answered in turn from `answers`.
 * @param {Page} page @param {boolean[]} answers
 */
const fakePlatform = (page, answers) =>
  page.evaluate((given) => {
    const w = /** @type {any} */ (window);
    Object.assign(w, { __copied: [], __questions: [], __answers: [...given] });
    Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (/** @type {string} */ text) => void w.__copied.push(text) } });
    w.__corvaneBrowserCheck.bridge.registerBrowserCommand("plugin:dialog|confirm", (/** @type {{ message: string }} */ args) => {
      w.__questions.push(args.message);
      return w.__answers.shift() ?? false;
    });
  }, answers);

/** @param {Page} page @param {"__copied" | "__questions"} name @returns {Promise<string[]>} */
const recorded = (page, name) => page.evaluate((n) => /** @type {any} */ (window)[n], name);

/** @param {GroupRun} run */
export async function runClientContactsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "client-contacts-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, grant } = doubleControls(double.url);
  /** The changes sent about contacts and the portal, as `METHOD path` with their logged bodies. */
  const changes = async () =>
    (await requestsTo(double.url)).filter((r) => r.method !== "GET" && /^\/(client-contacts|portal-access)/.test(r.path)).map((r) => ({ line: `${r.method} ${r.path}`, body: r.body ?? null }));

  /** Signed in, Quill & Co opened from the search and its contacts tab shown. @param {{ email?: string; language?: "en" | "bg" }} [how] */
  const openContacts = async ({ email = OWNER, language = "en" } = {}) => {
    const clients = texts(webDir, language, "clients");
    const common = texts(webDir, language, "common");
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport: VIEWPORTS[language], path: "/", timeout: 15000 });
    const { page } = opened;
    const field = page.getByRole("combobox", { name: common.searchEllipsis });
    await field.click();
    await field.fill("quill");
    await page.getByRole("listbox").getByRole("option", { name: /^Quill & Co/ }).click();
    const dialog = page.getByRole("dialog", { name: "Quill & Co" });
    await dialog.getByRole("tab", { name: clients.tabContacts }).click();
    await dialog.getByRole("tab", { name: clients.tabContacts, selected: true }).waitFor();
    await dialog.getByRole("listitem", { name: "Iva Petrova" }).waitFor();
    await settled(page);
    return { ...opened, dialog, clients };
  };

  try {
    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`client-contacts (${language}): a contact invited with a typed password gets it once in the credentials dialog, copied`, async () => {
        await reset();
        await closing(openContacts({ language }), async ({ page, dialog, clients, errors }) => {
          await fakePlatform(page, []);
          const iva = dialog.getByRole("listitem", { name: "Iva Petrova" });
          await iva.getByText(clients.twoFactorChip, { exact: true }).waitFor();
          await iva.getByText(clients.primaryChip, { exact: true }).waitFor();
          expectEqual(await dialog.getByRole("listitem", { name: "Boris Marinov" }).getByText(clients.portalChip, { exact: true }).count(), 1, "Boris is a portal user whatever his e-mail's case");
          await page.screenshot({ path: join(shotDir, `client-contacts-list-${language}.png`) });

          await dialog.getByRole("button", { name: clients.addContactBtn }).click();
          const form = dialog.getByRole("form", { name: clients.addContactBtn });
          await form.getByLabel(clients.firstNameLabel, { exact: true }).fill("Nora");
          await form.getByLabel(clients.lastNameLabel, { exact: true }).fill("Vasileva");
          await form.getByLabel(clients.emailLabel, { exact: true }).fill("nora@quill.example");
          await form.getByLabel(clients.jobTitleLabel, { exact: true }).fill("Art director");
          const grant = form.getByRole("checkbox", { name: new RegExp(clients.grantPortalAccess) });
          await grant.check();
          // The portal part is drawn after the tick: wait for it before typing.
          const password = form.getByLabel(clients.portalPasswordLabel, { exact: true });
          await password.waitFor();
          await password.fill(PASSWORD);
          expectEqual(await password.getAttribute("type"), "password", "the typed password stays hidden");
          await form.getByRole("heading", { name: clients.addContactBtn }).scrollIntoViewIfNeeded();
          await page.screenshot({ path: join(shotDir, `client-contacts-form-top-${language}.png`) });
          const invoices = form.getByRole("radiogroup", { name: clients.permResource_invoices });
          await invoices.getByRole("radio", { name: clients.permLevel_none }).click();
          await invoices.getByRole("radio", { name: clients.permLevel_none, checked: true }).waitFor();
          await page.screenshot({ path: join(shotDir, `client-contacts-form-${language}.png`) });
          await form.getByRole("button", { name: clients.saveLabel, exact: true }).click();

          const creds = page.getByRole("dialog", { name: clients.portalCredentialsTitle });
          await creds.waitFor();
          expectEqual(await creds.getByLabel(clients.portalPasswordLabel, { exact: true }).inputValue(), PASSWORD, "the password shown once");
          await page.screenshot({ path: join(shotDir, `client-contacts-credentials-${language}.png`) });
          await creds.getByRole("button", { name: `${clients.copyBtn}: ${clients.portalPasswordLabel}` }).click();
          await creds.getByRole("button", { name: `${clients.copiedLabel}: ${clients.portalPasswordLabel}` }).waitFor();
          await creds.getByRole("button", { name: clients.copyBothBtn }).click();
          await untilEqual(
            () => recorded(page, "__copied"),
            [PASSWORD, `${clients.emailLabel}: nora@quill.example\n${clients.portalPasswordLabel}: ${PASSWORD}`],
            "what was copied",
          );
          await creds.getByRole("button", { name: clients.doneBtn }).click();
          await creds.waitFor({ state: "detached" });
          await dialog.getByRole("listitem", { name: "Nora Vasileva" }).getByText(clients.portalChip, { exact: true }).waitFor();

          const sent = await changes();
          expectEqual(sent.map((r) => r.line), ["POST /client-contacts", "POST /portal-access/invite"], "the contact, then the invitation");
          expectEqual(sent[0]?.body?.permissions?.invoices, "none", "the contact's portal rights");
          expectEqual(sent[1]?.body?.password, "[redacted]", "the typed password went with the invitation");
          const user = (await collection("portal-access")).find((u) => u.email === "nora@quill.example");
          expectEqual([user?.client_id, user?.name, user?.permissions?.invoices], ["client-quill", "Nora Vasileva", "none"], "the new portal user");
          const kept = await page.evaluate((p) => [document.body.innerText, JSON.stringify(localStorage), JSON.stringify(sessionStorage)].some((s) => s.includes(p)), PASSWORD);
          expectEqual(kept, false, "the password is gone once the dialog closed");
          expectEqual(errors, [], "page errors");
        });
      });
    }

    await check("client-contacts: an existing portal user is edited with its access locked on, and the invitation updates it", async () => {
      await reset();
      await closing(openContacts(), async ({ page, dialog, clients, errors }) => {
        await dialog.getByRole("button", { name: `${clients.editContact}: Boris Marinov` }).click();
        const form = dialog.getByRole("form", { name: clients.editContact });
        const grant = form.getByRole("checkbox", { name: new RegExp(clients.grantPortalAccess) });
        expectEqual([await grant.isChecked(), await grant.isDisabled()], [true, true], "access ticked and locked");
        await form.getByText(clients.activeBadge, { exact: true }).waitFor();
        expectEqual(await form.getByLabel(clients.portalPasswordLabel, { exact: true }).count(), 0, "no password for an existing portal user");
        const changesLevel = form.getByRole("radiogroup", { name: clients.permResource_changes });
        await changesLevel.getByRole("radio", { name: clients.permLevel_edit }).click();
        await form.getByRole("checkbox", { name: new RegExp(clients.canApproveChanges) }).check();
        await page.screenshot({ path: join(shotDir, "client-contacts-edit-portal-user-en.png") });
        await form.getByRole("button", { name: clients.saveLabel, exact: true }).click();
        await page.getByRole("alert").filter({ hasText: clients.contactUpdatedToast }).first().waitFor();
        await form.waitFor({ state: "detached" });
        expectEqual((await changes()).map((r) => r.line), ["PATCH /client-contacts/contact-boris", "POST /portal-access/invite"], "contact, then the portal user's update");
        const boris = (await collection("portal-access")).filter((u) => String(u.email).toLowerCase() === "boris.marinov@quill.example");
        expectEqual([boris.length, boris[0]?.permissions?.changes, boris[0]?.permissions?.can_approve_changes], [1, "edit", true], "one portal user, updated");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-contacts: deleting a portal user's contact warns that the portal user stays", async () => {
      await reset();
      await closing(openContacts(), async ({ page, dialog, clients, errors }) => {
        await dialog.getByRole("button", { name: `${clients.deleteContact}: Boris Marinov` }).click();
        const ask = page.getByRole("alertdialog", { name: clients.deleteContact });
        await ask.getByText(/Boris\.Marinov@quill\.example keeps signing in/).waitFor();
        await page.screenshot({ path: join(shotDir, "client-contacts-delete-en.png") });
        expectEqual(await changes(), [], "nothing sent before the answer");
        await ask.getByRole("button", { name: clients.deleteContact }).click();
        await dialog.getByRole("listitem", { name: "Boris Marinov" }).waitFor({ state: "detached" });
        expectEqual((await changes()).map((r) => r.line), ["DELETE /client-contacts/contact-boris"], "one delete");
        expectEqual((await collection("portal-access")).some((u) => u._id === "portal-boris"), true, "the portal user stays");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-contacts: two-factor reset asks the platform first; declined sends nothing, accepted resets it", async () => {
      await reset();
      await closing(openContacts(), async ({ page, dialog, clients, errors }) => {
        await fakePlatform(page, [false, true]);
        const iva = dialog.getByRole("listitem", { name: "Iva Petrova" });
        const resetButton = iva.getByRole("button", { name: `${clients.reset2faTitle}: Iva Petrova` });
        await resetButton.click();
        await untilEqual(async () => (await recorded(page, "__questions")).length, 1, "asked once");
        expectEqual(await changes(), [], "declined: nothing sent");
        await resetButton.click();
        await page.getByRole("alert").filter({ hasText: clients.reset2faDoneToast }).first().waitFor();
        await iva.getByText(clients.twoFactorChip, { exact: true }).waitFor({ state: "detached" });
        expectEqual(await resetButton.count(), 0, "no reset once two-factor is off");
        const [question] = await recorded(page, "__questions");
        expectEqual(question, clients.reset2faConfirm.replace("{{name}}", "Iva Petrova"), "the platform's question");
        expectEqual(await changes(), [{ line: "POST /portal-access/portal-iva/reset-2fa", body: {} }], "the reset's request");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("client-contacts: a manager who may only view clients reads the contacts without a button", async () => {
      await reset();
      await grant("emp-manager", { "clients.manage.own_team": "view" });
      await closing(openContacts({ email: MANAGER }), async ({ page, dialog, clients, errors }) => {
        await dialog.getByRole("listitem", { name: "Rada Ilieva" }).waitFor();
        const list = dialog.getByRole("list", { name: clients.tabContacts });
        expectEqual(await list.getByRole("button").count(), 0, "no card buttons");
        expectEqual(await dialog.getByRole("button", { name: clients.addContactBtn }).count(), 0, "no add button");
        await dialog.getByRole("searchbox", { name: clients.searchContactsPlaceholder }).fill("PROOF");
        await untilEqual(() => list.getByRole("listitem").evaluateAll((items) => items.map((i) => i.getAttribute("aria-label"))), ["Rada Ilieva"], "a search in capitals");
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
