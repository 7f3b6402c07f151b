// End-to-end checks of the performance page against the service double, in
// Debian's Chromium, signed in as the team member: the day's figures, a
// correction of the day through the day edit (one entry left for the day,
// the corrected record marked so), a manager correcting the member from the
// member dialog, and the CSV and PDF exports of the week,
// the PDF in Bulgarian with its Cyrillic text readable. The check page
// (e2e/performance-check/) comes from the run's check build.
// Screenshots land in build/e2e/performance-<lang>.png and
// build/e2e/day-edit-<lang>.png.
import { join, resolve } from "node:path";

import { closing, pageContext, signInOnCheckPage } from "./check-browser.mjs";
import { doubleControls, navigateOnceFramed, startPagesCheck } from "./dashboard-session.mjs";
import { headerAction } from "./header-actions.mjs";
import { pdfShownText } from "./pdf-text.mjs";
import { DEMO_PASSWORD, DEMO_TENANT_ID } from "./service-double/areas/accounts.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const MEMBER = { email: "ana@larkspur.example", id: "emp-member" };

/** @param {Date} d */
const localDate = (d) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;

/**
 * Today as the member's timer and an older copy left it: the timer's entry
 * and a second entry of the same date with a manual correction.
 * @param {string} url
 */
async function addToday(url) {
  const api = `${url}/api/v1`;
  const login = await fetch(`${api}/auth/login`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ email: MEMBER.email, password: DEMO_PASSWORD }),
  });
  const { data } = /** @type {{ data: { accessToken: string } }} */ (await login.json());
  const today = localDate(new Date());
  for (const body of [
    {
      user_id: MEMBER.id,
      team_id: "team-product",
      date: today,
      hours: {
        13: { productive: { duration: 3000, source: "auto", task_time: { "task-checkout": 3000 } }, idle: { duration: 600, source: "auto" } },
        15: { overtime: { duration: 2400, source: "auto" } },
      },
    },
    { user_id: MEMBER.id, team_id: "team-product", date: `${today}T00:00:00.000Z`, hours: { 9: { productive: { duration: 1200, source: "manual" } } } },
  ]) {
    const reply = await fetch(`${api}/time-entries`, {
      method: "POST",
      headers: { "content-type": "application/json", authorization: `Bearer ${data.accessToken}`, "x-tenant-id": DEMO_TENANT_ID },
      body: JSON.stringify(body),
    });
    if (!reply.ok) throw new Error(`time entry refused: ${reply.status}`);
  }
}

/** The value line of the stat card titled `title`. @param {Page} page @param {string} title */
const statValue = (page, title) =>
  page.locator("p", { hasText: new RegExp(`^${title}$`) }).first().locator("xpath=following-sibling::p[1]").innerText();

/**
 * Signs in with the page's language and opens the performance page; saved
 * files are kept in `window.__savedFiles`.
 * @param {import("playwright-core").Browser} browser @param {string} pageUrl @param {"en" | "bg"} language
 * @param {string} [email] the member's by default
 */
async function openPerformance(browser, pageUrl, language, email = MEMBER.email) {
  const { context, page, errors } = await pageContext(browser, { viewport: { width: 1280, height: 900 }, language, bridge: false });
  await signInOnCheckPage(page, pageUrl, "__performanceCheck", email, { navigation: { timeout: 30000 } });
  await navigateOnceFramed(page, "/performance");
  return { context, page, errors };
}

/** @param {Page} page @returns {Promise<{ path: string; bytes: Uint8Array }>} */
async function lastSavedFile(page) {
  await page.waitForFunction(() => /** @type {any} */ (window).__savedFiles.length > 0);
  const file = await page.evaluate(() => /** @type {any} */ (window).__savedFiles.pop());
  return { path: file.path, bytes: Uint8Array.from(file.data) };
}

/** Every drawn chart has its svg. @param {Page} page */
const chartsDrawn = (page) =>
  page.waitForFunction(() => [...document.querySelectorAll(".recharts-responsive-container")].every((c) => c.querySelector("svg")));

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runPerformanceChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "performance-check", page: "e2e/performance-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    await addToday(double.url);
    const today = localDate(new Date());

    await check("performance: the day's figures, and a correction through the day edit leaves one entry", async () => {
      await closing(openPerformance(browser, pageUrl, "en"), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Performance" }).waitFor();
        await page.getByText("Total Hours").waitFor();
        // 13:00 50 + 10 min, 15:00 40 min overtime, 09:00 20 min by hand.
        await page.waitForFunction(() => document.body.innerText.includes("2h"));
        expectEqual(await statValue(page, "Total Hours"), "2h", "total before");
        expectEqual(await statValue(page, "Productive Hours"), "1h 10m", "productive before");
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "performance-en.png"), fullPage: true });
        // The time booked to tasks sits under the breakdown.
        const taskTime = page.getByRole("heading", { name: "Task time" });
        await taskTime.evaluate((el) => el.scrollIntoView({ block: "center" }));
        await page.screenshot({ path: join(shotDir, "performance-task-time-en.png") });

        await headerAction(page, "Edit time", "More actions");
        const dialog = page.getByRole("dialog", { name: "Edit tracked time" });
        const cell = (/** @type {string} */ name) => dialog.getByRole("textbox", { name });
        await cell("Productive minutes at 13:00").waitFor();
        expectEqual(await cell("Productive minutes at 13:00").inputValue(), "50", "13:00 productive");
        expectEqual(await cell("Productive minutes at 09:00").inputValue(), "20", "09:00 productive");
        // 50 productive minutes leave room for 10 more in the hour.
        await cell("Idle minutes at 13:00").fill("45");
        expectEqual(await cell("Idle minutes at 13:00").inputValue(), "10", "idle capped");
        await cell("Productive minutes at 13:00").fill("30");
        await page.screenshot({ path: join(shotDir, "day-edit-en.png") });
        await dialog.getByRole("button", { name: "Save" }).click();
        await dialog.waitFor({ state: "detached" });

        const entries = /** @type {any[]} */ (await doubleControls(double.url).collection("time-entries"))
          .filter((e) => e.user_id === MEMBER.id && String(e.date).startsWith(today));
        expectEqual(entries.length, 1, "entries of the day");
        expectEqual(entries[0].date, today, "the kept entry");
        expectEqual(
          entries[0].hours,
          {
            9: { productive: { duration: 1200, source: "manual" } },
            13: { productive: { duration: 1800, source: "corrected" }, idle: { duration: 600, source: "auto" } },
            15: { overtime: { duration: 2400, source: "auto" } },
          },
          "the corrected day",
        );
        await page.waitForFunction(() => document.body.innerText.includes("1h 40m"));
        expectEqual(await statValue(page, "Productive Hours"), "50m", "productive after");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("performance: a manager looks at the member's day and corrects it", async () => {
      await closing(openPerformance(browser, pageUrl, "en", "georgi@larkspur.example"), async ({ page, errors }) => {
        await page.getByText("Total Hours").waitFor();
        await page.evaluate(([id, name]) => /** @type {any} */ (window).__performanceCheck.openMember(id, name), [MEMBER.id, "Ana Petrova"]);
        const dialog = page.getByRole("dialog", { name: "View Performance" });
        await dialog.getByText("Performance overview for Ana Petrova").waitFor();
        // After the member's correction: 50 min productive of 1 h 40 min, the
        // 40 min of overtime not counted as productive here.
        await dialog.getByText("50%", { exact: true }).waitFor();
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "member-performance-en.png") });
        await dialog.getByRole("button", { name: "Edit time" }).click();
        const edit = page.getByRole("dialog", { name: "Edit tracked time" });
        const cell = edit.getByRole("textbox", { name: "Overtime minutes at 15:00" });
        await cell.waitFor();
        await cell.fill("20");
        await edit.getByRole("button", { name: "Save" }).click();
        await edit.waitFor({ state: "detached" });
        await dialog.getByText("1h 20m", { exact: true }).waitFor();
        const entries = /** @type {any[]} */ (await doubleControls(double.url).collection("time-entries"))
          .filter((e) => e.user_id === MEMBER.id && String(e.date).startsWith(today));
        expectEqual(entries.map((e) => e.hours[15]), [{ overtime: { duration: 1200, source: "corrected" } }], "the manager's correction");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("performance: the week's CSV export", async () => {
      await closing(openPerformance(browser, pageUrl, "en"), async ({ page, errors }) => {
        await page.getByText("Total Hours").waitFor();
        await page.getByRole("radio", { name: "Week" }).click();
        await page.getByRole("heading", { name: "Daily Breakdown" }).evaluate((el) => el.scrollIntoView({ block: "start" }));
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "performance-week-en.png") });
        await headerAction(page, "Export", "More actions");
        const dialog = page.getByRole("dialog", { name: "Export Performance Data" });
        await dialog.getByRole("button", { name: "Export CSV" }).click();
        const file = await lastSavedFile(page);
        const now = new Date();
        const monday = new Date(now.getFullYear(), now.getMonth(), now.getDate() - ((now.getDay() + 6) % 7));
        expectEqual(file.path, `/saved/performance-${localDate(monday)}-week.csv`, "file name");
        const text = new TextDecoder("utf-8", { ignoreBOM: true }).decode(file.bytes);
        expectEqual(text.startsWith("\uFEFFPeriod,Productive,Idle,Break,Overtime,Total\n"), true, "mark and header");
        const lines = text.slice(1).split("\n");
        const weekday = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"][(now.getDay() + 6) % 7];
        if (!lines.includes(`${weekday} *,50m,10m,0m,20m,1h 20m`)) throw new Error(`no line for today in ${JSON.stringify(lines)}`);
        for (const want of ["* contains manually edited time", "Time source (how time was entered)", "Source,Duration,Percentage"]) {
          if (!lines.includes(want)) throw new Error(`no line ${JSON.stringify(want)} in ${JSON.stringify(lines)}`);
        }
        if (!lines.some((l) => l.startsWith("TOTAL,")) || !lines.some((l) => l.startsWith("Corrected,50m,"))) {
          throw new Error(`no total or corrected line in ${JSON.stringify(lines)}`);
        }
        await dialog.waitFor({ state: "detached" });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("performance: in Bulgarian, the week's PDF with readable Cyrillic", async () => {
      await closing(openPerformance(browser, pageUrl, "bg"), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Представяне" }).waitFor();
        await page.getByText("Общо часове").waitFor();
        await chartsDrawn(page);
        await page.screenshot({ path: join(shotDir, "performance-bg.png"), fullPage: true });

        await headerAction(page, "Редактирай времето", "Още действия");
        const edit = page.getByRole("dialog", { name: "Редакция на отчетеното време" });
        await edit.getByRole("textbox", { name: "Продуктивно минути в 13:00" }).waitFor();
        await page.screenshot({ path: join(shotDir, "day-edit-bg.png") });
        await edit.getByRole("button", { name: "Отказ" }).click();
        await edit.waitFor({ state: "detached" });

        await page.getByRole("radio", { name: "Седмица" }).click();
        const dateLabel = (await page.getByRole("button", { name: /\d+ - / }).innerText()).trim();
        await headerAction(page, "Експорт", "Още действия");
        const dialog = page.getByRole("dialog", { name: "Експорт на данни за представянето" });
        await dialog.getByRole("radio", { name: "PDF" }).click();
        await dialog.getByRole("button", { name: "Експортирай PDF" }).click();
        const file = await lastSavedFile(page);
        if (!file.path.endsWith("-week.pdf")) throw new Error(`file name ${file.path}`);
        expectEqual(new TextDecoder("latin1").decode(file.bytes.slice(0, 5)), "%PDF-", "a PDF");
        const shown = pdfShownText(file.bytes);
        // A day whose time was entered by hand carries the edited mark
        // ("Пн *"), and the check's own entries fall on today.
        const unmarked = shown.map((s) => s.replace(/ \*$/, ""));
        for (const want of ["Performance Report", `Period: Week   |   ${dateLabel}`, "Пн", "Нд", "Summary", "Breakdown"]) {
          if (!unmarked.includes(want)) throw new Error(`the PDF shows no ${JSON.stringify(want)}: ${JSON.stringify(shown.slice(0, 60))}`);
        }
        if (!/[а-я]/.test(dateLabel)) throw new Error(`the week's label ${dateLabel} has no Cyrillic`);
        if (shown.join("").includes("\uFFFD")) throw new Error("the PDF holds text no reader can decode");
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
