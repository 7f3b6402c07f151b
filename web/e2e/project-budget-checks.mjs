// Browser checks of a project's budget tab against the service double, in
// Debian's Chromium: the owner adopts the client's proposed budget and edits
// the summary, and sees the figures follow; on a phased project the tab
// gives an id-less phase its id without a word, shows the price raised since
// the last invoice and bills the difference as a top-up; a role's edit
// moves the totals by what it changed; a team member sees
// no budget tab and sends no budget write. Screenshots in English and
// Bulgarian land in build/e2e/project-budget-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { withMoneyProjects } from "./service-double/demo-variants.mjs";
import { openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/** @param {string} url @param {string} path */
async function budgetWrites(url, path) {
  return (await requestsTo(url)).filter((r) => r.method === "PATCH" && r.path === path && r.body && "budget_structure" in r.body).map((r) => r.body.budget_structure);
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectBudgetChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "project-budget-check", doubleOptions: { company: withMoneyProjects } });
  const shotDir = resolve(webDir, "../build/e2e");

  /** @param {string} email @param {"en" | "bg"} language @param {string} projectId */
  const openBudget = async (email, language, projectId) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, path: `/projects/${projectId}` });
    await opened.page.getByRole("tab", { name: language === "bg" ? /Бюджет и фактуриране/ : /Budget & Billing/ }).click();
    return opened;
  };

  try {
    await check("project budget: the proposed budget is adopted and the summary edit shows in the figures", async () => {
      await closing(openBudget(OWNER, "en", "proj-bakery"), async ({ page, errors }) => {
        const banner = page.getByRole("note").filter({ hasText: "Client's proposed budget" });
        await banner.getByText("€5,000").waitFor();
        await page.screenshot({ path: join(shotDir, "project-budget-proposed-en.png"), fullPage: true });
        await banner.getByRole("button", { name: "Use as estimated cost" }).click();
        await page.getByText("Estimated cost set").waitFor();
        await banner.waitFor({ state: "detached" });
        const effort = page.getByRole("region", { name: "Effort — tracked / budgeted" });
        await effort.getByText("/ €5,000").waitFor();

        const summary = page.getByRole("region", { name: "Budget summary" });
        await summary.getByRole("button", { name: "Edit" }).click();
        const [cost, hours] = [summary.getByRole("spinbutton").nth(0), summary.getByRole("spinbutton").nth(1)];
        await cost.fill("6500");
        await hours.fill("100");
        await page.screenshot({ path: join(shotDir, "project-budget-summary-edit-en.png"), fullPage: true });
        await summary.getByRole("button", { name: "Save" }).click();
        await page.getByText("Budget updated").waitFor();
        await summary.getByText("€6,500", { exact: true }).waitFor();
        await summary.getByText("100h", { exact: true }).waitFor();
        await effort.getByText("/ €6,500").waitFor();
        await page.getByRole("region", { name: "Hours — actual / estimated" }).getByText("/ 100h").waitFor();

        const sent = await budgetWrites(double.url, "/projects/proj-bakery");
        expectEqual(sent.map((b) => b.overall), [
          { estimated_cost: 5000, estimated_hours: 0, actual_hours: 0, actual_cost: 0, currency: "EUR" },
          { estimated_cost: 6500, estimated_hours: 100, actual_hours: 0, actual_cost: 0, currency: "EUR" },
        ], "budget writes");
        expectEqual(sent[1]?.basic, { amount: 5000, currency: "EUR" }, "the proposed budget travels unchanged");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project budget: phases get their ids, the raised price is billed as a top-up", async () => {
      await closing(openBudget(OWNER, "en", "proj-lakeside"), async ({ page, errors }) => {
        const card = page.getByRole("region", { name: "Phases" });
        await card.getByText("Launch party").waitFor();
        const notice = card.getByText("Phase value increased by €200 since last invoice (rate change). Won't be reflected until the next invoice.");
        await notice.waitFor();
        await page.screenshot({ path: join(shotDir, "project-budget-phases-en.png"), fullPage: true });
        let repairs = [];
        for (let tries = 0; tries < 50 && repairs.length === 0; tries += 1) {
          repairs = await budgetWrites(double.url, "/projects/proj-lakeside");
          if (repairs.length === 0) await page.waitForTimeout(100);
        }
        expectEqual(repairs.length, 1, "one id repair");
        expectEqual(repairs[0]?.by_phase.map((/** @type {{ id?: string }} */ p) => typeof p.id === "string" && p.id !== ""), [true, true, true], "every phase has an id");
        expectEqual(repairs[0]?.contract_terms.payment_terms, "Net 30 days", "unowned parts travel unchanged");
        expectEqual(await card.getByText("Phase value decreased", { exact: false }).count(), 0, "half-billed phase at today's rate shows no change");

        await card.getByRole("button", { name: "Bill the difference" }).click();
        const dialog = page.getByRole("alertdialog");
        await dialog.getByText('Create a draft top-up invoice of €200 for "Brand book"?', { exact: false }).waitFor();
        await page.screenshot({ path: join(shotDir, "project-budget-top-up-en.png") });
        await dialog.getByRole("button", { name: "Create Invoice" }).click();
        await page.getByText("Top-up invoice created for Brand book").waitFor();
        await notice.waitFor({ state: "detached" });
        const topUps = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/projects/proj-lakeside/phases/ph-lake-brand/top-up");
        expectEqual(topUps.map((r) => r.body), [{ amount: 200 }], "top-up request");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project budget: a role's edit moves the totals by what it changed and keeps the rest", async () => {
      await closing(openBudget(OWNER, "en", "proj-portal"), async ({ page, errors }) => {
        const card = page.getByRole("region", { name: "Resource Breakdown" });
        const effort = page.getByRole("region", { name: "Billable — actual / estimated" });
        await card.getByText("Developer").waitFor();
        await effort.getByText("/ £96,000").waitFor();
        const hours = page.getByRole("region", { name: "Hours — actual / estimated" });
        await hours.getByText("/ 1200h").waitFor();

        // The stored lines carry no hours: the project's £96,000 / 1,200 h
        // are not theirs to wipe.
        await card.getByRole("button", { name: "Edit Designer" }).click();
        await card.getByRole("spinbutton", { name: "Rate" }).fill("75");
        await card.getByRole("button", { name: "Save" }).click();
        await page.getByText("Role updated").waitFor();
        await card.getByText("£75.00/h").waitFor();
        await effort.getByText("/ £96,000").waitFor();
        await hours.getByText("/ 1200h").waitFor();
        expectEqual(await page.getByText("Budget is fully invoiced", { exact: false }).count(), 0, "no fully-invoiced notice");

        await card.getByRole("button", { name: "Add role" }).click();
        await card.getByPlaceholder("e.g. Senior Developer").fill("QA");
        await card.getByRole("spinbutton", { name: "Seats" }).fill("2");
        await card.getByRole("spinbutton", { name: "Rate" }).fill("40");
        await card.getByRole("spinbutton", { name: "Hours per seat" }).fill("50");
        await card.getByText("100h · £4,000").waitFor();
        await page.screenshot({ path: join(shotDir, "project-budget-resources-en.png"), fullPage: true });
        await card.getByRole("button", { name: "Save" }).click();
        await page.getByText("Role added").waitFor();
        await card.getByText("£40.00/h").waitFor();
        await effort.getByText("/ £100,000").waitFor();
        await hours.getByText("/ 1300h").waitFor();
        const sent = await budgetWrites(double.url, "/projects/proj-portal");
        expectEqual(sent.map((b) => b.overall), [
          { estimated_cost: 96000, estimated_hours: 1200, currency: "GBP" },
          { estimated_cost: 100000, estimated_hours: 1300, currency: "GBP" },
        ], "totals move by the lines' change");
        expectEqual(sent[1]?.by_resource.map((/** @type {{ role: string; rate: number }} */ l) => `${l.role} ${l.rate}`), ["Designer 75", "Developer 90", "QA 40"], "lines");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project budget: Bulgarian texts of the tab", async () => {
      await closing(openBudget(OWNER, "bg", "proj-lakeside"), async ({ page, errors }) => {
        await page.getByRole("region", { name: "Фази" }).getByText("Launch party").waitFor();
        await page.getByRole("region", { name: "Усилие — отчетено / бюджетирано" }).waitFor();
        await page.screenshot({ path: join(shotDir, "project-budget-phases-bg.png"), fullPage: true });
        await page.getByRole("region", { name: "Фази" }).getByRole("button", { name: "Добави фаза" }).click();
        await page.getByLabel("Вид").selectOption("resource");
        await page.getByRole("button", { name: "Добави ресурс" }).click();
        await page.screenshot({ path: join(shotDir, "project-budget-phase-editor-bg.png"), fullPage: true });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project budget: a team member sees no budget and sends no budget write", async () => {
      const before = (await requestsTo(double.url)).length;
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/projects/proj-site" }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /Overview/ }).waitFor();
        expectEqual(await page.getByRole("tab", { name: /Budget & Billing/ }).count(), 0, "no budget tab");
        await page.screenshot({ path: join(shotDir, "project-budget-member-en.png"), fullPage: true });
        const writes = (await requestsTo(double.url)).slice(before).filter((r) => r.method !== "GET" && r.path.startsWith("/projects"));
        expectEqual(writes, [], "no project writes");
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
