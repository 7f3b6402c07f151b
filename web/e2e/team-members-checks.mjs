// Browser checks of the team page's members table against the service
// double's team floor company (withTeamFloor), in Debian's Chromium. A team
// member's own row offers the transfer request and another person's row
// only the personal details; the transfer is filed with the body the dialog
// settled. The manager without change rights asks for each change of a
// member, and his own row never offers his removal. Screenshots in English
// and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/team-members-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withTeamFloor } from "./service-double/demo-variants.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {Record<string, any>} Row
 */

const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };

/** @param {Page} page @param {string} name */
const memberRow = (page, name) => page.locator("[data-member-id]").filter({ hasText: name }).first();

/** @param {import("./groups.mjs").GroupRun} run */
export async function runTeamMembersChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "team-members-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withTeamFloor } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset } = doubleControls(double.url);
  const requests = () => requestsTo(double.url);
  try {
    /** @param {string} email @param {string} language @param {{ width: number; height: number }} viewport */
    const open = (email, language, viewport) => openSignedIn(browser, { pageUrl, email, path: "/team", language, viewport, timeout: 15000 });
    /** @param {Page} page @param {boolean} en */
    const membersTab = async (page, en) => {
      await page.getByRole("tab", { name: en ? /^Members/ : /^Членове/ }).click();
      await page.locator("[data-tour='team-table']").waitFor();
    };

    for (const language of ["en", "bg"]) {
      const en = language === "en";
      await check(`team-members: a team member's row menus and a filed transfer in ${language}`, async () => {
        await reset();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          const { context, page, errors } = await open(MEMBER, language, viewport);
          try {
            await membersTab(page, en);
            const own = memberRow(page, "Ana Petrova");
            await memberRow(page, "Georgi Ivanov").getByRole("button").click();
            const others = await page.getByRole("menuitem").allInnerTexts();
            expectEqual(others, [en ? "View Personal Details" : "Лични данни"], "another person's row only shows");
            await page.keyboard.press("Escape");
            await page.screenshot({ path: join(shotDir, `team-members-${language}-${size}.png`) });
            await own.getByRole("button").click();
            const items = await page.getByRole("menuitem").allInnerTexts();
            if (en) expectEqual(items, ["View Personal Details", "Request Transfer", "Request Role Change", "Request Seniority Change", "Request Reporting Change"], "the own row asks, changes nothing");
            else expectEqual(items.length, 5, "the own row asks, changes nothing");
            await page.getByRole("menuitem", { name: en ? "Request Transfer" : "Заявка за преместване" }).click();
            const dialog = page.getByRole("dialog");
            await dialog.getByTestId("transfer-member").filter({ hasText: "Ana Petrova" }).waitFor();
            await dialog.getByText(en ? "Search teams..." : "Търсене на екипи...").click();
            await page.getByText("Platform and Infrastructure").last().click();
            await dialog.locator("textarea").fill("   short   ");
            await dialog.getByRole("button", { name: en ? "Submit for approval" : "Изпрати за одобрение" }).click();
            await dialog.getByText(en ? "Reason must be at least 10 characters" : "Причината трябва да е поне 10 знака").waitFor();
            await page.screenshot({ path: join(shotDir, `team-members-transfer-${language}-${size}.png`) });
            if (size === "narrow") {
              await page.keyboard.press("Escape");
              continue;
            }
            await dialog.locator("textarea").fill("Moves to the platform work next month.");
            await dialog.getByRole("button", { name: en ? "Submit for approval" : "Изпрати за одобрение" }).click();
            await page.getByRole("alert").filter({ hasText: en ? "Transfer request submitted for approval." : "Заявката за преместване е изпратена за одобрение." }).first().waitFor();
            await dialog.waitFor({ state: "detached" });
            const posted = (await requests()).filter((r) => r.method === "POST" && r.path.endsWith("/transfer-requests"));
            expectEqual(posted.length, 1, "one click files one request");
            const body = posted[0].body ?? {};
            expectEqual(
              [body.employee_id, body.source_team_id, body.target_team_id, body.direction, body.requested_by_id, body.metadata?.is_executive_move, body.metadata?.subordinate_ids],
              ["emp-member", "team-product", "team-platform", "outbound", "emp-member", false, []],
              "the transfer body",
            );
            expectEqual(body.metadata?.reports_to_id, "emp-platform-lead", "the destination's manager is proposed");
            expectEqual(errors, [], "no page errors");
          } finally {
            await context.close();
          }
        }
      });
    }

    await check("team-members: the manager's row menus by rank", async () => {
      await reset();
      await closing(open(MANAGER, "en", WIDE), async ({ page, errors }) => {
        await membersTab(page, true);
        // This manager holds no change rights over people, only the right to
        // add them, so he asks for every change; no preset holds the transfer.
        /** @param {string} name */
        const menuOf = async (name) => {
          await memberRow(page, name).getByRole("button").click();
          const items = await page.getByRole("menuitem").allInnerTexts();
          await page.keyboard.press("Escape");
          return items;
        };
        const ana = await menuOf("Ana Petrova");
        expectEqual(ana, ["View Personal Details", "Request Transfer", "Request Role Change", "Request Seniority Change", "Request Reporting Change"], "a team member's row");
        const own = await menuOf("Georgi Ivanov");
        expectEqual([own.includes("Remove from Team"), own.includes("Request Transfer")], [false, true], `the own row: ${own.join(", ")}`);
        await memberRow(page, "Ana Petrova").getByRole("button").click();
        await page.getByRole("menuitem", { name: "Request Role Change" }).click();
        await page.getByRole("dialog").waitFor();
        await page.screenshot({ path: join(shotDir, "team-members-manager-en-wide.png") });
        expectEqual(errors, [], "no page errors");
      });
    });
  } finally {
    await close();
  }
}
