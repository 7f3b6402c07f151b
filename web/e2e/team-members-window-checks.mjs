// Browser checks of the team page's members table for a team of 120, in
// Debian's Chromium against the service double: the table counts every
// member while drawing the rows near the window, the keyboard walks the
// row menus past the drawn rows' edge, the row holding the focus stays
// when the page scrolls it away, and the last member's menu opens.
// Screenshots in English and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/team-members-window-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { withLargeTeam } from "./service-double/demo-variants.mjs";

/** @typedef {import("playwright-core").Page} Page */

const MANAGER = "georgi@larkspur.example";
const PEOPLE = 120;
const SIZES = /** @type {const} */ ([
  ["wide", { width: 1280, height: 800 }],
  ["narrow", { width: 1100, height: 680 }],
]);

/** The drawn row that holds the focus, by its place in the table (the header is 1). @param {Page} page */
const focusedRow = (page) => page.evaluate(() => Number(document.activeElement?.closest("[data-member-id]")?.getAttribute("aria-rowindex") ?? 0));

/** @param {import("./groups.mjs").GroupRun} run */
export async function runTeamMembersWindowChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "team-members-window-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withLargeTeam(PEOPLE) } });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    for (const language of ["en", "bg"]) {
      const en = language === "en";
      for (const [size, viewport] of SIZES) {
        await check(`team-members-window: a team of ${PEOPLE} in ${language} at ${size}`, async () => {
          await closing(openSignedIn(browser, { pageUrl, email: MANAGER, path: "/team", language, viewport, timeout: 15000 }), async ({ page, errors }) => {
            await page.getByRole("tab", { name: en ? /^Members/ : /^Членове/ }).click();
            const table = page.locator("[data-tour='team-table']");
            await table.waitFor();
            await page.locator("[data-tour='team-filters'] p").getByText(en ? `${PEOPLE} members` : `${PEOPLE} членове`, { exact: true }).waitFor();
            expectEqual(await table.getAttribute("aria-rowcount"), String(PEOPLE + 1), "the table counts every member and its header");
            const drawn = await table.locator("[data-member-id]").count();
            if (drawn >= PEOPLE) throw new Error(`all ${drawn} rows drawn; only those near the window should be`);
            await page.screenshot({ path: join(shotDir, `team-members-window-${language}-${size}.png`) });

            // Tab from menu to menu, one row at a time, past the rows that
            // were drawn at first; each next row is drawn before it is needed.
            const start = 10;
            await table.locator(`[aria-rowindex='${start}'] button[aria-haspopup='menu']`).focus();
            for (let at = start; at < start + drawn; at += 1) {
              await table.locator(`[aria-rowindex='${at + 1}']`).waitFor();
              await page.keyboard.press("Tab");
              await page.waitForFunction((next) => Number(document.activeElement?.closest("[data-member-id]")?.getAttribute("aria-rowindex") ?? 0) === next, at + 1);
            }
            const walked = await focusedRow(page);
            expectEqual(walked, start + drawn, "the keyboard reached a row that was not drawn at first");

            // Scrolled away to the end, the focused row stays, with the focus in it.
            await page.waitForFunction(
              (count) => {
                const body = document.querySelector("[data-tour='team-table'] [role='rowgroup']:last-child");
                body?.lastElementChild?.scrollIntoView({ block: "end" });
                return document.querySelector(`[data-tour='team-table'] [aria-rowindex='${count + 1}']`) != null;
              },
              PEOPLE,
              { polling: "raf" },
            );
            expectEqual(await focusedRow(page), walked, "the focused row is kept while scrolled away");

            // The last member's menu opens from the keyboard.
            const last = table.locator(`[aria-rowindex='${PEOPLE + 1}']`);
            await last.getByRole("button").focus();
            await page.keyboard.press("Enter");
            const items = await page.getByRole("menuitem").allInnerTexts();
            if (en) expectEqual(items, ["View Personal Details", "Request Transfer", "Request Role Change", "Request Seniority Change", "Request Reporting Change"], "the last member's menu");
            else expectEqual(items.length, 5, "the last member's menu");
            await page.screenshot({ path: join(shotDir, `team-members-window-end-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await page.getByRole("menu").waitFor({ state: "detached" });
            expectEqual(errors, [], "no page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
