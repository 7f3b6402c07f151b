// Browser checks of the department page's teams view and the company
// settings' GitHub card against the service double's team floor company
// (withTeamFloor), in Debian's Chromium. The studio's manager, given the
// rights to manage and remove the department's teams, opens a team's
// members from the address and deletes his own team, resettling the
// reporting line that pointed into it; a team member gets no structure
// action. The owner lists the connected GitHub accounts, disconnects one
// with a single request, and a connect address that is no GitHub page is
// never handed to the system browser. Screenshots in English and Bulgarian
// at 1280x800 and 1100x680 land in build/e2e/department-teams-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withTeamFloor } from "./service-double/demo-variants.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {Record<string, any>} Row
 */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
// His own team is reached through the own-team scope, the other through the department's.
const TEAM_RIGHTS = Object.fromEntries(
  ["management", "remove_rights", "details"].flatMap((right) => ["own_team", "own_dept"].map((scope) => [`dept_teams.${right}.${scope}`, "edit"])),
);

/** @param {Page} page @param {string} id */
const teamRow = (page, id) => page.locator(`[data-team-id='${id}']`);

/** @param {import("./groups.mjs").GroupRun} run */
export async function runDepartmentTeamsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "department-teams-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withTeamFloor } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace: putCollection } = doubleControls(double.url);
  const requests = () => requestsTo(double.url);
  // The studio's manager may manage and remove his department's teams.
  const grantTeamRights = async () => {
    const employees = await collection("employees");
    for (const e of employees) {
      if (e._id !== "emp-manager") continue;
      e.custom_permissions = { ...e.custom_permissions, ...TEAM_RIGHTS };
      e.effective_permissions = { ...e.effective_permissions, ...TEAM_RIGHTS };
    }
    await putCollection("employees", employees);
  };
  try {
    /** @param {string} email @param {string} path @param {string} language @param {{ width: number; height: number }} viewport */
    const open = (email, path, language, viewport) => openSignedIn(browser, { pageUrl, email, path, language, viewport, timeout: 15000 });

    for (const language of ["en", "bg"]) {
      const en = language === "en";
      await check(`department-teams: the manager's teams view and a team's members from the address in ${language}`, async () => {
        await reset();
        await grantTeamRights();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open(MANAGER, "/department?tab=teams&team=team-product", language, viewport), async ({ page, errors }) => {
            const dialog = page.getByRole("dialog");
            await dialog.getByText("Ana Petrova").first().waitFor();
            await page.screenshot({ path: join(shotDir, `department-teams-members-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await dialog.waitFor({ state: "detached" });
            await page.waitForFunction(() => new URLSearchParams(location.search).get("tab") === "teams" && !new URLSearchParams(location.search).has("team"));
            await teamRow(page, "team-platform").waitFor();
            await page.getByRole("button", { name: en ? "Add Team" : "Добавяне на екип" }).waitFor();
            await page.screenshot({ path: join(shotDir, `department-teams-${language}-${size}.png`) });
            if (en) {
              await teamRow(page, "team-product").getByRole("button").click();
              const items = await page.getByRole("menuitem").allInnerTexts();
              expectEqual(items, ["View Performance", "Manage Members", "Transfer Member", "Edit Details", "Change Manager", "Delete Team"], "a team he manages");
              await page.keyboard.press("Escape");
            }
            expectEqual(errors, [], "no page errors");
          });
        }
      });
    }

    await check("department-teams: the manager deletes his team, resettling the reporting line into it", async () => {
      await reset();
      await grantTeamRights();
      await closing(open(MANAGER, "/department?tab=teams", "en", WIDE), async ({ page, errors }) => {
        await teamRow(page, "team-product").getByRole("button").click();
        await page.getByRole("menuitem", { name: "Delete Team" }).click();
        const dialog = page.getByRole("dialog");
        // Boris leads the other team and reports to Georgi, a member of this one.
        await dialog.getByText("Boris Kolev").first().waitFor();
        await page.screenshot({ path: join(shotDir, "department-teams-delete-en-wide.png") });
        await dialog.getByRole("button", { name: "Delete Team" }).click();
        await teamRow(page, "team-product").waitFor({ state: "detached" });
        const sent = (await requests()).filter((r) => ["PATCH", "DELETE"].includes(r.method) && /^\/(employees|teams)\//.test(String(r.path).replace(/^\/api\/v1/, "")));
        expectEqual(
          sent.map((r) => `${r.method} ${String(r.path).replace(/^\/api\/v1/, "")}`),
          ["PATCH /employees/emp-platform-lead", "DELETE /teams/team-product"],
          "the reporting line first, then one deletion",
        );
        expectEqual(sent[0].body?.reports_to, "emp-owner", "Boris now reports to the nearest supervisor outside the team");
        const boris = (await collection("employees")).find((e) => e._id === "emp-platform-lead");
        expectEqual(boris?.reports_to, "emp-owner", "stored");
        expectEqual(errors, [], "no page errors");
      });
    });

    await check("department-teams: a team member gets no structure action and sends none", async () => {
      await reset();
      await closing(open(MEMBER, "/department?tab=teams", "en", WIDE), async ({ page, errors }) => {
        await teamRow(page, "team-product").waitFor();
        expectEqual(await page.getByRole("button", { name: "Add Team" }).count(), 0, "no Add Team");
        /** @type {string[]} */
        const seen = [];
        for (const id of ["team-product", "team-platform"]) {
          await teamRow(page, id).getByRole("button").click();
          seen.push(...(await page.getByRole("menuitem").allInnerTexts()));
          await page.keyboard.press("Escape");
        }
        expectEqual(seen, ["View Performance", "View Members", "View Performance", "View Members"], "only the team's figures and members to look at");
        // A team's performance opens as the member performance dialog, over the team's time.
        await teamRow(page, "team-product").getByRole("button").click();
        await page.getByRole("menuitem", { name: "View Performance" }).click();
        await page.getByRole("dialog").getByText(/Performance overview for team /).waitFor();
        await page.keyboard.press("Escape");
        await page.getByRole("dialog").waitFor({ state: "detached" });
        const changes = (await requests()).filter((r) => r.method !== "GET" && /\/(teams|departments|approval-requests)/.test(String(r.path)));
        expectEqual(changes.length, 0, "nothing sent");
        expectEqual(errors, [], "no page errors");
      });
    });

    for (const language of ["en", "bg"]) {
      const en = language === "en";
      await check(`department-teams: the GitHub card lists, disconnects and refuses a foreign connect address in ${language}`, async () => {
        await reset();
        await putCollection("github-installations", [
          { installation_id: 41, account_login: "northwind", account_type: "Organization", repository_selection: "all", created_at: "2026-03-02T09:00:00.000Z" },
          { installation_id: 42, account_login: "old-account", account_type: "User", repository_selection: "selected", uninstalled: true },
        ]);
        await putCollection("github-connect-url", [{ url: "javascript:alert(document.domain)//https://github.com/apps/x" }]);
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          const { context, page, errors } = await open(OWNER, "/settings", language, viewport);
          try {
            await page.evaluate(() => {
              const w = /** @type {any} */ (window);
              w.__opened = [];
              w.__corvaneBrowserCheck.bridge.registerBrowserCommand("plugin:opener|open_url", (/** @type {{ url: string }} */ args) => {
                w.__opened.push(args.url);
                return null;
              });
            });
            const card = page.getByTestId("github-connection");
            await card.scrollIntoViewIfNeeded();
            const northwind = card.locator("[data-installation-id='41']");
            await northwind.getByText("northwind").waitFor();
            const old = card.locator("[data-installation-id='42']");
            await old.getByText(en ? "Uninstalled on GitHub" : "Премахнато в GitHub").waitFor();
            expectEqual(await old.getByRole("button").count(), 0, "no Disconnect on an uninstalled account");
            await page.screenshot({ path: join(shotDir, `department-teams-github-${language}-${size}.png`) });

            await card.getByRole("button", { name: en ? "Connect GitHub" : "Свързване с GitHub" }).click();
            await page.getByRole("alert").filter({ hasText: en ? "not a GitHub page" : "не е страница на GitHub" }).first().waitFor();
            expectEqual(await page.evaluate(() => /** @type {any} */ (window).__opened), [], "nothing handed to the browser");
            if (size === "narrow") continue;

            await northwind.getByRole("button", { name: en ? "Disconnect" : "Прекъсване на връзката" }).click();
            const confirm = page.getByRole("alertdialog");
            await confirm.getByText(en ? "Disconnect northwind?" : "Прекъсване на връзката с northwind?").waitFor();
            await page.screenshot({ path: join(shotDir, `department-teams-github-disconnect-${language}-${size}.png`) });
            await confirm.getByRole("button", { name: en ? "Disconnect" : "Прекъсване на връзката" }).click();
            await confirm.waitFor({ state: "detached" });
            await page.getByRole("alert").filter({ hasText: en ? "GitHub disconnected" : "Връзката с GitHub е прекъсната" }).first().waitFor();
            const deletes = (await requests()).filter((r) => r.method === "DELETE" && String(r.path).includes("/integrations/github/installations/"));
            expectEqual(deletes.map((r) => String(r.path).replace(/^\/api\/v1/, "")), ["/integrations/github/installations/41"], "one click, one request");
            await northwind.getByText(en ? "Uninstalled on GitHub" : "Премахнато в GitHub").waitFor();
            expectEqual(errors, [], "no page errors");
          } finally {
            await context.close();
          }
        }
      });
    }
  } finally {
    await close();
  }
}
