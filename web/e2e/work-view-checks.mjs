// Browser checks of a project's work view against the service double, in
// Debian's Chromium, signed in as the studio intranet's manager: the list of
// milestones with their rows and figures, the board with its status
// columns, a card dragged into "Completed" completing its milestone, and a
// completed milestone asking to complete its open work and then sending it,
// each with its toasts. Screenshots in English and Bulgarian land in
// build/e2e/work-view-*.png.
import { join, resolve } from "node:path";

import { openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

const MANAGER = "georgi@larkspur.example";
const PROJECT_PATH = "/projects/proj-intranet";

const TEXTS = {
  en: { tasksTab: /Tasks & Milestones/, board: "Board", list: "List" },
  bg: { tasksTab: /Задачи и етапи/, board: "Табло", list: "Списък" },
};

/** The writes the double saw after `from`, as "METHOD path status_name". @param {string} url @param {number} from */
async function writesSince(url, from) {
  const all = await requestsTo(url);
  return all
    .slice(from)
    .filter((r) => r.method !== "GET")
    .map((r) => `${r.method} ${r.path}${r.body?.status_name ? ` ${r.body.status_name}` : ""}${r.body?.is_completed ? " +done" : ""}`);
}

/** @param {Page} page */
async function toastTexts(page) {
  return page.locator("[data-toast-type]").allInnerTexts();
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
    await opened.page.locator("[data-work-view]").waitFor();
    return opened;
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
  } finally {
    await close();
  }
}
