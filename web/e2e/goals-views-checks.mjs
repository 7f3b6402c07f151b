// Browser checks of the goals page's views against the service double, on
// its pinned goals day (23:30 in Sofia, 10 March 2026): the manager's goals
// listed in sections by pace with the summary above them; the timeline with
// a bar per dated goal, zoomed by button and wheel (the page itself does not
// scroll), panned by dragging the empty canvas but not by dragging a bar;
// and one employee's goals opened from the organization tab. Screenshots in
// English and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/goals-views-*.png.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { GOALS_PINNED_NOW } from "./service-double/areas/goals-demo.mjs";
import { settled, untilEqual } from "./waits.mjs";

/** @typedef {import("playwright-core").Page} Page */

const MANAGER = "georgi@larkspur.example";
const SIZES = /** @type {const} */ ([
  ["wide", { width: 1280, height: 800 }],
  ["narrow", { width: 1100, height: 680 }],
]);
const CLOCK = { at: GOALS_PINNED_NOW, timezoneId: "Europe/Sofia" };
// The manager follows the goals of his department.
const GOAL_RIGHTS = { "goals.manage.own_team": "edit", "goals.manage.own_dept": "edit" };

// The manager's goals by pace on the pinned day.
const SECTIONS = [
  ["at-risk", ["goal-focus-hours", "goal-portfolio", "goal-studio-revenue"]],
  ["behind", ["goal-yearly-reviews"]],
  ["on-track", ["goal-client-calls", "goal-march-invoices"]],
  ["ahead", ["goal-onboarding-guide"]],
  ["done", ["goal-style-guide"]],
];

/** @param {string} webDir @param {string} language @returns {Record<string, any>} */
const texts = (webDir, language) => JSON.parse(readFileSync(join(webDir, "public/locales", language, "goals.json"), "utf8"));

/** @param {Page} page */
const sections = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll("[data-pace-section]")].map((s) => [
      s.getAttribute("data-pace-section"),
      [...s.querySelectorAll("[data-goal-card]")].map((c) => c.getAttribute("data-goal-card")),
    ]),
  );
/** @param {Page} page */
const zoomPercent = (page) => page.locator("[data-zoom-percent]").textContent();
/** @param {Page} page */
const paneScroll = (page) => page.locator("[data-timeline-pane]").evaluate((el) => el.scrollLeft);
/** @param {Page} page Every scroll offset outside the timeline's own area. */
const pageScrolls = (page) =>
  page.evaluate(() =>
    [document.scrollingElement, ...document.querySelectorAll("*")]
      .filter((el) => el && !el.closest("[data-timeline-pane]") && (el.scrollTop !== 0 || el.scrollLeft !== 0))
      .map((el) => `${el?.tagName}:${el?.scrollTop}`)
      .join(";"),
  );

/** @param {import("./groups.mjs").GroupRun} run */
export async function runGoalsViewsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "goals-views-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, grant, setClock } = doubleControls(double.url);
  try {
    /** @param {"en" | "bg"} language @param {{ width: number; height: number }} viewport */
    const open = async (language, viewport) => {
      await reset();
      await grant("emp-manager", GOAL_RIGHTS);
      await setClock(GOALS_PINNED_NOW);
      const opened = await openSignedIn(browser, { pageUrl, email: MANAGER, path: "/goals", language, viewport, timeout: 15000, clock: CLOCK });
      await opened.page.locator("[data-goal-pace-list]").waitFor();
      return opened;
    };

    for (const language of /** @type {const} */ (["en", "bg"])) {
      const g = texts(webDir, language);
      for (const [size, viewport] of SIZES) {
        await check(`goals-views: the list by pace, the timeline, zoom and pan (${language}, ${size})`, async () => {
          await closing(open(language, viewport), async ({ page, errors }) => {
            expectEqual(await sections(page), SECTIONS, "sections by pace");
            const stats = page.locator("[data-tour='goals-stats']");
            await stats.getByText(g.goalSummary.totalGoals).waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `goals-views-list-${language}-${size}.png`) });

            await page.getByRole("radio", { name: g.goalsPage.goalViewTimeline, exact: true }).click();
            await page.locator("[data-goals-timeline]").waitFor();
            expectEqual(await page.locator("[data-goal-bar='true']").count(), 8, "a bar per dated goal");
            await settled(page);
            await page.screenshot({ path: join(shotDir, `goals-views-timeline-${language}-${size}.png`) });

            expectEqual(await zoomPercent(page), "100%", "first zoom");
            await page.getByRole("button", { name: g.timeline.zoomIn, exact: true }).click();
            await untilEqual(() => zoomPercent(page), "108%", "zoomed in by the button");
            const pane = page.locator("[data-timeline-pane]");
            const box = await pane.boundingBox();
            if (!box) throw new Error("no timeline area");
            const before = await pageScrolls(page);
            await page.mouse.move(box.x + box.width / 2, box.y + 20);
            await page.mouse.wheel(0, -240);
            await untilEqual(() => zoomPercent(page), "117%", "zoomed in by the wheel");
            expectEqual(await pageScrolls(page), before, "the page does not scroll under the wheel");

            // Drag the header (empty canvas): the content follows the pointer.
            await settled(page);
            const start = await paneScroll(page);
            await page.mouse.move(box.x + box.width / 2, box.y + 10);
            await page.mouse.down();
            await page.mouse.move(box.x + box.width / 2 - 150, box.y + 10, { steps: 5 });
            await page.mouse.up();
            await untilEqual(() => paneScroll(page), start + 150, "panned by dragging the canvas");

            // Dragging a bar does not pan.
            const bar = page.locator("[data-goal-bar='true'][data-goal-id='goal-client-calls']");
            await bar.scrollIntoViewIfNeeded();
            const barBox = await bar.boundingBox();
            if (!barBox) throw new Error("no bar");
            const atBar = await paneScroll(page);
            await page.mouse.move(barBox.x + 8, barBox.y + barBox.height / 2);
            await page.mouse.down();
            await page.mouse.move(barBox.x - 140, barBox.y + barBox.height / 2, { steps: 5 });
            await page.mouse.up();
            expectEqual(await paneScroll(page), atBar, "a bar's drag does not pan");
            expectEqual(errors, [], "page errors");
          });
        });
      }

      await check(`goals-views: one employee's goals from the organization tab (${language})`, async () => {
        await closing(open(language, SIZES[0][1]), async ({ page, errors }) => {
          await page.getByRole("radio", { name: g.goalsPage.goalViewList, exact: true }).click();
          await page.getByRole("tab", { name: g.goalsPage.tabOrganization }).click();
          await page.getByRole("button", { name: /Ana Petrova/ }).first().click();
          const view = page.locator("[data-employee-goals]");
          await view.getByRole("heading", { name: "Ana Petrova" }).waitFor();
          expectEqual(await sections(page), [["at-risk", ["goal-2"]], ["on-track", ["goal-1"]]], "her goals by pace");
          await settled(page);
          await page.screenshot({ path: join(shotDir, `goals-views-employee-${language}.png`) });
          await page.getByRole("radio", { name: g.goalsPage.goalViewTimeline, exact: true }).click();
          await view.getByText(g.timeline.noGoalsInTimelineTitle).waitFor();
          await view.getByRole("button", { name: g.paceList.backToOrganization }).click();
          await view.waitFor({ state: "detached" });
          expectEqual(errors, [], "page errors");
        });
      });
    }
  } finally {
    await close();
  }
}
