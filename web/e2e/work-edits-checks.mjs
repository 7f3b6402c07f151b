// Browser checks of the work view's inline edits against the service double,
// in Debian's Chromium: on a project's tasks tab the owner changes a task's
// priority from its row, clears its due date in the dates dialog (which names
// the milestone's dates), sees who the task is assigned to on the avatar's
// card and hands the task to another member of the project team, and opens
// the hours dialog with the assignee's unassigned time. Screenshots of the
// dialogs in English and Bulgarian land in build/e2e/work-edits-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { untilEqual, viewArrived } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const OWNER = "elena@larkspur.example";
const TASK = "task-checkout";

/** @param {string} url @param {string} path */
async function patchesTo(url, path) {
  return (await requestsTo(url)).filter((r) => r.method === "PATCH" && r.path === path).map((r) => r.body);
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runWorkEditsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "work-edits-check" });
  const shotDir = resolve(webDir, "../build/e2e");

  /** @param {string} email @param {"en" | "bg"} language */
  const openTasks = async (email, language) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, path: "/projects/proj-site" });
    await opened.page.getByRole("tab", { name: language === "bg" ? /Задачи и етапи/ : /Tasks & Milestones/ }).click();
    const row = opened.page.locator(`[data-task-row="${TASK}"]`);
    await viewArrived(row);
    return { ...opened, row };
  };

  try {
    await check("work edits: a task's priority and dates are changed from its row", async () => {
      await closing(openTasks(OWNER, "en"), async ({ page, errors, row }) => {
        await row.getByRole("button", { name: "Priority: High" }).click();
        await page.getByRole("menuitem", { name: "Critical" }).click();
        await page.getByText("Priority updated").waitFor();
        await row.getByRole("button", { name: "Priority: Critical" }).waitFor();
        await page.getByText("Priority updated").waitFor({ state: "detached" });

        await row.getByRole("button", { name: /Mar 1 → Mar 20/ }).click();
        const dialog = page.getByRole("dialog", { name: "Dates — Design the checkout flow" });
        await dialog.getByText("Milestone dates: — → Apr 15, 2026").waitFor();
        await page.screenshot({ path: join(shotDir, "work-edits-dates-en.png") });
        await dialog.locator("label", { hasText: "Due Date" }).locator("..").getByRole("button", { name: /clear/i }).click();
        await dialog.getByRole("button", { name: "Save" }).click();
        await page.getByText("Dates updated").waitFor();
        await dialog.waitFor({ state: "detached" });

        expectEqual(
          await patchesTo(double.url, `/tasks/${TASK}`),
          [{ priority: "critical" }, { start_date: "2026-03-01", due_date: null }],
          "task writes",
        );
        expectEqual(errors, [], "page errors");
      });
    });

    await check("work edits: the avatar's card tells who has the task and the picker hands it to a team member", async () => {
      await closing(openTasks(OWNER, "en"), async ({ page, errors, row }) => {
        const avatar = row.getByRole("button", { name: "Ana Petrova" });
        await avatar.hover();
        const card = page.getByRole("tooltip").filter({ hasText: "ana@larkspur.example" });
        await card.getByText("Designer").waitFor();
        await card.getByText("Studio").waitFor();
        await page.screenshot({ path: join(shotDir, "work-edits-hover-card-en.png") });

        await avatar.click();
        const picker = page.getByRole("dialog", { name: "Assign — Design the checkout flow" });
        const sections = await picker.getByRole("region").evaluateAll((all) => all.map((s) => s.getAttribute("aria-label")));
        expectEqual(sections, ["Project team", "Office", "Studio"], "picker sections");
        expectEqual(await picker.getByText("Ivo Stoyanov").count(), 0, "nobody from a system department");
        await page.screenshot({ path: join(shotDir, "work-edits-picker-en.png") });
        await picker.getByRole("searchbox").fill("georgi");
        await picker.getByRole("button", { name: /Georgi Ivanov/ }).click();
        await page.getByText("Assignee updated").waitFor();
        await picker.waitFor({ state: "detached" });
        await row.getByRole("button", { name: "Georgi Ivanov" }).waitFor();
        expectEqual((await patchesTo(double.url, `/tasks/${TASK}`)).at(-1), { assignee_id: "emp-manager", assignee_name: "Georgi Ivanov" }, "assignee write");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("work edits: the hours dialog shows the assignee's unassigned time of the last 30 days", async () => {
      await closing(openTasks(OWNER, "en"), async ({ page, errors }) => {
        await page.locator('[data-task-row="task-basket"]').getByRole("button", { name: "Log tracked hours" }).click();
        const dialog = page.getByRole("dialog", { name: "Log hours" });
        await dialog.getByText('Update tracked hours for "Basket page review"').waitFor();
        // The assignee's tracked days are those of this week before today: none on a Monday.
        const pool = dialog.getByText(/^(\d+h( \d+m)?|\d+m) unassigned$|^No unassigned time in this period$/);
        await pool.waitFor();
        await dialog.getByText("Assignee's unassigned time, last 30 days").waitFor();
        // The dialog draws its empty pool before the service is asked.
        await untilEqual(
          async () => (await requestsTo(double.url)).filter((r) => r.method === "GET" && r.path === "/time-entries/attribution-breakdown").at(-1)?.query.user_id,
          "emp-member",
          "asked for the assignee",
        );
        const empty = (await pool.textContent()) === "No unassigned time in this period";
        await page.screenshot({ path: join(shotDir, "work-edits-hours-en.png") });
        const allocate = dialog.getByRole("button", { name: "Allocate unassigned" });
        expectEqual(await allocate.isDisabled(), empty, "allocation held back without unassigned time");
        if (!empty) {
          await allocate.click();
          await page.getByRole("dialog", { name: "Allocate unassigned time" }).getByText("Assignee's unassigned time, last 30 days").waitFor();
        }
        expectEqual(errors, [], "page errors");
      });
    });

    await check("work edits: Bulgarian texts of the dialogs", async () => {
      await closing(openTasks(OWNER, "bg"), async ({ page, errors, row }) => {
        await row.getByRole("button", { name: /Георги Иванов|Georgi Ivanov/ }).click();
        const picker = page.getByRole("dialog", { name: /^Възлагане — / });
        await picker.getByRole("region", { name: "Екип на проекта" }).waitFor();
        await page.screenshot({ path: join(shotDir, "work-edits-picker-bg.png") });
        await page.keyboard.press("Escape");
        await picker.waitFor({ state: "detached" });
        await row.getByRole("button", { name: /^Дати|Mar|мар/ }).first().click();
        await page.getByRole("dialog", { name: /^Дати — / }).getByText(/^Етап \(дати\):/).waitFor();
        await page.screenshot({ path: join(shotDir, "work-edits-dates-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
