// Browser checks of a goal's detail and the goals overview against the
// service double's goals (goals-demo.mjs), on the demo's pinned moment (23:30
// in Sofia on 10 March 2026) and in Sofia's time zone, in Debian's Chromium.
// The studio's manager, who may see his department's goals, opens a manual
// goal's detail from his list (history newest first, milestones with the
// current step, the time gone) and an automatic one's (its award and points,
// no manual update), then the organization tab: his department's team with
// each member's goals, and one member's list. A team member gets no
// organization tab and is shown only her own goals, though her scope reaches her team's. Screenshots in English
// and Bulgarian at 1280x800 and 1100x680 land in build/e2e/goals-detail-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedInThenPinned, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { GOALS_PINNED_NOW } from "./service-double/areas/goals-demo.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 */

const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const VIEW_DEPARTMENT = { "goals.manage.own_dept": "view" };
// The goals page needs a view right on goals; a team member's reaches her team.
const VIEW_TEAM = { "goals.manage.own_team": "view" };

/** @param {Page} page @param {string} id */
const card = (page, id) => page.locator(`[data-goal-card='${id}']`);

/** @param {import("./groups.mjs").GroupRun} run */
export async function runGoalsDetailChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "goals-detail-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, grant, setClock, clearRequests } = doubleControls(double.url);
  const requests = () => requestsTo(double.url);
  const start = async () => {
    await reset();
    await setClock(GOALS_PINNED_NOW);
    await grant("emp-manager", VIEW_DEPARTMENT);
    await grant("emp-member", VIEW_TEAM);
    await clearRequests();
  };
  try {
    /** @param {string} email @param {string} language @param {{ width: number; height: number }} viewport */
    const open = (email, language, viewport) =>
      openSignedInThenPinned(browser, { pageUrl, email, language, viewport, timeout: 15000, path: "/goals", pinned: { at: GOALS_PINNED_NOW, timezoneId: "Europe/Sofia" } });

    for (const language of ["en", "bg"]) {
      const en = language === "en";
      await check(`goals-detail: the manager opens a manual and an automatic goal's detail from his list in ${language}`, async () => {
        await start();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open(MANAGER, language, viewport), async ({ page, errors }) => {
            await card(page, "goal-onboarding-guide").click();
            const dialog = page.getByRole("dialog", { name: "Write the onboarding guide" });
            const history = dialog.getByRole("list", { name: en ? "Progress History" : "История на напредъка" });
            await history.waitFor();
            const rows = await history.getByRole("listitem").allInnerTexts();
            expectEqual(rows.length, 2, "two updates");
            expectEqual(/3 chapters \(60%\)/.test(rows[0]) && /Mar 6, 2026 5:10 PM|мар 6, 2026/i.test(rows[0]), true, `the newest first, in Sofia's time: ${rows[0]}`);
            expectEqual(/Reviewed chapter three/.test(rows[0]), true, "with its note");
            expectEqual(/2 chapters \(40%\)/.test(rows[1]), true, "then the older one");
            await dialog.getByText(en ? "Milestones (1/2)" : "Етапи (1/2)").waitFor();
            const marks = await dialog.locator("[data-mark]").evaluateAll((nodes) => nodes.map((n) => n.getAttribute("data-mark")));
            expectEqual(marks, ["done", "current"], "the open milestone after the done one is the current step");
            // 23 whole days of the 44 from 15 February to 31 March.
            await dialog.getByText(en ? "Time Elapsed" : "Изминало време").locator("xpath=ancestor::section[1]").getByText("52%").waitFor();
            await dialog.getByText(en ? "Completion acknowledged" : "Изпълнението е отчетено").waitFor();
            await dialog.getByRole("button", { name: en ? "Update Progress" : "Обнови напредъка" }).waitFor();
            await page.screenshot({ path: join(shotDir, `goals-detail-manual-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await dialog.waitFor({ state: "detached" });

            await card(page, "goal-focus-hours").click();
            const auto = page.getByRole("dialog", { name: "Weekly Productive Hours sprint" });
            // No reward amount: the matching built-in template's award and points.
            await auto.getByTestId("goal-reward").getByText(en ? "25 pts" : "25 т.").waitFor();
            await auto.getByText(en ? "Auto-tracked" : "Автоматично проследяване", { exact: true }).waitFor();
            expectEqual(await auto.getByRole("button", { name: en ? "Update Progress" : "Обнови напредъка" }).count(), 0, "no manual update of an automatic goal");
            await page.screenshot({ path: join(shotDir, `goals-detail-auto-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await auto.waitFor({ state: "detached" });
            expectEqual(errors, [], "no page errors");
          });
        }
        const changes = (await requests()).filter((r) => r.method !== "GET" && !String(r.path).endsWith("/goals/refresh-progress") && /\/(goals|awards)/.test(String(r.path)));
        expectEqual(changes.length, 0, "looking changes nothing");
      });

      await check(`goals-detail: the manager's organization tab shows his department's team in ${language}`, async () => {
        await start();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open(MANAGER, language, viewport), async ({ page, errors }) => {
            await page.getByRole("tab", { name: en ? "Organization" : "Организация" }).click();
            const departments = page.locator("[data-tour='goals-org-departments']");
            const studio = departments.getByRole("button", { name: /^Studio/ });
            await studio.waitFor();
            expectEqual(await studio.getAttribute("aria-expanded"), "true", "open at first");
            const members = await departments.locator("li button").evaluateAll((nodes) => nodes.map((n) => n.textContent ?? ""));
            const names = ["Georgi Ivanov", "Ana Petrova", "Nikola Dimitrov", "Vega"];
            expectEqual(members.map((text) => names.find((name) => text.includes(name))), names, "the team's members, most goals first");
            expectEqual(/8 (goals|цели)/.test(members[0]) && /53% (avg|ср\.)/.test(members[0]), true, `his own goals counted: ${members[0]}`);
            expectEqual(await departments.getByRole("button", { name: /^Office|^Executive/ }).count(), 0, "no other department");
            await page.screenshot({ path: join(shotDir, `goals-detail-overview-${language}-${size}.png`) });
            if (size === "wide") {
              await departments.getByRole("button", { name: /Ana Petrova/ }).click();
              await card(page, "goal-2").waitFor();
              expectEqual(await page.locator("[data-goal-card]").count(), 2, "her two goals");
            }
            expectEqual(errors, [], "no page errors");
          });
        }
      });
    }

    await check("goals-detail: a team member has no organization tab and is shown only her own goals", async () => {
      await start();
      await closing(open(MEMBER, "en", WIDE), async ({ page, errors }) => {
        await card(page, "goal-1").waitFor();
        await page.getByRole("tab", { name: /My Goals/ }).waitFor();
        expectEqual(await page.getByRole("tab").count(), 1, "only her own goals' tab");
        expectEqual(await page.locator("[data-goal-card]").evaluateAll((nodes) => nodes.map((n) => n.getAttribute("data-goal-card")).sort()), ["goal-1", "goal-2"], "her two goals");
        await card(page, "goal-2").click();
        const dialog = page.getByRole("dialog", { name: "Review ten basket designs" });
        await dialog.getByRole("button", { name: "Update Progress" }).waitFor();
        await page.screenshot({ path: join(shotDir, "goals-detail-member-en-wide.png") });
        expectEqual(errors, [], "no page errors");
      });
    });
  } finally {
    await close();
  }
}
