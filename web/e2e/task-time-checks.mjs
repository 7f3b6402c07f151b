// Browser checks of the task time panel against the service double, in
// Debian's Chromium: signed in as the manager, the panel shows a team
// member's seeded day as blocks, moves a block to another task, refuses a
// change while the member is tracking, and books unassigned time to a
// subtask through the allocation dialog; the service's stored day is read
// back after each step. Signed in as the member, the performance page shows
// the panel and moves a block. The same in Bulgarian for the screenshots. The check
// page (e2e/task-time-check/) comes from the run's check build; it never
// ships with the program. Screenshots land in build/e2e/task-time-*.png.
import { join, resolve } from "node:path";

import { pageContext, signInOnCheckPage } from "./check-browser.mjs";
import { startCheckPages } from "./check-page.mjs";
import { doubleControls, navigateInFrame, requestsTo } from "./dashboard-session.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";
import { FIRST_SCREEN_MS } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const MANAGER = "georgi@larkspur.example";
const MEMBER = "emp-member";

// Design the checkout flow 09:00-11:00, Basket page review at 11:00, the
// Payment step subtask at 14:00, and 65 minutes booked to nothing.
const SEEDED_HOURS = {
  9: { productive: { duration: 3600, source: "auto", task_time: { "task-checkout": 3600 } } },
  10: { productive: { duration: 3600, source: "auto", task_time: { "task-checkout": 1800 } } },
  11: { productive: { duration: 3600, source: "auto", task_time: { "task-basket": 2400 } }, idle: { duration: 600, source: "auto" } },
  14: { productive: { duration: 2700, source: "auto", subtask_time: { "sub-payment": 1800 } } },
};

/** @param {string} base @param {string} date */
async function storedDay(base, date) {
  const rows = /** @type {{ user_id: string; date: string; hours: Record<string, any> }[]} */ (
    await doubleControls(base).collection("time-entries")
  );
  return rows.find((r) => r.user_id === MEMBER && String(r.date).slice(0, 10) === date)?.hours ?? null;
}

/** @param {string} base */
async function bulkSaves(base) {
  const log = await requestsTo(base);
  return log.filter((r) => r.method === "PATCH" && r.path === "/time-entries/bulk-hours").length;
}

/** @param {Page} page */
async function rowTexts(page) {
  const panel = page.getByRole("region", { name: /Task time|Време по задачи/ });
  return panel.locator("li").evaluateAll((items) =>
    items.map((li) => Array.from(li.querySelectorAll("p, span")).map((el) => (el.textContent ?? "").trim()).join(" | ")),
  );
}

/** @param {Page} page @param {string} text */
async function toastShown(page, text) {
  await page.getByText(text, { exact: true }).first().waitFor();
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runTaskTimeChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, base, close } = await startCheckPages({
    webDir,
    freePort,
    dir: "task-time-check",
    input: { panel: "e2e/task-time-check/index.html", frame: "e2e/dashboard-check/index.html" },
  });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    const pageUrl = `${base}/e2e/task-time-check/index.html`;
    const frameUrl = `${base}/e2e/dashboard-check/index.html`;

    /** @param {"en" | "bg"} language @param {string} date */
    const open = async (language, date) => {
      const { context, page, errors } = await pageContext(browser, { viewport: { width: 820, height: 640 }, language });
      await signInOnCheckPage(page, pageUrl, "__taskTimeCheck", MANAGER);
      await page.evaluate(([user, day, hours]) => /** @type {any} */ (window).__taskTimeCheck.seedDay(user, day, hours), /** @type {const} */ ([MEMBER, date, SEEDED_HOURS]));
      await page.evaluate(([user, day]) => /** @type {any} */ (window).__taskTimeCheck.mount(user, day), [MEMBER, date]);
      await page.getByRole("region", { name: language === "en" ? "Task time" : "Време по задачи" }).waitFor();
      await page.getByText("Design the checkout flow").first().waitFor();
      return { context, page, errors };
    };

    const DAY = "2026-03-10";
    let session = await open("en", DAY);
    try {
      const { page, errors } = session;
      await check("task time: a member's day shows as blocks with the time booked to nothing", async () => {
        expectEqual(
          await rowTexts(page),
          [
            "Design the checkout flow | Harbor web shop · 09:00 – 11:00 | 1h 30m",
            "Basket page review | Harbor web shop · 11:00 – 12:00 | 40m",
            "Payment step | Subtask time · 14:00 – 15:00 | 30m",
            "Unassigned | Productive time not booked to a task | 1h 5m",
          ],
          "rows",
        );
        await page.screenshot({ path: join(shotDir, "task-time-panel-en.png") });
      });

      await check("task time: reassigning a block moves its seconds to the other task on the service", async () => {
        const row = page.locator("li", { hasText: "09:00 – 11:00" });
        await row.getByRole("button", { name: "Reassign" }).click();
        const dialog = page.getByRole("dialog", { name: "Reassign time" });
        await dialog.getByRole("button", { name: /Basket page review/ }).click();
        await toastShown(page, "Task time updated");
        const hours = await storedDay(double.url, DAY);
        expectEqual(
          [hours?.[9]?.productive?.task_time, hours?.[10]?.productive?.task_time, hours?.[11]?.productive?.task_time, hours?.[11]?.idle?.duration],
          [{ "task-basket": 3600 }, { "task-basket": 1800 }, { "task-basket": 2400 }, 600],
          "stored hours",
        );
        await page.locator("li", { hasText: "09:00 – 12:00" }).waitFor();
        expectEqual((await rowTexts(page))[0], "Basket page review | Harbor web shop · 09:00 – 12:00 | 2h 10m", "merged block");
      });

      await check("task time: a member who is tracking right now is refused and nothing is sent", async () => {
        await page.evaluate((id) => /** @type {any} */ (window).__taskTimeCheck.setActivityStatus(id, "productive"), MEMBER);
        const before = await bulkSaves(double.url);
        await page.locator("li", { hasText: "14:00 – 15:00" }).getByRole("button", { name: "Unassign" }).click();
        await toastShown(page, "This employee is tracking right now — their running timer would overwrite this change. Try again after they stop.");
        expectEqual(await bulkSaves(double.url), before, "bulk saves");
        expectEqual((await storedDay(double.url, DAY))?.[14]?.productive?.subtask_time, { "sub-payment": 1800 }, "subtask time kept");
        await page.evaluate((id) => /** @type {any} */ (window).__taskTimeCheck.setActivityStatus(id, "offline"), MEMBER);
      });

      await check("task time: unassigned time is booked to a subtask through the allocation dialog", async () => {
        await page.getByRole("button", { name: "Assign", exact: true }).click();
        await page.getByRole("dialog", { name: "Assign time" }).getByRole("button", { name: /Payment step/ }).click();
        const dialog = page.getByRole("dialog", { name: "Allocate unassigned time" });
        await dialog.getByText("1h 5m unassigned").waitFor();
        expectEqual(
          [await dialog.getByLabel("Hours to allocate").inputValue(), await dialog.getByLabel("Minutes to allocate").inputValue()],
          ["1", "5"],
          "proposed amount",
        );
        await page.evaluate(() => /** @type {any} */ (window).__taskTimeCheck.clearToasts());
        await page.screenshot({ path: join(shotDir, "task-time-allocation-en.png") });
        await dialog.getByRole("button", { name: "Allocate" }).click();
        await toastShown(page, "1h 5m allocated to Payment step");
        const hours = await storedDay(double.url, DAY);
        expectEqual(
          [hours?.[14]?.productive?.subtask_time, hours?.[11]?.productive?.subtask_time, hours?.[10]?.productive?.subtask_time],
          [{ "sub-payment": 2700 }, { "sub-payment": 1200 }, { "sub-payment": 1800 }],
          "allocated from the latest hours",
        );
        await page.getByText("Unassigned", { exact: true }).waitFor({ state: "detached" });
      });

      await check("task time: no script errors", async () => {
        expectEqual(errors, [], "page errors");
      });
    } finally {
      await session.context.close();
    }

    await check("task time: the performance page shows the signed-in member's day and reassigns a block", async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
      await context.addInitScript(() => Object.assign(window, { __corvaneBrowserCheck: {} }));
      try {
        const seeder = await context.newPage();
        await seeder.goto(pageUrl);
        await seeder.waitForFunction(() => /** @type {any} */ (window).__taskTimeCheck != null);
        const today = await seeder.evaluate(async ([email, password, hours]) => {
          const helpers = /** @type {any} */ (window).__taskTimeCheck;
          const userId = await helpers.signIn(email, password);
          const now = new Date();
          const day = `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate()).padStart(2, "0")}`;
          await helpers.seedDay(userId, day, hours);
          return day;
        }, /** @type {const} */ (["ana@larkspur.example", DEMO_PASSWORD, SEEDED_HOURS]));
        await seeder.close();

        const page = await context.newPage();
        page.setDefaultTimeout(10000);
        await signInOnCheckPage(page, frameUrl, "__dashboardCheck", "ana@larkspur.example");
        await page.getByRole("navigation", { name: "Main navigation" }).waitFor({ timeout: FIRST_SCREEN_MS });
        await navigateInFrame(page, "/performance");
        const panel = page.getByRole("region", { name: "Task time" });
        const row = panel.locator("li", { hasText: "11:00 – 12:00" });
        await row.waitFor();
        await panel.scrollIntoViewIfNeeded();
        await page.screenshot({ path: join(shotDir, "task-time-performance-page.png"), fullPage: true });
        await row.getByRole("button", { name: "Reassign" }).click();
        await page.getByRole("dialog", { name: "Reassign time" }).getByRole("region", { name: "My tasks" }).getByRole("button", { name: /Design the checkout flow/ }).click();
        await panel.locator("li", { hasText: "09:00 – 12:00" }).waitFor();
        expectEqual((await storedDay(double.url, today))?.[11]?.productive?.task_time, { "task-checkout": 2400 }, "stored hour 11");
      } finally {
        await context.close();
      }
    });

    session = await open("bg", "2026-03-11");
    try {
      const { page } = session;
      await check("task time: the panel and the allocation dialog in Bulgarian", async () => {
        const rows = await rowTexts(page);
        expectEqual(rows[2], "Payment step | Време по подзадача · 14:00 – 15:00 | 30м", "subtask row");
        expectEqual(rows[3], "Неразпределено | Продуктивно време, което не е записано към задача | 1ч 5м", "unassigned row");
        await page.screenshot({ path: join(shotDir, "task-time-panel-bg.png") });
        await page.getByRole("button", { name: "Разпредели", exact: true }).click();
        await page.getByRole("dialog", { name: "Разпределяне на време" }).getByRole("button", { name: /Basket page review/ }).click();
        const dialog = page.getByRole("dialog", { name: "Разпределяне на неразпределено време" });
        await dialog.getByText("1ч 5м неразпределени").waitFor();
        await page.screenshot({ path: join(shotDir, "task-time-allocation-bg.png") });
      });
    } finally {
      await session.context.close();
    }
  } finally {
    await close();
  }
}
