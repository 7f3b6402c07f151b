// End-to-end checks of the header's search box against the service double,
// signed in as the owner, in English and in Bulgarian: typing finds the
// project and the client of the demo company, Down and Enter open the
// project's dialog over the page, and a click on the client opens its dialog;
// a project past the first few of the register is found by its name.
// Called by the dashboard group with the check page it built. Screenshots
// land in build/e2e/search-<language>.png.
import { join } from "node:path";

import { navigateInFrame, signedInDashboard } from "./dashboard-session.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

const TEXTS = {
  en: { field: "Search...", projects: "Projects", clients: "Clients", all: "All", clear: "Clear" },
  bg: { field: "Търсене...", projects: "Проекти", clients: "Клиенти", all: "Всички", clear: "Изчисти" },
};

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; pageUrl: string; shotDir: string }} run
 */
export async function runSearchChecks({ browser, check, expectEqual, pageUrl, shotDir }) {
  for (const language of /** @type {const} */ (["en", "bg"])) {
    const texts = TEXTS[language];
    await check(`global search (${language}): find, open a project and a client`, async () => {
      const { page, close } = await signedInDashboard(browser, pageUrl, language, "elena@larkspur.example");
      try {
        const field = page.getByRole("combobox", { name: texts.field });
        await field.click();
        await field.fill("harbor");
        const list = page.getByRole("listbox");
        const project = list.getByRole("option", { name: new RegExp(`Harbor web shop.*${texts.projects}`) });
        await project.waitFor();
        await list.getByRole("option", { name: new RegExp(`Harbor Foods.*${texts.clients}`) }).waitFor();
        const fieldBox = await field.boundingBox();
        const listBox = await list.boundingBox();
        expectEqual((listBox?.y ?? 0) > (fieldBox?.y ?? 0), true, "the list opens below the box");
        await page.screenshot({ path: join(shotDir, `search-${language}.png`) });

        // Projects come before clients: Down highlights the project first.
        await field.press("ArrowDown");
        expectEqual(await project.getAttribute("aria-selected"), "true", "first row highlighted");
        await field.press("Enter");
        const dialog = page.getByRole("dialog").filter({ hasText: "Harbor web shop" });
        await dialog.waitFor();
        expectEqual(await list.count(), 0, "list closed on opening");
        await page.screenshot({ path: join(shotDir, `search-${language}-project.png`) });
        await page.keyboard.press("Escape");
        await dialog.waitFor({ state: "detached" });

        await field.click();
        await field.fill("harbor foods");
        await list.getByRole("option", { name: /^Harbor Foods/ }).click();
        await page.getByRole("dialog", { name: "Harbor Foods" }).waitFor();
        expectEqual(await page.evaluate(() => location.pathname), "/", "the page stays");
      } finally {
        await close();
      }
    });

    await check(`global search (${language}): the category menu closes on Escape and on another page, and old rows go with a new text`, async () => {
      const { page, close } = await signedInDashboard(browser, pageUrl, language, "elena@larkspur.example");
      try {
        const scope = page.getByRole("button", { name: texts.all, exact: true });
        const menu = page.getByRole("menu");
        await scope.click();
        await menu.waitFor();
        await page.keyboard.press("Escape");
        await menu.waitFor({ state: "detached" });

        await scope.click();
        await menu.waitFor();
        await navigateInFrame(page, "/tasks");
        await menu.waitFor({ state: "detached" });

        const field = page.getByRole("combobox", { name: texts.field });
        const list = page.getByRole("listbox");
        await scope.click();
        await page.getByRole("menuitemradio", { name: texts.clients }).click();
        await field.fill("harbor");
        await list.getByRole("option", { name: /Harbor Foods/ }).waitFor();
        await page.getByRole("button", { name: texts.clear, exact: true }).click();
        await field.pressSequentially("north", { delay: 20 });
        // Until the new text has settled, none of the old rows is offered.
        expectEqual(await list.getByRole("option", { name: /Harbor/ }).count(), 0, "old rows after a new text");
        await list.getByRole("option", { name: /Northwind/ }).first().waitFor();
        expectEqual(await list.getByRole("option", { name: /Harbor/ }).count(), 0, "old rows once the new ones came");
        await page.screenshot({ path: join(shotDir, `search-${language}-new-text.png`) });
      } finally {
        await close();
      }
    });
  }

  // The service searches: a project past the first few of the register is
  // found by its name, and only what matches is listed.
  await check("global search: a project beyond the first few is found by its name", async () => {
    const { page, close } = await signedInDashboard(browser, pageUrl, "en", "elena@larkspur.example");
    try {
      const field = page.getByRole("combobox", { name: TEXTS.en.field });
      await field.click();
      await field.fill("northwind cus");
      const list = page.getByRole("listbox");
      await list.getByRole("option", { name: /Northwind customer portal.*Projects/ }).waitFor();
      expectEqual(await list.getByRole("option", { name: /Harbor web shop/ }).count(), 0, "a project that does not match");
    } finally {
      await close();
    }
  });
}
