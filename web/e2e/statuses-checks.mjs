// Browser checks of the statuses manager against the service double, in
// Debian's Chromium: signed in as the owner, a custom project status is
// added, renamed and a task status recoloured and moved, a milestone status
// deleted, each request read back from the double's log and each change
// seen in the refetched table; the proposal flow shows locked. The projects
// page opens the same manager. Signed in as a team member, a change is not
// sent at all. Screenshots in English and
// Bulgarian. The check page (e2e/statuses-check/) comes from the run's check
// build; it never ships with the program. Screenshots land in
// build/e2e/statuses-*.png.
import { join, resolve } from "node:path";

import { closing, pageContext, signInOnCheckPage } from "./check-browser.mjs";
import { startCheckPages } from "./check-page.mjs";
import { checkContext, doubleControls, navigateOnceFramed, requestsTo } from "./dashboard-session.mjs";
import { settled } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/** @param {string} base */
async function statusWrites(base) {
  const log = await requestsTo(base);
  return log.filter((r) => r.method !== "GET" && /-statuses/.test(r.path)).map((r) => [r.method, r.path, r.method === "DELETE" ? null : r.body]);
}

/** @param {string} base */
async function clearLog(base) {
  await doubleControls(base).clearRequests();
}

/** @param {string} base @param {string} name */
async function stored(base, name) {
  return /** @type {Record<string, any>[]} */ (await doubleControls(base).collection(name));
}

/** @param {Page} page */
async function rowNames(page) {
  return page.getByRole("dialog").locator("tbody tr").evaluateAll((rows) =>
    rows.map((tr) => (tr.querySelector("td:nth-child(2)")?.textContent ?? "").trim()),
  );
}

/** @param {Page} page @param {string} name */
const row = (page, name) => page.getByRole("dialog").locator("tbody tr", { has: page.getByText(name, { exact: true }) });

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runStatusesChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, base, close } = await startCheckPages({
    webDir,
    freePort,
    dir: "statuses-check",
    input: { manager: "e2e/statuses-check/index.html", frame: "e2e/dashboard-check/index.html" },
  });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    const pageUrl = `${base}/e2e/statuses-check/index.html`;
    const frameUrl = `${base}/e2e/dashboard-check/index.html`;

    /** @param {"en" | "bg"} language @param {string} email */
    const open = async (language, email) => {
      const { context, page, errors } = await pageContext(browser, { viewport: { width: 900, height: 860 }, language });
      await signInOnCheckPage(page, pageUrl, "__statusesCheck", email);
      await page.evaluate(() => /** @type {any} */ (window).__statusesCheck.mount());
      await page.getByRole("dialog").locator("tbody tr").nth(2).waitFor();
      return { context, page, errors };
    };

    let session = await open("en", OWNER);
    try {
      const { page, errors } = session;
      const dialog = page.getByRole("dialog", { name: "Manage Statuses" });

      await check("statuses: the project tab lists the production statuses, system and custom, in order", async () => {
        expectEqual(await rowNames(page), ["Not Started", "In Progress", "Client Feedback", "On Hold", "Completed", "Cancelled"], "rows");
        expectEqual(await dialog.getByRole("tab").allTextContents(), ["Project14", "Milestone4", "Task4", "Subtask3"], "tabs");
        await row(page, "Client Feedback").hover();
        await page.screenshot({ path: join(shotDir, "statuses-project-en.png") });
      });

      await check("statuses: the proposal flow is shown locked", async () => {
        await dialog.getByRole("radio", { name: "Proposal (8)" }).click();
        await dialog.getByText("Proposal flow is locked").waitFor();
        expectEqual((await rowNames(page)).length, 8, "proposal rows");
        expectEqual(await dialog.getByRole("button", { name: /Add Status|Edit|Delete|Move/ }).count(), 0, "change buttons");
        expectEqual(await row(page, "Budget Proposed").getByText("Client", { exact: true }).count(), 1, "client acts on Budget Proposed");
        await page.screenshot({ path: join(shotDir, "statuses-proposal-en.png") });
        await dialog.getByRole("radio", { name: "Production (6)" }).click();
      });

      await check("statuses: adding a custom project status posts its name, colour and category and shows it", async () => {
        await clearLog(double.url);
        await dialog.getByRole("button", { name: "Add Status" }).click();
        await dialog.getByPlaceholder("Status name...").fill("Waiting on client");
        await dialog.getByRole("radio", { name: "Plum" }).click();
        await page.screenshot({ path: join(shotDir, "statuses-add-en.png") });
        await dialog.getByRole("button", { name: "Save" }).click();
        await row(page, "Waiting on client").waitFor();
        expectEqual(await statusWrites(double.url), [["POST", "/project-statuses", { name: "Waiting on client", color: "#8B6FAE", category: "production" }]], "requests");
        const added = (await stored(double.url, "project-statuses")).find((s) => s.name === "Waiting on client");
        expectEqual([added?.order, added?.is_system], [6, false], "stored order and kind");
      });

      await check("statuses: renaming a custom project status patches it in place", async () => {
        await clearLog(double.url);
        const feedback = row(page, "Client Feedback");
        await feedback.hover();
        await feedback.getByRole("button", { name: "Edit" }).click();
        const input = dialog.getByPlaceholder("Status name...");
        await input.fill("Client feedback round");
        await input.press("Enter");
        await row(page, "Client feedback round").waitFor();
        expectEqual(
          await statusWrites(double.url),
          [["PATCH", "/project-statuses/ps-feedback", { name: "Client feedback round", color: "#C77A91", order: 2, category: "production" }]],
          "requests",
        );
        expectEqual((await rowNames(page))[2], "Client feedback round", "row in place");
      });

      await check("statuses: recolouring and moving a task status", async () => {
        await dialog.getByRole("tab", { name: /Task/ }).click();
        await clearLog(double.url);
        const review = row(page, "Review");
        await review.hover();
        await review.getByRole("button", { name: "Edit" }).click();
        await dialog.getByRole("radio", { name: "Teal" }).click();
        await dialog.getByRole("button", { name: "Save" }).click();
        await page.waitForFunction(() => {
          const dot = Array.from(document.querySelectorAll("tbody tr")).find((tr) => tr.textContent?.includes("Review"))?.querySelector("td:nth-child(2) span span");
          return dot instanceof HTMLElement && dot.style.backgroundColor === "rgb(90, 162, 154)";
        });
        expectEqual(await statusWrites(double.url), [["PATCH", "/task-statuses/ts-review", { name: "Review", color: "#5AA29A", order: 2 }]], "recolour");

        await clearLog(double.url);
        await row(page, "Review").hover();
        await row(page, "Review").getByRole("button", { name: "Move up" }).click();
        await page.waitForFunction(() => document.querySelectorAll("tbody tr")[1]?.textContent?.includes("Review"));
        expectEqual(await statusWrites(double.url), [["PATCH", "/task-statuses/ts-review", { name: "Review", color: "#5AA29A", order: 0.5 }]], "move");
        expectEqual(await rowNames(page), ["Not Started", "Review", "In Progress", "Completed"], "rows after the move");
      });

      await check("statuses: deleting a custom milestone status", async () => {
        await dialog.getByRole("tab", { name: /Milestone/ }).click();
        await clearLog(double.url);
        const risk = row(page, "At Risk");
        await risk.hover();
        await risk.getByRole("button", { name: "Delete" }).click();
        await risk.waitFor({ state: "detached" });
        expectEqual(await statusWrites(double.url), [["DELETE", "/milestone-statuses/mst-risk", null]], "requests");
        expectEqual(await rowNames(page), ["Not Started", "In Progress", "Completed"], "rows");
        expectEqual(await page.getByRole("alert").count(), 0, "no failure toasts");
      });

      await check("statuses: no script errors as the owner", async () => {
        expectEqual(errors, [], "page errors");
      });
    } finally {
      await session.context.close();
    }

    await check("statuses: the projects page opens the manager, and a task status added there lands on the service", async () => {
      await closing(checkContext(browser, {}), async ({ page, errors }) => {
        await signInOnCheckPage(page, frameUrl, "__dashboardCheck", OWNER, { navigation: { timeout: 30000 } });
        await navigateOnceFramed(page, "/projects");
        await page.locator("[data-tour='project-stats']").waitFor();
        await page.getByRole("button", { name: "Manage statuses", exact: true }).click();
        const dialog = page.getByRole("dialog", { name: "Manage Statuses" });
        await dialog.getByRole("tab", { name: /Task/ }).click();
        await clearLog(double.url);
        await dialog.getByRole("button", { name: "Add Status" }).click();
        await dialog.getByPlaceholder("Status name...").fill("Blocked");
        await dialog.getByRole("radio", { name: "Terracotta" }).click();
        await dialog.getByRole("button", { name: "Save" }).click();
        await row(page, "Blocked").waitFor();
        expectEqual(await statusWrites(double.url), [["POST", "/task-statuses", { name: "Blocked", color: "#B56B5B" }]], "requests");
        await page.screenshot({ path: join(shotDir, "statuses-projects-page-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    session = await open("en", MEMBER);
    try {
      const { page } = session;
      await check("statuses: a team member's change is not sent", async () => {
        const dialog = page.getByRole("dialog");
        await dialog.getByRole("tab", { name: /Task/ }).click();
        await clearLog(double.url);
        const review = row(page, "Review");
        await review.hover();
        await review.getByRole("button", { name: "Delete" }).click();
        // A report that is sent holds the table until its requests are answered;
        // the click would have sent it and held the table by the next drawing.
        await settled(page);
        expectEqual(await dialog.getByRole("button", { name: "Add Status" }).isEnabled(), true, "table free");
        expectEqual(await statusWrites(double.url), [], "requests");
        expectEqual((await rowNames(page)).includes("Review"), true, "row kept");
      });
    } finally {
      await session.context.close();
    }

    session = await open("bg", OWNER);
    try {
      const { page, errors } = session;
      await check("statuses: Bulgarian texts and screenshots", async () => {
        const dialog = page.getByRole("dialog", { name: "Управление на статусите" });
        await dialog.getByText("Редът на статусите има значение").waitFor();
        await row(page, "Client feedback round").hover();
        await page.screenshot({ path: join(shotDir, "statuses-project-bg.png") });
        await dialog.getByRole("tab", { name: /Задача/ }).click();
        const review = row(page, "Review");
        await review.hover();
        await review.getByRole("button", { name: "Редактирай" }).click();
        await dialog.getByPlaceholder("Име на статуса...").waitFor();
        await page.screenshot({ path: join(shotDir, "statuses-edit-bg.png") });
        await dialog.getByRole("button", { name: "Отказ" }).click();
        expectEqual(errors, [], "page errors");
      });
    } finally {
      await session.context.close();
    }
  } finally {
    await close();
  }
}
