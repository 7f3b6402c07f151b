// Browser checks of the organization page's departments tab against the
// service double's organization company (withOrganization), in Debian's
// Chromium. As the owner: the rows by
// level, in department tree order once the level sort is dropped, and by a
// clicked column; a department deleted at once; a department's teams with
// this week's bars; the unassigned and dismissed people. The studio's
// manager, given the right to manage departments, files a deletion request
// instead of deleting. Screenshots in English and Bulgarian at 1280x800 and
// 1100x680 land in build/e2e/organization-departments-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, lastBody, localDateIn, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { dayHours } from "./service-double/areas/teams.mjs";
import { withOrganization } from "./service-double/demo-variants.mjs";
import { untilEqual } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const PATH = "/organization?tab=departments";

/** The table's department names, top to bottom. @param {Page} page */
const rowNames = (page) => page.locator("table tbody tr td:first-child p.font-medium").allTextContents();

/** The row of one department. @param {Page} page @param {string} name */
const rowOf = (page, name) => page.locator("table tbody tr").filter({ has: page.locator("td:first-child p.font-medium", { hasText: new RegExp(`^${name}$`) }) });

/** Opens a row's actions and picks one. @param {Page} page @param {string} name @param {string} action */
async function rowAction(page, name, action) {
  await rowOf(page, name).getByRole("button").last().click();
  await page.getByRole("menuitem", { name: action }).click();
}

/** @param {GroupRun} run */
export async function runOrganizationDepartmentsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "organization-departments-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withOrganization } });
  const controls = doubleControls(double.url);
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    /** @param {{ email?: string; language?: string; viewport?: { width: number; height: number } }} [how] */
    const open = (how = {}) => openSignedIn(browser, { pageUrl, email: how.email ?? OWNER, path: PATH, language: how.language, viewport: how.viewport ?? WIDE, timeout: 15000 });

    await check("organization-departments: rows by level, in tree order, and by members", async () => {
      await controls.reset();
      await closing(open(), async ({ page, errors }) => {
        await page.getByText("4 departments").waitFor();
        // Sales and Studio are a level below the office, Marketing below Sales.
        await untilEqual(() => rowNames(page), ["Office", "Sales", "Studio", "Marketing"], "rows by level");
        const level = page.getByRole("button", { name: "Level" });
        await level.click();
        await untilEqual(() => rowNames(page), ["Marketing", "Studio", "Sales", "Office"], "rows by level, descending");
        await level.click();
        // The tree follows the heads' reporting lines: Sales and Studio report
        // into the office, Marketing's head into Sales.
        await untilEqual(() => rowNames(page), ["Office", "Sales", "Marketing", "Studio"], "rows in tree order");
        expectEqual(await page.locator("th[aria-sort='ascending'], th[aria-sort='descending']").count(), 0, "no sorted column");
        await page.getByRole("button", { name: "Members" }).click();
        const members = await page.locator("table tbody tr td:nth-child(5)").allTextContents();
        expectEqual([...members].map(Number), [...members].map(Number).sort((a, b) => a - b), "members ascending");
        expectEqual(await rowOf(page, "Sales").locator("td").nth(2).textContent(), "RTRadka Todorova", "the Sales head");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-departments: the owner deletes a department at once", async () => {
      await controls.reset();
      await closing(open(), async ({ page, errors }) => {
        await rowAction(page, "Marketing", "Delete Department");
        const confirm = page.getByRole("alertdialog");
        await confirm.getByText('"Marketing"', { exact: false }).waitFor();
        await confirm.getByRole("button", { name: "Delete", exact: true }).click();
        await page.getByText("Department deleted").first().waitFor();
        await untilEqual(() => rowNames(page), ["Office", "Sales", "Studio"], "rows after the deletion");
        const sent = (await requestsTo(double.url)).filter((r) => r.path === "/departments/dept-marketing" || r.path === "/approval-requests");
        expectEqual(sent.map((r) => r.method), ["DELETE"], "one deletion, no request");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-departments: a manager's deletion becomes an approval request", async () => {
      await controls.reset();
      await controls.grant("emp-manager", { "dept_teams.management.own_dept": "edit", "dept_teams.management.other_dept": "edit" });
      await closing(open({ email: MANAGER }), async ({ page, errors }) => {
        await rowAction(page, "Sales", "Delete Department");
        const confirm = page.getByRole("alertdialog");
        await confirm.getByRole("button", { name: "Request Department Deletion" }).click();
        await confirm.waitFor({ state: "detached" });
        const body = await lastBody(double.url, "POST", "/approval-requests");
        expectEqual(
          [body?.entity_type, body?.action, body?.entity_id, body?.payload, body?.target_endpoint],
          ["department", "delete", "dept-sales", { department_name: "Sales" }, "DELETE /departments/dept-sales"],
          "the request filed",
        );
        expectEqual((await requestsTo(double.url)).filter((r) => r.method === "DELETE").length, 0, "nothing deleted");
        await rowOf(page, "Sales").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-departments: a department's teams with this week's bars", async () => {
      await controls.reset();
      // Today's time alone, so the week's shares do not hang on the weekday.
      const today = localDateIn(0);
      await controls.replace("time-entries", [
        { _id: "te-manager-today", user_id: "emp-manager", team_id: "team-product", date: today, hours: dayHours({ productive: 6 * 3600, idle: 3600, break: 3600 }) },
        { _id: "te-lead-today", user_id: "emp-platform-lead", team_id: "team-platform", date: today, hours: dayHours({ productive: 3 * 3600, idle: 3 * 3600 }) },
      ]);
      await closing(open(), async ({ page, errors }) => {
        await rowAction(page, "Studio", "Manage Teams");
        const dialog = page.getByRole("dialog", { name: "Manage Teams — Studio" });
        await dialog.getByText("2 team(s) in this department").waitFor();
        const team = (/** @type {string} */ name) => dialog.locator("tbody tr").filter({ hasText: name });
        await team("Product").getByTestId("team-week-bar").getByText("75%").waitFor();
        await team("Platform and Infrastructure").getByTestId("team-week-bar").getByText("50%").waitFor();
        expectEqual(await team("Product").locator("td").nth(1).textContent(), "Georgi Ivanov", "the Product manager");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("organization-departments: the unassigned and dismissed people", async () => {
      await controls.reset();
      const departments = await controls.collection("departments");
      await controls.replace("departments", [...departments, { _id: "dept-dismissed", name: "Dismissed", system_type: "dismissed", is_system: true }]);
      const employees = await controls.collection("employees");
      const gone = { ...employees.find((e) => e._id === "emp-sales-rep"), _id: "emp-gone", name: "Mila Hristova", first_name: "Mila", last_name: "Hristova", email: "mila@larkspur.example", team_id: null, department_id: "dept-dismissed", status: { is_active: false } };
      await controls.replace("employees", [...employees, gone]);
      await closing(open(), async ({ page, errors }) => {
        await page.getByText("4 departments").waitFor();
        const unassigned = page.getByRole("button", { name: /^Unassigned/ });
        const dismissed = page.getByRole("button", { name: /^Dismissed/ });
        await untilEqual(() => unassigned.textContent(), "Unassigned1", "unassigned count");
        await untilEqual(() => dismissed.textContent(), "Dismissed1", "dismissed count");
        await unassigned.click();
        const pool = page.getByRole("dialog");
        await pool.getByText("Ivo Stoyanov").waitFor();
        await page.keyboard.press("Escape");
        await pool.waitFor({ state: "detached" });
        await dismissed.click();
        await page.getByRole("dialog").getByText("Mila Hristova").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of ["en", "bg"]) {
      await check(`organization-departments: the tab and the teams dialog in ${language}`, async () => {
        await controls.reset();
        const en = language === "en";
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open({ language, viewport }), async ({ page, errors }) => {
            await page.getByText(en ? "4 departments" : "4 отдела").waitFor();
            await page.waitForFunction(() => document.querySelectorAll("[aria-busy='true']").length === 0);
            await page.screenshot({ path: join(shotDir, `organization-departments-${language}-${size}.png`), fullPage: true });
            await rowAction(page, "Studio", en ? "Manage Teams" : "Управление на екипите");
            await page.getByRole("dialog").getByTestId("team-week-bar").first().getByText(/%$/).waitFor();
            await page.screenshot({ path: join(shotDir, `organization-departments-teams-${language}-${size}.png`) });
            expectEqual(errors, [], "page errors");
          });
        }
      });
    }
  } finally {
    await close();
  }
}
