// Browser checks of the team, department and roles pages against the
// service double's team floor company (withTeamFloor), in Debian's Chromium.
// As the studio's manager: the team page switches to week and month and
// exports; an unassigned person is placed in the team and a new one created,
// whose credentials are copied; the department page shows both studio teams.
// As a team member: the own team's figures, no pay and no add button, and no
// roles page. As the owner: a role is duplicated and the delete guard met.
// Screenshots in English and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/team-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, navigateInFrame, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { headerAction } from "./header-actions.mjs";
import { catchSaves, savedText } from "./saved-files.mjs";
import { withTeamFloor } from "./service-double/demo-variants.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("playwright-core").Browser} Browser
 * @typedef {Record<string, any>} Row
 */

const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";
const OWNER = "elena@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };

/** @param {Page} page @param {string} text */
const toast = (page, text) => page.getByRole("alert").filter({ hasText: text }).first().waitFor();

/** Every drawn chart has its svg. @param {Page} page */
const chartsDrawn = (page) =>
  page.waitForFunction(() => [...document.querySelectorAll(".recharts-responsive-container")].every((c) => c.querySelector("svg")));

/**
 * @param {{ browser: Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runTeamChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "team-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withTeamFloor } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, clearRequests } = doubleControls(double.url);
  const requests = () => requestsTo(double.url);
  try {
    /** @param {string} email @param {string} path @param {{ language?: string; viewport?: { width: number; height: number } }} [how] */
    const open = (email, path, how = {}) => openSignedIn(browser, { pageUrl, email, path, language: how.language, viewport: how.viewport ?? WIDE, timeout: 15000 });

    for (const language of ["en", "bg"]) {
      await check(`team: the manager's team, department and roles pages in ${language}`, async () => {
        await reset();
        const en = language === "en";
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open(MANAGER, "/team", { language, viewport }), async ({ page, errors }) => {
            await page.getByRole("heading", { level: 1, name: "Product" }).waitFor();
            await page.getByRole("radio", { name: en ? "Month" : "Месец" }).click();
            await page.getByText(en ? "Team Productivity" : "Продуктивност на екипа").waitFor();
            await chartsDrawn(page);
            await page.screenshot({ path: join(shotDir, `team-performance-${language}-${size}.png`), fullPage: true });
            await page.locator("[data-tour='team-categories']").scrollIntoViewIfNeeded();
            await page.screenshot({ path: join(shotDir, `team-categories-${language}-${size}.png`) });
            await page.getByRole("tab", { name: en ? /^Assignments/ : /^Задачи/ }).click();
            await page.getByRole("row").filter({ hasText: "Georgi Ivanov" }).first().click();
            await page.screenshot({ path: join(shotDir, `team-assignments-${language}-${size}.png`) });
            await page.getByRole("tab", { name: en ? /^Members/ : /^Членове/ }).click();
            await page.getByRole("button", { name: en ? "Add Member" : "Добави член" }).click();
            await page.getByRole("dialog").waitFor();
            await page.screenshot({ path: join(shotDir, `team-add-member-${language}-${size}.png`) });
            await page.keyboard.press("Escape");

            await navigateInFrame(page, "/department");
            await page.getByRole("heading", { level: 1, name: "Studio" }).waitFor();
            await page.getByRole("radio", { name: en ? "Month" : "Месец" }).click();
            await page.getByText(en ? "Daily Breakdown" : "Разбивка по дни").waitFor();
            await page.getByText(en ? "Team Performance (2)" : "Представяне на екипите (2)").waitFor();
            await chartsDrawn(page);
            await page.screenshot({ path: join(shotDir, `team-department-${language}-${size}.png`), fullPage: true });
            await page.locator("[data-tour='dept-team-perf']").scrollIntoViewIfNeeded();
            await page.screenshot({ path: join(shotDir, `team-department-cards-${language}-${size}.png`) });
            expectEqual(errors, [], "page errors");
          });
        }
        await closing(open(OWNER, "/roles", { language }), async (owner) => {
          await owner.page.getByRole("cell", { name: "Manager" }).first().waitFor();
          await owner.page.screenshot({ path: join(shotDir, `team-roles-${language}.png`) });
          expectEqual(owner.errors, [], "page errors (roles)");
        });
      });
    }

    await check("team: the manager switches to week and month and exports the performance", async () => {
      await reset();
      await closing(open(MANAGER, "/team"), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Product" }).waitFor();
        await page.getByText("Hourly Breakdown").waitFor();
        await clearRequests();
        await page.getByRole("radio", { name: "Week" }).click();
        await page.getByText("Daily Breakdown").waitFor();
        await page.getByRole("radio", { name: "Month" }).click();
        const month = new Date().toLocaleString("en-US", { month: "long", year: "numeric" });
        await page.getByRole("button", { name: month }).waitFor();
        await page.getByText("Daily Breakdown").waitFor();
        const asked = (await requests()).filter((r) => r.path.endsWith("/team-activity-summary")).map((r) => r.query.period);
        expectEqual(asked, ["week", "month"], "activity periods asked");
        expectEqual(await page.getByRole("button", { name: "Next period" }).isDisabled(), true, "next on today");
        await page.getByRole("button", { name: "Previous period" }).click();
        expectEqual(await page.getByRole("button", { name: "Next period" }).isDisabled(), false, "next on last month");

        await catchSaves(page);
        await headerAction(page, "Export", "More actions");
        const dialog = page.getByRole("dialog", { name: "Export Performance" });
        await dialog.getByRole("button", { name: "Export CSV" }).click();
        const file = await savedText(page);
        expectEqual(file.name, "team-performance.csv", "file name");
        const [header, ...rows] = file.text.trim().split(/\r?\n/);
        expectEqual(header, "Employee,Team,Total Hours,Productive,Idle,Break,Overtime,Productivity %", "header");
        if (!rows.some((r) => r.startsWith("Georgi Ivanov,Product,"))) throw new Error(`rows: ${rows.join(" | ")}`);
        expectEqual(errors, [], "page errors");
      });
    });

    await check("team: the manager places an unassigned person and creates one, copying the credentials", async () => {
      await reset();
      const { context, page, errors } = await open(MANAGER, "/team");
      await context.grantPermissions(["clipboard-read", "clipboard-write"]);
      try {
        await page.getByRole("tab", { name: /^Members/ }).click();
        await page.getByRole("button", { name: "Add Member" }).click();
        let dialog = page.getByRole("dialog", { name: "Add Team Member" });
        await dialog.getByRole("button", { name: "Select an employee..." }).click();
        await page.getByRole("option", { name: /Ivo Stoyanov/ }).click();
        await dialog.getByRole("button", { name: "Assign to Team" }).click();
        await toast(page, "Employee assigned to team");
        const ivo = (await collection("employees")).find((e) => e._id === "emp-newcomer");
        expectEqual([ivo?.team_id, ivo?.department_id, ivo?.reports_to], ["team-product", "dept-studio", "emp-manager"], "placed");

        await page.getByRole("button", { name: "Add Member" }).click();
        dialog = page.getByRole("dialog", { name: "Add Team Member" });
        await dialog.getByRole("tab", { name: "Create New" }).click();
        await dialog.getByRole("textbox", { name: /First Name/ }).fill("Mila");
        await dialog.getByRole("textbox", { name: /Last Name/ }).fill("Ruseva");
        await dialog.getByRole("textbox", { name: /Email/ }).fill("mila@larkspur.example");
        await dialog.getByRole("button", { name: "Role" }).click();
        await page.getByRole("option", { name: "Team Member" }).click();
        expectEqual(await dialog.getByRole("spinbutton", { name: /Compensation/ }).inputValue(), "12.5", "role pay");
        await dialog.getByRole("button", { name: "Create & Add Member" }).click();
        const credentials = page.getByRole("dialog", { name: "Account created" });
        await credentials.waitFor();
        await page.screenshot({ path: join(shotDir, "team-credentials-en.png") });
        await credentials.getByRole("button", { name: "Copy credentials" }).click();
        await credentials.getByRole("button", { name: "Copied" }).waitFor();
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        const account = /** @type {any} */ ((await collection("employees")) || []).find((/** @type {Row} */ e) => e.email === "mila@larkspur.example");
        expectEqual(account?.team_id, "team-product", "created in the team");
        const password = /Password: (\S+)$/.exec(copied)?.[1] ?? "";
        expectEqual(copied, `Email: mila@larkspur.example\nPassword: ${password}`, "clipboard");
        const login = await fetch(`${double.url}/api/v1/auth/login`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ email: "mila@larkspur.example", password }) });
        expectEqual(login.status, 200, "the new account signs in");
        await credentials.getByRole("button", { name: "Done" }).click();
        await credentials.waitFor({ state: "detached" });
        await page.getByText("Mila Ruseva").waitFor();
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("team: a team member sees the own team's figures, no pay, no add button and no roles page", async () => {
      await reset();
      await closing(open(MEMBER, "/team"), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Product" }).waitFor();
        await page.getByText("Team Productivity").waitFor();
        await page.getByRole("tab", { name: /^Members/ }).click();
        await page.getByText("Nikola Dimitrov").waitFor();
        expectEqual(await page.getByRole("button", { name: "Add Member" }).count(), 0, "add button");
        const text = await page.locator("main").innerText();
        if (/[€£$]|lv\d/.test(text)) throw new Error(`pay shown: ${text}`);
        const teams = new Set((await requests()).filter((r) => r.path.includes("/time-entries/team-")).map((r) => r.query.team_id));
        expectEqual([...teams], ["team-product"], "teams asked");
        await navigateInFrame(page, "/roles");
        await page.waitForFunction(() => location.pathname === "/");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("team: the department page as the studio's manager", async () => {
      await reset();
      await closing(open(MANAGER, "/department?tab=teams&team=team-product"), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Studio" }).waitFor();
        const subtitle = page.locator("header p:not([aria-hidden])");
        await subtitle.getByText("6 members").waitFor();
        await subtitle.getByText("2 teams").waitFor();
        // The address names a team, so its members dialog is open first.
        await page.getByRole("dialog").waitFor();
        await page.keyboard.press("Escape");
        await page.getByRole("dialog").waitFor({ state: "detached" });
        await page.getByRole("tab", { name: /^Performance/ }).click();
        await page.waitForFunction(() => {
          const params = new URLSearchParams(location.search);
          return params.get("tab") === "performance" && !params.has("team");
        });
        await page.getByText("Team Performance (2)").waitFor();
        await page.getByText("Platform and I...").waitFor();
        await page.getByRole("tab", { name: /^Assignments/ }).waitFor();
        const asked = new Set((await requests()).filter((r) => r.path.endsWith("/team-activity-summary")).map((r) => r.query.team_id));
        expectEqual([...asked].sort(), ["team-platform", "team-product"], "teams summarised");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("team: the owner duplicates a role and meets the delete guard", async () => {
      await reset();
      await closing(open(OWNER, "/roles"), async ({ page, errors }) => {
        const row = (/** @type {string} */ name) => page.getByRole("row", { name: new RegExp(`^${name} `) });
        await row("Manager").getByRole("button", { name: "Actions" }).click();
        await page.getByRole("menuitem", { name: "Duplicate Role" }).click();
        await toast(page, 'Role duplicated as "Copy of Manager"');
        await row("Copy of Manager").waitFor();
        const copy = (await collection("roles")).find((r) => r.name === "Copy of Manager");
        expectEqual([copy?.type, copy?.access_level, copy?.currency], ["management", 3, "EUR"], "duplicate");

        await row("Team Member").getByRole("button", { name: "Actions" }).click();
        await page.getByRole("menuitem", { name: "Delete Role" }).click();
        await toast(page, 'Cannot delete "Team Member" because 3 employees are still assigned.');
        expectEqual(await page.getByRole("alertdialog").count(), 0, "no confirmation for a held role");

        await row("Copy of Manager").getByRole("button", { name: "Actions" }).click();
        await page.getByRole("menuitem", { name: "Delete Role" }).click();
        await page.getByRole("alertdialog").getByRole("button", { name: "Delete" }).click();
        await toast(page, 'Role "Copy of Manager" deleted');
        await row("Copy of Manager").waitFor({ state: "detached" });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
