// Browser checks of the work view's create dialogs against the service
// double, in Debian's Chromium: on the tasks tab of a project budgeted by
// resource roles the owner adds a task to a milestone (the dates suggest
// the estimate, the role's hours and the designer's seat run over and say
// so; sent without a status it starts in the first one) and a milestone
// whose dates meet an existing one's. Screenshots of
// both dialogs in English and Bulgarian land in build/e2e/work-dialogs-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { apiAs, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withKioskOrdering } from "./service-double/areas/work-dialogs.mjs";
import { viewArrived } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("playwright-core").Locator} Locator
 */

const OWNER = "elena@larkspur.example";
const PROJECT = "proj-kiosk-order";

/** @param {string} url @param {string} path */
async function postsTo(url, path) {
  return (await requestsTo(url)).filter((r) => r.method === "POST" && r.path === path).map((r) => r.body);
}

/** Keys in one order, so bodies compare whatever order they were written in. @param {Record<string, unknown>} body */
const sortedKeys = (body) => Object.fromEntries(Object.entries(body ?? {}).sort(([a], [b]) => a.localeCompare(b)));

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runWorkDialogsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "work-dialogs-check", doubleOptions: { company: withKioskOrdering } });
  const shotDir = resolve(webDir, "../build/e2e");

  /** @param {"en" | "bg"} language */
  const openTasks = async (language) => {
    const opened = await openSignedIn(browser, { pageUrl, email: OWNER, language, path: `/projects/${PROJECT}` });
    await opened.page.getByRole("tab", { name: language === "bg" ? /Задачи и етапи/ : /Tasks & Milestones/ }).click();
    await viewArrived(opened.page.locator('[data-milestone-header="ms-kor-build"]'));
    return opened;
  };

  /** The day `day` of the month named by `month` in the date panel of the field labelled `label`. @param {Locator} dialog @param {Page} page @param {string} label @param {RegExp} month @param {string} day */
  const pickDay = async (dialog, page, label, month, day) => {
    await dialog.getByLabel(label, { exact: true }).click();
    const panel = page.getByRole("dialog").last();
    for (let step = 0; step < 12 && (await panel.getByRole("grid", { name: month }).count()) === 0; step += 1) {
      await panel.getByRole("button", { name: /Next month|Следващ месец/ }).click();
    }
    await panel.getByRole("grid", { name: month }).getByRole("gridcell", { name: day, exact: true }).click();
  };

  /** @param {Page} page @param {Locator} dialog @param {"en" | "bg"} language */
  const fillTask = async (page, dialog, language) => {
    const en = language === "en";
    await dialog.getByLabel(en ? "Title" : "Заглавие", { exact: false }).first().fill("Payment screen");
    await pickDay(dialog, page, en ? "Start Date" : "Начална дата", /^(April|Април) 2027$/, "5");
    await pickDay(dialog, page, en ? "Due Date" : "Краен срок", /^(April|Април) 2027$/, "9");
    const estimate = dialog.getByLabel(en ? "Estimated Hours" : "Прогнозни часове");
    await page.waitForFunction((el) => /** @type {HTMLInputElement} */ (el).value === "40", await estimate.elementHandle());
    await estimate.fill("16");
    await dialog.getByLabel(en ? "Resource Role" : "Ресурсна роля").click();
    await page.getByRole("option", { name: /^Designer/ }).click();
    await dialog.getByRole("button", { name: en ? "Assignee" : "Изпълнител" }).click();
    await page.getByRole("listbox").getByRole("option", { name: /Ana Petrova/ }).click();
    await dialog.getByLabel(en ? "Detection keywords" : "Ключови думи за разпознаване").fill("kiosk payment");
  };

  /** @param {Page} page @param {Locator} dialog @param {"en" | "bg"} language */
  const fillMilestone = async (page, dialog, language) => {
    const en = language === "en";
    await dialog.getByLabel(en ? "Title" : "Заглавие", { exact: false }).first().fill("Launch");
    await pickDay(dialog, page, en ? "Start Date" : "Начална дата", /^(May|Май) 2027$/, "20");
    await pickDay(dialog, page, en ? "Due Date" : "Краен срок", /^(June|Юни) 2027$/, "10");
  };

  try {
    await check("work dialogs: a task added to a milestone takes a role, an assignee of that role and the dates' estimate", async () => {
      await closing(openTasks("en"), async ({ page, errors }) => {
        await page.locator('[data-task-row="task-kor-api"]').getByRole("button", { name: "Add subtask" }).waitFor();
        await page.screenshot({ path: join(shotDir, "work-dialogs-list-en.png") });
        await page.locator('[data-milestone-header="ms-kor-build"]').getByRole("button", { name: "Add task to this milestone" }).click();
        const dialog = page.getByRole("dialog", { name: "Create Task" });
        await dialog.getByText("Earliest: 1 Apr 2027").waitFor();
        await fillTask(page, dialog, "en");
        await dialog.getByText("Suggested: 5 business days × 8h (max 120h)").waitFor();
        await dialog.getByText("Exceeds remaining budget for Designer by 6.0h").waitFor();
        await dialog.getByText("Ana Petrova will be at 46.0h, 6.0h over their 40h seat budget for Designer.").waitFor();
        await page.screenshot({ path: join(shotDir, "work-dialogs-task-en.png") });
        await dialog.getByRole("button", { name: "Create Task" }).click();
        await page.getByText("Task created successfully").waitFor();
        await dialog.waitFor({ state: "detached" });
        expectEqual(
          (await postsTo(double.url, "/tasks")).map(sortedKeys),
          [
            sortedKeys({
              title: "Payment screen",
              priority: "medium",
              start_date: "2027-04-05",
              due_date: "2027-04-09",
              estimated_hours: 16,
              assignee_id: "emp-member",
              assignee_name: "Ana Petrova",
              resource_role: "Designer",
              attribution_keywords: ["kiosk payment"],
              project_id: PROJECT,
              milestone_id: "ms-kor-build",
            }),
          ],
          "task body",
        );
        await page.locator("[data-task-row]").filter({ hasText: "Payment screen" }).waitFor();
        // Sent without a status, it starts in the first task status and so
        // stands in that column of the board.
        const stored = /** @type {{ data: { _id: string; title: string; status_id?: string; status_name?: string }[] }} */ (await (await apiAs(double.url, OWNER))("GET", `/tasks?project_id=${PROJECT}`));
        const created = stored.data.find((t) => t.title === "Payment screen");
        expectEqual([created?.status_id, created?.status_name], ["ts-open", "Not Started"], "starting status");
        await page.getByRole("radio", { name: "Board", exact: true }).click();
        await page.locator(`[data-col-key='Not Started'] [data-task-card='${created?._id}']`).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("work dialogs: a new milestone that meets an existing one is warned about and still created", async () => {
      await closing(openTasks("en"), async ({ page, errors }) => {
        await page.getByRole("button", { name: "New Milestone" }).click();
        const dialog = page.getByRole("dialog", { name: "Create Milestone" });
        await dialog.getByText("Project dates: Mar 1, 2027 – Jun 30, 2027").waitFor();
        await fillMilestone(page, dialog, "en");
        const overlap = dialog.locator("[data-milestone-overlap]");
        await overlap.getByText("Date overlap with existing milestone", { exact: true }).waitFor();
        await overlap.getByText("Build (Apr 1 – May 31)").waitFor();
        await page.screenshot({ path: join(shotDir, "work-dialogs-milestone-en.png") });
        await dialog.getByRole("button", { name: "Create Milestone" }).click();
        await page.getByText("Milestone created successfully").waitFor();
        await dialog.waitFor({ state: "detached" });
        expectEqual(
          (await postsTo(double.url, "/milestones")).map(sortedKeys),
          [sortedKeys({ title: "Launch", start_date: "2027-05-20", due_date: "2027-06-10", project_id: PROJECT })],
          "milestone body",
        );
        await page.getByRole("region", { name: "Launch" }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("work dialogs: Bulgarian texts of the task and milestone dialogs", async () => {
      await closing(openTasks("bg"), async ({ page, errors }) => {
        await page.locator('[data-milestone-header="ms-kor-build"]').getByRole("button", { name: "Добавяне на задача към този етап" }).click();
        const task = page.getByRole("dialog", { name: "Създаване на задача" });
        await fillTask(page, task, "bg");
        // The first check's task used up the designer's hours, so the seat speaks.
        await task.getByText(/^Ana Petrova ще достигне 62\.0ч/).waitFor();
        await page.screenshot({ path: join(shotDir, "work-dialogs-task-bg.png") });
        await task.getByRole("button", { name: "Отказ" }).click();
        await task.waitFor({ state: "detached" });

        await page.getByRole("button", { name: "Нов етап" }).click();
        const milestone = page.getByRole("dialog", { name: "Създаване на етап" });
        await fillMilestone(page, milestone, "bg");
        // The first milestone check's "Launch" meets it too.
        await milestone.getByText("Датите се застъпват със съществуващи етапи", { exact: true }).waitFor();
        await page.screenshot({ path: join(shotDir, "work-dialogs-milestone-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
