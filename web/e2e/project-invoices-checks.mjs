// Browser checks of a project's billing and invoices on its budget tab,
// against the service double: the loyalty app's stored "monthly" frequency
// corrected once to "On completion" with automatic invoicing off; its four
// milestones billed per milestone after unticking one; the rebrand's phases
// with a top-up billed per phase; the data audit's time-and-materials
// figures; the page in Bulgarian; and a team member on the loyalty app, who
// sees no money and sends no write; a draft invoice put together by hand is
// created with the service's number. Screenshots land in
// build/e2e/project-invoices-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { withMoneyProjects } from "./service-double/demo-variants.mjs";
import { apiAs, doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/** @param {{ method: string; path: string; body: any }[]} requests @param {string} projectId */
const budgetWrites = (requests, projectId) =>
  requests.filter((r) => r.method === "PATCH" && r.path === `/projects/${projectId}` && r.body && "budget_structure" in r.body);

/** @param {import("playwright-core").Page} page @param {RegExp} name */
async function openBudgetTab(page, name) {
  const tab = page.getByRole("tab", { name });
  await tab.waitFor();
  await tab.click();
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectInvoicesChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "project-invoices-check", doubleOptions: { company: withMoneyProjects } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { clearRequests } = doubleControls(double.url);
  try {
    await check("project invoices: a team member sees no money and sends no write", async () => {
      await clearRequests();
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, path: "/projects/proj-inv-simple" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Harbor loyalty app" }).waitFor();
        const budgetTab = page.getByRole("tab", { name: /Budget & Billing/ });
        if ((await budgetTab.count()) > 0) await budgetTab.click();
        // The card would show in the same drawing as the project it reads.
        await settled(page);
        await page.screenshot({ path: join(shotDir, "project-invoices-member-en.png") });
        expectEqual(await page.getByText("Billing & invoicing").count(), 0, "no billing card");
        // The plain overview's own cost figure is not this card's; the
        // project's estimate and billing must not show anywhere.
        expectEqual(await page.getByText(/€10,000|Net 14 days|Create invoice/).allTextContents(), [], "no budget or billing");
        const requests = await requestsTo(double.url);
        expectEqual(requests.filter((r) => r.method !== "GET").map((r) => `${r.method} ${r.path}`).filter((r) => !r.includes("/auth/")), [], "no writes");
        expectEqual(errors, [], "page errors");
      });
    });
    await check("project invoices: a stored monthly frequency is corrected once and shown as On completion", async () => {
      await clearRequests();
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-inv-simple" }), async ({ page, errors }) => {
        await openBudgetTab(page, /Budget & Billing/);
        const billing = page.getByTestId("billing-settings");
        await billing.getByText("On completion").waitFor();
        await billing.getByText("Disabled").waitFor();
        await billing.getByText("Net 14 days").waitFor();
        await untilEqual(async () => budgetWrites(await requestsTo(double.url), "proj-inv-simple").length > 0, true, "a correction sent");
        await page.getByText("No invoices yet.", { exact: false }).waitFor();
        await settled(page);
        const writes = budgetWrites(await requestsTo(double.url), "proj-inv-simple");
        expectEqual(writes.length, 1, "one correction");
        expectEqual(writes[0]?.body.budget_structure.billing, { billing_type: "fixed_price", payment_terms_days: 14, auto_invoice: false, invoice_frequency: "on_completion", hourly_rate: 0, tax_rate: 20, currency: "EUR" }, "corrected billing");
        expectEqual(writes[0]?.body.budget_structure.overall, { estimated_cost: 10000, estimated_hours: 125, currency: "EUR" }, "overall kept");
        await page.getByText("No invoices yet.", { exact: false }).waitFor();
        await page.screenshot({ path: join(shotDir, "project-invoices-billing-en.png"), fullPage: true });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project invoices: three of four milestones are billed at an even share", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-inv-simple" }), async ({ page, errors }) => {
        await openBudgetTab(page, /Budget & Billing/);
        await page.getByRole("button", { name: "Create invoice now" }).click();
        const dialog = page.getByRole("dialog", { name: "Create invoice" });
        await dialog.waitFor();
        expectEqual(await dialog.getByRole("radio", { name: /Single invoice/ }).getAttribute("aria-checked"), "true", "single preselected");
        await dialog.getByRole("radio", { name: /Per milestone/ }).click();
        await dialog.getByText("4 selected").waitFor();
        await dialog.getByRole("checkbox", { name: "Launch" }).uncheck();
        await dialog.getByText("3 milestones • €2,500 each • €7,500 this batch").waitFor();
        await dialog.getByText("reserved for 1 unselected milestone(s)", { exact: false }).waitFor();
        await page.screenshot({ path: join(shotDir, "project-invoices-milestones-en.png") });
        await dialog.getByRole("button", { name: "Create", exact: true }).click();
        await page.getByText("3 invoice(s) generated").waitFor();
        await dialog.waitFor({ state: "detached" });
        await page.getByText("Invoices (3)").waitFor();
        await page.getByText("€2,500 left to invoice", { exact: false }).waitFor();
        const generated = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/projects/proj-inv-simple/generate-invoices");
        expectEqual(generated.at(-1)?.body, { mode: "milestones", milestone_ids: ["ms-hla-1", "ms-hla-2", "ms-hla-3"] }, "request");
        await page.getByRole("button", { name: "Bill more milestones" }).click();
        await dialog.waitFor();
        expectEqual(await dialog.getByRole("radio", { name: /Single invoice/ }).isDisabled(), true, "single closed after milestone invoices");
        await dialog.getByText("Some milestones are already billed individually").waitFor();
        await dialog.getByRole("button", { name: "Cancel" }).click();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project invoices: the loyalty app's billing is edited in Bulgarian and prices the project by the hour", async () => {
      await clearRequests();
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/projects/proj-inv-simple" }), async ({ page, errors }) => {
        await openBudgetTab(page, /Бюджет/);
        const billing = page.getByTestId("billing-settings");
        // Milestones are billed now, so the stored frequency follows them.
        await billing.getByText("За етап").waitFor();
        await page.getByRole("button", { name: "Редактирай" }).first().click();
        await billing.getByText("Само ръчно").waitFor();
        const terms = billing.getByRole("spinbutton", { name: "Срок за плащане" });
        await terms.fill("21");
        await billing.getByRole("spinbutton", { name: "Часова ставка" }).fill("90");
        await billing.getByText(/Записва прогнозна стойност €11\s250 \(€90\/ч × 125 ч\)/).waitFor();
        await page.screenshot({ path: join(shotDir, "project-invoices-billing-edit-bg.png") });
        await page.getByRole("button", { name: "Запази" }).click();
        await page.getByText("Фактурирането е обновено").waitFor();
        const writes = budgetWrites(await requestsTo(double.url), "proj-inv-simple");
        const saved = writes.at(-1)?.body.budget_structure;
        expectEqual(saved?.billing, { billing_type: "fixed_price", payment_terms_days: 21, auto_invoice: false, invoice_frequency: "milestone", hourly_rate: 90, tax_rate: 20, currency: "EUR" }, "saved billing");
        expectEqual(saved?.overall, { estimated_cost: 11250, estimated_hours: 125, currency: "EUR" }, "estimate from the rate");
        await billing.getByText("21 дни").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project invoices: the rebrand bills the top-up and the unbilled phase, in Bulgarian", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/projects/proj-inv-phased" }), async ({ page, errors }) => {
        await openBudgetTab(page, /Бюджет/);
        await page.getByText("Фактури (2)").waitFor();
        await page.getByRole("button", { name: "Фактурирай още фази" }).click();
        const dialog = page.getByRole("dialog", { name: "Създаване на фактура" });
        await dialog.waitFor();
        await dialog.getByText("Допълване + €500").waitFor();
        await dialog.getByText("2 избрани").waitFor();
        expectEqual(await dialog.getByRole("radio", { name: /Една фактура/ }).isDisabled(), true, "single closed");
        await page.screenshot({ path: join(shotDir, "project-invoices-phases-bg.png") });
        await dialog.getByRole("button", { name: "Създай", exact: true }).click();
        await page.getByText("Създадени фактури: 2").waitFor();
        const generated = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/projects/proj-inv-phased/generate-invoices");
        expectEqual(generated.at(-1)?.body, { mode: "phases", phase_ids: ["phase-design", "phase-rollout"] }, "request");
        await page.getByText("Вече фактуриран").waitFor();
        await page.screenshot({ path: join(shotDir, "project-invoices-card-bg.png"), fullPage: true });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project invoices: the data audit shows what is billable now per role", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-inv-tm" }), async ({ page, errors }) => {
        await openBudgetTab(page, /Budget & Billing/);
        await page.getByText("£1,860 billable now").waitFor();
        await page.getByRole("button", { name: "Bill more T&M usage" }).click();
        const dialog = page.getByRole("dialog", { name: "Create invoice" });
        await dialog.waitFor();
        await dialog.getByText("2 roles • £1,860 this invoice").waitFor();
        await dialog.getByText("Already billing T&M for this project").waitFor();
        await page.screenshot({ path: join(shotDir, "project-invoices-tm-en.png") });
        await dialog.getByRole("button", { name: "Cancel" }).click();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project invoices: a draft put together by hand is created with the service's number and lists on its project", async () => {
      const owner = await apiAs(double.url, OWNER);
      const created = /** @type {{ _id: string; invoice_number: string; project_ids: string[]; amount: number; status: string }} */ (
        await owner("POST", "/client-invoices", {
          client_id: "client-nwlogistics",
          issue_date: "2026-05-04",
          due_date: "2026-06-03",
          subtotal: 500,
          tax_rate: 20,
          tax_amount: 100,
          tax_label: "VAT",
          amount: 600,
          currency: "GBP",
          status: "draft",
          line_items: [{ description: "Access review workshop", quantity: 1, unit: "fixed", unit_price: 500, total_price: 500, project_id: "proj-inv-tm" }],
          source_items: [],
        })
      );
      expectEqual([/^INV-\d+$/.test(created.invoice_number), created.project_ids, created.amount, created.status], [true, ["proj-inv-tm"], 600, "draft"], "created invoice");
      const listed = /** @type {{ data: { _id: string }[] }} */ (await owner("GET", "/client-invoices?project_id=proj-inv-tm"));
      expectEqual(listed.data.some((i) => i._id === created._id), true, "listed on its project");
      const member = await apiAs(double.url, MEMBER);
      const refused = await member("POST", "/client-invoices", { client_id: "client-nwlogistics", line_items: [{ total_price: 1 }] }).then(
        () => "created",
        (error) => String(error),
      );
      expectEqual(/403/.test(refused), true, "a team member may not create invoices");
    });
  } finally {
    await close();
  }
}
