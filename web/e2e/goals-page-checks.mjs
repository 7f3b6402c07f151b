// Browser checks of the goals page against the service double, in Debian's
// Chromium, in Sofia's time zone with the page's clock pinned to the goals
// demo's day (23:30 on 10 March 2026). As the studio's manager: recording
// progress that completes a manual goal (one PATCH, one award, one
// celebration); a save from a page that still shows the goal open after it
// was completed elsewhere (no second award); a failed save that keeps what
// was typed; the loading, error and empty states; and the list or timeline
// view kept across a reload. Screenshots in English and Bulgarian at
// 1280x800 and 1100x680 land in build/e2e/goals-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, navigateInFrame, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { GOALS_PINNED_NOW } from "./service-double/areas/goals-demo.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";
import { FIRST_SCREEN_MS, NAVIGATION_MS, pageArrived, untilEqual } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 */

const MANAGER = "georgi@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const GUIDE = "goal-onboarding-guide";

/** @param {string} url */
const goalWrites = async (url) =>
  (await requestsTo(url)).filter((r) => (r.method === "PATCH" && r.path.endsWith(`/goals/${GUIDE}`)) || (r.method === "POST" && r.path.endsWith("/awards")));

/** @param {Page} page @param {boolean} [en] */
async function openProgressDialog(page, en = true) {
  await page.getByRole("button", { name: /Write the onboarding guide/ }).click();
  await page.getByRole("button", { name: en ? "Update Progress" : "Обнови напредъка" }).click();
  return page.getByRole("dialog", { name: en ? "Update Progress" : "Обновяване на напредъка" });
}

/** @param {GroupRun} run */
export async function runGoalsPageChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "goals-check", page: "e2e/dashboard-check/index.html" });
  const controls = doubleControls(double.url);
  const shotDir = resolve(webDir, "../build/e2e");
  // The goals page needs a right on goals; viewing the own team's gives the
  // manager his team's goals to read while he may change only his own.
  const fresh = async () => {
    await controls.reset();
    await controls.setClock(GOALS_PINNED_NOW);
    await controls.grant("emp-manager", { "goals.manage.own_team": "view" });
  };
  try {
    /** @param {string} path @param {{ language?: string; viewport?: { width: number; height: number } }} [how] */
    const open = (path, how = {}) =>
      openSignedIn(browser, { pageUrl, email: MANAGER, path, language: how.language, viewport: how.viewport ?? WIDE, timeout: 15000, clock: { at: GOALS_PINNED_NOW, timezoneId: "Europe/Sofia", fixed: true } });

    for (const language of ["en", "bg"]) {
      await check(`goals-page: the manager's goals and the progress dialog in ${language}`, async () => {
        await fresh();
        const en = language === "en";
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open("/goals", { language, viewport }), async ({ page, errors }) => {
            await page.getByRole("heading", { level: 1, name: en ? "Goals" : "Цели" }).waitFor();
            await page.getByRole("button", { name: /Write the onboarding guide/ }).waitFor();
            await page.screenshot({ path: join(shotDir, `goals-list-${language}-${size}.png`) });
            const dialog = await openProgressDialog(page, en);
            await dialog.getByRole("spinbutton").fill("5");
            await dialog.getByText(en ? "Goal will be completed!" : "Целта ще бъде завършена!").waitFor();
            await page.screenshot({ path: join(shotDir, `goals-progress-${language}-${size}.png`) });
            expectEqual(errors, [], "page errors");
          });
        }
      });
    }

    await check("goals-page: progress that completes a manual goal sends one PATCH and one award and celebrates once", async () => {
      await fresh();
      // A second page opened before the completion still shows the goal open.
      const stale = await open("/goals");
      const { context, page, errors } = await open("/goals");
      try {
        await stale.page.getByRole("button", { name: /Write the onboarding guide/ }).waitFor();
        await controls.clearRequests();
        const dialog = await openProgressDialog(page);
        await dialog.getByRole("spinbutton").fill("5");
        await dialog.getByRole("textbox").fill("Last chapter in");
        await dialog.getByRole("button", { name: "Save Progress" }).click();
        const celebration = page.getByRole("dialog", { name: "Goal Achieved" });
        await celebration.waitFor();
        await celebration.getByText("Write the onboarding guide — Completed").waitFor();
        await page.screenshot({ path: join(shotDir, "goals-celebration-en.png") });
        await dialog.waitFor({ state: "detached" });
        const writes = await goalWrites(double.url);
        expectEqual(writes.map((r) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`), [`PATCH /goals/${GUIDE}`, "POST /awards"], "one PATCH, one award");
        expectEqual([writes[0].body.status, writes[0].body.completed_date, writes[0].body.progress_history.length], ["completed", "2026-03-10", 3], "the completion on Sofia's day, after the two earlier entries");
        expectEqual([writes[1].body.title, writes[1].body.related_goal_id, writes[1].body.reward_points], ["Write the onboarding guide — Completed", GUIDE, 0], "the self-reported award");

        // The stale page saves again: the goal is read afresh, so nothing completes twice.
        await controls.clearRequests();
        const again = await openProgressDialog(stale.page);
        await again.getByRole("spinbutton").fill("6");
        await again.getByRole("button", { name: "Save Progress" }).click();
        await stale.page.getByText("Progress updated").waitFor();
        const second = await goalWrites(double.url);
        expectEqual(second.map((r) => r.method), ["PATCH"], "only the PATCH the second time");
        expectEqual("status" in second[0].body, false, "no second completion");
        expectEqual(await stale.page.getByRole("dialog", { name: "Goal Achieved" }).count(), 0, "no second celebration");
        const awards = (await controls.collection("awards")).filter((a) => a.related_goal_id === GUIDE);
        expectEqual(awards.length, 1, "one award for the goal");
        expectEqual([...errors, ...stale.errors], [], "page errors");
      } finally {
        await context.close();
        await stale.context.close();
      }
    });

    await check("goals-page: a failed save keeps the value and the note in the dialog", async () => {
      await fresh();
      await closing(open("/goals"), async ({ page, errors }) => {
        await controls.replace("request-faults", [{ method: "PATCH", path: "/goals/:name", message: "down" }]);
        const dialog = await openProgressDialog(page);
        await dialog.getByRole("spinbutton").fill("4");
        await dialog.getByRole("textbox").fill("Chapter four drafted");
        await dialog.getByRole("button", { name: "Save Progress" }).click();
        await page.getByText("Failed to update progress").waitFor();
        expectEqual([await dialog.getByRole("spinbutton").inputValue(), await dialog.getByRole("textbox").inputValue()], ["4", "Chapter four drafted"], "the draft stays");
        const awards = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path.endsWith("/awards"));
        expectEqual(awards.length, 0, "no award after a failed save");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("goals-page: the loading, error and empty states", async () => {
      await fresh();
      await closing(open("/"), async ({ page, errors }) => {
        /** @type {() => void} */
        let release = () => {};
        const held = new Promise((resolve) => (release = () => resolve(undefined)));
        await page.route((url) => url.pathname.endsWith("/api/v1/goals"), async (route) => {
          await held;
          await route.fallback();
        });
        await navigateInFrame(page, "/goals");
        await page.getByText("Loading goals...").waitFor();
        await page.screenshot({ path: join(shotDir, "goals-loading-en.png") });
        // Every read of the list fails, retries included, until the faults are taken away.
        await controls.replace("request-faults", Array.from({ length: 8 }, () => ({ method: "GET", path: "/goals", message: "down" })));
        release();
        await page.getByText("The goals could not be loaded.").waitFor();
        await page.screenshot({ path: join(shotDir, "goals-error-en.png") });
        await controls.replace("request-faults", []);
        await controls.replace("goals", []);
        await page.getByRole("button", { name: "Try Again" }).click();
        await page.getByText("No goals yet").waitFor();
        await page.screenshot({ path: join(shotDir, "goals-empty-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("goals-page: the chosen view is kept across a reload", async () => {
      await fresh();
      await closing(open("/goals"), async ({ context, page, errors }) => {
        await page.getByRole("radio", { name: "Timeline" }).click();
        await untilEqual(() => page.evaluate(() => localStorage.getItem("corvane_goals_view")), "timeline", "the kept view");
        // The program started again: a new page of the same profile, signed in afresh.
        const again = await context.newPage();
        await again.clock.setFixedTime(GOALS_PINNED_NOW);
        await again.goto(pageUrl, { waitUntil: "commit", timeout: NAVIGATION_MS });
        await again.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null, null, { timeout: FIRST_SCREEN_MS });
        await again.evaluate(([e, p]) => /** @type {any} */ (window).__dashboardCheck.signIn(e, p, { realtime: false }), [MANAGER, DEMO_PASSWORD]);
        await again.locator("nav").first().waitFor({ timeout: FIRST_SCREEN_MS });
        await navigateInFrame(again, "/goals");
        await pageArrived(again);
        await again.getByRole("radio", { name: "Timeline", checked: true }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
