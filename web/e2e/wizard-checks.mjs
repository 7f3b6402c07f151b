// End-to-end checks of the project creation wizard against the service
// double, in Debian's Chromium: a client project started from a preset
// through every step, its declared places checked against the browser
// stand-in of the native side; an internal project from a blank start with
// its structure saved as a preset, in Bulgarian; the new projects in the
// list and the new project's places in the next work-context push; and the
// presets manager. Screenshots land in build/e2e/wizard-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { serveCheckPage } from "./check-page.mjs";
import { lastBody, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";

const OWNER = "elena@larkspur.example";

/**
 * @typedef {import("playwright-core").Page} Page
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runWizardChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "wizard-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {Page} page @param {string} name */
  const shot = (page, name) => page.screenshot({ path: join(shotDir, `wizard-${name}.png`) });
  /** @param {string} language */
  const openProjects = async (language) => {
    const opened = await openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/projects" });
    await opened.page.locator("[data-tour='project-stats']").waitFor();
    return opened;
  };
  /** @param {Page} page @param {string} name */
  const action = async (page, name) => {
    const button = page.getByRole("button", { name, exact: true });
    if ((await button.count()) > 0) return button.first().click();
    await page.getByRole("button", { name: /more|още/i }).first().click();
    await page.getByRole("menuitem", { name, exact: true }).click();
  };
  /** @param {Page} page @param {string} label @param {string} day */
  const pickDay = async (page, label, day) => {
    await page.getByLabel(label, { exact: true }).click();
    await page.getByRole("dialog").last().getByRole("gridcell", { name: day, exact: true }).click();
  };

  try {
    await check("wizard: a client project from a preset through every step, its places checked on this computer", async () => {
      await closing(openProjects("en"), async ({ page, errors }) => {
        await action(page, "New Project");
        const wizard = page.getByRole("dialog", { name: "New Project" });
        await wizard.getByText("What are you creating?").waitFor();
        await shot(page, "type-en");
        await wizard.getByRole("button", { name: /Client Project/ }).click();
        await wizard.getByText("Step 2 of 7 — Start").waitFor();
        await wizard.getByRole("button", { name: /Website build/ }).click();
        await wizard.getByText("~6w").waitFor();
        await shot(page, "start-en");
        await wizard.getByRole("button", { name: "Next" }).click();

        await wizard.getByRole("button", { name: "Next" }).click();
        await wizard.getByText("Name must be at least 2 characters").waitFor();
        await wizard.getByText("Client is required").waitFor();
        await wizard.getByLabel("Project Name").fill("Harbor loyalty kiosk");
        expectEqual(await wizard.getByText("Name must be at least 2 characters").count(), 0, "the name's message cleared by typing");
        expectEqual(await wizard.getByLabel("Project Code").inputValue(), "HAR-LOY-KIO", "code from the name");
        await wizard.getByRole("group", { name: "Client" }).getByRole("button").first().click();
        await page.getByRole("option", { name: /Harbor Foods/ }).or(page.getByRole("button", { name: /Harbor Foods/ })).first().click();
        expectEqual(await page.getByText("Old Oak Pub").count(), 0, "no archived client offered");
        await wizard.getByText("Auto-filled from client").waitFor();
        await pickDay(page, "Start Date", "1");
        const end = await wizard.getByLabel("End Date").innerText();
        if (!/\w/.test(end) || /Select/i.test(end)) throw new Error(`the preset gave no end date (${end})`);

        await wizard.getByRole("button", { name: "Detection signals" }).click();
        await wizard.getByText("Seen on this computer — click to add:").first().waitFor();
        await wizard.getByRole("button", { name: "github.com", exact: true }).click();
        expectEqual(await wizard.getByLabel("Websites").inputValue(), "github.com", "a suggestion fills an empty field");
        await wizard.getByLabel("Websites").fill("github.com, google.com, harborfoods.example, localhost");
        await wizard.getByText("the browser reported docs.google.com").waitFor();
        await wizard.getByText("also declared on Harbor web shop").waitFor();
        await wizard.getByText("a local address cannot say which project it is").waitFor();
        await wizard.getByLabel("Applications").fill("firefox, code");
        await wizard.getByText("a browser holds the work of every project").waitFor();
        await wizard.getByLabel("Keywords").fill("ux, loyalty kiosk");
        await wizard.getByText("words shorter than four letters are dropped").waitFor();
        await shot(page, "basics-en");
        await wizard.getByRole("button", { name: "Detection signals" }).click();
        expectEqual(await wizard.getByTestId("detection-count").innerText(), "8", "entries counted while folded");
        await wizard.getByRole("button", { name: "Next" }).click();

        await wizard.getByRole("button", { name: /Fixed Budget/ }).click();
        await wizard.getByPlaceholder("0.00").fill("12000");
        await wizard.getByText("Total: €12,000.00").waitFor();
        await wizard.getByRole("button", { name: "Next" }).click();
        await wizard.getByText("Step 6 of 7 — Structure").waitFor();
        await wizard.getByRole("button", { name: "Next" }).click();

        await wizard.getByText("Project Info").waitFor();
        await wizard.getByText("4 milestones · 7 tasks").waitFor();
        await wizard.getByText("After creation, assign team members and refine milestones.").waitFor();
        await shot(page, "review-en");
        await wizard.getByRole("button", { name: "Create Project" }).click();
        await page.getByText("Project created successfully").waitFor();
        await wizard.waitFor({ state: "detached" });
        await page.getByText("Harbor loyalty kiosk").first().waitFor();
        await shot(page, "list-en");

        const body = await lastBody(double.url, "POST", "/project-presets/instantiate");
        expectEqual(body.preset_id, "preset-website", "preset sent");
        expectEqual(body.project.attribution, { domains: ["github.com", "google.com", "harborfoods.example", "localhost"], keywords: ["ux", "loyalty kiosk"], apps: ["firefox", "code"] }, "declared places");
        // The request log hides every field named `code`; the code was read off its field above.
        expectEqual([body.project.client_id, body.project.priority, body.project.budget, body.project.budget_structure_type], ["client-harbor", "high", 12000, "simple"], "project fields");
        expectEqual(body.milestones.map((/** @type {any} */ m) => m.title), ["Discovery", "Design", "Build", "Launch"], "milestones sent");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("wizard: an internal project from a blank start, its structure saved as a preset (Bulgarian)", async () => {
      await closing(openProjects("bg"), async ({ page, errors }) => {
        await action(page, "Нов проект");
        const wizard = page.getByRole("dialog", { name: "Нов проект" });
        await wizard.getByRole("button", { name: /Вътрешен проект/ }).click();
        await wizard.getByText("Стъпка 2 от 5 — Начало").waitFor();
        await shot(page, "start-bg");
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByLabel("Име на проекта").fill("Вътрешен портал");
        expectEqual(await wizard.getByLabel("Код на проекта").inputValue(), "", "no code from a Cyrillic name");
        await wizard.getByRole("button", { name: "Сигнали за разпознаване" }).click();
        await wizard.getByLabel("Приложения").fill("code");
        await wizard.getByText("Видяни на този компютър — щракнете, за да добавите:").first().waitFor();
        await shot(page, "basics-bg");
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByPlaceholder("Име на етап").first().fill("Първа версия");
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByText("Данни за проекта").waitFor();
        await wizard.getByLabel("Запази тази структура като шаблон").check();
        expectEqual(await wizard.getByLabel("Име на шаблона").inputValue(), "Вътрешен портал", "preset named after the project");
        await shot(page, "review-bg");
        await wizard.getByRole("button", { name: "Създай проект" }).click();
        await page.getByText("Шаблонът е запазен.").waitFor();
        await wizard.waitFor({ state: "detached" });
        const saved = await lastBody(double.url, "POST", "/project-presets");
        expectEqual([saved.name, saved.category, saved.milestones.map((/** @type {any} */ m) => [m.title, m.start_pct, m.end_pct])], ["Вътрешен портал", "software", [["Първа версия", 0, 1]]], "preset saved");
        const body = await lastBody(double.url, "POST", "/project-presets/instantiate");
        expectEqual([body.project.project_type, body.preset_id, body.project.attribution.apps], ["internal", undefined, ["code"]], "internal project sent");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("wizard: the new project's declared places reach the next work-context push", async () => {
      const served = await serveCheckPage({ webDir, freePort, dir: "wizard-timer-check", input: "e2e/timer-check/index.html", apiUrl: double.url });
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        await page.goto(`${served.base}/e2e/timer-check/index.html`);
        await page.getByRole("status").filter({ hasText: "ready" }).waitFor();
        await page.evaluate((password) => /** @type {any} */ (window).__timerCheck.signIn("elena@larkspur.example", password), DEMO_PASSWORD);
        await page.evaluate(() => /** @type {any} */ (window).__timerCheck.startTimerEngine());
        await page.waitForFunction(() => /** @type {any} */ (window).__timerCheck.invoked.some((/** @type {any} */ c) => c.cmd === "update_work_context"), null, { timeout: 15000 });
        const pushed = await page.evaluate(() => /** @type {any} */ (window).__timerCheck.invoked.find((/** @type {any} */ c) => c.cmd === "update_work_context").args.context);
        const kiosk = pushed.projects.find((/** @type {any} */ p) => p.name === "Harbor loyalty kiosk");
        expectEqual(kiosk?.attribution, { domains: ["github.com", "google.com", "harborfoods.example", "localhost"], keywords: ["ux", "loyalty kiosk"], apps: ["firefox", "code"] }, "pushed places");
        await page.evaluate(() => /** @type {any} */ (window).__timerCheck.stopTimerEngine());
      } finally {
        await context.close();
        await served.close();
      }
    });

    await check("wizard: presets are renamed, deleted and restored in the presets manager", async () => {
      await closing(openProjects("en"), async ({ page, errors }) => {
        await action(page, "Manage presets");
        const manager = page.getByRole("dialog", { name: "Project presets" });
        await manager.getByText("Вътрешен портал").waitFor();
        await shot(page, "presets-en");
        await manager.getByRole("button", { name: "Edit Launch campaign" }).click();
        await manager.getByLabel("Preset name").fill("Launch campaign, short");
        await manager.getByRole("button", { name: "Save" }).click();
        await page.getByText("Preset updated.").waitFor();
        await manager.getByText("Launch campaign, short").waitFor();
        await manager.getByRole("button", { name: "Delete Brand refresh" }).click();
        await page.getByRole("alertdialog", { name: "Brand refresh" }).getByRole("button", { name: "Delete" }).click();
        await page.getByText("Preset deleted.").waitFor();
        await manager.getByText("Brand refresh").waitFor({ state: "detached" });
        await manager.getByRole("button", { name: "Reset to defaults" }).click();
        await page.getByRole("alertdialog", { name: "Reset to defaults" }).getByRole("button", { name: "Reset to defaults" }).click();
        await page.getByText("Built-in presets restored.").waitFor();
        await manager.getByText("Brand refresh").waitFor();
        await manager.getByText("Launch campaign", { exact: true }).waitFor();
        await manager.getByText("Вътрешен портал").waitFor();
        const resets = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/project-presets/reset-defaults");
        expectEqual(resets.length, 1, "one reset");
        expectEqual(errors, [], "page errors");
      });
    });

    // Budget types and structure: a team allocation held to the project's
    // dates with its billing and an over-full milestone refused; a proposal
    // whose default phases become its milestones and follow a rename.
    await check("wizard: a client project's team allocation held to its dates and billed on actuals, its tasks held to their milestone", async () => {
      await closing(openProjects("en"), async ({ page, errors }) => {
        await action(page, "New Project");
        const wizard = page.getByRole("dialog", { name: "New Project" });
        await wizard.getByRole("button", { name: /Client Project/ }).click();
        await wizard.getByRole("button", { name: "Next" }).click();
        await wizard.getByLabel("Project Name").fill("Harbor shelf labels");
        await wizard.getByRole("group", { name: "Client" }).getByRole("button").first().click();
        await page.getByRole("option", { name: /Harbor Foods/ }).or(page.getByRole("button", { name: /Harbor Foods/ })).first().click();
        await pickDay(page, "Start Date", "1");
        await pickDay(page, "End Date", "26");
        await wizard.getByRole("button", { name: "Next" }).click();

        await wizard.getByText("How should this new project's budget be structured?").waitFor();
        await wizard.getByRole("button", { name: /Team Allocation/ }).click();
        await wizard.getByText("Step 5 of 7 — Budget Config").waitFor();
        await wizard.getByRole("button", { name: "Next" }).click();
        const required = wizard.getByText("At least one resource with role, rate, and hours is required");
        await required.waitFor();
        await wizard.getByLabel("Role", { exact: true }).fill("Designer");
        expectEqual(await required.count(), 0, "the rows' message cleared by typing");
        await wizard.getByLabel("Rate/hr", { exact: true }).fill("80");
        const hours = wizard.getByLabel("Hours", { exact: true });
        await hours.fill("5000");
        expectEqual(await hours.inputValue(), "624", "hours held to the 26 calendar days");
        const soft = Number(/\d+/.exec(await wizard.getByText(/^\(max \d+\)$/).innerText())?.[0]);
        await hours.fill(String(soft + 1));
        await wizard.getByText(`Exceeds ${soft} business hours for this period`).waitFor();
        await wizard.getByLabel("Qty", { exact: true }).fill("2");
        const total = 80 * (soft + 1) * 2;
        const money = new Intl.NumberFormat("en-US", { minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(total);
        await wizard.getByText(`Total: €${money}`).waitFor();
        await wizard.getByRole("button", { name: "Billing Frequency" }).click();
        await page.getByRole("option", { name: /T&M billable to date/ }).click();
        await wizard.getByText("T&M invoices are created manually — no event auto-fires them.").waitFor();
        expectEqual(await wizard.getByRole("switch", { name: "Auto-invoice" }).isDisabled(), true, "no auto-invoice for T&M");
        await shot(page, "budget-resource-en");
        await wizard.getByRole("button", { name: "Next" }).click();

        await wizard.getByText("Step 6 of 7 — Structure").waitFor();
        const titles = wizard.getByPlaceholder("Milestone name");
        // The step lays its default milestones out once it is shown.
        await titles.nth(2).waitFor();
        expectEqual(await Promise.all((await titles.all()).map((t) => t.inputValue())), ["Kickoff", "Development", "Delivery"], "default milestones");
        await wizard.getByRole("button", { name: "Add task" }).first().click();
        await wizard.getByPlaceholder("Task", { exact: true }).fill("Shelf survey");
        const taskHours = wizard.getByLabel("Estimated hours");
        await taskHours.fill("500");
        await wizard.getByText("More hours than these dates can hold (72h). Extend the milestone or trim the tasks.").waitFor();
        await wizard.getByRole("button", { name: "Next" }).click();
        await wizard.getByText('"Kickoff" has 500h of tasks but only 72h between its dates. Give it a longer window or trim the hours.').waitFor();
        await shot(page, "structure-en");
        await taskHours.fill("6");
        await wizard.getByRole("button", { name: "Next" }).click();
        await wizard.getByText("Project Info").waitFor();
        await wizard.getByRole("button", { name: "Create Project" }).click();
        await page.getByText("Project created successfully").waitFor();
        await wizard.waitFor({ state: "detached" });

        const body = await lastBody(double.url, "POST", "/project-presets/instantiate");
        const structure = body.project.budget_structure;
        expectEqual([body.project.budget_structure_type, body.project.budget, body.project.currency], ["resource", total, "EUR"], "budget fields");
        expectEqual(
          structure.by_resource,
          [{ role: "Designer", quantity: 2, rate: 80, currency: "EUR", estimated_hours: (soft + 1) * 2, actual_hours: 0, estimated_cost: total, actual_cost: 0 }],
          "rows sent",
        );
        expectEqual([structure.overall.estimated_hours, structure.overall.estimated_cost], [(soft + 1) * 2, total], "overall");
        expectEqual(structure.billing, {
          billing_type: "time_and_materials",
          hourly_rate: 85,
          currency: "EUR",
          tax_rate: 0,
          discount_percentage: 0,
          payment_terms_days: 30,
          auto_invoice: false,
          invoice_frequency: "tm_actuals",
        }, "billing sent");
        expectEqual(body.milestones.map((/** @type {any} */ m) => m.title), ["Kickoff", "Development", "Delivery"], "milestones sent");
        expectEqual(body.milestones[0].tasks, [{ title: "Shelf survey", priority: "medium", estimated_hours: 6, order: 1 }], "the milestone's task");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("wizard: a proposal's phases proposed from its dates become its milestones and follow a rename (Bulgarian)", async () => {
      await closing(openProjects("bg"), async ({ page, errors }) => {
        await action(page, "Нов проект");
        await page.getByRole("dialog", { name: "Нов проект" }).getByRole("button", { name: /^Предложение/ }).click();
        const wizard = page.getByRole("dialog", { name: "Ново предложение" });
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByLabel("Име на проекта").fill("Витрина за сезона");
        await wizard.getByRole("group", { name: "Клиент" }).getByRole("button").first().click();
        await page.getByRole("option", { name: /Harbor Foods/ }).or(page.getByRole("button", { name: /Harbor Foods/ })).first().click();
        await pickDay(page, "Начална дата", "1");
        await pickDay(page, "Крайна дата", "26");
        await wizard.getByRole("button", { name: "Напред" }).click();

        await wizard.getByText("Как да се структурира бюджетът за предложение?").waitFor();
        await shot(page, "budget-type-bg");
        await wizard.getByRole("button", { name: /Фази на проекта/ }).click();
        const names = () => Promise.all([1, 2, 3].map((i) => wizard.getByLabel(`Име на фаза ${i}`).inputValue()));
        await wizard.getByLabel("Име на фаза 3").waitFor();
        expectEqual(await names(), ["Старт", "Разработка", "Предаване"], "default phases");
        expectEqual(await wizard.getByText("Таксуване и фактуриране").count(), 0, "no billing section for a proposal");
        await wizard.getByRole("button", { name: "Покажи или скрий подробностите за фазата" }).first().click();
        await wizard.getByRole("button", { name: "Фиксирана цена" }).first().click();
        await wizard.getByLabel("Фиксирана стойност (EUR)").fill("900");
        await shot(page, "budget-phased-bg");
        await wizard.getByRole("button", { name: "Напред" }).click();

        await wizard.getByText("Етапите произлизат от фазите на проекта. Върнете се към настройките на бюджета, за да ги промените.").waitFor();
        await wizard.getByText("Старт", { exact: true }).waitFor();
        await wizard.getByText("€900.00").waitFor();
        expectEqual(await wizard.getByPlaceholder("Име на етап").count(), 0, "phases are not edited as milestones");
        await shot(page, "structure-phased-bg");
        await wizard.getByRole("button", { name: "Назад" }).click();
        await wizard.getByLabel("Име на фаза 1").fill("Откриване");
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByText("Откриване", { exact: true }).waitFor();
        expectEqual(await wizard.getByText("Старт", { exact: true }).count(), 0, "the structure rebuilt from the renamed phase");
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByRole("button", { name: "Изпрати предложението" }).click();
        await page.getByText("Предложението е изпратено успешно").waitFor();
        await wizard.waitFor({ state: "detached" });

        const body = await lastBody(double.url, "POST", "/project-presets/instantiate");
        const structure = body.project.budget_structure;
        expectEqual([body.project.project_type, body.project.budget_structure_type, body.project.budget], ["proposal", "phased", 900], "budget fields");
        expectEqual(
          structure.by_phase.map((/** @type {any} */ p) => [p.phase_name, p.budget_type, p.estimated_cost]),
          [["Откриване", "fixed", 900], ["Разработка", "resource", 0], ["Предаване", "resource", 0]],
          "phases sent",
        );
        expectEqual([structure.billing.invoice_frequency, structure.billing.auto_invoice], ["on_completion", true], "a proposal's billing as it stands");
        expectEqual(body.milestones.map((/** @type {any} */ m) => [m.title, m.budget]), [["Откриване", 900], ["Разработка", undefined], ["Предаване", undefined]], "phases as milestones");
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
