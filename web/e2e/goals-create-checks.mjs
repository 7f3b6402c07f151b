// Browser checks of the goals page's templates tab and goal creation wizard
// against the service double's goal templates (goals-demo.mjs), on the
// demo's pinned moment (23:30 in Sofia on Tuesday 10 March 2026, so next
// week runs from 16 to 22 March) and in Sofia's time zone, in Debian's
// Chromium. The studio's manager, who may edit his department's goals, keeps
// the templates (a new one, a built-in one deleted, then the built-ins reset
// while his own stay) and creates goals with the wizard: one for himself
// that shows up in his list, one in euros for a member picked from his
// department, and one whose first save fails and keeps the wizard's choices.
// A team member sees no templates tab and no template control, and her goal
// is always her own. Screenshots in English and Bulgarian at 1280x800 and
// 1100x680 land in build/e2e/goals-create-*.png.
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

const TEXTS = {
  en: { templates: "Templates", newGoal: "New Goal", wizard: "Create New Goal", create: "Create Goal", newTemplate: "New Template", reset: "Reset Defaults", resetYes: "Reset", save: "Save Template", del: "Delete", yourself: "For: Yourself", assign: "Assign To", productivity: "Productivity", financial: "Financial", attendance: "Attendance", period: "Period" },
  bg: { templates: "Шаблони", newGoal: "Нова цел", wizard: "Нова цел", create: "Създай цел", newTemplate: "Нов шаблон", reset: "Възстанови вградените", resetYes: "Възстанови", save: "Запази шаблона", del: "Изтрий", yourself: "За: себе си", assign: "Възложи на", productivity: "Продуктивност", financial: "Финанси", attendance: "Присъствие", period: "Период" },
};

/** @param {Page} page @param {string} name */
const wizardOf = (page, name) => page.getByRole("dialog", { name });

/** @param {import("./groups.mjs").GroupRun} run */
export async function runGoalsCreateChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "goals-create-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, grant, collection, setClock, clearRequests } = doubleControls(double.url);
  const writes = async () => (await requestsTo(double.url)).filter((r) => r.method !== "GET" && /\/(goals|goal-templates)(\/|$)/.test(String(r.path)) && !String(r.path).endsWith("/refresh-progress"));
  const start = async () => {
    await reset();
    await setClock(GOALS_PINNED_NOW);
    await grant("emp-manager", { "goals.manage.own_dept": "edit" });
    await grant("emp-member", { "goals.manage.own_team": "view" });
    await clearRequests();
  };
  try {
    /** @param {string} email @param {string} language @param {{ width: number; height: number }} viewport */
    const open = (email, language, viewport) =>
      openSignedInThenPinned(browser, { pageUrl, email, language, viewport, timeout: 15000, path: "/goals", pinned: { at: GOALS_PINNED_NOW, timezoneId: "Europe/Sofia" } });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      const x = TEXTS[language];
      await check(`goals-create: the manager keeps the templates: a new one, a deletion, then the built-ins reset, in ${language}`, async () => {
        await start();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          const { context, page, errors } = await open(MANAGER, language, viewport);
          try {
            await page.getByRole("tab", { name: x.templates }).click();
            const productivity = page.getByRole("table", { name: "Productivity" });
            await productivity.getByText("Daily Focus Time").waitFor();
            const sections = await page.locator("[data-template-section]").evaluateAll((nodes) => nodes.map((n) => n.getAttribute("data-template-section")));
            // The narrow pass comes after the wide one has added an attendance template.
            const shown = size === "wide" ? ["productivity", "tasks", "projects", "financial"] : ["productivity", "tasks", "projects", "financial", "attendance"];
            expectEqual(sections, shown, "the categories with templates, in catalogue order");
            expectEqual(await page.getByText("Team lunches").count(), 0, "a template of an unknown category is not listed");
            await page.screenshot({ path: join(shotDir, `goals-create-templates-${language}-${size}.png`) });
            if (size === "narrow") {
              expectEqual(errors, [], "no page errors");
              continue;
            }

            await page.getByRole("button", { name: x.newTemplate }).click();
            const dialog = page.getByRole("dialog");
            await dialog.locator("form#goal-template-form").waitFor();
            await dialog.getByRole("button", { name: x.save }).click();
            await dialog.getByText(language === "en" ? "Title must be at least 2 characters" : "Заглавието трябва да е поне 2 знака").waitFor();
            await dialog.getByRole("textbox").first().fill("Shift cover");
            await dialog.getByRole("button", { name: language === "en" ? /Category/ : /Категория/ }).click();
            await page.getByRole("option", { name: x.attendance }).click();
            await dialog.getByRole("spinbutton").first().fill("8");
            await page.screenshot({ path: join(shotDir, `goals-create-template-dialog-${language}-${size}.png`) });
            await dialog.getByRole("button", { name: x.save }).click();
            await dialog.waitFor({ state: "detached" });
            await page.getByRole("table", { name: "Attendance" }).getByText("Shift cover").waitFor();

            const focusRow = productivity.locator("[data-template-row='tpl-daily-focus']");
            await focusRow.getByRole("button").click();
            await page.getByRole("menuitem", { name: language === "en" ? "Delete" : "Изтрий" }).click();
            const question = page.getByRole("alertdialog");
            await question.getByText("Daily Focus Time", { exact: false }).waitFor();
            await question.getByRole("button", { name: x.del }).click();
            await focusRow.waitFor({ state: "detached" });

            await page.getByRole("button", { name: x.reset }).click();
            await page.getByRole("alertdialog").getByRole("button", { name: x.resetYes }).click();
            await focusRow.waitFor();
            await page.getByRole("table", { name: "Attendance" }).getByText("Shift cover").waitFor();
            const sent = (await writes()).map((r) => `${r.method} ${String(r.path).replace(/^.*\/api\/v1/, "")}`);
            expectEqual(sent, ["POST /goal-templates", "DELETE /goal-templates/tpl-daily-focus", "POST /goal-templates/reset-defaults"], "one request each");
            const created = (await collection("goal-templates")).find((t) => t.title === "Shift cover");
            expectEqual([created?.category, created?.unit, created?.measurement_type, created?.default_target, created?.award?.title], ["attendance", "%", "percentage", 8, "Shift cover"], "the new template as saved");
            expectEqual(errors, [], "no page errors");
          } finally {
            await context.close();
          }
        }
      });

      await check(`goals-create: the manager creates a goal for himself with the wizard in ${language}`, async () => {
        await start();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          const { context, page, errors } = await open(MANAGER, language, viewport);
          try {
            await page.locator("[data-goal-card='goal-onboarding-guide']").waitFor();
            await page.getByRole("button", { name: x.newGoal }).click();
            const wizard = wizardOf(page, x.wizard);
            await wizard.locator("[data-category='productivity']").waitFor();
            await page.screenshot({ path: join(shotDir, `goals-create-wizard-categories-${language}-${size}.png`) });
            await wizard.locator("[data-category='productivity']").click();
            await wizard.locator("[data-template='tpl-weekly-hours']").waitFor();
            await wizard.getByRole("button", { name: x.newTemplate }).waitFor();
            await page.screenshot({ path: join(shotDir, `goals-create-wizard-templates-${language}-${size}.png`) });
            await wizard.locator("[data-template='tpl-weekly-hours']").click();
            const period = wizard.getByRole("button", { name: x.period });
            await period.getByText("Mar 16 – 22, 2026").waitFor();
            await page.screenshot({ path: join(shotDir, `goals-create-wizard-configure-${language}-${size}.png`) });
            if (size === "narrow") {
              await page.keyboard.press("Escape");
              expectEqual(errors, [], "no page errors");
              continue;
            }
            await wizard.getByRole("button", { name: x.create }).click();
            await wizard.waitFor({ state: "detached" });
            await page.getByRole("button", { name: /Weekly Productive Hours/ }).first().waitFor();
            const posts = (await writes()).filter((r) => r.method === "POST");
            expectEqual(posts.length, 1, "one goal posted");
            const body = posts[0]?.body ?? {};
            expectEqual(
              [body.user_id, body.title, body.unit, body.target_value, body.start_date, body.due_date, body.status, body.template_id, body.template_source, body.reward_amount, body.award_snapshot?.title],
              ["emp-manager", "Weekly Productive Hours", "hours", 32, "2026-03-16", "2026-03-22", "notStarted", "tpl-weekly-hours", "template", 25, "Productivity Pro"],
              "the goal as posted",
            );
            expectEqual(errors, [], "no page errors");
          } finally {
            await context.close();
          }
        }
      });
    }

    await check("goals-create: a money goal for a member of the department, after a first save that fails", async () => {
      await start();
      const { context, page, errors } = await open(MANAGER, "en", WIDE);
      try {
        await page.getByRole("button", { name: "New Goal" }).click();
        const wizard = wizardOf(page, "Create New Goal");
        await wizard.locator("[data-category='financial']").click();
        await wizard.locator("[data-template='tpl-revenue']").click();
        await wizard.getByText("€5000").waitFor();
        await wizard.getByRole("button", { name: "Period" }).getByText("April 2026").waitFor();
        await wizard.getByRole("button", { name: "Period" }).click();
        await page.getByRole("button", { name: "May", exact: true }).click();
        await wizard.getByRole("button", { name: "Period" }).getByText("May 2026").waitFor();
        await wizard.getByRole("button", { name: "Assign To" }).click();
        await page.getByRole("option", { name: /Ana Petrova/ }).click();
        await wizard.getByRole("button", { name: "Assign To" }).getByText("Ana Petrova").waitFor();

        let failures = 1;
        await page.route(
          (url) => url.pathname.endsWith("/api/v1/goals"),
          async (route) => {
            if (route.request().method() === "POST" && failures > 0) {
              failures -= 1;
              await route.fulfill({ status: 500, contentType: "application/json", body: JSON.stringify({ message: "down" }) });
              return;
            }
            await route.fallback();
          },
        );
        await wizard.getByRole("button", { name: "Create Goal" }).click();
        await page.getByText("Failed to create goal").waitFor();
        await wizard.getByRole("button", { name: "Assign To" }).getByText("Ana Petrova").waitFor();
        await wizard.getByRole("button", { name: "Period" }).getByText("May 2026").waitFor();
        await page.screenshot({ path: join(shotDir, "goals-create-wizard-failed-en-wide.png") });
        await wizard.getByRole("button", { name: "Create Goal" }).click();
        await wizard.waitFor({ state: "detached" });
        const goal = (await collection("goals")).find((g) => g.title === "Revenue Target" && g.user_id === "emp-member");
        expectEqual([goal?.unit, goal?.target_value, goal?.start_date, goal?.due_date, goal?.category], ["€", 5000, "2026-05-01", "2026-05-31", "financial"], "the goal as the service keeps it");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("goals-create: a team member has no template controls and her goal is her own", async () => {
      await start();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        const x = TEXTS[language];
        await closing(open(MEMBER, language, WIDE), async ({ page, errors }) => {
          await page.locator("[data-goal-card='goal-1']").waitFor();
          expectEqual(await page.getByRole("tab", { name: x.templates }).count(), 0, "no templates tab");
          await page.getByRole("button", { name: x.newGoal }).click();
          const wizard = wizardOf(page, x.wizard);
          await wizard.locator("[data-category='attendance']").click();
          await wizard.getByText(language === "en" ? "No templates available yet" : "Все още няма шаблони").waitFor();
          expectEqual(await wizard.getByRole("button", { name: x.newTemplate }).count(), 0, "no new-template button");
          await page.screenshot({ path: join(shotDir, `goals-create-member-empty-${language}-wide.png`) });
          await wizard.getByRole("button", { name: language === "en" ? "Back" : "Назад" }).click();
          await wizard.locator("[data-category='tasks']").click();
          await wizard.locator("[data-template='tpl-on-time']").click();
          await wizard.getByText(x.yourself).waitFor();
          expectEqual(await wizard.getByRole("button", { name: x.assign }).count(), 0, "no assignee picker");
          await page.screenshot({ path: join(shotDir, `goals-create-member-configure-${language}-wide.png`) });
          await wizard.getByRole("button", { name: x.create }).click();
          await wizard.waitFor({ state: "detached" });
          expectEqual(errors, [], "no page errors");
        });
      }
      const posts = (await writes()).filter((r) => r.method === "POST");
      expectEqual(posts.map((r) => r.body?.user_id), ["emp-member", "emp-member"], "both goals are hers");
      expectEqual(posts.map((r) => [r.body?.start_date, r.body?.due_date]), [["2026-04-01", "2026-04-30"], ["2026-04-01", "2026-04-30"]], "next month");
    });
  } finally {
    await close();
  }
}
