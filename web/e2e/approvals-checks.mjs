// End-to-end checks of the approvals page against the service double, in
// Debian's Chromium: the owner approves a person's request from its row,
// rejects an AI push and keeps its repository with a person, takes a merge
// over from the AI Executive and undoes an AI decision; a transfer is
// approved by its source manager and then by its target manager. Screenshots
// in English and Bulgarian land in build/e2e/approvals-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, startPagesCheck } from "./dashboard-session.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("playwright-core").Browser} Browser
 * @typedef {Record<string, any>} Row
 */

/**
 * @param {Browser} browser @param {string} pageUrl @param {string} email
 * @param {{ language?: string; path?: string }} [how]
 */
function openApprovals(browser, pageUrl, email, how = {}) {
  return openSignedIn(browser, { pageUrl, email, language: how.language, path: how.path ?? "/approvals", viewport: { width: 1400, height: 900 }, timeout: 15000 });
}

/** @param {Page} page @param {string} text */
const toast = (page, text) => page.getByRole("alert").filter({ hasText: text }).first().waitFor();

/** @param {Page} page @param {string} name */
const tab = (page, name) => page.getByRole("tab", { name: new RegExp(`^${name}`) }).click();

/** @param {import("playwright-core").Locator} scope @param {string} text */
const row = (scope, text) => scope.getByRole("row").filter({ hasText: text });

/**
 * @param {{ browser: Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} options
 */
export async function runApprovalsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "approvals-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection } = doubleControls(double.url);
  /** @param {string} id */
  const requestRow = async (id) => (await collection("approval-requests")).find((r) => r._id === id);
  // Each check starts from the demo company, its AI employees included.
  const withAi = async () => {
    await reset();
  };
  try {
    for (const language of ["en", "bg"]) {
      await check(`approvals: the owner's lists and dialogs in ${language}`, async () => {
        await withAi();
        await closing(openApprovals(browser, pageUrl, "elena@larkspur.example", { language }), async ({ page, errors }) => {
          const en = language === "en";
          const table = page.getByRole("table");
          await row(table, "Push the checkout total fix").waitFor();
          await row(table, en ? "Time off — 2 days" : "Отпуск — 2 дни").waitFor();
          await page.getByRole("button", { name: en ? "Learn more" : "Научете повече" }).click();
          await page.screenshot({ path: join(shotDir, `approvals-pending-${language}.png`) });

          await row(table, "Push the checkout total fix").getByRole("button", { name: en ? "View details" : "Подробности" }).click();
          const dialog = page.getByRole("dialog");
          await dialog.getByText("src/checkout/total.test.ts").first().waitFor();
          // The pull request text is markdown shown safely: its script is text.
          await dialog.getByText("<script>alert('x')</script>").waitFor();
          // The AI employees are named from the employee list, never by id.
          await dialog.getByText(en ? "Vega asks to push this branch" : "Vega иска да качи този клон", { exact: false }).first().waitFor();
          expectEqual(await dialog.getByText("emp-ai-", { exact: false }).count(), 0, "raw ids in the push dialog");
          await page.screenshot({ path: join(shotDir, `approvals-push-dialog-${language}.png`) });
          await page.keyboard.press("Escape");

          await row(table, "Plan the receipt e-mails").getByRole("button", { name: en ? "View details" : "Подробности" }).click();
          await page.getByRole("dialog").getByText("Receipt template", { exact: true }).waitFor();
          await page.screenshot({ path: join(shotDir, `approvals-plan-dialog-${language}.png`) });
          await page.keyboard.press("Escape");

          await tab(page, en ? "AI decisions" : "Решения на ИИ");
          await page.getByText("Merge pull request #42").waitFor();
          await page.getByText("Push the basket badge fix").waitFor();
          await page.getByText(en ? "decided by Orion" : "решено от Orion", { exact: false }).first().waitFor();
          expectEqual(await page.getByText("emp-ai-", { exact: false }).count(), 0, "raw ids on the AI decisions tab");
          await page.screenshot({ path: join(shotDir, `approvals-ai-decisions-${language}.png`) });

          await tab(page, en ? "Transfers" : "Премествания");
          await row(page.getByRole("table"), "Nikola Dimitrov").waitFor();
          await page.screenshot({ path: join(shotDir, `approvals-transfers-${language}.png`) });
          expectEqual(errors, [], "page errors");
        });
      });
    }

    await check("approvals: approve from the row, reject an AI push with a hold", async () => {
      await withAi();
      await closing(openApprovals(browser, pageUrl, "elena@larkspur.example"), async ({ page, errors }) => {
        const table = page.getByRole("table");
        const department = row(table, "Delete Department");
        await department.getByRole("button", { name: "Approve" }).click();
        await toast(page, "Request approved successfully");
        await department.waitFor({ state: "detached" });
        expectEqual((await requestRow("appr-dept-delete"))?.status, "approved", "department request");

        await row(table, "Push the checkout total fix").getByRole("button", { name: "Reject" }).click();
        const dialog = page.getByRole("dialog");
        await dialog.getByText("Why this came to you:").waitFor();
        await dialog.getByLabel("Reason (optional)").fill("  Needs a migration test.  ");
        await dialog.getByLabel("Keep this repository with me for 7 days").check();
        await dialog.getByRole("button", { name: "Reject", exact: true }).click();
        await toast(page, "Request rejected");
        await dialog.waitFor({ state: "detached" });
        const push = await requestRow("appr-ai-push");
        expectEqual([push?.status, push?.decision_comment], ["rejected", "Needs a migration test."], "push request");
        const holds = await collection("approval-holds");
        expectEqual(holds.map((h) => h.scope?.name).sort(), ["larkspur/checkout", "larkspur/website"], "holds");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("approvals: take over an AI-held merge and undo an AI decision", async () => {
      await withAi();
      await closing(openApprovals(browser, pageUrl, "elena@larkspur.example", { path: "/approvals?tab=ai-decisions" }), async ({ page, errors }) => {
        const open = page.locator("li").filter({ hasText: "Merge pull request #42" });
        await open.getByRole("button", { name: "Take over" }).click();
        await toast(page, "It is yours to decide now.");
        await page.getByText("Nothing waits for an AI decision.").waitFor();
        const merge = await requestRow("appr-ai-merge");
        expectEqual([merge?.approver_id, merge?.ai_route?.decider_kind], ["emp-owner", "person"], "taken-over merge");

        const decided = page.locator("li").filter({ hasText: "Push the basket badge fix" });
        await decided.getByRole("button", { name: "Undo" }).click();
        const confirm = page.getByRole("alertdialog");
        await confirm.getByText("An unused push permission is withdrawn; an open pull request is closed.", { exact: false }).waitFor();
        await confirm.getByRole("button", { name: "Undo" }).click();
        await toast(page, "Undone.");
        await decided.getByText("Undone", { exact: true }).waitFor();
        expectEqual(Boolean((await requestRow("appr-ai-decided"))?.undone_at), true, "undone decision");
        // The old decision is past the 7 days and not listed.
        expectEqual(await page.getByText("Take the onboarding copy task").count(), 0, "old decision listed");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("approvals: a transfer approved by the source manager, then by the target manager", async () => {
      await withAi();
      await closing(openApprovals(browser, pageUrl, "georgi@larkspur.example", { path: "/approvals?tab=transfers" }), async (georgi) => {
        const transfer = row(georgi.page.getByRole("table"), "Nikola Dimitrov");
        await transfer.getByText("Pending: Source").waitFor();
        await transfer.getByRole("button", { name: "Approve" }).click();
        await toast(georgi.page, "Source approved. Awaiting target approval.");
        await transfer.getByText("Pending: Target").waitFor();
        expectEqual(await transfer.getByRole("button", { name: "Approve" }).count(), 0, "source approves twice");
        expectEqual(georgi.errors, [], "page errors (source)");
      });
      await closing(openApprovals(browser, pageUrl, "elena@larkspur.example", { path: "/approvals?tab=transfers" }), async (elena) => {
        const transfer = row(elena.page.getByRole("table"), "Nikola Dimitrov");
        await transfer.getByRole("button", { name: "View details" }).click();
        const dialog = elena.page.getByRole("dialog");
        await dialog.getByText("Source Approval").waitFor();
        await dialog.getByRole("button", { name: "Approve" }).click();
        await toast(elena.page, "Transfer completed.");
        await dialog.waitFor({ state: "detached" });
        await transfer.getByText("Completed").waitFor();
        const stored = (await collection("transfer-requests")).find((t) => t._id === "transfer-nikola");
        expectEqual(stored?.status, "completed", "transfer status");
        expectEqual(elena.errors, [], "page errors (target)");
      });
    });
  } finally {
    await close();
  }
}
