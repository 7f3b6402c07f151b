// Browser checks of a project's work view against the service double, in
// Debian's Chromium, signed in as the studio intranet's manager: the list of
// milestones with their rows and figures, the board with its status
// columns, a card dragged into "Completed" completing its milestone, and a
// completed milestone asking to complete its open work and then sending it,
// each with its toasts, and a card dropped while the subtasks cannot be read
// failing with nothing sent. Screenshots in English and Bulgarian land in
// build/e2e/work-view-*.png.
import { join, resolve } from "node:path";

import { navigateInFrame, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { viewArrived } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

const MANAGER = "georgi@larkspur.example";
const PROJECT_PATH = "/projects/proj-intranet";

const TEXTS = {
  en: { tasksTab: /Tasks & Milestones/, board: "Board", list: "List", statusFailed: "Failed to update status" },
  bg: { tasksTab: /Задачи и етапи/, board: "Табло", list: "Списък", statusFailed: "Статусът не можа да бъде обновен" },
};

/** The writes the double saw after `from`, as "METHOD path status_name". @param {string} url @param {number} from */
async function writesSince(url, from) {
  const all = await requestsTo(url);
  return all
    .slice(from)
    .filter((r) => r.method !== "GET")
    .map((r) => `${r.method} ${r.path}${r.body?.status_name ? ` ${r.body.status_name}` : ""}${r.body?.is_completed ? " +done" : ""}`);
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runWorkViewChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "work-view-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {"en" | "bg"} language */
  const openTasks = async (language) => {
    const opened = await openSignedIn(browser, { pageUrl, email: MANAGER, language, path: PROJECT_PATH });
    await opened.page.getByRole("tab", { name: TEXTS[language].tasksTab }).click();
    await viewArrived(opened.page.locator("[data-work-view]"));
    return opened;
  };
  /** @param {Page} page @param {import("playwright-core").Locator} section @param {string} cardId @param {string} column @param {() => Promise<void>} [whileDragged] */
  const dropCard = async (page, section, cardId, column, whileDragged) => {
    const grip = await section.locator(`[data-task-card='${cardId}'] p`).first().boundingBox();
    const target = await section.locator(`[data-col-key='${column}']`).boundingBox();
    if (!grip || !target) throw new Error("card or column not laid out");
    await page.mouse.move(grip.x + 10, grip.y + 5);
    await page.mouse.down();
    await page.mouse.move(target.x + target.width / 2, target.y + 40, { steps: 8 });
    await page.locator("[data-drag-ghost]").waitFor();
    if (whileDragged) await whileDragged();
    await page.mouse.up();
  };
  try {
    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`work view (${language}): the list shows the milestones, their rows and the figures; the board its columns`, async () => {
        const { context, page, errors } = await openTasks(language);
        try {
          const list = page.locator("[data-work-list]");
          await list.locator("[data-task-row='task-sin-search']").waitFor();
          await page.screenshot({ path: join(shotDir, `work-view-list-${language}.png`) });
          await page.getByRole("radio", { name: TEXTS[language].board, exact: true }).click();
          await page.locator("[data-work-board] [data-col-key='Completed'] [data-task-card='task-sin-pages']").waitFor();
          await page.screenshot({ path: join(shotDir, `work-view-board-${language}.png`) });
          expectEqual(errors, [], "page errors");
        } finally {
          await context.close();
        }
      });
    }

    await check("work view (en): a card dragged into Completed completes its milestone's only task and the milestone", async () => {
      const { context, page, errors } = await openTasks("en");
      try {
        await page.getByRole("radio", { name: "Board", exact: true }).click();
        const section = page.locator("[data-board-milestone='ms-sin-cal']");
        const card = section.locator("[data-task-card='task-sin-cal']");
        await card.waitFor();
        const from = (await requestsTo(double.url)).length;
        await dropCard(page, section, "task-sin-cal", "Completed", () => page.screenshot({ path: join(shotDir, "work-view-drag-en.png") }).then(() => undefined));
        await section.locator("[data-col-key='Completed'] [data-task-card='task-sin-cal']").waitFor();
        await page.getByText("All tasks done — milestone marked completed").waitFor();
        await page.getByText("Status updated", { exact: true }).waitFor();
        expectEqual(await writesSince(double.url, from), ["PATCH /tasks/task-sin-cal Completed", "PATCH /milestones/ms-sin-cal Completed"], "requests of the drop");
        await page.screenshot({ path: join(shotDir, "work-view-dropped-en.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    // Completing a task completes its open subtasks, so with the company's
    // subtask list and the task's own both failing the drop must send nothing
    // (and leaves the task open for the check after it).
    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`work view (${language}): a card dropped into Completed while no subtasks can be read says the status failed and sends nothing`, async () => {
        const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: MANAGER, language, path: "/", viewport: { width: 1280, height: 800 } });
        try {
          /** @type {string[]} */
          const refused = [];
          await page.route(
            (url) => url.pathname.endsWith("/api/v1/subtasks"),
            (route) => {
              refused.push(new URL(route.request().url()).searchParams.get("task_id") ?? "all");
              return route.fulfill({ status: 503, contentType: "application/json", body: JSON.stringify({ message: "Service unavailable" }) });
            },
          );
          await navigateInFrame(page, PROJECT_PATH);
          await page.getByRole("tab", { name: TEXTS[language].tasksTab }).click();
          await viewArrived(page.locator("[data-work-view]"));
          await page.getByRole("radio", { name: TEXTS[language].board, exact: true }).click();
          const section = page.locator("[data-board-milestone='ms-sin-wiki']");
          await section.locator("[data-task-card='task-sin-search']").waitFor();
          // Measured where it is drawn at this size.
          await section.scrollIntoViewIfNeeded();
          const from = (await requestsTo(double.url)).length;
          await dropCard(page, section, "task-sin-search", "Completed");
          const failed = page.getByRole("alert").filter({ hasText: TEXTS[language].statusFailed });
          await failed.waitFor();
          // Shot once it has come in, not as it fades in.
          await failed.evaluate((el) => Promise.all(el.getAnimations().filter((a) => a instanceof CSSAnimation && a.animationName === "corvane-toast-in").map((a) => a.finished)));
          await page.screenshot({ path: join(shotDir, `work-view-drop-failed-${language}.png`) });
          expectEqual(await writesSince(double.url, from), [], "requests of the drop");
          expectEqual([...new Set(refused)], ["all", "task-sin-search"], "subtask lists asked for");
          await section.locator("[data-col-key='Not Started'] [data-task-card='task-sin-search']").waitFor();
          expectEqual(errors, [], "page errors");
        } finally {
          await context.close();
        }
      });
    }

    await check("work view (bg): completing a milestone with open work asks, then completes the work task by task", async () => {
      const { context, page, errors } = await openTasks("bg");
      try {
        const section = page.getByRole("region", { name: "Wiki live" });
        await section.locator("[data-task-row='task-sin-search']").waitFor();
        const from = (await requestsTo(double.url)).length;
        await section.locator("[data-milestone-header]").getByRole("button", { name: "Статус" }).click();
        await page.getByRole("menu").getByRole("menuitem", { name: "Завършена" }).click();
        const ask = page.getByRole("dialog", { name: "Да се завършат ли всички задачи?" });
        await ask.getByText('"Wiki live" has 2 tasks and 2 subtasks които още не са завършени.', { exact: false }).waitFor();
        await page.screenshot({ path: join(shotDir, "work-view-complete-all-bg.png") });
        expectEqual(await writesSince(double.url, from), [], "nothing sent before the answer");
        await ask.getByRole("button", { name: "Завърши всички" }).click();
        await page.getByText("Етапът и всички задачи са завършени").waitFor();
        const sent = await writesSince(double.url, from);
        // The two subtasks of one task go side by side, in either order.
        expectEqual(
          [...sent.slice(0, 2), sent.slice(2, 4).sort(), ...sent.slice(4)],
          [
            "PATCH /milestones/ms-sin-wiki Completed",
            "PATCH /tasks/task-sin-wiki Completed",
            ["PATCH /subtasks/sub-sin-box Completed +done", "PATCH /subtasks/sub-sin-index Completed +done"],
            "PATCH /tasks/task-sin-search Completed",
          ],
          "requests of Complete All",
        );
        await page.screenshot({ path: join(shotDir, "work-view-completed-bg.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });
  } finally {
    await close();
  }
}
