// End-to-end checks of the profile drawer and the people detail dialogs
// against the service double, in English and in Bulgarian. As the team
// member: the sidebar's profile button opens the drawer, the phone is edited
// inline and stored, a malformed e-mail is refused and stays in its editor,
// and every tab is shown. As the owner at work: her open drawer turns from
// offline to the status her timer reports, under her one job title. As the
// owner: the header's search opens an
// employee, the manager's card opens the manager in its place, and a team
// opens its department, whose head opens in turn; a role opens its dialog,
// and its edit button the role dialog, whose change is stored.
// Screenshots land in build/e2e/people-<language>-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { apiAs, doubleControls, openSignedIn, signedInDashboard, startPagesCheck } from "./dashboard-session.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const TEXTS = {
  en: {
    profile: "Profile", work: "Work", personal: "Personal", achievements: "Achievements",
    phone: "Phone", email: "Email", save: "Save", saved: "Updated successfully", failed: "Failed to update",
    field: "Search...", employees: "Employees", teams: "Teams", roles: "Roles",
    reportsTo: "Reports To", department: "Department", head: "Department Head", members: "4 members",
    edit: "Edit", description: "Description", updateRole: "Update Role", roleUpdated: "Role updated successfully",
    productive: "Productive", offline: "Offline",
  },
  bg: {
    profile: "Профил", work: "Работа", personal: "Лични", achievements: "Постижения",
    phone: "Телефон", email: "Имейл", save: "Запази", saved: "Промените са запазени", failed: "Промените не бяха запазени",
    field: "Търсене...", employees: "Служители", teams: "Екипи", roles: "Роли",
    reportsTo: "Подчинен на", department: "Отдел", head: "Ръководител на отдела", members: "4 членове",
    edit: "Редактирай", description: "Описание", updateRole: "Обнови ролята", roleUpdated: "Ролята е обновена",
    productive: "Продуктивен", offline: "Офлайн",
  },
};

/** @param {string} doubleUrl @param {string} id */
async function storedEmployee(doubleUrl, id) {
  const rows = await doubleControls(doubleUrl).collection("employees");
  return rows.find((/** @type {{ _id: string }} */ e) => e._id === id);
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runPeopleChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "people-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    const shot = (/** @type {Page} */ page, /** @type {string} */ name) => page.screenshot({ path: join(shotDir, `people-${name}.png`), animations: "disabled" });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      const texts = TEXTS[language];
      await check(`profile drawer (${language}): open from the sidebar, edit the phone, a refused e-mail stays open`, async () => {
        await doubleControls(double.url).reset();
        const { page, close } = await signedInDashboard(browser, pageUrl, language, "ana@larkspur.example");
        try {
          await page.getByRole("navigation", { name: /./ }).first().waitFor();
          await page.getByRole("button", { name: texts.profile, exact: true }).click();
          const drawer = page.getByRole("dialog", { name: "Ana Petrova" });
          await drawer.getByText("#LS-012").waitFor();
          await drawer.getByText("Annual leave").waitFor();
          await shot(page, `${language}-profile`);

          await drawer.getByRole("button", { name: `${texts.phone}: +359 88 100 0012` }).click();
          const phone = drawer.getByRole("textbox", { name: texts.phone });
          await phone.fill("+359 88 555 0123");
          await phone.press("Enter");
          await drawer.getByRole("button", { name: `${texts.phone}: +359 88 555 0123` }).waitFor();
          await page.getByText(texts.saved).first().waitFor();
          expectEqual((await storedEmployee(double.url, "emp-member")).phone, "+359 88 555 0123", "stored phone");

          await drawer.getByRole("button", { name: `${texts.email}: ana@larkspur.example` }).click();
          const email = drawer.getByRole("textbox", { name: texts.email });
          await email.fill("not an address");
          await drawer.getByRole("button", { name: texts.save, exact: true }).click();
          await page.getByText(texts.failed).first().waitFor();
          expectEqual(await email.inputValue(), "not an address", "the refused value stays in its editor");
          expectEqual((await storedEmployee(double.url, "emp-member")).email, "ana@larkspur.example", "stored e-mail");
          await shot(page, `${language}-profile-refused`);
          await email.press("Escape");

          for (const [tab, name, sees] of /** @type {const} */ ([
            [texts.work, "work", "···5678"],
            [texts.personal, "personal", "12 Vitosha Blvd"],
            [texts.achievements, "achievements", "Checkout redesign"],
          ])) {
            await drawer.getByRole("tab", { name: tab }).click();
            await drawer.getByText(sees).first().waitFor();
            await shot(page, `${language}-profile-${name}`);
          }
        } finally {
          await close();
        }
      });

      await check(`profile drawer (${language}): a working owner is shown with the status her timer reports`, async () => {
        await doubleControls(double.url).reset();
        await closing(openSignedIn(browser, { pageUrl, email: "elena@larkspur.example", language, path: "/", viewport: { width: 1280, height: 800 }, realtime: true }), async ({ page }) => {
          await page.getByRole("button", { name: texts.profile, exact: true }).click();
          const head = page.getByRole("dialog", { name: "Elena Marinova" }).locator("header");
          await head.getByText("Chief Executive Officer", { exact: true }).waitFor();
          await head.getByText(texts.offline, { exact: true }).waitFor();
          // Past the refetch of everything that follows the channel's first
          // connect, so that only the service's push can change what is shown.
          await page.waitForTimeout(2500);
          await (await apiAs(double.url, "elena@larkspur.example"))("PATCH", "/employees/me/activity-status", { activity_status: "productive" });
          await head.getByText(texts.productive, { exact: true }).waitFor();
          expectEqual(await head.getByText(texts.offline, { exact: true }).count(), 0, "no offline status while she works");
          expectEqual((await storedEmployee(double.url, "emp-owner")).activity_status, "productive", "stored activity status");
          await shot(page, `${language}-profile-working-owner`);
        });
      });

      await check(`people dialogs (${language}): an employee, a team, its department and a role from the search`, async () => {
        const { page, close } = await signedInDashboard(browser, pageUrl, language, "elena@larkspur.example");
        try {
          const field = page.getByRole("combobox", { name: texts.field });
          const list = page.getByRole("listbox");
          await field.click();
          await field.fill("ana pet");
          await list.getByRole("option", { name: new RegExp(`Ana Petrova.*${texts.employees}`) }).click();
          const ana = page.getByRole("dialog", { name: "Ana Petrova" });
          await ana.getByText("Figma").waitFor();
          await shot(page, `${language}-employee`);
          await ana.getByRole("button", { name: `${texts.reportsTo}: Georgi Ivanov` }).click();
          await page.getByRole("dialog", { name: "Georgi Ivanov" }).getByText("EUR 5,200").waitFor();
          expectEqual(await ana.count(), 0, "the manager opened in place of the employee");
          await page.keyboard.press("Escape");

          await field.click();
          await field.fill("product");
          await list.getByRole("option", { name: new RegExp(`Product.*${texts.teams}`) }).click();
          const team = page.getByRole("dialog", { name: "Product" });
          await team.getByText(texts.members).first().waitFor();
          await shot(page, `${language}-team`);
          await team.getByRole("button", { name: `${texts.department}: Studio` }).click();
          const studio = page.getByRole("dialog", { name: "Studio" });
          await studio.getByRole("button", { name: `${texts.head}: Georgi Ivanov` }).waitFor();
          await shot(page, `${language}-department`);
          await page.keyboard.press("Escape");

          await field.click();
          await field.fill("manager");
          await list.getByRole("option", { name: new RegExp(`^Manager.*${texts.roles}`) }).click();
          const role = page.getByRole("dialog", { name: "Manager" });
          await role.getByText("projects ‣ tasks ‣ own_dept").waitFor();
          await role.getByText("EUR 3,466.67").waitFor();
          await shot(page, `${language}-role`);

          // The owner edits the role from here; the role dialog saves it at once.
          await role.getByRole("button", { name: texts.edit, exact: true }).click();
          const description = page.getByLabel(texts.description);
          await description.fill(`Leads delivery (${language})`);
          await page.getByRole("button", { name: texts.updateRole }).click();
          await page.getByText(texts.roleUpdated).first().waitFor();
          const roles = await doubleControls(double.url).collection("roles");
          expectEqual(roles.find((/** @type {{ _id: string }} */ r) => r._id === "role-manager").description, `Leads delivery (${language})`, "stored role");
        } finally {
          await close();
        }
      });
    }
  } finally {
    await close();
  }
}
