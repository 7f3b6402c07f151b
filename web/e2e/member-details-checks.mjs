// Browser checks of a member's personal details, permission overrides and
// performance against the service double, as the studio's manager: the
// personal details open from a row of the team page and send nothing, the
// performance dialog opens from a row, one permission override is set from
// the team members dialog (the whole map in the PATCH body), and a viewer
// who may neither change permissions nor ask for it is refused without any
// request. Screenshots in English and Bulgarian at 1280x800 and 1100x680
// land in build/e2e/member-details-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";

/** @typedef {import("playwright-core").Page} Page */

const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const SIZES = /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]]);
// The manager's rights over his own team's people for these checks.
const RIGHTS = {
  "roles.permissions.own_team": "edit",
  "employees.performance.own_team": "view",
  "employees.salary.own_team": "view",
};
const PRODUCT = { id: "team-product", name: "Product", department_id: "dept-studio", manager_id: "emp-manager" };

/** @param {import("./groups.mjs").GroupRun} run */
export async function runMemberDetailsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "member-details-check", page: "e2e/member-details-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace, clearRequests } = doubleControls(double.url);
  const prepare = async () => {
    await reset();
    /** @type {Record<string, any>[]} */
    const employees = await collection("employees");
    for (const manager of employees.filter((e) => e._id === "emp-manager")) {
      Object.assign(manager, { custom_permissions: { ...manager.custom_permissions, ...RIGHTS }, effective_permissions: { ...manager.effective_permissions, ...RIGHTS } });
    }
    await replace("employees", employees);
  };
  const changes = async () => (await requestsTo(double.url)).filter((r) => r.method !== "GET");
  /** @param {string} email @param {{ language?: string; viewport?: { width: number; height: number } }} [how] */
  const openTeam = (email, how = {}) => openSignedIn(browser, { pageUrl, email, path: "/team", language: how.language ?? "en", viewport: how.viewport ?? WIDE, timeout: 15000 });
  /** @param {Page} page @param {string} person @param {string} entry @param {boolean} en */
  const rowAction = async (page, person, entry, en) => {
    await page.getByRole("row").filter({ hasText: person }).last().getByRole("button", { name: en ? "Actions" : "Действия" }).click();
    await page.getByRole("menuitem", { name: entry }).click();
  };
  /** @param {Page} page @param {boolean} en */
  const membersTab = (page, en) => page.getByRole("tab", { name: en ? /^Members/ : /^Членове/ }).click();

  try {
    for (const language of ["en", "bg"]) {
      const en = language === "en";
      await check(`member-details: personal details and performance from a row of the team page in ${language}`, async () => {
        await prepare();
        for (const [size, viewport] of SIZES) {
          await closing(openTeam(MANAGER, { language, viewport }), async ({ page, errors }) => {
            await membersTab(page, en);
            await clearRequests();
            await rowAction(page, "Ana Petrova", en ? "View Personal Details" : "Лични данни", en);
            const details = page.getByRole("dialog", { name: en ? "Personal Details" : "Лични данни" });
            await details.getByText("ana@larkspur.example").waitFor();
            await details.getByRole("tab", { name: en ? "Employment" : "Трудово правоотношение" }).click();
            await details.getByRole("region", { name: en ? "Compensation" : "Възнаграждение" }).waitFor();
            await details.getByText("Product").waitFor();
            await page.screenshot({ path: join(shotDir, `member-details-personal-${language}-${size}.png`) });
            expectEqual(await changes(), [], "the personal details send nothing");
            await page.keyboard.press("Escape");
            await details.waitFor({ state: "detached" });
            await rowAction(page, "Ana Petrova", en ? "View Performance" : "Представяне", en);
            await page.getByRole("dialog", { name: en ? "View Performance" : "Преглед на представянето" }).getByRole("radiogroup").first().waitFor();
            await page.screenshot({ path: join(shotDir, `member-details-performance-${language}-${size}.png`) });
            expectEqual(errors, [], "no page errors");
          });
        }
      });
    }

    for (const language of ["en", "bg"]) {
      const en = language === "en";
      await check(`member-details: one permission override set from the team members dialog in ${language}`, async () => {
        for (const [size, viewport] of SIZES) {
          await prepare();
          await closing(openTeam(MANAGER, { language, viewport }), async ({ page, errors }) => {
            await page.evaluate((team) => /** @type {any} */ (window).__memberDetailsCheck.openTeamMembers(team), PRODUCT);
            await rowAction(page, "Ana Petrova", en ? "Permissions" : "Права", en);
            const dialog = page.getByRole("dialog", { name: en ? "Permission Overrides" : "Индивидуални права" });
            const salary = en ? "Salary" : "Заплата";
            await dialog.getByRole("button", { name: `${salary}, ${en ? "Own Team" : "Собствен екип"}: —` }).first().click();
            /** @type {Record<string, any>[]} */
            const people = await collection("employees");
            const before = people.find((e) => e._id === "emp-member")?.custom_permissions ?? {};
            const count = Object.keys(before).length + 4;
            await dialog.getByText(en ? `${count} overrides set` : `${count} зададени изключения`).waitFor();
            await page.screenshot({ path: join(shotDir, `member-details-overrides-${language}-${size}.png`) });
            await clearRequests();
            await dialog.getByRole("button", { name: en ? "Save Permissions" : "Запази правата" }).click();
            await dialog.waitFor({ state: "detached" });
            const sent = await changes();
            expectEqual(sent.map((r) => `${r.method} ${r.path}`), ["PATCH /employees/emp-member"], "one PATCH");
            if (en) {
              expectEqual(
                sent[0].body,
                { custom_permissions: { ...before, "employees.salary.own_team": "view", "employees.salary.other_team": "none", "employees.salary.own_dept": "view", "employees.salary.other_dept": "none" } },
                "the whole overrides map",
              );
            }
            expectEqual(errors, [], "no page errors");
          });
        }
      });
    }

    await check("member-details: a viewer who may not change permissions is refused and nothing is sent", async () => {
      await prepare();
      await closing(openTeam(MEMBER), async ({ page, errors }) => {
        await page.evaluate(() => /** @type {any} */ (window).__memberDetailsCheck.openOverrides({ id: "emp-secure", name: "Nikola Dimitrov" }));
        const dialog = page.getByRole("dialog", { name: "Permission Overrides" });
        await dialog.getByRole("button", { name: "Role, Own Team: —" }).click();
        await clearRequests();
        await dialog.getByRole("button", { name: "Save Permissions" }).click();
        await page.getByRole("alert").filter({ hasText: "You don't have permission to perform this action" }).first().waitFor();
        await page.screenshot({ path: join(shotDir, "member-details-refused-en-wide.png") });
        expectEqual(await changes(), [], "no PATCH and no approval request");
        expectEqual(await dialog.isVisible(), true, "the dialog stays open with the edits");
        expectEqual(errors, [], "no page errors");
      });
    });
  } finally {
    await close();
  }
}
